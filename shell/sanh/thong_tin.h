#pragma once
// The profile panel: the player's avatar (one of five pictures shown at a
// time), name and purse; a press on it opens the player's record below it
// (games played and won, the win rate, the biggest win of a game).
#include <cstdint>
#include <string>

#include "platform/ui/node.h"
#include "shell/ham_he_thong.h"

namespace shell {

class ThongTin : public platform::ui::Node {
 public:
  explicit ThongTin(std::string name = "ThongTin");

  // The purse and the stored avatar.
  void batDau(HamHeThong& heThong);
  // The purse in the long money text (no "$").
  void updateGold(std::int64_t gold);
  void updateChip(std::int64_t chip);
  // Hides all five avatars, then shows avatar stt when it is 1..5.
  void chonAvata(std::int32_t stt);
  // The record, as stored now, shown (or hidden again).
  void moThongKe(HamHeThong& heThong);
  void anThongKe();
  void hienThongKe(HamHeThong& heThong);

  platform::ui::Button* btHoSo;          // the whole panel, pressed
  platform::ui::Sprite* bangThongKe;     // the record's card
  platform::ui::Label* thongKe[4];       // played, won, win rate, biggest win

  platform::ui::Label* gold;
  platform::ui::Label* chip;
  platform::ui::Label* ten;
  platform::ui::Sprite* avata[5];
};

}  // namespace shell
