#pragma once
// Whole Phỏm games headless on the virtual clock, the automatic player in
// the person's seat, with the checks every game must pass: the 52 cards
// across hands, discard rows, melds and pile at every turn, the ledger (the
// pot as one more account) balanced apart from the clamps at 0, one
// settlement per game, the stored purse the person's chips, and an end
// within a bounded virtual time. Each game starts from its own seed alone.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "phom/ban_choi_phom.h"
#include "phom/tu_dong_phom.h"
#include "platform/engine.h"
#include "table/mo_phong.h"

namespace Phom {

struct SoLieuGhePhom {
  std::int64_t thang = 0;   // games won (first at the pile's end, or ù)
  std::int64_t u = 0;       // of them by ù
  std::int64_t an = 0;      // cards eaten
  std::int64_t ga = 0;      // chips taken from the pot
  std::int64_t tienThang = 0, tienThua = 0;
};

// The checks of a table's state, as the simulator and the tests state them.
std::string kiemTraBai(const VanPhom& v);

class MoPhongPhom : public table::MoPhong {
 public:
  explicit MoPhongPhom(std::int32_t cuoc = 100);
  ~MoPhongPhom() override;

  static constexpr double GIOI_HAN_GIAY = 900;

  std::string choiMotVan(std::uint64_t seed) override;
  void inSoLieu(std::FILE* out) const override;
  std::int64_t soVan() const override { return soVan_; }
  std::string kiemTra() const;  // the checks at the end of the game just played

  std::int32_t cuoc;
  std::array<SoLieuGhePhom, 4> ghe{};
  std::int64_t soVanU = 0, soVanHetNoc = 0;
  double thoiGianAo = 0;
  std::uint64_t seedDau = 0;

  BanChoiPhom& ban() { return *ban_; }
  NguoiChoiTuDong& tuDong() { return tuDong_; }

 private:
  struct Kiem;  // the per-turn checks, an observer of the table
  void ghiSoLieu();
  std::unique_ptr<platform::Engine> engine_;
  NguoiChoiTuDong tuDong_;
  std::unique_ptr<BanChoiPhom> ban_;
  std::unique_ptr<Kiem> kiem_;
  std::int64_t soVan_ = 0;
};

}  // namespace Phom
