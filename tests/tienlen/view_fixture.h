#pragma once
// A headless Tiến lên table with its view under a scene root, texts looked up
// in the engine's language, and taps delivered as the window delivers them: a
// press at a point of the screen, hit-tested through the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "table_fixture.h"
#include "tienlen/view/ban_view.h"

namespace tlmn_test {

struct BanCoView : Ban {
  platform::ui::Node root{"scene"};
  std::unique_ptr<platform::ui::Tweens> tweens;
  std::unique_ptr<tlmn::BanTlmnView> view;

  void SetUp() override {
    Ban::SetUp();
    platform::ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    tweens = std::make_unique<platform::ui::Tweens>(lich());
    view = std::make_unique<tlmn::BanTlmnView>(*ban, root, *tweens);
  }
  void TearDown() override {
    view.reset();
    tweens.reset();
    Ban::TearDown();
    platform::ui::Label::setLookup({});
  }
  table::Bai& the(const std::string& c) {
    const tlmn::BC b = C(c);
    table::Bai* v = view->ghe[0].dsBaiTay->tim(b.so, b.chat);
    if (!v) ADD_FAILURE() << "no view of " << c;
    return *v;
  }
  // The point a player taps: the card's uncovered strip at its left edge,
  // where its index is drawn.
  platform::ui::Vec2 choCham(table::Bai& v) {
    return v.nut->worldTransform().apply({-v.nut->size.x / 2 + 12, v.nut->size.y / 2 - 30});
  }
  // What a tap there reaches, after the frame's fan has laid the row out.
  void cham(const std::string& c) {
    view->capNhat(0);
    platform::ui::Node* n = platform::ui::hitTest(root, choCham(the(c)));
    ASSERT_NE(n, nullptr) << "nothing under " << c;
    ASSERT_EQ(n, the(c).nut) << "the tap on " << c << " reaches another card";
    ASSERT_TRUE(static_cast<platform::ui::Button*>(n)->click());
    view->capNhat(0);
  }
  // The drawing depth of a node as the frame draws it (-1: not drawn).
  int doSau(const platform::ui::Node& n) {
    for (const auto& d : platform::ui::drawList(root))
      if (d.node == &n) return d.depth;
    return -1;
  }
};

}  // namespace tlmn_test
