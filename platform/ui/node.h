#pragma once
// The retained-mode UI node tree. Every node lives in design coordinates
// (1280 x 720, origin at the centre, y up). A node owns its children; its
// position is relative to its parent's anchor point, its depth adds to the
// parent's (so a panel at depth 100 keeps all its children above a table at
// depth 0), and its alpha multiplies down the tree.
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace platform::ui {

// Anchor points on the parent's rectangle, as fractions of its size from its centre.
namespace anchor {
inline constexpr Vec2 kCenter{0, 0}, kTop{0, 0.5f}, kBottom{0, -0.5f}, kLeft{-0.5f, 0}, kRight{0.5f, 0},
    kTopLeft{-0.5f, 0.5f}, kTopRight{0.5f, 0.5f}, kBottomLeft{-0.5f, -0.5f}, kBottomRight{0.5f, -0.5f};
}

enum class Kind { Node, Sprite, Label, Button, Grid };

class Node {
 public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  virtual Kind kind() const { return Kind::Node; }

  // Nodes made since the program started, on any thread (a headless game
  // must make none: its tests count them).
  static std::uint64_t madeCount();

  std::string name;
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  bool active = true;
  int depth = 0;    // added to the parent's depth
  Color color;      // tint
  float alpha = 1;  // multiplied by the parent's
  Vec2 size;        // width and height, centred on the position
  Vec2 anchor = anchor::kCenter;
  bool blocksInput = false;  // eats clicks (a modal panel's backdrop) without being a button

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }
  Node& adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> detach(Node& child);
  // Destroys a child and its subtree. Not to be called on a node while the
  // tree is being walked (handlers run outside any walk, so they may).
  void destroyChild(Node& child);
  void destroyChildren();
  // Puts these nodes last among the children, in the order given, as detaching
  // and adopting each in turn would (the other children keep their order, a
  // node named twice goes where its last mention puts it), in one pass and
  // with one change notice. Nodes that are not children here stay where they are.
  template <class T>
  void moveToBack(const std::vector<T*>& nodes);

  // active here and in every ancestor
  bool activeInHierarchy() const;

  // "A/B/C" walks the path from this node; a plain name searches the whole
  // subtree depth-first (this node included). nullptr when absent.
  Node* find(std::string_view pathOrName);
  template <class T>
  T* findAs(std::string_view pathOrName) {
    return dynamic_cast<T*>(find(pathOrName));
  }

  Affine localTransform() const;
  Affine worldTransform() const;
  Vec2 worldPosition() const { return worldTransform().apply({0, 0}); }
  int worldDepth() const;
  float worldAlpha() const;

  // Expires when the node is destroyed (tweens and input hold it to know).
  // Made on the first request: most nodes are never asked for one.
  std::weak_ptr<void> lifeToken() const {
    if (!life_) {
      life_ = std::make_shared<int>(0);
      markTokensBelow();
    }
    return life_;
  }
  // Expires the life tokens of this node and of its subtree, as destroying
  // them would (for a node that is put back to be used again as a new one).
  void expireLifeTokens();

 protected:
  virtual void onChildrenChanged() {}

 private:
  Node* findPath(std::string_view path);
  Node* findDeep(std::string_view name);

  // Sets tokensBelow_ here and up the tree.
  void markTokensBelow() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  mutable std::shared_ptr<int> life_;
  // Some node of this subtree may hold a life token (true in every ancestor
  // of one that does), so expireLifeTokens() skips the subtrees that never had one.
  mutable bool tokensBelow_ = false;
};

template <class T>
void Node::moveToBack(const std::vector<T*>& nodes) {
  // A child to move is marked as its own parent (which no node can be) until
  // it is put back in its place, so no pass needs a search.
  std::size_t n = 0;
  for (T* p : nodes) {
    Node* x = p;
    if (x && x->parent_ == this) {
      x->parent_ = x;
      ++n;
    }
  }
  if (n == 0) return;
  std::size_t w = 0;  // the others, in their order, to the front
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->parent_ == children_[i].get()) {
      (void)children_[i].release();  // owned again below, from its mention
      continue;
    }
    if (w != i) children_[w] = std::move(children_[i]);
    ++w;
  }
  std::size_t k = children_.size();  // the moved ones behind, by last mention
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    Node* x = *it;
    if (!x || x->parent_ != x) continue;
    x->parent_ = this;
    children_[--k].reset(x);
  }
  onChildrenChanged();
}

// A picture from the atlas, by name. A zero size means the picture's own size.
class Sprite : public Node {
 public:
  explicit Sprite(std::string name = {}, std::string sprite = {});
  Kind kind() const override { return Kind::Sprite; }
  std::string sprite;
  // size, or the atlas picture's size when size is zero
  Vec2 drawSize() const;
};

enum class Align { Left, Center, Right };

// A line of text. A label may hold a localization key: it then shows the text
// of that key (filled with its arguments) and changes when the language does.
class Label : public Node {
 public:
  explicit Label(std::string name = {}, std::string text = {}, float fontSize = 28);
  Kind kind() const override { return Kind::Label; }

  std::string text;
  float fontSize;
  bool bold = false;
  bool shadow = false;  // a soft dark copy under the text, for text on pictures
  Align align = Align::Center;
  float wrapWidth = 0;  // 0: one line; otherwise wrap at this width

  // Shows the text of key (with {0}, {1}… filled from args) and remembers the
  // key so refreshTexts() can fetch it again in a new language.
  void setKey(std::string key, std::vector<std::string> args = {});
  // Plain text: forgets any key.
  void setText(std::string t);
  const std::string& key() const { return key_; }
  const std::vector<std::string>& args() const { return args_; }

  // The text lookup labels use (set by the app to the localization table);
  // without one a key shows as itself.
  using Lookup = std::function<std::string(const std::string& key, const std::vector<std::string>& args)>;
  static void setLookup(Lookup lookup);
  static std::string lookup(const std::string& key, const std::vector<std::string>& args);

  // The size of the text in design units (one line, or wrapped at wrapWidth),
  // measured with the fonts the window backend installs; without one, an
  // estimate (headless runs). For panels that fit their text.
  Vec2 measure() const;
  using Measure = std::function<Vec2(const std::string& text, float fontSize, bool bold, float wrapWidth)>;
  static void setMeasure(Measure m);

 private:
  std::string key_;
  std::vector<std::string> args_;
};

// A clickable picture with a text on it. A disabled button is drawn greyed and
// ignores presses, but for its refusal handler (onRefused), which may say why.
class Button : public Node {
 public:
  Button(std::string name, std::string sprite, Vec2 size);
  Kind kind() const override { return Kind::Button; }

  std::string sprite;
  bool enabled = true;
  bool pressedDown = false;  // held under the pointer: drawn darker and a little smaller, label included
  bool hovered = false;      // the mouse is over it (drawn a little brighter)
  std::function<void()> onClick;
  std::function<void()> onRefused;  // a press while disabled (shown): why nothing happens

  Label& label() { return *label_; }
  // Runs the click handler when the button is enabled and shown; true when it
  // ran. A shown disabled button runs its refusal handler instead (false).
  bool click();
  // A press on it is taken (enabled, or it says why not).
  bool takesPress() const { return enabled || onRefused != nullptr; }

 private:
  Label* label_;
};

// Lays its shown children out in cells: left to right from the first cell at
// its origin, then row by row downwards; columns == 0 means one row.
class Grid : public Node {
 public:
  explicit Grid(std::string name = {}, float cellWidth = 100, float cellHeight = 100, int columns = 0);
  Kind kind() const override { return Kind::Grid; }

  float cellWidth, cellHeight;
  int columns;
  bool centred = false;  // centre the block of cells on the origin
  void reposition();

  // Holds the layout while a batch of children is moved in, out or around
  // (a hand row put back in order): the grid is laid out once, when the last
  // hold ends, if its children changed since it was last laid out. Positions
  // read during a hold are the ones of the last layout. The result is the
  // same as laying out after every change as long as no child is shown or
  // hidden, or taken out to live elsewhere, during the hold (children added,
  // reordered or destroyed are fine).
  class Hold {
   public:
    explicit Hold(Grid* grid) : grid_(grid) {
      if (grid_) ++grid_->holds_;
    }
    ~Hold() {
      if (grid_ && --grid_->holds_ == 0 && grid_->changedWhileHeld_) {
        grid_->changedWhileHeld_ = false;
        grid_->reposition();
      }
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Grid* grid_;
  };

 protected:
  void onChildrenChanged() override {
    if (holds_ > 0)
      changedWhileHeld_ = true;
    else
      reposition();
  }

 private:
  int holds_ = 0;
  bool changedWhileHeld_ = false;
};

// Every label under root that holds a key fetches its text again.
void refreshTexts(Node& root);

// Finds the button by path or name under root and presses it as a player
// would; false when there is none, or it is hidden or disabled.
bool press(Node& root, std::string_view name);

// One node to draw, with everything the renderer needs already combined.
struct DrawItem {
  Node* node;
  Affine world;
  float alpha;
  int depth;
};

// The shown nodes under root (root included), back to front: by depth, and in
// tree order where depths are equal.
std::vector<DrawItem> drawList(Node& root);

// The top-most shown node under root at a design point that takes clicks
// (a button, or a node that blocks input); nullptr when none.
Node* hitTest(Node& root, Vec2 designPoint);

// true when a design point falls in the node's rectangle under the transform
bool contains(const Node& node, const Affine& world, Vec2 designPoint);

}  // namespace platform::ui
