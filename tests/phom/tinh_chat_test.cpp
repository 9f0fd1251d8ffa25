// Whole games from many random deals: every computer move passes the same
// tests the person's buttons use, and no card is ever lost or doubled across
// the hands, discard rows, melds and the pile.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "phom/ban_choi_phom.h"
#include "phom/mo_phong_phom.h"
#include "phom/tu_dong_phom.h"
#include "platform/engine.h"
#include "shell/hang_so.h"

using namespace Phom;

namespace {

// A computer seat whose every decision is checked before the table takes it.
struct MayKiemTra : MayPhom {
  // The usual computer player decides first; the move is then compared with the table as it stands
  // before the move is made. A failed check does not change the move, it just leaves a text in loi
  // for the test to find.
  bool quyetDinhNgay(BanChoiPhom& ban, int g, NuocPhom& nuoc, double& giay) override {
    MayPhom::quyetDinhNgay(ban, g, nuoc, giay);
    const VanPhom& v = ban.van;
    const GhePhom& x = v.ghe[g];
    ++soNuoc;
    if (ban.buoc == BuocPhom::LAY && nuoc.loai == NuocPhom::AN && !v.coTheAn())
      loi = "seat " + std::to_string(g) + " eats a card the Eat button would not offer";
    // This uses the strict rule, not danhDuoc, so a last-resort discard that Danh refuses would
    // also be reported.
    if (ban.buoc == BuocPhom::DANH && nuoc.loai == NuocPhom::DANH &&
        !KiemTraDanh::Danh(x.lBaiTrenTay, x.anTrenTay(), nuoc.bai))
      loi = "seat " + std::to_string(g) + " discards " + nuoc.bai.tenAnh() + ", which the Discard button refuses";
    if (ban.buoc == BuocPhom::DANH && nuoc.loai == NuocPhom::U && !kiemTraUTron(x.lBaiTrenTay, x.anTrenTay()))
      loi = "seat " + std::to_string(g) + " claims ù without its hand in melds";
    return true;
  }
  std::string loi;
  int soNuoc = 0;
};

struct DemBai : NguoiXemPhom {
  explicit DemBai(const BanChoiPhom& b) : ban(b) {}
  void xem(const SuKienPhom&) override {
    // The first error is kept, because later events would probably repeat the same damage and hide
    // where it began.
    if (loi.empty()) loi = kiemTraBai(ban.van);
    ++soSuKien;
  }
  const BanChoiPhom& ban;
  std::string loi;
  int soSuKien = 0;
};

}  // namespace

// The 240 games use seeds 1000 to 1239, with 40 games at each of the six bets, so a failing game
// number leads back to its deal.
TEST(PhomTinhChat, EveryComputerMoveIsLegalAndNoCardIsLost) {
  auto engine = platform::makeHeadlessEngine(5);
  engine->store().setInt(shell::HangSo::KEY_DUNG, 0);
  BanChoiPhom ban(*engine);
  MayKiemTra may;
  NguoiChoiTuDong nguoi(9);
  // One checking object plays seats 1 to 3, so its count and its error text cover all three.
  ban.quyetDinh = {&nguoi, &may, &may, &may};
  DemBai dem(ban);
  ban.nguoiXem.push_back(&dem);
  ban.batDau();
  const int bets[] = {50, 100, 500, 1000, 10000, 1000000};
  int soU = 0, soHa = 0, soGui = 0;
  for (int van = 0; van < 240; ++van) {
    table::ThietLap tl;
    tl.seed = 1000 + static_cast<std::uint64_t>(van);
    tl.cuoc = bets[van % 6];
    // Money is set afresh for each game, a hundred times the highest bet, so earlier losses do not
    // affect later games.
    tl.tien = std::array<std::int64_t, 4>{100000000, 100000000, 100000000, 100000000};
    ban.thietLap = tl;
    ban.vanMoi();
    ASSERT_EQ(table::choiDenHet(engine->scheduler(), ban, 900), "") << "game " << van;
    ASSERT_EQ(may.loi, "") << "game " << van;
    ASSERT_EQ(dem.loi, "") << "game " << van;
    ASSERT_EQ(kiemTraBai(ban.van), "") << "game " << van;
    soU += ban.van.nguoiU >= 0 ? 1 : 0;
    for (const GhePhom& g : ban.van.ghe) {
      soHa += g.daHa() ? 1 : 0;
      // A card that was sent lies in the receiving seat's melds, so counting the marked cards
      // there finds the sent ones.
      for (const DanhSach& p : g.phomHa)
        for (const BC& c : p) soGui += c.isCayGui ? 1 : 0;
    }
  }
  // the run saw every kind of move
  EXPECT_GT(may.soNuoc, 5000);
  // These lower limits keep the test from passing emptily: if no seat laid down, ate or made ù,
  // the checks above would have had little to judge.
  EXPECT_GT(soU, 0);
  EXPECT_GT(soHa, 200);
  EXPECT_GT(soGui, 10);
  EXPECT_GT(nguoi.soLanAn, 0);
  EXPECT_GT(nguoi.soLanHa, 0);
  EXPECT_EQ(nguoi.soLanBiTuChoi, 0);
}
