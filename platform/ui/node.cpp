/*
 * Implements the UI tree: ownership and lookup of nodes, text and layout of the node kinds, and
 * the walks that draw and click. Changes to a child list go through adopt(), detach() or
 * destroyChildren(), which end in onChildrenChanged(), where a Grid lays itself out again. For
 * drawing, drawList() flattens the shown nodes into items with combined transform, alpha and
 * depth, sorted back to front; hitTest() reads that same list from the front, so clicks follow
 * what is seen. Text lookup and measuring go through replaceable functions shared by all labels.
 */
#include "platform/ui/node.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/ui/atlas.h"

namespace platform::ui {

namespace {
// Atomic because nodes may be made on several threads; relaxed order is enough for a plain count
// that guards no other data.
std::atomic<std::uint64_t> nodesMade{0};
}  // namespace

std::uint64_t Node::madeCount() { return nodesMade.load(std::memory_order_relaxed); }

Node::Node(std::string n) : name(std::move(n)) { nodesMade.fetch_add(1, std::memory_order_relaxed); }
Node::~Node() = default;

Node& Node::adopt(std::unique_ptr<Node> child) {
  // a node handed over in a unique_ptr has no parent (detach() clears it)
  Node& ref = *child;
  child->parent_ = this;
  // A subtree may arrive with life tokens already handed out, so its new ancestors must be marked
  // or expireLifeTokens() would stop above it.
  if (child->tokensBelow_) markTokensBelow();
  children_.push_back(std::move(child));
  onChildrenChanged();
  return ref;
}

// Hands ownership to the caller and keeps the order of the remaining children. Returns null, with
// no change notice, when the node is not a direct child.
std::unique_ptr<Node> Node::detach(Node& child) {
  auto it =
      std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  // Slides the child to the back by swaps (cheaper than erase's moves, which
  // test for something to delete at every step) and takes it off there.
  for (auto next = it + 1; next != children_.end(); ++it, ++next) it->swap(*next);
  std::unique_ptr<Node> out = std::move(children_.back());
  children_.pop_back();
  out->parent_ = nullptr;
  onChildrenChanged();
  return out;
}

void Node::destroyChild(Node& child) {
  // The returned owner is dropped at once, which deletes the subtree after the parent has been
  // told of the change.
  detach(child);
}

void Node::destroyChildren() {
  children_.clear();
  onChildrenChanged();
}

void Node::expireLifeTokens() {
  // An unmarked node has no token anywhere below it, so the whole subtree can be skipped.
  if (!tokensBelow_) return;
  tokensBelow_ = false;
  life_.reset();
  for (auto& c : children_) c->expireLifeTokens();
}

void Node::markTokensBelow() const {
  // Stops at the first marked node, because a marked node's ancestors are marked already; repeated
  // requests therefore stay cheap.
  for (const Node* n = this; n && !n->tokensBelow_; n = n->parent_) n->tokensBelow_ = true;
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active) return false;
  return true;
}

Node* Node::find(std::string_view p) {
  if (p.find('/') != std::string_view::npos) return findPath(p);
  return findDeep(p);
}

Node* Node::findPath(std::string_view path) {
  Node* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/A//B" finds the same node as "A/B".
    if (part.empty()) continue;
    Node* next = nullptr;
    // The first child with the name is taken and there is no backtracking: if a later sibling of
    // the same name holds the rest of the path, the result is still null.
    for (auto& c : at->children_)
      if (c->name == part) {
        next = c.get();
        break;
      }
    at = next;
  }
  return at;
}

Node* Node::findDeep(std::string_view n) {
  if (name == n) return this;
  for (auto& c : children_)
    if (Node* hit = c->findDeep(n)) return hit;
  return nullptr;
}

Affine Node::localTransform() const {
  Vec2 anchorAt{0, 0};
  if (parent_) anchorAt = {anchor.x * parent_->size.x, anchor.y * parent_->size.y};
  return Affine::make(anchorAt + position, rotation, scale);
}

Affine Node::worldTransform() const {
  Affine m = localTransform();
  // Each ancestor is multiplied on the left, so a point passes through the node's own transform
  // first and the root's last.
  for (const Node* n = parent_; n; n = n->parent_) m = n->localTransform() * m;
  return m;
}

int Node::worldDepth() const {
  int d = 0;
  for (const Node* n = this; n; n = n->parent_) d += n->depth;
  return d;
}

float Node::worldAlpha() const {
  float a = 1;
  for (const Node* n = this; n; n = n->parent_) a *= n->alpha;
  return a;
}

// --- kinds -----------------------------------------------------------------

Sprite::Sprite(std::string n, std::string s) : Node(std::move(n)), sprite(std::move(s)) {}

Vec2 Sprite::drawSize() const {
  if (size.x > 0 && size.y > 0) return size;
  if (const AtlasEntry* e = Atlas::instance().find(sprite))
    return {static_cast<float>(e->width), static_cast<float>(e->height)};
  return size;
}

namespace {
// A static inside a function is built on first use, so it is ready even if a label is made during
// static initialisation.
Label::Lookup& lookupSlot() {
  static Label::Lookup slot;
  return slot;
}
Label::Measure& measureSlot() {
  static Label::Measure slot;
  return slot;
}
}  // namespace

Label::Label(std::string n, std::string t, float px) : Node(std::move(n)), text(std::move(t)), fontSize(px) {}

void Label::setKey(std::string key, std::vector<std::string> args) {
  key_ = std::move(key);
  args_ = std::move(args);
  text = lookup(key_, args_);
}

void Label::setText(std::string t) {
  key_.clear();
  args_.clear();
  text = std::move(t);
}

void Label::setMeasure(Measure m) {
  measureSlot() = std::move(m);
}

Vec2 Label::measure() const {
  if (measureSlot()) return measureSlot()(text, fontSize, bold, wrapWidth);
  // about 0.55 em a character (UTF-8 continuation bytes do not count)
  int chars = 0;
  // Continuation bytes have the form 10xxxxxx, so counting the other bytes counts code points:
  // "rô" is three bytes but two characters.
  for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;
  float w = chars * fontSize * 0.55f, h = fontSize * 1.2f;
  if (wrapWidth > 0 && w > wrapWidth) {
    // Height grows by whole lines: 40 characters at size 20 are 440 wide, so a wrap width of 200
    // gives 3 lines, 200 x 72.
    h *= std::ceil(w / wrapWidth);
    w = wrapWidth;
  }
  return {w, h};
}

void Label::setLookup(Lookup l) {
  lookupSlot() = std::move(l);
}

std::string Label::lookup(const std::string& key, const std::vector<std::string>& args) {
  if (lookupSlot()) return lookupSlot()(key, args);
  return key;
}

Button::Button(std::string n, std::string s, Vec2 sz) : Node(std::move(n)), sprite(std::move(s)) {
  size = sz;
  // The font size follows the button's height within 16 to 34: a height of 60 gives 25.2, and 100
  // would give 42 but is held to 34. The child list owns the label; label_ merely points to it.
  label_ = &add<Label>("Label", "", std::max(16.0f, std::min(34.0f, sz.y * 0.42f)));
  label_->bold = true;
  label_->shadow = true;
  label_->depth = 1;
}

bool Button::click() {
  // Tested before the enabled state, so a hidden button runs neither handler.
  if (!activeInHierarchy()) return false;
  if (!enabled) {
    if (onRefused) {
      auto handler = onRefused;  // copied as onClick is below
      handler();
    }
    return false;
  }
  if (!onClick) return false;
  // copy: the handler may destroy this button (closing its own panel)
  auto handler = onClick;
  // The button may be gone once this returns, so no member may be touched afterwards.
  handler();
  return true;
}

Grid::Grid(std::string n, float cw, float ch, int cols)
    : Node(std::move(n)), cellWidth(cw), cellHeight(ch), columns(cols) {}

void Grid::reposition() {
  changedWhileHeld_ = false;  // laid out now: a hold ending later has nothing to do
  // No list of the shown ones: this runs on every child added or removed.
  // Only a centred block needs their number first (rows wrap at columns either
  // way: with fewer shown children than columns there is one row).
  int cols = columns;
  float ox = 0, oy = 0;
  if (centred) {
    int n = 0;
    for (auto& c : children())
      if (c->active) ++n;
    if (n == 0) return;
    cols = columns > 0 ? std::min(columns, n) : n;
    const int rows = (n + cols - 1) / cols;
    // The first cell's centre lies half the block's span from the origin. Five shown children in 3
    // columns of 100 x 80 cells make 2 rows, starting at (-100, 40).
    ox = -(cols - 1) * cellWidth / 2;
    oy = (rows - 1) * cellHeight / 2;
  }
  int col = 0, row = 0;  // of the next shown child
  for (auto& c : children()) {
    if (!c->active) continue;
    c->position = {ox + col * cellWidth, oy - row * cellHeight};
    // With columns at 0 and no centring, col never equals cols, so everything stays in one row.
    if (++col == cols) {
      col = 0;
      ++row;
    }
  }
}

// --- walks -------------------------------------------------------------------

void refreshTexts(Node& root) {
  // Labels with plain text have an empty key and keep their text. Hidden labels are refreshed too,
  // so they are right when shown later.
  if (auto* l = dynamic_cast<Label*>(&root); l && !l->key().empty())
    l->text = Label::lookup(l->key(), l->args());
  for (auto& c : root.children()) refreshTexts(*c);
}

bool press(Node& root, std::string_view name) {
  auto* b = root.findAs<Button>(name);
  return b && b->click();
}

namespace {
void collect(Node& n, const Affine& parentWorld, float parentAlpha, int parentDepth,
             std::vector<DrawItem>& out) {
  // Leaving here drops the whole subtree, so children of a hidden node are not drawn or clicked
  // whatever their own flag says.
  if (!n.active) return;
  Vec2 anchorAt{0, 0};
  if (Node* p = n.parent()) anchorAt = {n.anchor.x * p->size.x, n.anchor.y * p->size.y};
  Vec2 scale = n.scale;
  if (n.kind() == Kind::Button && static_cast<const Button&>(n).pressedDown)
    scale = scale * 0.96f;  // pushed in
  // The shrink of a pressed button is part of the transform handed to its children, so its label
  // shrinks with it.
  const Affine world = parentWorld * Affine::make(anchorAt + n.position, n.rotation, scale);
  const float a = parentAlpha * n.alpha;
  const int d = parentDepth + n.depth;
  out.push_back({&n, world, a, d});
  for (auto& c : n.children()) collect(*c, world, a, d, out);
}
}  // namespace

std::vector<DrawItem> drawList(Node& root) {
  std::vector<DrawItem> out;
  Affine base;
  // The walk may start inside a larger tree, so it begins with what the ancestors contribute.
  if (Node* p = root.parent()) base = p->worldTransform();
  collect(root, base, root.parent() ? root.parent()->worldAlpha() : 1.0f,
          root.parent() ? root.parent()->worldDepth() : 0, out);
  // The sort must be stable: at equal depth a parent stays behind its children and earlier
  // siblings behind later ones.
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawItem& x, const DrawItem& y) { return x.depth < y.depth; });
  return out;
}

bool contains(const Node& node, const Affine& world, Vec2 p) {
  Vec2 sz = node.size;
  if (auto* s = dynamic_cast<const Sprite*>(&node)) sz = s->drawSize();
  if (sz.x <= 0 || sz.y <= 0) return false;
  Affine inv;
  if (!world.inverse(inv)) return false;
  // Moving the point into the node's own space lets a plain rectangle test work for rotated and
  // scaled nodes. Edges count as inside.
  const Vec2 local = inv.apply(p);
  return std::fabs(local.x) <= sz.x / 2 && std::fabs(local.y) <= sz.y / 2;
}

Node* hitTest(Node& root, Vec2 p) {
  const auto items = drawList(root);
  // Walked from the front, so the top-most taker wins. A button's label lies above it but takes no
  // clicks by default, so the search goes on to the button.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Node* n = it->node;
    const bool takes = n->kind() == Kind::Button || n->blocksInput;
    if (takes && contains(*n, it->world, p)) return n;
  }
  return nullptr;
}

}  // namespace platform::ui
