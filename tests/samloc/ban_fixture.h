#pragma once
// A headless Sâm table on the virtual clock with fixed hands, the person's
// seat played through its controls (the taps and buttons a view passes in),
// every event with its virtual game time, and the ledger to state what
// happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bai_chu.h"
#include "platform/engine.h"
#include "samloc/ban_choi_sam.h"

namespace sam_test {

struct GhiSuKien : SamLoc::NguoiXemSam {
  explicit GhiSuKien(SamLoc::BanChoiSam& b) : ban(b) { ban.nguoiXem.push_back(this); }
  ~GhiSuKien() override { std::erase(ban.nguoiXem, static_cast<SamLoc::NguoiXemSam*>(this)); }
  GhiSuKien(const GhiSuKien&) = delete;
  GhiSuKien& operator=(const GhiSuKien&) = delete;
  void xem(const SamLoc::SuKienSam& e) override { da.emplace_back(ban.thoiGianVan(), e); }
  std::vector<SamLoc::SuKienSam> loai(SamLoc::SuKienSam::Loai l) const {
    std::vector<SamLoc::SuKienSam> v;
    for (const auto& [t, e] : da)
      if (e.loai == l) v.push_back(e);
    return v;
  }
  // "seat:cards" of every play, "seat:bo" of every pass, in order.
  std::vector<std::string> nuoc() const {
    std::vector<std::string> v;
    for (const auto& [t, e] : da) {
      if (e.loai == SamLoc::SuKienSam::DANH) v.push_back(std::to_string(e.ghe) + ":" + T(e.bai));
      if (e.loai == SamLoc::SuKienSam::BO_LUOT) v.push_back(std::to_string(e.ghe) + ":bo");
    }
    return v;
  }
  SamLoc::BanChoiSam& ban;
  std::vector<std::pair<double, SamLoc::SuKienSam>> da;
};

struct BanSam : ::testing::Test {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine(7);
  std::unique_ptr<SamLoc::BanChoiSam> ban;
  std::unique_ptr<GhiSuKien> suKien;

  platform::Scheduler& lich() { return engine->scheduler(); }
  const SamLoc::GheSam& ghe(int id) const { return ban->van.ghe[id]; }
  SamLoc::DieuKhienSam& dk() { return ban->dieuKhien; }
  std::int64_t tien(int id) const { return ban->soCai.tien(id); }
  int soThang() { return engine->store().getInt("key_van_thang_nguoi_choi", 0); }

  void SetUp() override {
    engine->store().setInt("key_tien_cuoc", 100);
    engine->store().setString("key_tien_nguoi_choi_moi", "100000");
    engine->store().setInt("key_dung", 0);
    ban = std::make_unique<SamLoc::BanChoiSam>(*engine);
    suKien = std::make_unique<GhiSuKien>(*ban);
  }
  void TearDown() override {
    suKien.reset();
    ban.reset();
  }

  // The next deal: these hands, this leader, every seat with 100,000 chips;
  // baoSam: the computer seat that declares when the person declines.
  void datBai(const std::string& h0, const std::string& h1, const std::string& h2, const std::string& h3, int cai,
              int baoSam = -1) {
    tl.baiCoDinh = {h0, h1, h2, h3};
    tl.nguoiDiDau = cai;
    tl.tien = std::array<std::int64_t, 4>{100000, 100000, 100000, 100000};
    baoSamCoDinh = baoSam;
  }
  // The table's start (its first game is dropped at once), then the game set up.
  void batDau() {
    ban->batDau();
    ban->thietLap = std::move(tl);
    tl = {};
    ban->baoSamCoDinh = baoSamCoDinh;
    vanMoi();
  }
  table::ThietLap tl;
  int baoSamCoDinh = -1;
  void vanMoi() {
    suKien->da.clear();
    ban->vanMoi();
  }

  // Runs until the declare prompt shows (false: the game ended first).
  bool denHoiSam(double toiDa = 30) {
    const double het = lich().now() + toiDa;
    while (lich().now() < het) {
      if (ban->ketThuc()) return false;
      if (dk().hienBaoSam) return true;
      lich().advanceToNext(0.1);
    }
    ADD_FAILURE() << "the declare prompt never came";
    return false;
  }
  void huySam() {
    ASSERT_TRUE(denHoiSam());
    ASSERT_TRUE(dk().bamHuySam());
  }
  void baoSam() {
    ASSERT_TRUE(denHoiSam());
    ASSERT_TRUE(dk().bamBaoSam());
  }
  bool denLuotNguoi(double toiDa = 120) {
    const double het = lich().now() + toiDa;
    while (lich().now() < het) {
      if (ban->ketThuc()) return false;
      if (dk().hienNut && ban->van.nguoiDangDanh == 0) return true;
      lich().advanceToNext(0.1);
    }
    ADD_FAILURE() << "the person's turn never came";
    return false;
  }
  void denHetVan(double toiDa = 600) {
    const double het = lich().now() + toiDa;
    while (!ban->ketThuc() && lich().now() < het) lich().advanceToNext(0.1);
    ASSERT_TRUE(ban->ketThuc()) << "the game never ended";
  }
  // Taps these cards in order (after tapping the selection off) and presses play; the
  // selection must then be exactly these cards in this order.
  void danh(const std::string& cards) {
    ASSERT_TRUE(denLuotNguoi()) << "waiting to play " << cards;
    dk().boChonTat();
    const SamLoc::DanhSachBC muon = B(cards);
    for (const SamLoc::BC& c : muon) {
      if (std::find(dk().chon.begin(), dk().chon.end(), c) != dk().chon.end()) continue;
      ASSERT_TRUE(dk().cham(c)) << T({c}) << " is not in the person's hand";
    }
    ASSERT_EQ(T(dk().chon), T(muon));
    ASSERT_TRUE(dk().danhDuoc) << cards << " is not playable";
    ASSERT_TRUE(dk().bamDanh());
  }
  void bo() {
    ASSERT_TRUE(denLuotNguoi()) << "waiting to pass";
    ASSERT_TRUE(dk().hienBo) << "no pass button";
    ASSERT_TRUE(dk().bamBo());
  }
  // The ledger's payments of this game: "from>to:amount".
  std::vector<std::string> khoan(int loai) const {
    std::vector<std::string> v;
    for (const table::KhoanTien& k : ban->soCai.cacKhoan())
      if (k.loai == loai) v.push_back(std::to_string(k.tra) + ">" + std::to_string(k.nhan) + ":" + std::to_string(k.soTien));
    return v;
  }
};

}  // namespace sam_test
