/*
 * Exercises the UI node tree: pressing and finding nodes by name, placing them in the world, hit
 * testing, draw order, grid layout, label texts and child ownership. The tests build small trees
 * and let button handlers push names into a list, which shows what really ran. Hidden parents,
 * added-up depths and parent transforms affect whole subtrees, so many cases set a flag on a
 * parent and check its child. The label lookup and measure functions are shared by all labels, so
 * the tests that install them clear them before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/node.h"

namespace ui = platform::ui;

namespace {
// a 1280 x 720 root like a scene's
struct Tree {
  ui::Node root{"Root"};
  Tree() { root.size = {ui::kDesignWidth, ui::kDesignHeight}; }
  // Adds a button that appends its own name to clicks when it runs. The handler copies the name
  // but only refers to clicks, so that list must still exist whenever a button is pressed.
  ui::Button& button(ui::Node& parent, const std::string& name, ui::Vec2 pos, ui::Vec2 size, int depth,
                     std::vector<std::string>& clicks) {
    auto& b = parent.add<ui::Button>(name, "nut_vang", size);
    b.position = pos;
    b.depth = depth;
    b.onClick = [&clicks, name] { clicks.push_back(name); };
    return b;
  }
};
}  // namespace

TEST(UiNode, PressByNameRunsOnlyShownEnabledButtons) {
  Tree t;
  std::vector<std::string> clicks;
  auto& panel = t.root.add<ui::Node>("Panel");
  t.button(panel, "Choi", {0, 0}, {100, 50}, 0, clicks);
  t.button(panel, "Tat", {0, 0}, {100, 50}, 0, clicks).enabled = false;
  auto& hidden = t.root.add<ui::Node>("An");
  hidden.active = false;
  t.button(hidden, "TrongAn", {0, 0}, {100, 50}, 0, clicks);
  t.root.add<ui::Label>("Nhan", "x");

  struct Case {
    const char* name;
    bool ran;
  };
  // A bare name and a path reach the same button. TrongAn is itself active and enabled but sits
  // under a hidden parent, and Nhan is found but is no button, so both presses must return false
  // and run nothing.
  for (const Case& c :
       {Case{"Choi", true}, Case{"Panel/Choi", true}, Case{"Tat", false}, Case{"TrongAn", false},
        Case{"Nhan", false}, Case{"KhongCo", false}, Case{"Panel/KhongCo", false}}) {
    clicks.clear();
    EXPECT_EQ(ui::press(t.root, c.name), c.ran) << c.name;
    EXPECT_EQ(clicks.size(), c.ran ? 1u : 0u) << c.name;
  }
  // enabling the button makes the same press work
  t.root.findAs<ui::Button>("Tat")->enabled = true;
  EXPECT_TRUE(ui::press(t.root, "Tat"));
  EXPECT_EQ(clicks, std::vector<std::string>{"Tat"});
}

TEST(UiNode, AButtonMayDestroyItsOwnPanelWhenClicked) {
  Tree t;
  auto& panel = t.root.add<ui::Node>("Popup");
  auto& close = panel.add<ui::Button>("Dong", "nut_do", ui::Vec2{80, 40});
  // This frees the button and the very handler that is running, so press must keep what it calls
  // alive and must not touch the node afterwards.
  close.onClick = [&t, &panel] { t.root.destroyChild(panel); };
  EXPECT_TRUE(ui::press(t.root, "Dong"));
  EXPECT_EQ(t.root.find("Popup"), nullptr);
}

TEST(UiNode, FindByPathOrNameAndWorldTransforms) {
  Tree t;
  auto& bar = t.root.add<ui::Node>("Bar");
  bar.size = {1280, 100};
  bar.anchor = ui::anchor::kTop;
  bar.position = {0, -50};
  auto& exit = bar.add<ui::Node>("Exit");
  exit.anchor = ui::anchor::kRight;
  exit.position = {-100, 0};
  auto& twin = t.root.add<ui::Node>("Exit");  // same name elsewhere: the path tells them apart

  EXPECT_EQ(t.root.find("Bar/Exit"), &exit);
  EXPECT_EQ(t.root.find("Exit"), &exit);  // depth-first, first found
  EXPECT_EQ(t.root.find("Bar/Nope"), nullptr);
  EXPECT_NE(&twin, &exit);

  // top bar centre at y = 360 - 50; its right anchor at x = 640
  EXPECT_FLOAT_EQ(exit.worldPosition().x, 540);
  EXPECT_FLOAT_EQ(exit.worldPosition().y, 310);

  // a parent turned a quarter counter-clockwise and doubled carries its child
  auto& pivot = t.root.add<ui::Node>("Pivot");
  pivot.position = {100, 0};
  pivot.rotation = 90;
  pivot.scale = {2, 2};
  auto& arm = pivot.add<ui::Node>("Arm");
  arm.position = {10, 0};
  // The child's offset (10, 0) is doubled to (20, 0), turned to (0, 20), then moved by the pivot's
  // (100, 0), giving (100, 20).
  const ui::Vec2 p = arm.worldPosition();
  EXPECT_NEAR(p.x, 100, 1e-4);
  EXPECT_NEAR(p.y, 20, 1e-4);
  EXPECT_NEAR(arm.worldTransform().rotationDeg(), 90, 1e-4);
}

TEST(UiNode, HitTestPicksTheTopMostShownClickableNode) {
  Tree t;
  std::vector<std::string> clicks;
  t.button(t.root, "Duoi", {0, 0}, {200, 200}, 1, clicks);
  t.button(t.root, "Tren", {50, 0}, {100, 100}, 5, clicks);
  auto& hiddenTop = t.button(t.root, "AnTren", {0, 0}, {400, 400}, 9, clicks);
  hiddenTop.active = false;
  // a panel low in the tree but high in depth: its children draw and hit above
  auto& panel = t.root.add<ui::Node>("Panel");
  panel.depth = 100;
  panel.position = {-300, 0};
  // Depths add up along the parents: 100 + 0 beats the 50 of Khac, which lies at the same place
  // and comes later in the tree.
  t.button(panel, "TrongPanel", {0, 0}, {100, 100}, 0, clicks);
  auto& other = t.button(t.root, "Khac", {-300, 0}, {100, 100}, 50, clicks);
  // a backdrop that eats clicks over the right side
  auto& backdrop = t.root.add<ui::Sprite>("Man", "pixel");
  backdrop.size = {200, 720};
  backdrop.position = {500, 0};
  backdrop.blocksInput = true;
  backdrop.depth = 20;
  t.button(t.root, "SauMan", {500, 0}, {100, 100}, 10, clicks);
  // a decoration that is not clickable never hides what is below
  auto& deco = t.root.add<ui::Sprite>("Trang", "pixel");
  deco.size = {1280, 720};
  deco.depth = 99;

  struct Case {
    ui::Vec2 at;
    const char* hit;  // nullptr: nothing
  };
  // Tren covers x from 0 to 100 at depth 5, so it wins at (60, 0), while (-60, 0) is left to Duoi.
  // At (0, 150) only the hidden AnTren and the decoration lie under the point, so nothing is hit.
  // At (500, 0) the backdrop's depth 20 beats the button's 10, and the backdrop itself is
  // returned.
  for (const Case& c : {Case{{60, 0}, "Tren"}, Case{{-60, 0}, "Duoi"}, Case{{0, 150}, nullptr},
                        Case{{-300, 0}, "TrongPanel"}, Case{{500, 0}, "Man"}, Case{{0, -300}, nullptr}}) {
    ui::Node* n = ui::hitTest(t.root, c.at);
    EXPECT_EQ(n ? n->name : std::string("-"), c.hit ? std::string(c.hit) : std::string("-"))
        << c.at.x << "," << c.at.y;
  }
  // hiding the panel lets the button under it take the click
  panel.active = false;
  EXPECT_EQ(ui::hitTest(t.root, {-300, 0}), &other);
  // a turned button is hit in its own frame: 200 x 20 turned upright covers (0, 90)
  auto& bar = t.button(t.root, "Xoay", {0, 0}, {200, 20}, 200, clicks);
  bar.rotation = 90;
  EXPECT_EQ(ui::hitTest(t.root, {0, 90}), &bar);
  // Upright, the bar reaches only 10 to each side of x = 0, so (90, 0) misses it, though it would
  // be a hit without the turn.
  EXPECT_NE(ui::hitTest(t.root, {90, 0}), &bar);
}

TEST(UiNode, DrawListIsBackToFrontByDepthThenTreeOrder) {
  Tree t;
  auto& a = t.root.add<ui::Node>("A");
  a.depth = 2;
  auto& a1 = a.add<ui::Node>("A1");
  a1.depth = -5;  // 2 - 5 = -3: behind everything else
  auto& b = t.root.add<ui::Node>("B");
  auto& c = t.root.add<ui::Node>("C");
  c.depth = 2;  // same depth as A, later in the tree: after A
  auto& hidden = t.root.add<ui::Node>("H");
  hidden.active = false;
  // H1 is active itself but must be missing from the list, because a hidden node takes its whole
  // subtree with it.
  hidden.add<ui::Node>("H1");
  std::vector<std::string> order;
  for (auto& it : ui::drawList(t.root)) order.push_back(it.node->name);
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "Root", "B", "A", "C"}));
  (void)b;
  (void)a1;
}

TEST(UiNode, GridLaysShownChildrenOutInCells) {
  struct Case {
    int columns;
    bool centred;
    int count;
    std::vector<ui::Vec2> expected;
  };
  // Zero columns means one endless row. With 2 columns, child 2 wraps to the next row, which lies
  // lower and so has y = -50. Centring shifts the whole block around the origin: 2 x 2 cells of
  // 100 x 50 have their first at (-50, 25).
  const std::vector<Case> cases = {
      {0, false, 3, {{0, 0}, {100, 0}, {200, 0}}}, {2, false, 3, {{0, 0}, {100, 0}, {0, -50}}},
      {0, true, 3, {{-100, 0}, {0, 0}, {100, 0}}}, {2, true, 4, {{-50, 25}, {50, 25}, {-50, -25}, {50, -25}}},
      {5, false, 2, {{0, 0}, {100, 0}}},
  };
  for (const Case& c : cases) {
    ui::Grid g("G", 100, 50, c.columns);
    g.centred = c.centred;
    for (int i = 0; i < c.count; ++i) g.add<ui::Node>("c" + std::to_string(i));
    g.reposition();
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(g.children()[i]->position, c.expected[i]) << "columns " << c.columns << " child " << i;
    }
  }
  // a hidden child takes no cell
  ui::Grid g("G", 100, 50, 0);
  for (int i = 0; i < 3; ++i) g.add<ui::Node>("c" + std::to_string(i));
  g.children()[0]->active = false;
  // The cells are dealt again after the flag has changed, so c1 moves into the first one and c2
  // into the second.
  g.reposition();
  EXPECT_EQ(g.children()[1]->position, (ui::Vec2{0, 0}));
  EXPECT_EQ(g.children()[2]->position, (ui::Vec2{100, 0}));
}

TEST(UiNode, LabelsWithKeysRefreshThroughTheLookup) {
  Tree t;
  std::string lang = "en";
  // The lookup refers to lang, so a later change of lang shows up at the next refresh, not before.
  ui::Label::setLookup([&lang](const std::string& key, const std::vector<std::string>& args) {
    std::string s = lang + ":" + key;
    for (auto& a : args) s += "," + a;
    return s;
  });
  auto& title = t.root.add<ui::Label>("Title");
  title.setKey("SanhCho_TieuDe");
  auto& money = t.root.add<ui::Label>("Money");
  money.setKey("ThongBao_NhanQua", {"500"});
  auto& plain = t.root.add<ui::Label>("Plain", "Bạn");
  EXPECT_EQ(title.text, "en:SanhCho_TieuDe");
  lang = "vi";
  ui::refreshTexts(t.root);
  EXPECT_EQ(title.text, "vi:SanhCho_TieuDe");
  // The label keeps its arguments along with the key, so a refresh can build the whole text again.
  EXPECT_EQ(money.text, "vi:ThongBao_NhanQua,500");
  EXPECT_EQ(plain.text, "Bạn");
  title.setText("fixed");  // plain text forgets the key
  ui::refreshTexts(t.root);
  EXPECT_EQ(title.text, "fixed");
  // The installed lookup refers to the local lang and would outlive it if left in place. With none
  // installed, a label shows its key as the text.
  ui::Label::setLookup({});
  money.setKey("NoLookup");
  EXPECT_EQ(money.text, "NoLookup");
}

TEST(UiNode, LabelsMeasureWithTheInstalledFontsOrAnEstimate) {
  ui::Label l("L", "Tiến", 20);  // four letters, five bytes of UTF-8 and more
  const ui::Vec2 guess = l.measure();
  // The estimate counts letters, not bytes: 4 letters at 20 pixels and 0.55 each give 44.
  EXPECT_FLOAT_EQ(guess.x, 4 * 20 * 0.55f);
  l.text = std::string(40, 'x');
  l.wrapWidth = 100;
  // Unwrapped, the 40 letters would be estimated at 440 pixels, so the text breaks into lines and
  // the width stops at wrapWidth.
  EXPECT_FLOAT_EQ(l.measure().x, 100);
  EXPECT_GT(l.measure().y, 2 * 20);  // several lines
  ui::Label::setMeasure([](const std::string& s, float px, bool, float) {
    return ui::Vec2{s.size() * px, px};
  });
  // The installed function replaces the estimate: 40 bytes at 20 pixels give 800, past wrapWidth,
  // since this function ignores the wrap argument.
  EXPECT_EQ(l.measure(), (ui::Vec2{40 * 20, 20}));
  ui::Label::setMeasure({});
}

TEST(UiNode, DetachTakesOneChildOutAndKeepsTheOthersInOrder) {
  auto names = [](const ui::Node& n) {
    std::string s;
    for (auto& c : n.children()) s += c->name;
    return s;
  };
  ui::Node row("Row"), other("Other");
  for (const char* n : {"A", "B", "C", "D"}) row.add<ui::Node>(n);
  struct Case {
    const char* take;
    const char* left;
  };
  // The cases build on each other: every row takes from what the one before it left, so their
  // order matters.
  for (const Case& c : {Case{"B", "ACD"}, Case{"D", "AC"}, Case{"A", "C"}, Case{"C", ""}}) {
    ui::Node* child = row.find(c.take);
    ASSERT_NE(child, nullptr);
    // Ownership passes to the caller, so child stays valid through out until other adopts it.
    std::unique_ptr<ui::Node> out = row.detach(*child);
    ASSERT_EQ(out.get(), child);
    EXPECT_EQ(out->parent(), nullptr);
    EXPECT_EQ(names(row), c.left) << "after taking " << c.take;
    other.adopt(std::move(out));
  }
  EXPECT_EQ(names(other), "BDAC");
  // This node, B, belongs to other by now. Detaching it from row must return null and leave other
  // as it was.
  EXPECT_EQ(row.detach(*other.children()[0]), nullptr);  // not a child of row
  EXPECT_EQ(names(other), "BDAC");
}

TEST(UiNode, ExpiringLifeTokensReachEveryNodeOfTheSubtreeThatHoldsOne) {
  ui::Node root("Root"), elsewhere("Elsewhere");
  auto& card = root.add<ui::Node>("Card");
  auto& face = card.add<ui::Node>("Face");
  auto& label = face.add<ui::Node>("Label");
  auto& other = root.add<ui::Node>("Other");
  const std::weak_ptr<void> labelToken = label.lifeToken(), otherToken = other.lifeToken();
  // a subtree with a token, taken out and put back under another parent
  auto& moved = elsewhere.add<ui::Node>("Moved");
  // The token is taken while the subtree still hangs under elsewhere, so the move has to carry
  // along the fact that a token exists below.
  const std::weak_ptr<void> movedChildToken = moved.add<ui::Node>("Child").lifeToken();
  auto& back = card.add<ui::Node>("Back");  // no token of its own
  // Back never handed out a token, yet expiry from the card must pass through it and Moved to
  // reach Child.
  back.adopt(elsewhere.detach(moved));

  card.expireLifeTokens();
  EXPECT_TRUE(labelToken.expired());
  EXPECT_TRUE(movedChildToken.expired());
  EXPECT_FALSE(otherToken.expired());  // not under the card
  // asked again after expiring: a new token, expired by the next expiry
  const std::weak_ptr<void> again = label.lifeToken();
  EXPECT_FALSE(again.expired());
  root.expireLifeTokens();
  EXPECT_TRUE(again.expired());
  EXPECT_TRUE(otherToken.expired());
}
