// The Tiến lên room around the table: back with the exit penalty, the side of
// the play button, play fast, deal again, the feedback mail, pause and resume.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;
using shell::PhongChoiTlmn;

struct Phong {
  explicit Phong(std::int64_t cuoc = 100, std::int64_t tui = 5000, int nutDanh = 1)
      : engine(platform::makeHeadlessEngine(7)), canh(*engine) {
    engine->store().setInt(HangSo::KEY_TIEN_CUOC, cuoc);
    engine->store().setInt(HangSo::KEY_PLAY_BUTTON, nutDanh);
    shell::HamHeThong(engine->store()).capNhatTienNguoiChoi(tui);
    shell::dangKyCanh(canh);
    canh.load(HangSo::SCENE_TIEN_LEN);
    canh.applyPending();
    canh.frame(0.05);
  }
  PhongChoiTlmn& p() { return *canh.current()->findBehaviour<PhongChoiTlmn>(); }
  ui::Node& root() { return canh.current()->root(); }
  void cho(double giay) {
    const double den = engine->scheduler().now() + giay;
    while (engine->scheduler().now() < den - 1e-9)
      canh.frame(std::min(0.05, den - engine->scheduler().now()));
  }
  // until the person's buttons show (the first game: a computer seat leads)
  void denLuotNguoi() {
    for (int i = 0; i < 4000 && !p().btDanh->activeInHierarchy(); ++i) canh.frame(0.05);
    ASSERT_TRUE(p().btDanh->activeInHierarchy());
  }
  std::int64_t tui() { return shell::HamHeThong(engine->store()).tienNguoiChoi(); }

  std::unique_ptr<platform::Engine> engine;
  ui::SceneManager canh;
};

TEST(RoomsPhong, ThoatGiuaVanMatBonLanCuoc) {
  struct Ca {
    std::int64_t cuoc, tui, conLai;
  } cases[] = {{1000, 9000, 5000}, {1000, 3000, 0}, {50, 5000, 4800}};
  for (const Ca& c : cases) {
    Phong f(c.cuoc, c.tui);
    ASSERT_FALSE(f.p().isKetThucVan);
    EXPECT_TRUE(ui::press(f.root(), "btBack"));
    EXPECT_TRUE(f.p().thongBaoLabel->active);
    EXPECT_EQ(f.p().thongBaoLabel->text, f.engine->text().get("ThongBao_ThoatMatTien"));
    EXPECT_TRUE(ui::press(f.root(), "btBack"));
    f.canh.frame(0.05);
    EXPECT_EQ(f.canh.current()->name(), "SanhCho") << c.cuoc;
    EXPECT_EQ(f.tui(), c.conLai) << c.cuoc << " " << c.tui;
  }
}

TEST(RoomsPhong, ThoatSauKhiHetVanKhongMatTien) {
  Phong f;
  f.p().ketThucVan();  // the game ends (as when the last seat goes out)
  ASSERT_TRUE(f.p().isKetThucVan);
  const std::int64_t tui = f.tui();
  EXPECT_TRUE(ui::press(f.root(), "btBack"));
  EXPECT_EQ(f.p().thongBaoLabel->text, f.engine->text().get("ThongBao_NhanLai"));
  EXPECT_TRUE(ui::press(f.root(), "btBack"));
  f.canh.frame(0.05);
  EXPECT_EQ(f.canh.current()->name(), "SanhCho");
  EXPECT_EQ(f.tui(), tui);
}

TEST(RoomsPhong, BamLaiSauBaGiayChiCanhBaoLanNua) {
  Phong f;
  EXPECT_TRUE(ui::press(f.root(), "btBack"));
  f.cho(3.2);
  EXPECT_FALSE(f.p().bThoat);
  EXPECT_TRUE(ui::press(f.root(), "btBack"));
  f.canh.frame(0.05);
  EXPECT_EQ(f.canh.current()->name(), "TienLenMienNam");
  EXPECT_EQ(f.tui(), 5000);
  // the device's back key does the same
  f.canh.back();
  f.canh.frame(0.05);
  EXPECT_EQ(f.canh.current()->name(), "SanhCho");
}

TEST(RoomsPhong, NutDanhBenTraiHoacPhaiTheoCaiDat) {
  Phong trai(100, 5000, 1), phai(100, 5000, 0);
  EXPECT_EQ(trai.p().btDanh->position.x, -168);
  EXPECT_EQ(trai.p().btBo->position.x, 168);
  EXPECT_EQ(phai.p().btDanh->position.x, 168);
  EXPECT_EQ(phai.p().btBo->position.x, -168);
  // the table's settings panel moves them at once and stores the choice
  EXPECT_TRUE(ui::press(phai.root(), "btCaiDat"));
  EXPECT_TRUE(phai.p().caiDat->active);
  EXPECT_TRUE(ui::press(phai.root(), "CaiDat/noiDung/chbPlaybutton"));
  EXPECT_EQ(phai.p().btDanh->position.x, -168);
  EXPECT_EQ(phai.engine->store().getInt(HangSo::KEY_PLAY_BUTTON, -1), 1);
  EXPECT_TRUE(ui::press(phai.root(), "CaiDat/noiDung/btDong"));
  EXPECT_FALSE(phai.p().caiDat->active);
}

TEST(RoomsPhong, ChiaLaiChiKhiDenLuotNguoi) {
  Phong f;
  // a computer seat leads the first game: deal again is refused
  f.canh.frame(0.05);
  EXPECT_FALSE(f.p().coTheChiaLai());
  EXPECT_FALSE(f.root().findAs<ui::Button>("btChiaLai")->enabled);
  f.denLuotNguoi();
  f.canh.frame(0.05);
  ASSERT_TRUE(f.root().findAs<ui::Button>("btChiaLai")->enabled);
  EXPECT_TRUE(ui::press(f.root(), "btChiaLai"));
  EXPECT_FALSE(f.p().btDanh->active);  // a new deal is under way
  EXPECT_EQ(f.p().listBaiVuaDanh.size(), 0u);
  EXPECT_EQ(f.p().nguoiChoi.soBai(), 13);
}

TEST(RoomsPhong, DanhNhanhRutNgangThoiGianCho) {
  Phong f;
  f.p().btDanhNhanh->active = true;  // shown once the person is out
  EXPECT_TRUE(ui::press(f.root(), "btDanhNhanh"));
  EXPECT_FALSE(f.p().btDanhNhanh->active);
  EXPECT_DOUBLE_EQ(f.p().doiDanh, 0.08);
  EXPECT_DOUBLE_EQ(f.p().nghiDanh, 0.02);
}

TEST(RoomsPhong, ThuGopYCoTieuDeVaNoiDungDaMaHoa) {
  EXPECT_EQ(PhongChoiTlmn::MyEscapeURL("a b+c&d?é"), "a%20b%2Bc%26d%3F%C3%A9");
  const std::string d = PhongChoiTlmn::diaChiGopY("hotro@example.org", "Android", "1.2");
  EXPECT_EQ(d.rfind("mailto:hotro@example.org?subject=", 0), 0u);
  EXPECT_NE(d.find("%20Android%20v1.2&body="), std::string::npos);
  EXPECT_EQ(d.find(' '), std::string::npos);
  EXPECT_EQ(PhongChoiTlmn::diaChiGopY("", "Linux", "1").rfind("mailto:?subject=", 0), 0u);

  Phong f;
  EXPECT_TRUE(ui::press(f.root(), "btGopY"));
  ASSERT_EQ(f.engine->urls().opened().size(), 1u);
  EXPECT_EQ(f.engine->urls().opened()[0].rfind("mailto:", 0), 0u);
  EXPECT_TRUE(ui::press(f.root(), "btDanhGia"));
  ASSERT_EQ(f.engine->urls().opened().size(), 2u);
  EXPECT_EQ(f.engine->urls().opened()[1].rfind("https://", 0), 0u);
}

TEST(RoomsPhong, MatTieuDiemThiTamDungRoiChoiTiep) {
  Phong f;
  f.canh.focusLost();
  EXPECT_TRUE(f.p().isPause);
  f.canh.frame(0.05);
  EXPECT_TRUE(f.root().find("TamDung")->active);
  const int truoc = f.p().nguoiChoi.soBai() + f.p().may1.soBai() + f.p().may2.soBai() + f.p().may3.soBai();
  f.cho(30);  // nobody plays while paused
  EXPECT_EQ(f.p().nguoiChoi.soBai() + f.p().may1.soBai() + f.p().may2.soBai() + f.p().may3.soBai(), truoc);
  f.canh.focusRegained();
  EXPECT_FALSE(f.p().isPause);
  f.cho(30);
  EXPECT_LT(f.p().nguoiChoi.soBai() + f.p().may1.soBai() + f.p().may2.soBai() + f.p().may3.soBai(), truoc);
  EXPECT_FALSE(f.root().find("TamDung")->active);
}

TEST(RoomsPhong, VideoThuongKhongCoKhiNgoaiTuyen) {
  Phong f;
  f.p().ktVan->nutVideo->active = true;
  f.p().onXemVideo();
  EXPECT_FALSE(f.p().ktVan->nutVideo->active);
  EXPECT_EQ(f.tui(), 5000);
  // a reward that does arrive pays the last winnings once more
  f.p().tienThang = 600;
  f.engine->ads().reward.fire(platform::AdReward{"video", 1});
  EXPECT_EQ(f.tui(), 5600);
  EXPECT_EQ(f.p().thongBaoLabel->text, f.engine->text().format("ThongBao_NhanQua", {"600"}));
}

}  // namespace
