#pragma once
// Whole Tiến lên games headless on the virtual clock, the automatic player in
// the person's seat, with the checks every game must pass: all 52 cards
// accounted for (each one either still in a hand or laid on the table,
// exactly once), the ledger balanced apart from the clamps at 0, four
// distinct seats in the finishing order, the stored purse the person's chips,
// and an end within a bounded virtual time.
//
// Each game starts from its own seed alone (the deck, the draws, the leader,
// the chips, the win weights), so a failing game replays from its seed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "table/mo_phong.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/tu_dong_tlmn.h"

namespace tlmn {

struct SoLieuGhe {
  std::int64_t thang = 0;                  // games in which the seat went out first (instant wins included)
  std::int64_t thangTrang = 0;             // instant wins
  std::int64_t cong = 0;                   // games in which the seat was cóng
  std::int64_t tienThang = 0;              // chips won, summed over the games the seat gained in
  std::int64_t tienThua = 0;               // chips lost, summed over the games the seat lost in
  std::int64_t tratNhan = 0, tratTra = 0;  // chop money received and paid
  std::int64_t thoiNhan = 0, thoiTra = 0;  // thối money received and paid
};

class MoPhongTlmn : public table::MoPhong {
 public:
  explicit MoPhongTlmn(std::int32_t cuoc = 100);
  ~MoPhongTlmn() override;

  // Longest a game may take, in virtual seconds.
  static constexpr double GIOI_HAN_GIAY = 900;

  std::string choiMotVan(std::uint64_t seed) override;
  void inSoLieu(std::FILE* out) const override;
  std::int64_t soVan() const override { return soVan_; }
  // The checks of the game just played; the empty text when they all hold.
  std::string kiemTra() const;

  std::int32_t cuoc;
  std::array<SoLieuGhe, 4> ghe{};
  std::int64_t soVanChoiXong = 0;  // ended by play (the others are instant wins)
  double thoiGianAo = 0;           // virtual seconds played
  std::uint64_t seedDau = 0;

  BanChoiTlmn& ban() { return *ban_; }
  NguoiChoiTuDong& tuDong() { return tuDong_; }
  platform::Engine& engine() { return *engine_; }

 private:
  void ghiSoLieu();  // adds the game just played to the statistics

  std::unique_ptr<platform::Engine> engine_;
  NguoiChoiTuDong tuDong_;
  std::unique_ptr<BanChoiTlmn> ban_;
  std::int64_t soVan_ = 0;
};

}  // namespace tlmn
