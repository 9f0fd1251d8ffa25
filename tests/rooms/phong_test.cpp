// The room around the Tiến lên table: its buttons along the top, back with
// the exit penalty, the side of the play button, play fast, deal again, the
// feedback mail and rating, pause and resume, the rewarded video.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "platform/ui/scene.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"
#include "table/ten_ghe.h"
#include "shell/ham_he_thong.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "shell/remote_config.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/view/ban_view.h"

namespace {

namespace ui = platform::ui;
using rooms::PhongChoi;
using shell::HangSo;

struct Phong {
  explicit Phong(std::int64_t cuoc = 100, std::int64_t tui = 5000, int nutDanh = 1,
                 std::unique_ptr<platform::Engine> e = platform::makeHeadlessEngine(7))
      : engine(std::move(e)), canh(*engine) {
    engine->store().setInt(HangSo::KEY_TIEN_CUOC, cuoc);
    engine->store().setInt(HangSo::KEY_PLAY_BUTTON, nutDanh);
    shell::HamHeThong(engine->store()).capNhatTienNguoiChoi(tui);
    rooms::dangKyCanh(canh);
    canh.load(HangSo::SCENE_TIEN_LEN);
    canh.applyPending();
    canh.frame(0.05);
  }
  PhongChoi& p() { return *canh.current()->findBehaviour<PhongChoi>(); }
  tlmn::BanChoiTlmn& ban() { return dynamic_cast<tlmn::BanChoiTlmn&>(p().ban()); }
  tlmn::BanTlmnView& view() { return dynamic_cast<tlmn::BanTlmnView&>(p().manHinh()); }
  ui::Node& root() { return canh.current()->root(); }
  const std::string& tenCanh() { return canh.current()->name(); }
  void cho(double giay) {
    const double den = engine->scheduler().now() + giay;
    while (engine->scheduler().now() < den - 1e-9)
      canh.frame(std::min(0.05, den - engine->scheduler().now()));
  }
  // until the person's buttons show (the first game: a computer seat leads)
  void denLuotNguoi() {
    for (int i = 0; i < 4000 && !view().btDanh->activeInHierarchy(); ++i) canh.frame(0.05);
    ASSERT_TRUE(view().btDanh->activeInHierarchy());
  }
  // A new game in which the person is dealt the four 2s: an instant win, so
  // the game ends at once with the person first.
  void thangTrangNgay() {
    ban().thietLap.baiCoDinh = {
        "2b,2t,2r,2c,3b,4b,5b,6b,7b,8b,9b,Tb,Jb", "3t,4t,5t,6t,7t,8t,9t,Tt,Jt,Qb,Qt,Qr,Qc",
        "3r,4r,5r,6r,7r,8r,9r,Tr,Jr,Kb,Kt,Kr,Kc", "3c,4c,5c,6c,7c,8c,9c,Tc,Jc,Ab,At,Ar,Ac"};
    ban().vanMoi();
    for (int i = 0; i < 100 && !ban().ketThuc(); ++i) canh.frame(0.05);
    ASSERT_TRUE(ban().ketThuc());
  }
  int baiConLai() {
    int n = 0;
    for (const tlmn::GheTlmn& g : ban().van.ghe) n += g.soBai();
    return n;
  }
  std::int64_t tui() { return shell::HamHeThong(engine->store()).tienNguoiChoi(); }
  const std::string& toast() { return view().thongBaoLabel->text; }
  bool toastHien() { return view().thongBaoLabel->activeInHierarchy(); }

  std::unique_ptr<platform::Engine> engine;
  ui::SceneManager canh;
};

TEST(RoomsPhong, CacNutTrenCungDeuChamDuocVaMucCuocHien) {
  Phong f;
  // every button of the bar takes a tap at its centre: nothing is drawn over it
  for (const char* ten : {"btBack", "btCaiDat", "btDanhGia", "btGopY", "btChiaLai"}) {
    ui::Button* b = f.root().findAs<ui::Button>(ten);
    ASSERT_NE(b, nullptr) << ten;
    EXPECT_TRUE(b->activeInHierarchy()) << ten;
    EXPECT_EQ(ui::hitTest(f.root(), b->worldTransform().apply({0, 0})), b) << ten;
  }
  EXPECT_EQ(f.p().mucCuoc->text, shell::HamVeString::sTien(100));
}

TEST(RoomsPhong, ThoatGiuaVanMatBonLanCuoc) {
  struct Ca {
    std::int64_t cuoc, tui, conLai;
  } cases[] = {{1000, 9000, 5000}, {1000, 3000, 0}, {50, 5000, 4800}};
  for (const Ca& c : cases) {
    Phong f(c.cuoc, c.tui);
    ASSERT_FALSE(f.ban().ketThuc());
    ASSERT_EQ(f.ban().tienCuocBan(), c.cuoc);
    EXPECT_TRUE(ui::press(f.root(), "btBack"));
    EXPECT_TRUE(f.toastHien());
    // the warning says what leaving costs
    EXPECT_EQ(f.toast(), f.engine->text().format("ThongBao_ThoatMatTienSo",
                                                 {shell::HamVeString::sTien(c.tui - c.conLai, true)}));
    EXPECT_NE(f.toast().find(shell::HamVeString::sTien(c.tui - c.conLai, true)), std::string::npos);
    EXPECT_TRUE(ui::press(f.root(), "btBack"));
    f.canh.frame(0.05);
    EXPECT_EQ(f.tenCanh(), "SanhCho") << c.cuoc;
    EXPECT_EQ(f.tui(), c.conLai) << c.cuoc << " " << c.tui;
  }
}

TEST(RoomsPhong, ThoatSauKhiHetVanKhongMatTien) {
  Phong f;
  f.thangTrangNgay();
  const std::int64_t tui = f.tui();
  EXPECT_EQ(tui, f.ban().tienNguoiChoi());
  EXPECT_TRUE(ui::press(f.root(), "btBack"));
  EXPECT_EQ(f.toast(), f.engine->text().get("ThongBao_NhanLai"));
  EXPECT_TRUE(ui::press(f.root(), "btBack"));
  f.canh.frame(0.05);
  EXPECT_EQ(f.tenCanh(), "SanhCho");
  EXPECT_EQ(f.tui(), tui);
}

TEST(RoomsPhong, BamLaiSauBaGiayChiCanhBaoLanNua) {
  Phong f;
  EXPECT_TRUE(ui::press(f.root(), "btBack"));
  f.cho(3.2);
  EXPECT_FALSE(f.toastHien());
  // the first press has lapsed: this one only warns again
  EXPECT_TRUE(ui::press(f.root(), "btBack"));
  f.canh.frame(0.05);
  EXPECT_EQ(f.tenCanh(), "TienLenMienNam");
  EXPECT_TRUE(f.toastHien());
  EXPECT_EQ(f.toast(), f.engine->text().format("ThongBao_ThoatMatTienSo", {"$400"}));
  EXPECT_EQ(f.tui(), 5000);
  // the device's back key, within 3 s of it, leaves (with the penalty)
  f.canh.back();
  f.canh.frame(0.05);
  EXPECT_EQ(f.tenCanh(), "SanhCho");
  EXPECT_EQ(f.tui(), 5000 - 400);
}

TEST(RoomsPhong, NutDanhBenTraiHoacPhaiTheoCaiDat) {
  Phong trai(100, 5000, 1), phai(100, 5000, 0);
  EXPECT_EQ(trai.view().btDanh->position.x, -168);
  EXPECT_EQ(trai.view().btBo->position.x, 168);
  EXPECT_EQ(phai.view().btDanh->position.x, 168);
  EXPECT_EQ(phai.view().btBo->position.x, -168);
  // the table's settings panel moves them at once and stores the choice
  EXPECT_TRUE(ui::press(phai.root(), "btCaiDat"));
  EXPECT_TRUE(phai.p().caiDat->active);
  EXPECT_TRUE(ui::press(phai.root(), "CaiDat/noiDung/chbPlaybutton"));
  EXPECT_EQ(phai.view().btDanh->position.x, -168);
  EXPECT_EQ(phai.view().btBo->position.x, 168);
  EXPECT_EQ(phai.engine->store().getInt(HangSo::KEY_PLAY_BUTTON, -1), 1);
  EXPECT_TRUE(ui::press(phai.root(), "CaiDat/noiDung/btDong"));
  EXPECT_FALSE(phai.p().caiDat->active);
  // the back key closes the panel first and stays at the table
  EXPECT_TRUE(ui::press(phai.root(), "btCaiDat"));
  phai.canh.back();
  phai.canh.frame(0.05);
  EXPECT_FALSE(phai.p().caiDat->active);
  EXPECT_EQ(phai.tenCanh(), "TienLenMienNam");
  EXPECT_FALSE(phai.toastHien());
}

TEST(RoomsPhong, ChiaLaiChiKhiDenLuotNguoi) {
  Phong f;
  ui::Button& chiaLai = *f.root().findAs<ui::Button>("btChiaLai");
  // a computer seat leads the first game: deal again is refused
  f.canh.frame(0.05);
  EXPECT_FALSE(f.ban().coTheChiaLai());
  EXPECT_FALSE(chiaLai.enabled);
  EXPECT_FALSE(ui::press(f.root(), "btChiaLai"));
  f.denLuotNguoi();
  f.canh.frame(0.05);
  ASSERT_TRUE(chiaLai.enabled);
  EXPECT_TRUE(ui::press(f.root(), "btChiaLai"));
  // a new deal is under way: no buttons, nothing in the middle, a full hand
  EXPECT_FALSE(f.view().btDanh->active);
  EXPECT_TRUE(f.view().dsVuaDanh->listBai.empty());
  EXPECT_TRUE(f.view().dsDanh->listBai.empty());
  EXPECT_EQ(f.ban().van.ghe[0].soBai(), 13);
  EXPECT_EQ(f.view().ghe[0].dsBaiTay->listBai.size(), 13u);
  EXPECT_EQ(f.baiConLai(), 52);
  // and with the buttons gone, deal again is refused once more
  f.canh.frame(0.05);
  EXPECT_FALSE(chiaLai.enabled);
}

TEST(RoomsPhong, DanhNhanhRutNgangThoiGianCho) {
  Phong f;
  // shown once the person is out and the game goes on
  f.ban().dieuKhien.hienDanhNhanh = true;
  f.ban().dieuKhien.khiDoi();
  ASSERT_TRUE(f.view().btDanhNhanh->activeInHierarchy());
  EXPECT_TRUE(ui::press(f.root(), "btDanhNhanh"));
  EXPECT_FALSE(f.view().btDanhNhanh->active);
  EXPECT_DOUBLE_EQ(f.ban().doiDanh, 0.08);
  EXPECT_DOUBLE_EQ(f.ban().nghiDanh, 0.02);
}

TEST(RoomsPhong, ThuGopYCoTieuDeVaNoiDungDaMaHoa) {
  EXPECT_EQ(PhongChoi::MyEscapeURL("a b+c&d?é"), "a%20b%2Bc%26d%3F%C3%A9");
  auto engine = platform::makeHeadlessEngine(1);
  ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
    return e->text().format(k, a);
  });
  // the mail speaks the player's language
  engine->text().setLanguage("Vietnamese");
  EXPECT_NE(PhongChoi::diaChiGopY("", "tlmn", "Linux", "1").find("G%C3%B3p%20%C3%BD%20game%20vncards%20tlmn"),
            std::string::npos);
  engine->text().setLanguage("English");
  const std::string en = PhongChoi::diaChiGopY("", "tlmn", "Linux", "1");
  EXPECT_NE(en.find("subject=vncards%20feedback%3A%20tlmn"), std::string::npos) << en;
  EXPECT_NE(en.find("&body=%28Please%20describe"), std::string::npos) << en;
  const std::string d = PhongChoi::diaChiGopY("hotro@example.org", "tlmn", "Android", "1.2");
  EXPECT_EQ(d.rfind("mailto:hotro@example.org?subject=", 0), 0u);
  EXPECT_NE(d.find("%20tlmn%20"), std::string::npos);
  EXPECT_NE(d.find("%20Android%20v1.2&body="), std::string::npos);
  EXPECT_EQ(d.find(' '), std::string::npos);
  EXPECT_EQ(PhongChoi::diaChiGopY("", "tlmn", "Linux", "1").rfind("mailto:?subject=", 0), 0u);

  // the button writes to the address from the settings, when it is a plain one
  struct Ca {
    const char* mail;
    const char* batDau;
  } cases[] = {{"", "mailto:?subject="},
               {"hotro@example.org", "mailto:hotro@example.org?subject="},
               {"hotro@example.org?cc=ai@example.org", "mailto:?subject="},
               {"hotro@example.org&body=x", "mailto:?subject="},
               {"hai ten@example.org", "mailto:?subject="}};
  for (const Ca& c : cases) {
    shell::RemoteConfig::GiaTri g = shell::RemoteConfig::macDinh();
    g.mail = c.mail;
    shell::RemoteConfig::dat(g);
    Phong f;
    EXPECT_TRUE(ui::press(f.root(), "btGopY"));
    ASSERT_EQ(f.engine->urls().opened().size(), 1u) << c.mail;
    EXPECT_EQ(f.engine->urls().opened()[0].rfind(c.batDau, 0), 0u)
        << c.mail << ": " << f.engine->urls().opened()[0];
    EXPECT_NE(f.engine->urls().opened()[0].find("tlmn"), std::string::npos);
    // rating opens the store page
    EXPECT_TRUE(ui::press(f.root(), "btDanhGia"));
    ASSERT_EQ(f.engine->urls().opened().size(), 2u);
    EXPECT_EQ(f.engine->urls().opened()[1].rfind("https://", 0), 0u);
  }
  shell::RemoteConfig::datLai();
  ui::Label::setLookup({});
}

// With no browser or mail program to start, rating and feedback say so.
TEST(RoomsPhong, DanhGiaVaGopYKhongMoDuocThiBaoLai) {
  platform::EngineParts parts;
  parts.store = std::make_unique<platform::MemoryStore>();
  parts.urls = std::make_unique<platform::UrlOpener>([](const std::vector<std::string>&) { return false; });
  parts.seed = 7;
  Phong f(100, 5000, 1, std::make_unique<platform::Engine>(std::move(parts)));
  EXPECT_FALSE(f.toastHien());
  EXPECT_TRUE(ui::press(f.root(), "btDanhGia"));
  EXPECT_TRUE(f.toastHien());
  EXPECT_EQ(f.toast(), f.engine->text().get("ThongBao_KhongMoTrinhDuyet"));
  EXPECT_TRUE(ui::press(f.root(), "btGopY"));
  EXPECT_EQ(f.toast(), f.engine->text().get("ThongBao_KhongMoThu"));
}

// The table's "?" opens the rules of its game; the back key closes them
// before it asks about leaving.
TEST(RoomsPhong, LuatChoiTuBan) {
  Phong f;
  ASSERT_TRUE(ui::press(f.root(), "btLuat"));
  auto* luat = f.root().findAs<shell::LuatChoi>("LuatChoi");
  ASSERT_NE(luat, nullptr);
  EXPECT_TRUE(luat->active);
  EXPECT_EQ(luat->maGame(), "tlmn");
  EXPECT_EQ(luat->noiDung->key(), "Luat_tlmn");
  EXPECT_EQ(ui::hitTest(f.root(), {0, 0}), luat->find("nen")) << "the page covers the table";
  f.canh.back();
  EXPECT_FALSE(luat->active);
  EXPECT_FALSE(f.toastHien()) << "no exit warning yet";
}

TEST(RoomsPhong, MatTieuDiemThiTamDungRoiChoiTiep) {
  Phong f;
  f.canh.focusLost();
  EXPECT_TRUE(f.ban().dangTamDung());
  f.canh.frame(0.05);
  EXPECT_TRUE(f.root().find("TamDung")->active);
  const int truoc = f.baiConLai();
  f.cho(30);  // nobody plays while paused
  EXPECT_EQ(f.baiConLai(), truoc);
  EXPECT_TRUE(f.root().find("TamDung")->active);
  f.canh.focusRegained();
  EXPECT_FALSE(f.ban().dangTamDung());
  f.cho(30);
  EXPECT_LT(f.baiConLai(), truoc);
  EXPECT_FALSE(f.root().find("TamDung")->active);
  // hiding the app pauses the same way
  f.canh.pause();
  f.canh.frame(0.05);
  EXPECT_TRUE(f.ban().dangTamDung());
  EXPECT_TRUE(f.root().find("TamDung")->active);
  f.canh.resume();
  f.canh.frame(0.05);
  EXPECT_FALSE(f.root().find("TamDung")->active);
}

TEST(RoomsPhong, VideoThuongKhongCoKhiNgoaiTuyen) {
  Phong f;
  f.thangTrangNgay();
  tlmn::KetThucVanTlmn& kt = *f.view().ktVan;
  f.cho(5.5);
  ASSERT_TRUE(kt.nutVanMoi->activeInHierarchy());
  EXPECT_FALSE(kt.nutVideo->active);  // no video to offer offline
  const std::int64_t thang = f.ban().tienThangCuoi();
  ASSERT_GT(thang, 0);
  const std::int64_t tui = f.tui();
  kt.nutVideo->active = true;  // as where a video is available
  EXPECT_TRUE(ui::press(f.root(), "nutVideo"));
  EXPECT_FALSE(kt.nutVideo->active);
  EXPECT_EQ(f.tui(), tui);
  // a reward that does arrive pays the last winnings once more
  f.engine->ads().reward.fire(platform::AdReward{"video", 1});
  EXPECT_EQ(f.tui(), tui + thang);
  EXPECT_EQ(f.ban().tienNguoiChoi(), tui + thang);
  EXPECT_EQ(f.toast(),
            f.engine->text().format("ThongBao_NhanQua", {shell::HamVeString::sTien(thang, false)}));
  // the end panel's new game deals again and the panel goes
  EXPECT_TRUE(ui::press(f.root(), "nutVanMoi"));
  EXPECT_FALSE(f.ban().ketThuc());
  EXPECT_FALSE(kt.dangHien());
}

}  // namespace

// The seats are named in the player's language: an English player reads
// "CPU 2", never "May 2" (a date); messages about the person are sentences of
// their own in each language.
TEST(RoomsPhong, TenGheVaCauVeGheTheoNgonNgu) {
  auto dat = [](Phong& f) {
    ui::Label::setLookup([e = f.engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
  };
  Phong f;
  dat(f);
  f.engine->text().setLanguage("English");
  auto ten = [&](int ghe) {
    ui::Node* g = f.root().find("Ghe" + std::to_string(ghe));
    auto* l = g ? g->findAs<ui::Label>("ten") : nullptr;
    return l ? l->text : std::string("(none)");
  };
  EXPECT_EQ(ten(0), "You");
  EXPECT_EQ(ten(2), "CPU 2");
  EXPECT_EQ(table::cauVeGhe(3, "BanCHoi_thoi", "BanCHoi_thoi_Ban"), "CPU 3 is stuck with 2s or bombs (thối) and pays!");
  EXPECT_EQ(table::cauVeGhe(0, "BanCHoi_thoi", "BanCHoi_thoi_Ban"),
            "You're stuck with 2s or bombs (thối) and pay for them!");
  f.engine->text().setLanguage("Vietnamese");
  EXPECT_EQ(ten(0), "Bạn");
  EXPECT_EQ(ten(2), "May 2");
  EXPECT_EQ(table::cauVeGhe(0, "BanCHoi_thoi", "BanCHoi_thoi_Ban"), "Bạn bị thối vì còn heo hoặc hàng trên tay!");
  EXPECT_EQ(table::cauVeGhe(1, "BanCHoi_thoi", "BanCHoi_thoi_Ban"), "May 1 bị thối vì còn heo hoặc hàng trên tay!");
  // the cóng stamp is a text over the drawn frame, in the player's language
  auto* cong = f.root().find("Ghe1")->findAs<ui::Label>("chuCong");
  ASSERT_NE(cong, nullptr);
  EXPECT_EQ(cong->text, "CÓNG");
  f.engine->text().setLanguage("English");
  EXPECT_EQ(cong->text, "FROZEN");
  ui::Label::setLookup({});
}

// A table opened straight away (a screenshot, a test, a scene loaded without
// the lobby first) draws its cards: every picture it shows is registered.
TEST(RoomsPhong, MoiHinhCuaBanDeuCoKhiMoThangVaoBan) {
  ui::art::registerBuiltIns();  // as the program does at start
  Phong f;
  f.denLuotNguoi();
  std::vector<std::string> thieu;
  int soBai = 0;
  std::function<void(ui::Node&)> duyet = [&](ui::Node& n) {
    if (auto* s = dynamic_cast<ui::Sprite*>(&n); s && !s->sprite.empty()) {
      if (!ui::Atlas::instance().has(s->sprite)) thieu.push_back(s->sprite);
      if (n.name == "Ngua") ++soBai;
    }
    for (auto& c : n.children()) duyet(*c);
  };
  duyet(f.root());
  EXPECT_GE(soBai, 13) << "the person's hand is on screen";
  EXPECT_TRUE(thieu.empty()) << "first missing picture: " << (thieu.empty() ? "" : thieu.front());
}
