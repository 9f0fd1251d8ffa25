// Moving some children behind the others in one pass gives the tree that
// detaching and adopting each in turn gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/node.h"

namespace ui = platform::ui;

namespace {

// Children named by letters; "-" names a node that is no child, "0" a null.
struct Cay {
  ui::Grid goc{"goc", 10.0f, 0.0f};
  ui::Node la{"-"};
  explicit Cay(const std::string& ten) {
    for (char c : ten) goc.add<ui::Node>(std::string(1, c));
  }
  std::vector<ui::Node*> tim(const std::string& ten) {
    std::vector<ui::Node*> v;
    for (char c : ten) {
      ui::Node* x = c == '-' ? &la : nullptr;
      for (auto& con : goc.children())
        if (con->name == std::string(1, c)) x = con.get();
      v.push_back(x);
    }
    return v;
  }
  std::string thuTu() const {
    std::string s;
    for (auto& con : goc.children()) {
      s += con->name;
      EXPECT_EQ(con->parent(), &goc) << con->name;
    }
    return s;
  }
};

struct Ca {
  std::string con, dichuyen, ketQua;
};

TEST(UiMoveToBack, SameOrderAsDetachingAndAdoptingInTurn) {
  for (const Ca& c : {Ca{"ABCDE", "BD", "ACEBD"}, Ca{"ABCDE", "DB", "ACEDB"}, Ca{"ABCDE", "", "ABCDE"},
                      Ca{"ABCDE", "ABCDE", "ABCDE"}, Ca{"ABCDE", "EDCBA", "EDCBA"}, Ca{"ABCDE", "B-0D", "ACEBD"},
                      Ca{"ABCDE", "BDB", "ACEDB"}, Ca{"ABCDE", "DE", "ABCDE"}, Ca{"A", "A", "A"}}) {
    Cay mot(c.con), tung(c.con);
    mot.goc.moveToBack(mot.tim(c.dichuyen));
    for (ui::Node* x : tung.tim(c.dichuyen))
      if (x && x->parent() == &tung.goc) tung.goc.adopt(tung.goc.detach(*x));
    EXPECT_EQ(mot.thuTu(), c.ketQua) << c.con << " moving " << c.dichuyen;
    EXPECT_EQ(tung.thuTu(), c.ketQua) << c.con << " moving " << c.dichuyen << " in turn";
    EXPECT_EQ(mot.la.parent(), nullptr);
    // the grid is laid out in the new order
    for (size_t i = 0; i < mot.goc.children().size(); ++i)
      EXPECT_EQ(mot.goc.children()[i]->position.x, 10.0f * static_cast<float>(i)) << c.dichuyen;
  }
}

TEST(UiMoveToBack, NodesOfAnotherKindKeepTheirOwnType) {
  ui::Node goc("goc");
  auto& a = goc.add<ui::Label>("A", "chu");
  auto& b = goc.add<ui::Sprite>("B", "hinh");
  goc.add<ui::Node>("C");
  goc.moveToBack(std::vector<ui::Label*>{&a});
  ASSERT_EQ(goc.children().size(), 3u);
  EXPECT_EQ(goc.children()[0].get(), &b);
  EXPECT_EQ(goc.children()[2].get(), &a);
  EXPECT_EQ(a.text, "chu");
  goc.destroyChild(a);  // still owned by the tree
  EXPECT_EQ(goc.children().size(), 2u);
}

}  // namespace
