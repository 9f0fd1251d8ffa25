// Fair play: no preset deal (every hand is the plain shuffle's) and no card
// exchange among the computer seats (every card a seat lays down was dealt
// to it); without it both happen over enough games.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/engine.h"
#include "shell/hang_so.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/bo_bai.h"
#include "tienlen/tu_dong_tlmn.h"

namespace {

using namespace tlmn;

// Watches the deals and the plays of a table.
struct Xem : NguoiXemTlmn {
  explicit Xem(BanChoiTlmn& b) : ban(b) { ban.nguoiXem.push_back(this); }
  void xem(const SuKienTlmn& e) override {
    if (e.loai == SuKienTlmn::CHIA_BAI) {
      for (int i = 0; i < 4; ++i) chia[i] = tapBai(ban.van.ghe[i].lBaiTrenTay);
      // the plain shuffle of this game's deck, dealt 13 a seat in seat order
      BoBai bo(seed ^ 0x5bd1e995ull);
      bo.traoBai();
      bool nhuXao = true;
      for (int i = 0; i < 4; ++i) nhuXao = nhuXao && tapBai(bo.lBai(13)) == chia[i];
      if (!nhuXao) ++chiaSan;
    }
    if (e.loai == SuKienTlmn::DANH && (e.bai & ~chia[e.ghe]) != 0) ++doiBai;
  }
  BanChoiTlmn& ban;
  std::uint64_t seed = 0;
  std::array<TapBai, 4> chia{};
  int chiaSan = 0;  // deals that are not the plain shuffle: a preset hand
  int doiBai = 0;   // plays with a card the seat was not dealt: an exchange
};

Xem choi(bool congBang, bool quaCaiDat) {
  auto engine = platform::makeHeadlessEngine(3);
  if (quaCaiDat) engine->store().setInt(shell::HangSo::KEY_CONG_BANG, 1);
  BanChoiTlmn ban(*engine);
  NguoiChoiTuDong tuDong;
  ban.quyetDinh[0] = &tuDong;
  Xem xem(ban);
  for (std::uint64_t s = 1; s <= 400; ++s) {
    xem.seed = s;
    ban.thietLap.seed = s;
    ban.thietLap.cuoc = 1000;  // the bet at which preset hands come most often
    ban.thietLap.tien = std::array<std::int64_t, 4>{1000000, 1000000, 1000000, 1000000};
    ban.thietLap.thongKe = table::ThongKeThang{20.0f, 1};  // the person doing well: exchanges likely
    ban.thietLap.congBang = congBang;
    if (s == 1)
      ban.batDau();
    else
      ban.vanMoi();
    while (!ban.ketThuc()) engine->scheduler().advanceToNext(10.0);
  }
  ban.nguoiXem.clear();
  return xem;
}

TEST(CongBang, NoPresetDealAndNoExchange) {
  const Xem thuong = choi(false, false);
  EXPECT_GT(thuong.chiaSan, 10) << "without fair play some computer seats get a preset hand";
  EXPECT_GT(thuong.doiBai, 10) << "without fair play the computer seats exchange";
  for (const bool quaCaiDat : {false, true}) {
    const Xem congBang = choi(!quaCaiDat, quaCaiDat);
    EXPECT_EQ(congBang.chiaSan, 0) << (quaCaiDat ? "setting" : "setup");
    EXPECT_EQ(congBang.doiBai, 0) << (quaCaiDat ? "setting" : "setup");
  }
}

}  // namespace
