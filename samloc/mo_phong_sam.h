#pragma once
// Whole Sâm lốc games headless on the virtual clock, the automatic player in
// the person's seat (declaring Sâm by its simple rule), with the checks every
// game must pass: all 52 cards accounted for (each one in a hand, laid on the
// table or left in the deck, exactly once), the ledger balanced apart from
// the clamps at 0, four distinct seats in the finishing order, the stored
// purse the person's chips, and an end within a bounded virtual time.
//
// Each game starts from its own seed alone, so a failing game replays from it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "samloc/ban_choi_sam.h"
#include "samloc/tu_dong_sam.h"
#include "table/mo_phong.h"

namespace SamLoc {

struct SoLieuGheSam {
  std::int64_t thang = 0;       // games the seat won (first out, instant win, Sâm won, a declarer beaten)
  std::int64_t thangTrang = 0;  // instant wins
  std::int64_t baoSam = 0, samThang = 0;  // Sâm declared, and won
  std::int64_t thoiHai = 0;     // went out on a 2
  std::int64_t cong = 0;
  std::int64_t tienThang = 0, tienThua = 0;
  std::int64_t tratNhan = 0, tratTra = 0;  // chop money received and paid
};

class MoPhongSam : public table::MoPhong {
 public:
  explicit MoPhongSam(std::int32_t cuoc = 100);
  ~MoPhongSam() override;

  static constexpr double GIOI_HAN_GIAY = 900;

  std::string choiMotVan(std::uint64_t seed) override;
  void inSoLieu(std::FILE* out) const override;
  std::int64_t soVan() const override { return soVan_; }
  std::string kiemTra() const;

  std::int32_t cuoc;
  std::array<SoLieuGheSam, 4> ghe{};
  std::array<std::int64_t, 6> theoKieu{};  // games by how they ended (KieuKetThuc, 5 an instant win)
  double thoiGianAo = 0;
  bool congBang = false;  // fair play: no preset deal, no exchange
  std::uint64_t seedDau = 0;

  BanChoiSam& ban() { return *ban_; }

 private:
  void ghiSoLieu();
  std::unique_ptr<platform::Engine> engine_;
  NguoiChoiTuDongSam tuDong_;
  std::unique_ptr<BanChoiSam> ban_;
  std::int64_t soVan_ = 0;
};

}  // namespace SamLoc
