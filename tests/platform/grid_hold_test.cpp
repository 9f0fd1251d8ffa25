// A grid held during a batch of moves is laid out once, when the last hold
// ends, exactly as laying it out after every move would have left it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/node.h"

namespace {

namespace ui = platform::ui;

std::vector<ui::Vec2> viTri(const ui::Grid& g) {
  std::vector<ui::Vec2> v;
  for (auto& c : g.children()) v.push_back(c->position);
  return v;
}

// The same moves (children added, reordered, destroyed) on a held grid and on
// a free one give the same positions.
TEST(GridHold, OneLayoutAtTheEndGivesTheSamePositions) {
  ui::Node a, b;
  auto& giu = a.add<ui::Grid>("g", 40, 30, 3);
  auto& tuDo = b.add<ui::Grid>("g", 40, 30, 3);
  giu.centred = tuDo.centred = true;
  for (int i = 0; i < 5; ++i) {
    giu.add<ui::Node>("n" + std::to_string(i));
    tuDo.add<ui::Node>("n" + std::to_string(i));
  }
  giu.children()[3]->active = tuDo.children()[3]->active = false;  // a hidden cell keeps its place
  const auto truoc = viTri(giu);
  {
    ui::Grid::Hold h(&giu);
    {
      ui::Grid::Hold trong(&giu);  // nested: only the outer end lays out
      giu.adopt(giu.detach(*giu.children()[0]));
      giu.add<ui::Node>("moi");
    }
    EXPECT_EQ(viTri(giu).front(), truoc[1]) << "no layout while a hold is on";
    giu.destroyChild(*giu.children()[2]);
  }
  tuDo.adopt(tuDo.detach(*tuDo.children()[0]));
  tuDo.add<ui::Node>("moi");
  tuDo.destroyChild(*tuDo.children()[2]);
  EXPECT_EQ(viTri(giu), viTri(tuDo));
}

// A layout asked for during a hold stands; the hold's end redoes it only after
// later changes.
TEST(GridHold, AnExplicitLayoutInsideAHold) {
  ui::Node goc;
  auto& g = goc.add<ui::Grid>("g", 10, 10);
  for (int i = 0; i < 3; ++i) g.add<ui::Node>();
  {
    ui::Grid::Hold h(&g);
    g.adopt(g.detach(*g.children()[0]));
    g.reposition();
    g.children()[0]->position = {99, 99};  // moved by hand after the layout
  }
  EXPECT_EQ(g.children()[0]->position, (ui::Vec2{99, 99})) << "nothing changed after the layout";
  {
    ui::Grid::Hold h(&g);
    g.reposition();
    g.add<ui::Node>();
  }
  EXPECT_EQ(viTri(g), (std::vector<ui::Vec2>{{0, 0}, {10, 0}, {20, 0}, {30, 0}}));
}

}  // namespace
