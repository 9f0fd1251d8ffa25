#pragma once
// The table's announcement, for every game: a banner across the middle of the
// table with a large text (a chop, a payment for cards left, a seat shut out,
// an instant win) and a sound, shown at the moment it happens. It pops in,
// holds, and fades; a new announcement replaces the one showing.
//
//   table::BangBao bao(engine, tableRoot, tweens);
//   bao.hien(text, "bao", 2.2);
#include <string>

#include "platform/engine.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"

namespace table {

class BangBao {
 public:
  BangBao(platform::Engine& engine, platform::ui::Node& parent, platform::ui::Tweens& tweens);
  ~BangBao();
  BangBao(const BangBao&) = delete;
  BangBao& operator=(const BangBao&) = delete;

  // Shows text for some seconds and plays the sound (none for an empty name).
  void hien(const std::string& text, const std::string& amThanh, double giay = 2.2);
  void an();
  bool dangHien() const { return goc->active; }
  const std::string& text() const { return chu->text; }

  platform::ui::Node* goc = nullptr;    // drawn above the cards and the seats
  platform::ui::Sprite* nen = nullptr;  // the dark band
  platform::ui::Label* chu = nullptr;

 private:
  platform::Engine& engine_;
  platform::ui::Tweens& tweens_;
  int chu_ = 0;  // owner key of the banner's timer
};

}  // namespace table
