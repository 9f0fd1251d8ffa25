#pragma once
// The gift box of a card table: it counts the games played since it was last
// opened and, after iSoVanPhaiChoi of them (10), can be pressed once for a
// random amount of chips, paid to the person's seat (and so to the purse).
// The same box serves every chip game; each game has its own amount table
// and its own counter, which lasts while the program runs (not stored).
//
// A table's view makes one and counts a game at every new game:
//
//   qua_ = std::make_unique<table::Qua>(table::LoaiQua::SAM_LOC, ban, engine);
//   qua_->taoNut(*goc, {-560, 190}, tweens);        // the box and its label
//   ban.khiVanMoi = [this] { qua_->themVan(); };     // at each new game
//
// Headless (no taoNut) it counts and pays the same, without a picture.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "table/ban_khung.h"

namespace shell {
class QuayTron;
}

namespace table {

enum class LoaiQua { TIEN_LEN = 0, SAM_LOC = 1, PHOM = 2 };

class Qua {
 public:
  static constexpr int SO_VAN_PHAI_CHOI = 10;
  static constexpr std::int64_t QUA_TOI_THIEU_TIEN_LEN = 500;

  // The games counted since the box of that game was last opened.
  static int& iSoVan(LoaiQua loai);
  // The amount for a draw r in [0, 1000): Phỏm and Sâm from their tables of
  // chips, Tiến lên as a multiple of the bet cuoc, rounded, at least 500.
  static std::int64_t soTienQua(LoaiQua loai, int r, std::int32_t cuoc);

  Qua(LoaiQua loai, BanChoi& nguoiChoi, platform::Engine& engine);
  ~Qua();
  Qua(const Qua&) = delete;
  Qua& operator=(const Qua&) = delete;

  // The box on screen under parent at pos: the button nutQUa, its label
  // labelQua, the light that turns behind a full box; the Tiến lên box
  // also shakes while it waits to be opened.
  void taoNut(platform::ui::Node& parent, platform::ui::Vec2 pos, platform::ui::Tweens& tweens);

  // One more game played (a full box stays full until it is opened).
  void themVan();
  // The press: nothing before the box is full; then the counter starts again
  // and the box pays.
  void onclick();
  // Draws and pays the amount, with its toast; returns the amount.
  std::int64_t nhanQUa();

  bool daDay() const { return iSoVan(loai) >= iSoVanPhaiChoi; }

  const LoaiQua loai;
  int iSoVanPhaiChoi = SO_VAN_PHAI_CHOI;
  BanChoi& nguoiChoi;
  // The draw of the amount: an integer in [lo, hi). Tests put their own here.
  std::function<int(int lo, int hi)> rutNgauNhien;
  platform::ui::Button* nutQUa = nullptr;
  platform::ui::Label* labelQua = nullptr;

 private:
  void hien();  // the label, the press and the motion, from the counter
  void rung();
  platform::Engine& engine_;
  platform::Random random_;
  platform::ui::Tweens* tweens_ = nullptr;
  platform::ui::Node* tia_ = nullptr;  // the turning light behind the box
  std::unique_ptr<shell::QuayTron> quay_;
  bool dangRung_ = false;
  platform::ui::TweenId rung_ = 0;
};

}  // namespace table
