// Seats, card views and hand rows: chips and the purse, the refill of a
// computer seat, face names and layers, the row widths, the person's taps and
// buttons, and the grouping kept in step with the hand.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "platform/store.h"
#include "shell/ham_he_thong.h"
#include "shell/remote_config.h"
#include "tienlen/cho_ngoi.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"
#include "tienlen/xep_bo.h"

namespace ui = platform::ui;
using tlmn::BC;
using tlmn::DanhSachBC;

namespace {

DanhSachBC bai(const std::string& text) {
  DanhSachBC v = tlmn::docDanhSachBai(text).value();
  tlmn::SapXep::SapXepTuNhoDenTo(v);
  return v;
}
std::string viet(DanhSachBC v) {
  tlmn::SapXep::SapXepTuNhoDenTo(v);
  return tlmn::vietDanhSachBai(v);
}
template <class T>
std::string vietViews(const std::vector<T*>& ds) {
  DanhSachBC v;
  for (const T* b : ds) v.push_back(b->giaTri());
  return viet(v);
}

// The table as the seats see it, recording what they ask of it.
struct BanGia : tlmn::BanChoiChoNgoi {
  std::int64_t cuoc = 100;
  DanhSachBC table;
  tlmn::TrangThaiDanh tt;
  std::vector<tlmn::ChoNgoi*> hetBai;
  std::vector<std::pair<tlmn::ChoNgoi*, DanhSachBC>> danh;
  int boLuot = 0;
  std::vector<std::pair<std::string, double>> toasts;
  platform::Scheduler lichBan;
  ui::Node goc{"ban"};
  ui::Button* btDanh = &goc.add<ui::Button>("btDanh", "nut", ui::Vec2{100, 50});
  ui::Button* btBo = &goc.add<ui::Button>("btBo", "nut", ui::Vec2{100, 50});

  std::int64_t tienCuocBan() const override { return cuoc; }
  const DanhSachBC& baiVuaDanh() const override { return table; }
  tlmn::TrangThaiDanh trangThaiVuaDanh() const override { return tt; }
  void themHetBai(tlmn::ChoNgoi& g) override { hetBai.push_back(&g); }
  void Danh(tlmn::ChoNgoi& g, const std::vector<tlmn::Bai*>& v, const tlmn::TrangThaiDanh&) override {
    DanhSachBC gt;
    for (auto* b : v) gt.push_back(b->giaTri());
    danh.emplace_back(&g, gt);
  }
  void BoLuot() override { ++boLuot; }
  platform::Scheduler* lich() override { return &lichBan; }
  void thongBao(const std::string& key, double giay) override { toasts.emplace_back(key, giay); }
  ui::Button* nutDanh() override { return btDanh; }
  ui::Button* nutBo() override { return btBo; }

  void datBan(const std::string& t) {
    table = t.empty() ? DanhSachBC{} : bai(t);
    tt = tlmn::KiemTra::Danh(table);
  }
};

struct Ghe : ::testing::Test {
  platform::MemoryStore store;
  shell::HamHeThong heThong{store};
  BanGia ban;
  ui::Node scene{"scene"};
  tlmn::NguoiChoi nguoi;
  platform::Random r{5};
  tlmn::May may{1, "May 1", &r};

  void SetUp() override {
    for (tlmn::ChoNgoi* g : {static_cast<tlmn::ChoNgoi*>(&nguoi), static_cast<tlmn::ChoNgoi*>(&may)}) {
      g->heThong = &heThong;
      g->taoGiaoDien(scene);
      g->ganBanChoi(&ban);
    }
  }
  tlmn::Bai& view(const std::string& c) {
    const BC b = bai(c)[0];
    for (tlmn::Bai* v : nguoi.dsBaiTay->listBai)
      if (*v == b) return *v;
    ADD_FAILURE() << "no view " << c;
    return *nguoi.dsBaiTay->listBai.front();
  }
  void chia(const std::string& hand) {
    nguoi.chiaBai(bai(hand));
    nguoi.xeplaibai();
  }
};

TEST_F(Ghe, ChipsClampAndThePurseIsWrittenThrough) {
  // Laying the seat out (before its chips are known) leaves the purse alone.
  EXPECT_FALSE(store.hasKey("key_tien_nguoi_choi_moi"));
  nguoi.tienLucDau();
  EXPECT_EQ(nguoi.Tien(), shell::HangSo::SO_TIEN_LUC_DAU);
  nguoi.Tien(10000000);
  EXPECT_EQ(nguoi.tienLable->text, "$10000000");
  EXPECT_EQ(store.getString("key_tien_nguoi_choi_moi"), "10000000");
  nguoi.Tien(10000001);
  EXPECT_EQ(nguoi.tienLable->text, "$10m");
  nguoi.Tien(-40);
  EXPECT_EQ(nguoi.Tien(), 0);
  EXPECT_EQ(heThong.tienNguoiChoi(), 0);
  may.Tien(9999);
  EXPECT_EQ(may.tienLable->text, "$9999");
  may.Tien(10000);
  EXPECT_EQ(may.tienLable->text, "$10k");
  may.Tien(-1);
  EXPECT_EQ(may.Tien(), 0);
  EXPECT_EQ(heThong.tienNguoiChoi(), 0) << "a computer seat never touches the purse";
  store.setString("key_tien_nguoi_choi_moi", "-70");
  nguoi.tienLucDau();
  EXPECT_EQ(nguoi.Tien(), 0);
}

TEST_F(Ghe, ComputerRefilledAtOrBelowTheBet) {
  heThong.capNhatTienCuoc(1000);
  may.Tien(1000);
  may.vanMoi();
  EXPECT_GE(may.Tien(), 68 * 1000);
  EXPECT_LE(may.Tien(), 167 * 1000);
  may.Tien(1001);
  may.vanMoi();
  EXPECT_EQ(may.Tien(), 1001);
  may.tienLucDau();
  EXPECT_GE(may.Tien(), 26 * 1000);
  EXPECT_LE(may.Tien(), 167 * 1000);
}

TEST(BaiView, FaceNamesLayersAndSelection) {
  EXPECT_EQ(tlmn::Bai::sName(8, 3), "10c");
  EXPECT_EQ(tlmn::Bai::sName(12, 0), "1b");
  EXPECT_EQ(tlmn::Bai::sName(13, 2), "2r");
  EXPECT_EQ(tlmn::Bai::sName(9, 1), "11t");
  ui::Node root;
  tlmn::Bai& v = root.add<tlmn::Bai>(BC(8, 3));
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
  tlmn::Bai::dangKyHinhBai();
  auto& atlas = ui::Atlas::instance();
  for (const char* ten : {"3b", "10c", "11t", "13r", "1c", "2b"}) EXPECT_TRUE(atlas.has(ten)) << ten;
  EXPECT_EQ(atlas.find("1c")->width, ui::art::kCardWidth);
}

TEST(BaiView, FaceFromParts) {
  EXPECT_EQ(tlmn::TaoBai::hinhGiua(10, 3), "card_Q_o");
  EXPECT_EQ(tlmn::TaoBai::hinhGiua(9, 0), "card_J_d");
  EXPECT_EQ(tlmn::TaoBai::hinhGiua(12, 1), "card-tep");
  EXPECT_EQ(tlmn::TaoBai::kyHieuSo(8, 2), "10o");
  EXPECT_EQ(tlmn::TaoBai::kyHieuSo(13, 1), "2d");
  EXPECT_EQ(tlmn::TaoBai::chatNho(0), "card-bich-b");
  ui::Node root;
  tlmn::Bai& v = root.add<tlmn::Bai>(BC(11, 2));
  tlmn::TaoBai::ghep(v);
  tlmn::TaoBai::ghep(v);  // composing twice leaves one set of parts
  v.Depth(10);
  ASSERT_NE(v.find("Giua"), nullptr);
  EXPECT_EQ(static_cast<ui::Sprite*>(v.find("Giua"))->sprite, "card_K_o");
  EXPECT_EQ(v.find("ChatNho")->worldDepth(), 11);
  EXPECT_EQ(v.find("So")->worldDepth(), 12);
  EXPECT_EQ(v.find("Giua")->worldDepth(), 13);
  EXPECT_EQ(v.matNgua->children().size(), 4u);  // the hit area and three parts
}

TEST_F(Ghe, RowWidensAsTheHandShrinks) {
  ban.datBan("");
  chia("3b,4t,5r,6c,7b,8t,9r,Tc,Jb,Qt,Kr,Ac,2b");
  auto& row = *nguoi.dsBaiTay;
  ASSERT_EQ(row.listBai.size(), 13u);
  EXPECT_EQ(row.grid->cellWidth, 40);
  for (size_t k = 0; k < row.listBai.size(); ++k)
    EXPECT_EQ(row.listBai[k]->Depth(), row.DEPTH + 1 + 6 * static_cast<int>(k));
  view("3b").onClick();  // a straight 3-4-5... is completed by later taps; play three singles
  view("4t").onClick();
  EXPECT_EQ(vietViews(row.BaiDuocChon()), "3b,4t,5r,6c,7b,8t,9r,Tc,Jb,Qt,Kr,Ac");
  row.onClickHuyTatCa();
  EXPECT_TRUE(row.listChon.empty());
  EXPECT_FALSE(ban.btDanh->enabled);
  row.BaiDuocChon({&view("3b"), &view("4t"), &view("5r")});
  nguoi.onClickDanh();
  ASSERT_EQ(ban.danh.size(), 1u);
  EXPECT_EQ(viet(ban.danh[0].second), "3b,4t,5r");
  EXPECT_EQ(row.WidthChance, 52);
  EXPECT_EQ(row.grid->cellWidth, 52);
  row.xoaHetBai();
  EXPECT_EQ(row.grid->cellWidth, 40);
}

TEST_F(Ghe, TapsButtonsAndTheRefusedPlay) {
  chia("5b,5t,6b,6t,7b,7t,8r,9c,Kb");
  auto& row = *nguoi.dsBaiTay;
  ui::Button& huy = scene.add<ui::Button>("huy", "nut", ui::Vec2{10, 10});
  huy.enabled = false;
  row.btnHuyCHon = &huy;
  ban.datBan("Jb,Jt,Jr");  // a triple to beat: nothing in hand does
  ASSERT_TRUE(ui::press(view("8r"), "NutBai"));  // the person's tap, through the card's hit area
  EXPECT_EQ(vietViews(row.listChon), "8r");
  EXPECT_FALSE(ban.btDanh->enabled);
  EXPECT_TRUE(huy.enabled);
  // Pressing play with that selection: only the toast, nothing else changes.
  nguoi.onClickDanh();
  ASSERT_EQ(ban.toasts.size(), 1u);
  EXPECT_EQ(ban.toasts[0], std::make_pair(std::string("ThongBao_ChonCayDanh"), 2.0));
  EXPECT_TRUE(ban.danh.empty());
  EXPECT_EQ(nguoi.lBaiTrenTay.size(), 9u);
  EXPECT_EQ(vietViews(row.listChon), "8r");
  // Deselecting the last card disables the play button.
  view("8r").onClick();
  EXPECT_TRUE(row.listChon.empty());
  EXPECT_FALSE(ban.btDanh->enabled);
  EXPECT_FALSE(huy.enabled);
  EXPECT_EQ(view("8r").matNgua->position.y, 0);
  // Leading: the 9 against nothing is playable.
  ban.datBan("");
  view("9c").onClick();
  EXPECT_TRUE(ban.btDanh->enabled);
}

TEST_F(Ghe, PlayingRegroupsAtOnceAndLaysOutLater) {
  ui::Button& huy = scene.add<ui::Button>("huy", "nut", ui::Vec2{10, 10});
  nguoi.dsBaiTay->btnHuyCHon = &huy;
  chia("5b,5t,6b,6t,7b,7t,8r,9c,Kb");
  ban.datBan("");
  view("Kb").onClick();
  EXPECT_TRUE(huy.enabled);
  EXPECT_TRUE(ban.btDanh->enabled);
  nguoi.onClickDanh();
  ASSERT_EQ(ban.danh.size(), 1u);
  EXPECT_EQ(viet(ban.danh[0].second), "Kb");
  EXPECT_FALSE(ban.btDanh->active);
  EXPECT_FALSE(ban.btBo->active);
  EXPECT_FALSE(huy.enabled);
  EXPECT_EQ(nguoi.trangThai, shell::HangSo::DA_DANH);
  EXPECT_EQ(viet(nguoi.baiTrenTay.quanLe), "8r,9c") << "grouping follows the hand at once";
  EXPECT_TRUE(nguoi.dsBaiTay->listChon.empty());
  // The row is laid out again 0.4 s later.
  tlmn::Bai& v5 = view("5b");
  v5.position.x = 999;
  ban.lichBan.runUntil(0.39);
  EXPECT_EQ(v5.position.x, 999);
  ban.lichBan.runUntil(0.41);
  EXPECT_NE(v5.position.x, 999);
}

TEST_F(Ghe, PassAndNewRound) {
  may.chiaBai(bai("3b,4b"));
  may.boLuot();
  EXPECT_TRUE(may.isBoLuot);
  EXPECT_EQ(ban.boLuot, 1);
  EXPECT_FLOAT_EQ(may.baiTayUp->alpha, 0.5f);
  may.luotMoi();
  EXPECT_FALSE(may.isBoLuot);
  EXPECT_FLOAT_EQ(may.baiTayUp->alpha, 1.0f);
  may.chon(true);
  EXPECT_TRUE(may.denLuot->active);
  may.chon(false);
  EXPECT_FALSE(may.denLuot->active);
}

// In play-fast mode a seat may lead again well before 0.3 s: its grouping must
// already be the hand without the cards it just played.
TEST_F(Ghe, ComputerNeverPlaysTheSameCardTwice) {
  may.chiaBai(bai("3b,7t,9r,Jc,Kb,Ac,2t"));
  tlmn::MangBai m{};
  tlmn::BanTinhDanh tinh;
  tinh.mangCacBaiDaDanh = &m;
  std::vector<BC> daDanh;
  while (!may.lBaiTrenTay.empty()) {
    const DanhSachBC kq = tlmn::TinhDanh::Danh(tinh, may, {}, {}, 13, false, 13, 100, 13);
    ASSERT_FALSE(kq.empty());
    for (const BC& c : kq) {
      for (const BC& d : daDanh) ASSERT_FALSE(c == d) << "played twice: " << tlmn::vietTheBai(c);
      daDanh.push_back(c);
    }
    tlmn::HamVeMang::danhDau(m, kq);
    may.tudongDanh(kq, tlmn::KiemTra::Danh(kq));
    EXPECT_EQ(may.soBaiLable->text, std::to_string(may.lBaiTrenTay.size()));
    const tlmn::BaiTay moi = tlmn::XepBo::xepBai(may.lBaiTrenTay);
    EXPECT_EQ(may.baiTrenTay.soBai(), moi.soBai());
    EXPECT_EQ(viet(may.baiTrenTay.quanLe), viet(moi.quanLe));
  }
  EXPECT_EQ(daDanh.size(), 7u);
  ASSERT_EQ(ban.hetBai.size(), 1u);
  EXPECT_EQ(ban.hetBai[0], &may);
}

TEST_F(Ghe, NewGameClearsTheSeat) {
  may.chiaBai(bai("3b,4b"));
  may.isCong = true;
  may.goCong->active = true;
  may.ketQua->add<ui::Label>("x", "+100");
  may.dsBaiThoi->themDsBai(bai("3b,4b"), false, true);
  may.Tien(1000000);
  may.vanMoi(100);
  EXPECT_FALSE(may.isCong);
  EXPECT_FALSE(may.goCong->active);
  EXPECT_TRUE(may.ketQua->children().empty());
  EXPECT_TRUE(may.lBaiTrenTay.empty());
  EXPECT_TRUE(may.dsBaiThoi->listBai.empty());
  EXPECT_EQ(may.baiTrenTay.soBai(), 0);
}

}  // namespace

namespace {

TEST(CauHinh, RemoteSettingsReachTheComputerPlayer) {
  shell::RemoteConfig::GiaTri g = shell::RemoteConfig::macDinh();
  g.config_game_moc_doi = 9;
  g.config_game_doi_bai = 30;
  shell::RemoteConfig::dat(g);
  tlmn::BanTinhDanh ban;
  tlmn::docCauHinh(ban);
  EXPECT_EQ(ban.config_game_moc_doi, 9);
  EXPECT_EQ(ban.config_game_doi_bai, 30);
  shell::RemoteConfig::datLai();
  tlmn::docCauHinh(ban);
  EXPECT_EQ(ban.config_game_moc_doi, 6);
  EXPECT_EQ(ban.config_game_doi_bai, 12);
}

}  // namespace
