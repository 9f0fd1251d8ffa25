#pragma once
// Whole Chắn games headless on the virtual clock, the automatic player in the
// person's seat, with the checks every game must pass: the 100 cards across
// hands, eaten lists, rows and stock at every turn; one end, by one win or
// one draw; the scores changed only by the scoring of that end, and stored;
// an end within a bounded virtual time. Each game starts from its own seed
// (the deck, the dealer card, the scores, the options), so a failing game
// replays from its seed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "chan/ban_choi_chan.h"
#include "chan/tu_dong_chan.h"
#include "platform/engine.h"
#include "table/mo_phong.h"

namespace Chan {

class MoPhongChan : public table::MoPhong, private NguoiXemChan {
 public:
  MoPhongChan();
  ~MoPhongChan() override;

  static constexpr double GIOI_HAN_GIAY = 3600;

  std::string choiMotVan(std::uint64_t seed) override;
  void inSoLieu(std::FILE* out) const override;
  std::int64_t soVan() const override { return soVan_; }

  std::array<std::int64_t, 4> thang{};  // wins by seat
  std::array<std::int64_t, 4> diem{};   // score changes summed by seat
  std::int64_t hoa = 0, chiu = 0, traCua = 0, thienU = 0, uChiu = 0, loi = 0;
  double thoiGianAo = 0;
  std::uint64_t seedDau = 0;

  BanChoiChan& ban() { return *ban_; }

 private:
  void xem(const SuKienChan& e) override;
  std::string kiemTraKetThuc() const;

  std::unique_ptr<platform::Engine> engine_;
  NguoiChoiTuDongChan tuDong_;
  std::unique_ptr<BanChoiChan> ban_;
  std::int64_t soVan_ = 0;
  // this game's
  std::string loi_;
  int soKetThuc_ = 0;
  std::array<int, 4> diemDau_{}, doi_{};
};

}  // namespace Chan
