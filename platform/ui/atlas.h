#pragma once
// The sprite atlas: every picture the game shows, by name, with the code that
// draws it. Entries are drawn once (the window backend turns them into
// textures at start-up or on first use); games add their own art, e.g. the
// card faces "3b".."2c", by registering more names.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace platform::ui {

struct AtlasEntry {
  int width = 0, height = 0;
  // > 0: the picture is a nine-slice: corners of this many pixels keep their
  // size and the middle stretches when a node is drawn larger or smaller
  int border = 0;
  std::function<void(Canvas&)> draw;
  int stamp = 0;  // the atlas version when this picture was added or replaced
};

class Atlas {
 public:
  static Atlas& instance();

  // Adds or replaces a picture; bumps the version so a backend redraws it.
  void add(const std::string& name, int width, int height, std::function<void(Canvas&)> draw, int border = 0);
  const AtlasEntry* find(const std::string& name) const;
  bool has(const std::string& name) const { return find(name) != nullptr; }
  std::vector<std::string> names() const;
  // draws the picture into a new canvas of its size, at a resolution scale
  // (2: twice the pixels each way); an empty canvas when unknown
  Canvas render(const std::string& name, float scale = 1) const;
  // changes on every add; an entry's stamp tells whether a backend's texture
  // of that picture is stale
  int version() const { return version_; }

 private:
  std::map<std::string, AtlasEntry> entries_;
  int version_ = 0;
};

}  // namespace platform::ui
