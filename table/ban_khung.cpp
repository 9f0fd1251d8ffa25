#include "table/ban_khung.h"

namespace table {

KhungBan::KhungBan(platform::Scheduler& l) : lich(l) {}

KhungBan::~KhungBan() { lich.removeOwner(this); }

void KhungBan::batDauVan() {
  // Everything of the last game goes: its routine (with the seat deciding in
  // it) and any call it left behind, so nothing of it wakes in the new game.
  lich.removeOwner(this);
  isKetThucVan = false;
  batDauLuc_ = lich.now();
  if (khiVanMoi) khiVanMoi();
  van_ = lich.start(this, choiVan());
}

void KhungBan::dungVan() {
  lich.removeOwner(this);
  van_ = {};
}

void KhungBan::danhDauKetThuc() {
  isKetThucVan = true;
  ketThucLuc_ = lich.now();
}

void KhungBan::tiepTuc() {
  if (!isPause) return;
  isPause = false;
  tiep_.send(true);
}

platform::Routine KhungBan::choTiepTuc() {
  while (isPause) {
    [[maybe_unused]] const bool v = co_await tiep_.wait();
  }
}

}  // namespace table
