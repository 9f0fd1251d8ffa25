#pragma once
// A headless Tiến lên table on the virtual clock with fixed hands, the
// person's seat played through its card taps and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bai_chu.h"
#include "platform/engine.h"
#include "platform/ui/node.h"
#include "tienlen/ban_choi_tlmn.h"

namespace tlmn_test {

// Every turn the table hands out: the seat and whether a play was on the table.
struct LuotGhi {
  int ghe;
  bool danhMoi;  // the seat leads
};

struct Ban : ::testing::Test {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine(7);
  platform::ui::Node root{"scene"};
  std::unique_ptr<tlmn::BanChoiTlmn> ban;
  std::vector<LuotGhi> luot;  // turns, in order

  platform::Scheduler& lich() { return engine->scheduler(); }
  tlmn::ChoNgoi& ghe(int id) { return *ban->cacGhe[id]; }

  void SetUp() override {
    tlmn::BanChoiTlmn::vanThang = 1.0f;
    tlmn::BanChoiTlmn::vanThua = 1;
    engine->store().setInt("key_tien_cuoc", 100);
    engine->store().setString("key_tien_nguoi_choi_moi", "100000");
    ban = std::make_unique<tlmn::BanChoiTlmn>(*engine, root);
    ban->khiDenLuot = [this](tlmn::ChoNgoi& g) { luot.push_back({g.ID, ban->baiVuaDanh().empty()}); };
  }
  void TearDown() override {
    ban.reset();
    tlmn::BanChoiTlmn::vanThang = 1.0f;
    tlmn::BanChoiTlmn::vanThua = 1;
  }

  // The next deal gives these hands (by seat ID) and this leader.
  void datBai(const std::string& h0, const std::string& h1, const std::string& h2, const std::string& h3,
              int cai) {
    tlmn::BaiCoDinh b;
    b.tay = {S(h0), S(h1), S(h2), S(h3)};
    b.cai = cai;
    ban->baiCoDinh = b;
  }

  // Runs frames at least every 0.01 s up to virtual time t (the turn driver
  // works per frame).
  void chay(double t) {
    while (lich().now() < t) lich().advanceToNext(std::min(0.01, t - lich().now()));
  }

  // Runs the table until the person's buttons show or the game ends (bounded).
  bool denLuotNguoi(double toiDa = 120) {
    const double het = lich().now() + toiDa;
    while (lich().now() < het) {
      if (ban->isKetThucVan) return false;
      if (ban->btDanh->active && ban->nguoiDangDanh == &ban->nguoiChoi) return true;
      lich().advanceToNext(0.1);
    }
    ADD_FAILURE() << "the person's turn never came";
    return false;
  }
  void denHetVan(double toiDa = 300) {
    const double het = lich().now() + toiDa;
    while (!ban->isKetThucVan && lich().now() < het) lich().advanceToNext(0.1);
    ASSERT_TRUE(ban->isKetThucVan) << "the game never ended";
  }

  // The person taps these cards one by one (after cancelling the selection)
  // and presses play; the selection must then be exactly these cards.
  void danh(const std::string& cards) {
    ASSERT_TRUE(denLuotNguoi()) << "waiting to play " << cards;
    auto& hang = *ban->nguoiChoi.dsBaiTay;
    hang.onClickHuyTatCa();
    const tlmn::DanhSachBC muon = S(cards);
    for (const tlmn::BC& c : muon) {
      bool chon = false;
      for (tlmn::Bai* v : hang.listChon) chon = chon || *v == c;
      if (chon) continue;
      tlmn::Bai* view = nullptr;
      for (tlmn::Bai* v : hang.listBai)
        if (*v == c) view = v;
      ASSERT_NE(view, nullptr) << T({c}) << " is not in the person's hand row";
      ASSERT_TRUE(view->nut->click());
    }
    ASSERT_EQ(T(hang.giaTriChon()), T(muon));
    ASSERT_TRUE(ban->btDanh->enabled) << cards << " is not playable";
    ASSERT_TRUE(ban->btDanh->click());
  }
  void bo() {
    ASSERT_TRUE(denLuotNguoi()) << "waiting to pass";
    ASSERT_TRUE(ban->btBo->active) << "no pass button";
    ASSERT_TRUE(ban->btBo->click());
  }

  // Chip movements of the game of one kind, as "payer>receiver:amount".
  std::vector<std::string> khoan(tlmn::KhoanTien::Loai loai) const {
    std::vector<std::string> v;
    for (const auto& k : ban->cacKhoanTien)
      if (k.loai == loai)
        v.push_back(std::to_string(k.tra) + ">" + std::to_string(k.nhan) + ":" + std::to_string(k.soTien));
    return v;
  }
  std::vector<int> hetBai() const {
    std::vector<int> v;
    for (const auto* g : ban->listHetBai) v.push_back(g->ID);
    return v;
  }
};

// Three hands of 13 with no 2, no bomb and no instant win (ranks 3 to Q,
// dealt round the three seats), for the seats that are to hold 13 cards.
inline std::vector<std::string> baTayMuoiBa() {
  const char* so = "3456789TJQ";
  const char* chat = "btrc";
  std::vector<std::string> tay(3);
  int k = 0;
  for (int r = 0; so[r] && k < 39; ++r)
    for (int c = 0; c < 4 && k < 39; ++c, ++k) {
      std::string& t = tay[k % 3];
      if (!t.empty()) t += ",";
      t += so[r];
      t += chat[c];
    }
  return tay;
}

}  // namespace tlmn_test
