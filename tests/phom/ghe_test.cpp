// The seats around the table: who sits in a computer seat, the chips at the
// start and the refill when broke, the person's chips written to the purse on
// every change, and fair play (the computer players read the table's rows).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ban_fixture.h"
#include "phom/danh_tinh.h"
#include "phom/tu_dong_phom.h"
#include "shell/ham_he_thong.h"
#include "table/mo_phong.h"

using namespace Phom;
using phom_test::BanPhom;

TEST(PhomDanhTinh, FemaleNamesForTheFirstThreePicturesMaleForTheOthers) {
  platform::Random r(5);
  std::set<int> anh;
  for (int i = 0; i < 400; ++i) {
    const DanhTinh d = DanhTinh::capNhatDanhTinh(r);
    anh.insert(d.avata);
    const char* const* ten = DanhTinh::laNu(d.avata) ? DanhTinh::TEN_NU : DanhTinh::TEN_NAM;
    EXPECT_NE(std::find(ten, ten + 9, d.sTen), ten + 9) << d.sTen << " on picture " << d.avata;
  }
  EXPECT_EQ(anh, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(BanPhom, ChipsAtTheStartAndTheRefillOfABrokeComputerSeat) {
  engine->store().setInt(shell::HangSo::KEY_TIEN_CUOC, 100);
  shell::HamHeThong(engine->store()).capNhatTienNguoiChoi(7000);
  ban = std::make_unique<BanChoiPhom>(*engine);
  ban->quyetDinh = {&nguoi, &may, &may, &may};
  ban->batDau();
  EXPECT_EQ(tien(0), 7000);
  for (int g = 1; g < 4; ++g) {
    EXPECT_EQ(tien(g) % 100, 0);
    EXPECT_GE(tien(g), 26 * 100);
    EXPECT_LT(tien(g), 168 * 100);
  }
  // at or below the bet a computer seat is refilled at the next game; the person never is
  ban->soCai.datTien(1, 100);
  ban->soCai.datTien(2, 101);
  ban->soCai.datTien(0, 0);
  ban->vanMoi();
  EXPECT_GE(tien(1), 68 * 100);
  EXPECT_LT(tien(1), 168 * 100);
  EXPECT_EQ(tien(2), 101);
  EXPECT_EQ(tien(0), 0);
}

TEST_F(BanPhom, ThePersonsChipsAreThePurseAtEveryChange) {
  tay = {"11c 1t 2t 4t 6b 7b 8r 12r 13r 3c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "4b 9b 6t 7t 8t 10b 11t 12t 4r",
         "5b 7r 9r 10r 11r 12b 13t 1r 6r"};
  nguoi.kichBan = {"danh 11c"};
  may.kichBan[1] = {"an", "danh 13b"};
  datBan(1000);
  shell::HamHeThong ht(engine->store());
  choiDen(0.5 + 2.0 + 0.01);  // eaten: the person paid
  EXPECT_EQ(tien(0), 100000 - 1000);
  EXPECT_EQ(ht.tienNguoiChoi(), tien(0));
  choi();
  EXPECT_EQ(tien(0), 100000 - 6000);
  EXPECT_EQ(ht.tienNguoiChoi(), tien(0));
  // the bet stays: the person still covers it
  EXPECT_EQ(ban->TienCuoc, 1000);
}

TEST_F(BanPhom, TheBetComesDownWhenThePersonCanNoLongerCoverIt) {
  tay = {"11c 1t 2t 4t 6b 7b 8r 12r 13r 3c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "4b 9b 6t 7t 8t 10b 11t 12t 4r",
         "5b 7r 9r 10r 11r 12b 13t 1r 6r"};
  nguoi.kichBan = {"danh 11c"};
  may.kichBan[1] = {"an", "danh 13b"};
  datBan(1000, {5500, 100000, 100000, 100000});
  choi();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_EQ(tien(0), 0);  // paid 1000, then 5000 of the 4500 left: clamped at 0
  EXPECT_EQ(tien(1), 100000 + 900 + 15000 + 100);  // the receiver is paid in full
  EXPECT_EQ(ban->TienCuoc, 50);
  EXPECT_EQ(engine->store().getInt(shell::HangSo::KEY_TIEN_CUOC, 0), 50);
  const std::vector<SuKienPhom> tb = ghi->loai(SuKienPhom::THONG_BAO);
  ASSERT_EQ(tb.size(), 1u);
  EXPECT_EQ(tb[0].kieu, TB_KHONG_DU_TIEN);
  EXPECT_EQ(tb[0].soTien, 1000);
  EXPECT_EQ(tb[0].soTien2, 50);
  EXPECT_EQ(ban->soCai.kiemTra(), "");
}

namespace {
// Every event of a game as text, and with fair play the matrix the
// computers read checked against the table's own record at every turn.
struct BanGhi : NguoiXemPhom {
  explicit BanGhi(const BanChoiPhom& b) : ban(b) {}
  void xem(const SuKienPhom& e) override {
    dong += std::to_string(e.loai) + ":" + std::to_string(e.ghe) + ":" + std::to_string(e.ghe2) + ":" +
            e.bai.tenAnh() + ":" + std::to_string(e.soTien) + " ";
    if (e.loai == SuKienPhom::DEN_LUOT && ban.congBang() && ban.mangDaBiet() != ban.van.mangCacBaiDaDanh)
      khacNhau = true;
  }
  const BanChoiPhom& ban;
  std::string dong;
  bool khacNhau = false;
};

std::string choiVan(bool congBang, std::uint64_t seed, bool& khacNhau) {
  auto engine = platform::makeHeadlessEngine(2);
  BanChoiPhom ban(*engine);
  NguoiChoiTuDong tuDong(seed);
  ban.quyetDinh[0] = &tuDong;
  BanGhi ghi(ban);
  ban.nguoiXem.push_back(&ghi);
  ban.thietLap.seed = seed;
  ban.thietLap.cuoc = 1000;
  ban.thietLap.congBang = congBang;
  ban.batDau();
  EXPECT_EQ(table::choiDenHet(engine->scheduler(), ban, 900), "");
  EXPECT_EQ(ban.congBang(), congBang);
  khacNhau = khacNhau || ghi.khacNhau;
  return ghi.dong;
}
}  // namespace

// The computer players read their own hand and what lies open on the table:
// with fair play they read it from the rows, and every game is the same.
TEST(PhomCongBang, TheComputersReadOnlyWhatIsOnTheTable) {
  bool khacNhau = false;
  for (std::uint64_t seed = 1; seed <= 30; ++seed)
    EXPECT_EQ(choiVan(true, seed, khacNhau), choiVan(false, seed, khacNhau)) << seed;
  EXPECT_FALSE(khacNhau);
}
