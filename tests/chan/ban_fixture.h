#pragma once
// A headless Chắn table on the virtual clock with fixed decks: the person's
// seat played through its controls (the taps and buttons a view passes in),
// every event with its virtual game time, and hands built from the cards a
// test names, filled up with cards of kinds the seat does not hold yet (so
// the filled hands hold no chắn).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bai_test_util.h"
#include "chan/ban_choi_chan.h"
#include "chan/tu_dong_chan.h"
#include "platform/engine.h"
#include "shell/hang_so.h"

namespace Chan::test {

struct GhiSuKien : NguoiXemChan {
  explicit GhiSuKien(BanChoiChan& b) : ban(b) { ban.nguoiXem.push_back(this); }
  ~GhiSuKien() override { std::erase(ban.nguoiXem, static_cast<NguoiXemChan*>(this)); }
  GhiSuKien(const GhiSuKien&) = delete;
  GhiSuKien& operator=(const GhiSuKien&) = delete;
  void xem(const SuKienChan& e) override { da.push_back(e); }
  std::vector<SuKienChan> loai(SuKienChan::Loai l) const {
    std::vector<SuKienChan> v;
    for (const SuKienChan& e : da)
      if (e.loai == l) v.push_back(e);
    return v;
  }
  // Position of the first event of a kind (of a seat, -2 any) at or after tu; -1 for none.
  int tim(SuKienChan::Loai l, int ghe = -2, std::size_t tu = 0) const {
    for (std::size_t i = tu; i < da.size(); ++i)
      if (da[i].loai == l && (ghe == -2 || da[i].ghe == ghe)) return static_cast<int>(i);
    return -1;
  }
  BanChoiChan& ban;
  std::vector<SuKienChan> da;
};

// The next deal of a table: each seat's named cards filled up to 19 (20 for
// the dealer) with one card of each kind it does not hold, the kinds with the
// most cards left first, from the cards nobody named; the named first stock
// cards come first in the stock. The empty text, or what went wrong.
inline std::string datBaiChan(table::ThietLap& tl, std::array<std::string, 4> muon, int cai,
                              const std::string& nocDau) {
  std::array<std::array<int, 11>, 3> con{};
  for (int so = 2; so <= 9; ++so)
    for (int chat = 0; chat < 3; ++chat) con[chat][so] = 4;
  con[1][10] = 4;
  std::array<DsBai, 4> tay;
  for (int g = 0; g < 4; ++g) {
    tay[g] = bai(muon[g]);
    for (const Card& c : tay[g]) --con[c.chat][c.so];
  }
  for (const Card& c : bai(nocDau)) --con[c.chat][c.so];
  for (int g = 0; g < 4; ++g) {
    const std::size_t muonCo = g == cai ? 20 : 19;
    while (tay[g].size() < muonCo) {
      int chon = -1, nhieu = 0;
      for (int k = 0; k < 25; ++k) {
        const int i = (k + 7 * g) % 25;
        const Card c = i == 24 ? Card(10, 1) : Card(2 + i / 3, i % 3);
        if (con[c.chat][c.so] > nhieu && KiemTra::coChan(c, tay[g]) == 0) {
          chon = i;
          nhieu = con[c.chat][c.so];
        }
      }
      if (chon < 0) return "seat " + std::to_string(g) + " could not be filled";
      const Card c = chon == 24 ? Card(10, 1) : Card(2 + chon / 3, chon % 3);
      --con[c.chat][c.so];
      tay[g].push_back(c);
    }
    muon[g] = vietDsBai(tay[g]);
  }
  tl.baiCoDinh = muon;
  tl.nguoiDiDau = cai;
  tl.nocCoDinh = nocDau;
  return {};
}

struct BanChan : ::testing::Test {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine(7);
  std::unique_ptr<BanChoiChan> ban;
  std::unique_ptr<GhiSuKien> suKien;

  platform::Scheduler& lich() { return engine->scheduler(); }
  const GheChan& ghe(int g) const { return ban->van.ghe[g]; }
  DieuKhienChan& dk() { return ban->dieuKhien; }
  const VanChan& van() const { return ban->van; }

  void SetUp() override {
    engine->store().setInt(shell::HangSo::KEY_DUNG, 0);
    ban = std::make_unique<BanChoiChan>(*engine);
    suKien = std::make_unique<GhiSuKien>(*ban);
  }
  void TearDown() override {
    suKien.reset();
    ban.reset();
  }
  void tuyChon(const char* key, int v) { engine->store().setInt(key, v); }

  // Fills each seat's named cards up to 19 (20 for the dealer); see datBaiChan.
  void datBai(std::array<std::string, 4> muon, int cai, const std::string& nocDau = "") {
    ASSERT_EQ(datBaiChan(ban->thietLap, std::move(muon), cai, nocDau), "");
  }
  void batDau() {
    suKien->da.clear();
    ban->batDau();
  }
  void vanMoi() {
    suKien->da.clear();
    ban->vanMoi();
  }

  // Runs the table until the person is asked h (any question for KHONG) or the game ends.
  bool denHoi(HoiChan h = HoiChan::KHONG, double toiDa = 600) {
    const double het = lich().now() + toiDa;
    while (lich().now() < het) {
      if (ban->ketThuc()) return false;
      if (dk().coNut() && van().gheHoi == 0 && (h == HoiChan::KHONG || van().hoi == h)) return true;
      lich().advanceToNext(0.1);
    }
    return false;
  }
  void denHetVan(double toiDa = 3600) {
    const double het = lich().now() + toiDa;
    while (!ban->ketThuc() && lich().now() < het) lich().advanceToNext(0.1);
    ASSERT_TRUE(ban->ketThuc()) << "the game never ended";
  }
  // The person taps a card and presses a button.
  void chamVaBam(const std::string& card, bool (DieuKhienChan::*nut)()) {
    ASSERT_TRUE(dk().cham(mot(card))) << card << " is not in the person's hand";
    ASSERT_TRUE((dk().*nut)());
  }
  // The person's score and its stored value.
  int diemLuu(int g) { return engine->store().getInt(BanChoiChan::KEY_DIEM[g], 0); }
};

// The person's hand of six chắn and three cạ with the single 5 Vạn: it wins
// on a 5 Vạn (a chắn) or a 5 Văn (a cạ).
inline const char* const TAY_CHO_U =
    "2-van 2-van 3-van 3-van 4-vanj 4-vanj 5-sach 5-sach 6-van 6-van 8-sach 8-sach "
    "7-vanj 7-sach 4-van 4-sach 6-vanj 6-sach 5-vanj";

// A dealer's hand of one card of every kind 3..8, 9 Vạn and 2 Vạn: it discards its 2 Vạn first.
inline const char* const CAI_DANH_2_VANJ =
    "3-vanj 3-van 3-sach 4-vanj 4-van 4-sach 5-vanj 5-van 5-sach 6-vanj 6-van 6-sach "
    "7-vanj 7-van 7-sach 8-vanj 8-van 8-sach 9-vanj 2-vanj";

}  // namespace Chan::test
