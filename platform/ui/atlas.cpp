/*
 * Keeps the drawing code of each picture by name in one shared registry and runs it only when
 * render() asks for that picture.
 */
#include "platform/ui/atlas.h"

namespace platform::ui {

Atlas& Atlas::instance() {
  static Atlas atlas;
  return atlas;
}

void Atlas::add(const std::string& name, int width, int height, std::function<void(Canvas&)> draw,
                int border) {
  // Raised before storing, so the first picture gets stamp 1, not the default 0.
  ++version_;
  entries_[name] = AtlasEntry{width, height, border, std::move(draw), version_};
}

const AtlasEntry* Atlas::find(const std::string& name) const {
  auto it = entries_.find(name);
  // The pointer outlives later adds, since map nodes do not move, but replacing the picture
  // changes the entry behind it.
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::names() const {
  std::vector<std::string> out;
  for (auto& [n, e] : entries_) out.push_back(n);
  return out;
}

Canvas Atlas::render(const std::string& name, float scale) const {
  const AtlasEntry* e = find(name);
  if (!e) return {};
  Canvas::Scale at(scale);  // canvases the art makes inside follow it
  Canvas c(e->width, e->height);
  if (e->draw) e->draw(c);
  return c;
}

}  // namespace platform::ui
