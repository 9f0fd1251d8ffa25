// The seats at the table: the chips through the ledger and the purse, the
// refill of a computer seat, the chip labels, the card pictures, the person's
// taps and buttons through the controls, the grouping kept in step with the
// hand, and the remote settings the computer player reads.
#include <gtest/gtest.h>

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "platform/ui/tween.h"
#include "shell/hang_so.h"
#include "shell/remote_config.h"
#include "table_fixture.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/kiem_tra.h"
#include "table/art_bai.h"
#include "tienlen/view/ghe_view.h"
#include "tienlen/xep_bo.h"

namespace ui = platform::ui;

namespace tlmn_test {
namespace {

// The person's chips are the purse: taken at the table's start (0 when the
// stored purse is negative) and written through on every change of the
// ledger; a computer seat's chips never touch it; chips never go below 0.
TEST(TienGhe, ThePersonsChipsAreThePurse) {
  {
    auto engine = platform::makeHeadlessEngine(3);
    platform::Store& st = engine->store();
    tlmn::BanChoiTlmn ban(*engine);
    EXPECT_FALSE(st.hasKey("key_tien_nguoi_choi_moi"))
        << "a table that has not started leaves the purse alone";
    ban.batDau();
    EXPECT_EQ(ban.soCai.tien(0), shell::HangSo::SO_TIEN_LUC_DAU);
    ban.soCai.datTien(0, 10000000);
    EXPECT_EQ(st.getString("key_tien_nguoi_choi_moi"), "10000000");
    ban.soCai.tra(1, 0, 700, tlmn::VE);
    EXPECT_EQ(st.getString("key_tien_nguoi_choi_moi"), "10000700") << "a payment is written through";
    ban.soCai.datTien(0, -40);
    EXPECT_EQ(ban.soCai.tien(0), 0);
    EXPECT_EQ(ban.tienNguoiChoi(), 0);
    EXPECT_EQ(ban.heThong.tienNguoiChoi(), 0);
    ban.soCai.datTien(2, 9999);
    ban.soCai.tra(3, 1, 50, tlmn::VE);
    ban.soCai.datTien(3, -1);
    EXPECT_EQ(ban.soCai.tien(3), 0);
    EXPECT_EQ(ban.heThong.tienNguoiChoi(), 0) << "a computer seat never touches the purse";
    ban.datTienNguoiChoi(4200);  // the room's reward or exit charge
    EXPECT_EQ(st.getString("key_tien_nguoi_choi_moi"), "4200");
  }
  auto engine = platform::makeHeadlessEngine(3);
  engine->store().setString("key_tien_nguoi_choi_moi", "-70");
  tlmn::BanChoiTlmn ban(*engine);
  ban.batDau();
  EXPECT_EQ(ban.soCai.tien(0), 0);
}

// A computer seat starts with 26..167 times the stored bet; at a new game one
// at or below the bet is refilled to 68..167 times it, one chip more keeps.
TEST(TienGhe, ComputerSeatsStartAndAreRefilledAtOrBelowTheBet) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    auto engine = platform::makeHeadlessEngine(seed);
    engine->store().setInt("key_tien_cuoc", 1000);
    tlmn::BanChoiTlmn ban(*engine);
    ban.batDau();
    for (int id = 1; id < 4; ++id) {
      const std::int64_t t = ban.soCai.tien(id);
      EXPECT_TRUE(t % 1000 == 0 && t >= 26 * 1000 && t <= 167 * 1000)
          << "seed " << seed << " seat " << id << ": " << t;
    }
    ban.thietLap.tien = std::array<std::int64_t, 4>{5000, 1000, 1001, 0};
    ban.vanMoi();
    for (int id : {1, 3}) {
      const std::int64_t t = ban.soCai.tien(id);
      EXPECT_TRUE(t % 1000 == 0 && t >= 68 * 1000 && t <= 167 * 1000)
          << "seed " << seed << " seat " << id << ": " << t;
    }
    EXPECT_EQ(ban.soCai.tien(2), 1001);
    EXPECT_EQ(ban.soCai.tien(0), 5000) << "the person is never refilled";
    EXPECT_EQ(ban.soCai.tienDauVan(), ban.soCai.tatCa()) << "the refill is the new game's start";
  }
}

TEST(TienGhe, ChipLabels) {
  auto engine = platform::makeHeadlessEngine(1);
  ui::Tweens tweens(engine->scheduler());
  ui::Node root("ban");
  std::array<tlmn::GheView, 2> ghe;
  ghe[0].tao(root, 0, "Ban", 1, tweens);
  ghe[1].tao(root, 1, "May 1", 2, tweens);
  const struct {
    int id;
    std::int64_t tien;
    const char* chu;
  } CASES[] = {
      {0, 0, "$0"},       {0, 10000000, "$10000000"}, {0, 10000001, "$10m"},
      {1, 9999, "$9999"}, {1, 10000, "$10k"},         {1, 10000000, "$10m"},
  };
  for (const auto& c : CASES) {
    ghe[c.id].hienTien(c.tien);
    EXPECT_EQ(ghe[c.id].tienLable->text, c.chu) << "seat " << c.id << ": " << c.tien;
  }
}

TEST(BaiView, FaceNamesLayersAndSelection) {
  EXPECT_EQ(table::sName(8, 3), "10c");
  EXPECT_EQ(table::sName(12, 0), "1b");
  EXPECT_EQ(table::sName(13, 2), "2r");
  EXPECT_EQ(table::sName(9, 1), "11t");
  EXPECT_EQ(table::tenChatNgang(3), "card-co-b");
  ui::Node root;
  table::Bai& v = root.add<table::Bai>(8, 3, table::tenHinhBai());
  EXPECT_EQ(v.matNgua->sprite, "10c");
  EXPECT_EQ(v.find("Ngua"), v.matNgua);
  v.matNgua->position.x = 7;
  v.Chon(true);
  EXPECT_EQ(v.matNgua->position.y, 20);
  v.Chon(false);
  EXPECT_EQ(v.matNgua->position.y, 0);
  EXPECT_EQ(v.matNgua->position.x, 7);
  v.Depth(31);
  EXPECT_EQ(v.matNgua->worldDepth(), 31);
  EXPECT_EQ(v.ChatBeNgang->worldDepth(), 32);
  EXPECT_EQ(v.DanhDau->worldDepth(), 35);
  v.hienChatBe();
  EXPECT_EQ(v.ChatBeNgang->sprite, "card-co-b");
  EXPECT_EQ(v.ChatBeNgang->position.x, 12);
  EXPECT_EQ(v.ChatBeNgang->position.y, 58);
  EXPECT_TRUE(v.ChatBeNgang->active);
  v.setDanhDau(true);
  EXPECT_TRUE(v.DanhDau->active);
  EXPECT_FALSE(v.clickable());
  v.enabledButton(true);
  EXPECT_TRUE(v.clickable());
}

TEST(BaiView, FacesRegisteredInTheAtlas) {
  table::dangKyHinhBai();
  auto& atlas = ui::Atlas::instance();
  for (const char* ten : {"3b", "10c", "11t", "13r", "1c", "2b"}) EXPECT_TRUE(atlas.has(ten)) << ten;
  EXPECT_EQ(atlas.find("1c")->width, table::RONG_HINH_BAI) << "drawn at the art's own size";
  EXPECT_EQ(atlas.find("1c")->height, table::CAO_HINH_BAI);
}

TEST(BaiView, FaceFromParts) {
  EXPECT_EQ(table::TaoBai::hinhGiua(10, 3), "card_Q_o");
  EXPECT_EQ(table::TaoBai::hinhGiua(9, 0), "card_J_d");
  EXPECT_EQ(table::TaoBai::hinhGiua(12, 1), "card-tep");
  EXPECT_EQ(table::TaoBai::kyHieuSo(8, 2), "10o");
  EXPECT_EQ(table::TaoBai::kyHieuSo(13, 1), "2d");
  EXPECT_EQ(table::TaoBai::chatNho(0), "card-bich-b");
  ui::Node root;
  table::Bai& v = root.add<table::Bai>(11, 2, table::tenHinhBai());
  table::TaoBai::ghep(v);
  table::TaoBai::ghep(v);  // composing twice leaves one set of parts
  v.Depth(10);
  ASSERT_NE(v.find("Giua"), nullptr);
  EXPECT_EQ(static_cast<ui::Sprite*>(v.find("Giua"))->sprite, "card_K_o");
  EXPECT_EQ(v.find("ChatNho")->worldDepth(), 11);
  EXPECT_EQ(v.find("So")->worldDepth(), 12);
  EXPECT_EQ(v.find("Giua")->worldDepth(), 13);
  EXPECT_EQ(v.matNgua->children().size(), 4u);  // the hit area and three parts
}

// The person's taps and buttons on a table: seat 3 leads a triple and goes
// out; no card of the person beats it, so play stays disabled and pressing it
// changes nothing; the selection survives until it is tapped off; leading, a
// single may be played.
TEST_F(Ban, TapsAndButtonsThroughTheControls) {
  datBai("5b,5t,6b,6t,7b,7t,8r,9c,Kb", "3b,4c", "3t,4r", "Jb,Jt,Jr", 3);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  ASSERT_EQ(log(3), (std::vector<std::string>{"3: luot", "3: danh Jb,Jt,Jr", "3: het bai"}));
  EXPECT_TRUE(dk().hienNut);
  EXPECT_TRUE(dk().hienBo);
  EXPECT_FALSE(dk().cham(C("Jc"))) << "a card not in the hand";
  ASSERT_TRUE(dk().cham(C("8r")));
  EXPECT_EQ(T(dk().chon), "8r");
  EXPECT_FALSE(dk().danhDuoc) << "a single does not beat a triple";
  const auto truoc = log();
  EXPECT_FALSE(dk().bamDanh());
  chay(lich().now() + 5);
  EXPECT_EQ(log(), truoc) << "nothing is played, the turn stays";
  EXPECT_TRUE(dk().hienNut);
  EXPECT_EQ(ghe(0).soBai(), 9);
  EXPECT_EQ(T(dk().chon), "8r");
  ASSERT_TRUE(dk().cham(C("8r")));  // tapped off
  EXPECT_TRUE(dk().chon.empty());
  EXPECT_FALSE(dk().danhDuoc);
  bo();
  // Seats 1 and 2 cannot beat the triple; the lead comes round to the person.
  ASSERT_TRUE(denLuotNguoi());
  EXPECT_FALSE(dk().hienBo);
  EXPECT_FALSE(dk().bamBo()) << "no pass on a lead";
  ASSERT_TRUE(dk().cham(C("9c")));
  EXPECT_TRUE(dk().danhDuoc);
  EXPECT_EQ(luot(), (std::vector<std::string>{"3 lead", "0 answer", "1 answer", "2 answer", "0 lead"}));
}

// Playing regroups the hand at once; the buttons go and the selection is
// emptied as the play is pressed.
TEST_F(Ban, PlayingRegroupsAtOnce) {
  datBai("5b,5t,6b,6t,7b,7t,8r,9c,Kb", "3b,4c", "3t,4r", "3r,4t", 0);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  ASSERT_TRUE(dk().cham(C("Kb")));
  EXPECT_TRUE(dk().danhDuoc);
  ASSERT_TRUE(dk().bamDanh());
  EXPECT_EQ(log(0), (std::vector<std::string>{"0: luot", "0: danh Kb"}));
  EXPECT_FALSE(dk().hienNut);
  EXPECT_FALSE(dk().hienBo);
  EXPECT_TRUE(dk().chon.empty());
  EXPECT_EQ(T(ghe(0).baiTrenTay.quanLe), "8r,9c") << "the grouping follows the hand at once";
  EXPECT_EQ(ghe(0).baiTrenTay.soBai(), 8);
}

// The game state regroups a hand the moment it plays, so a seat leading
// again at once (play fast) never plays a card it has already laid down.
TEST(VanTlmn, AComputerSeatNeverPlaysTheSameCardTwice) {
  tlmn::VanTlmn v;
  v.TienCuoc = 100;
  v.chia({S("4b,5t"), S("3b,7t,9r,Jc,Kb,Ac,2t"), S("4c,5r"), S("4t,5c")}, 1);
  tlmn::BanTinhDanh tinh;
  tinh.mangCacBaiDaDanh = &v.mangCacBaiDaDanh;
  std::vector<tlmn::SuKienTlmn> out;
  std::vector<std::string> daDanh;
  for (int luot = 0; luot < 40 && v.ghe[1].soBai() > 0; ++luot) {
    tlmn::KhoanNo no;
    const int g = v.chuyenLuot(out, no);
    ASSERT_GE(g, 0);
    if (g != 1) {  // the others pass, so seat 1 leads every round
      ASSERT_TRUE(v.coTheBo());
      ASSERT_TRUE(v.apDung(tlmn::NuocDi::bo(), out));
      continue;
    }
    tlmn::GheTlmn& may = v.ghe[1];
    tlmn::DsBai kq = tlmn::TinhDanh::Danh(tinh, may, v.baiVuaDanh, v.trangThaiVuaDanh, 13, false, 13, 100,
                                          v.soBaiConLaiNhoNhat());
    if (kq.empty()) {
      ASSERT_TRUE(v.apDung(tlmn::NuocDi::bo(), out));
      continue;
    }
    tlmn::SapXep::SapXepTuNhoDenTo(kq);
    for (const tlmn::BC& c : kq) {
      const std::string s = T({c});
      ASSERT_EQ(std::count(daDanh.begin(), daDanh.end(), s), 0) << "played twice: " << s;
      daDanh.push_back(s);
    }
    ASSERT_TRUE(v.apDung(tlmn::NuocDi::danh(kq), out));
    // the grouping is the hand's at once, before the play has landed
    const tlmn::BaiTay moi = tlmn::XepBo::xepBai(may.lBaiTrenTay);
    EXPECT_EQ(may.baiTrenTay.soBai(), may.soBai());
    EXPECT_EQ(T(may.baiTrenTay.quanLe), T(moi.quanLe));
    v.baiXuong(1, out);
  }
  EXPECT_EQ(daDanh.size(), 7u);
  ASSERT_FALSE(v.listHetBai.empty());
  EXPECT_EQ(v.listHetBai[0], 1);
}

// The remote settings reach the computer player as they are when a game
// begins; a game's setup may fix them for that game.
TEST_F(Ban, RemoteSettingsReachTheComputerPlayer) {
  shell::RemoteConfig::GiaTri g = shell::RemoteConfig::macDinh();
  g.config_game_moc_doi = 9;
  g.config_game_doi_bai = 30;
  shell::RemoteConfig::dat(g);
  ban->batDau();
  EXPECT_EQ(ban->banTinhDanh(1).config_game_moc_doi, 9);
  EXPECT_EQ(ban->banTinhDanh(1).config_game_doi_bai, 30);
  shell::RemoteConfig::datLai();
  EXPECT_EQ(ban->banTinhDanh(1).config_game_moc_doi, 9) << "a game keeps the settings it began with";
  vanMoi();
  EXPECT_EQ(ban->banTinhDanh(1).config_game_moc_doi, 6) << "the next game reads them again";
  EXPECT_EQ(ban->banTinhDanh(1).config_game_doi_bai, 12);
  ban->thietLap.cauHinh = {{"config_game_moc_doi", 3}, {"config_game_doi_bai", 40}};
  vanMoi();
  EXPECT_EQ(ban->banTinhDanh(2).config_game_moc_doi, 3);
  EXPECT_EQ(ban->banTinhDanh(2).config_game_doi_bai, 40);
  vanMoi();
  EXPECT_EQ(ban->banTinhDanh(2).config_game_moc_doi, 6) << "the setup holds for its game only";
}

}  // namespace
}  // namespace tlmn_test
