// Whole games of four seats played by the computer player alone, exchanges
// and all, at a high bet and with the person doing well (so the computer
// seats exchange often). Seat 0 stands for the person: it plays by the same
// strategy but never takes part in an exchange. After every decision: every
// play is one the table accepts, made of the player's own cards, and the 52
// cards are all accounted for exactly once.
#include "ai_fixture.h"

using namespace ai_test;
using tlmn::TinhDanh;

namespace {

int demBai(const std::vector<tlmn::TayBai>& tay, const tlmn::MangBai& m) {
  tlmn::MangBai dem = m;
  int n = 0;
  for (const auto& t : tay)
    for (const BC& c : t.lBaiTrenTay) {
      EXPECT_EQ(dem[c.so - 1][c.chat], 0) << "card twice: " << tlmn::vietTheBai(c);
      dem[c.so - 1][c.chat] = 1;
    }
  for (const auto& r : dem)
    for (int v : r) n += v;
  return n;
}

TEST(VanChoi, EveryPlayAcceptedAndEveryCardAccountedFor) {
  platform::Random r(20261223);
  int doiBai = 0, luotDanh = 0;
  for (int van = 0; van < 150; ++van) {
    std::vector<BC> bo;
    for (int so = 1; so <= 13; ++so)
      for (int chat = 0; chat < 4; ++chat) bo.emplace_back(so, chat);
    for (int i = 51; i > 0; --i) std::swap(bo[i], bo[r.range(0, i + 1)]);
    std::vector<tlmn::TayBai> tay(4);
    for (int s = 0; s < 4; ++s) {
      tay[s].lBaiTrenTay.assign(bo.begin() + 13 * s, bo.begin() + 13 * (s + 1));
      tay[s].xepLai();
    }
    tlmn::MangBai m{};
    tlmn::BanTinhDanh ban;
    ban.mangCacBaiDaDanh = &m;
    ban.random = &r;
    ban.vanThang = 9;  // the person has been winning: exchanges are likely
    ban.cacMay = {&tay[1], &tay[2], &tay[3]};
    tlmn::BanTinhDanh banNguoi = ban;
    banNguoi.cacMay.clear();

    DsBai table;
    tlmn::TrangThaiDanh tt;
    int nguoiDanh = -1, luot = 1 + van % 2;
    std::vector<bool> boLuot(4, false);
    int conBai = 4;
    for (int buoc = 0; buoc < 2000 && conBai > 1; ++buoc) {
      tlmn::TayBai& t = tay[luot];
      const int H = boLuot[0] ? 13 : tay[0].soBai();
      const int P = nguoiDanh < 0 ? 13 : tay[nguoiDanh].soBai();
      int itNhat = 13;
      for (int s = 0; s < 4; ++s)
        if (!boLuot[s] && tay[s].soBai() > 0) itNhat = std::min(itNhat, tay[s].soBai());
      const std::vector<DsBai> truoc = {tay[0].lBaiTrenTay, tay[1].lBaiTrenTay,
                                        tay[2].lBaiTrenTay, tay[3].lBaiTrenTay};
      const DsBai kq = TinhDanh::Danh(luot == 0 ? banNguoi : ban, t, table, tt, H,
                                      nguoiDanh == 0, P, 1000, itNhat);
      EXPECT_EQ(tay[0].lBaiTrenTay, truoc[0]) << "the person's hand was touched";
      bool khac = false;
      for (int s = 1; s < 4; ++s) khac = khac || (s != luot && tay[s].lBaiTrenTay != truoc[s]);
      doiBai += khac;
      ASSERT_EQ(demBai(tay, m), 52);
      if (kq.empty()) {
        ASSERT_FALSE(table.empty()) << "a lead must play something";
        boLuot[luot] = true;
      } else {
        tt = tlmn::KiemTra::Danh(kq, table);
        ASSERT_TRUE(tt.hopLe()) << viet(kq) << " on " << viet(table);
        for (const BC& c : kq) ASSERT_TRUE(tlmn::HamVeMang::xoaBC(t.lBaiTrenTay, c));
        t.xepLai();
        tlmn::HamVeMang::danhDau(m, kq);
        table = kq;
        nguoiDanh = luot;
        ++luotDanh;
        if (t.soBai() == 0) --conBai;
      }
      // The next seat still in the round; back to the last player: a new round.
      int sau = luot;
      for (int k = 1; k <= 4; ++k) {
        sau = (luot + k) % 4;
        if (sau == nguoiDanh || (!boLuot[sau] && tay[sau].soBai() > 0)) break;
      }
      if (sau == nguoiDanh) {
        table.clear();
        tt = {};
        boLuot.assign(4, false);
        while (tay[sau].soBai() == 0) sau = (sau + 1) % 4;
      }
      luot = sau;
    }
    EXPECT_LE(conBai, 1) << "game " << van << " did not end";
  }
  EXPECT_GT(doiBai, 20) << "the exchange was hardly exercised";
  EXPECT_GT(luotDanh, 3000);
}

}  // namespace
