// The gift box at the Tiến lên table: a game is counted at each new game (the
// table's first included), the box opens after ten, and pays the person's seat,
// whose chips are the purse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "table/qua.h"
#include "samloc/ban_choi_sam.h"
#include "samloc/view/ban_view.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/view/ban_view.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;

TEST(QuaTienLen, DemMoiVanMoiVaTraChoNguoiChoi) {
  table::Qua::iSoVan(table::LoaiQua::TIEN_LEN) = 0;
  auto engine = platform::makeHeadlessEngine(11);
  engine->store().setInt(HangSo::KEY_TIEN_CUOC, 50);
  ui::SceneManager canh(*engine);
  ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
    return e->text().format(k, a);
  });
  rooms::dangKyCanh(canh);
  canh.load(HangSo::SCENE_TIEN_LEN);
  canh.applyPending();
  canh.frame(0.05);
  auto& phong = *canh.current()->findBehaviour<rooms::PhongChoi>();
  auto& ban = dynamic_cast<tlmn::BanChoiTlmn&>(phong.ban());
  auto& view = dynamic_cast<tlmn::BanTlmnView&>(phong.manHinh());
  ui::Node& root = canh.current()->root();
  table::Qua& qua = *view.qua;
  EXPECT_EQ(qua.labelQua->text, "1/10");  // the first game
  EXPECT_FALSE(ui::press(root, "nutQUa"));
  for (int i = 0; i < 9; ++i) {
    ban.vanMoi();
    canh.frame(0.05);
  }
  EXPECT_EQ(qua.labelQua->text, "10/10");
  const std::int64_t truoc = ban.tienNguoiChoi();
  qua.rutNgauNhien = [](int, int) { return 999; };  // ten times the bet: 500, the floor
  EXPECT_TRUE(ui::press(root, "nutQUa"));
  EXPECT_EQ(ban.tienNguoiChoi(), truoc + 500);
  EXPECT_EQ(shell::HamHeThong(engine->store()).tienNguoiChoi(), truoc + 500);  // written through
  EXPECT_EQ(qua.labelQua->text, "0/10");
  EXPECT_TRUE(view.thongBaoLabel->active);
  EXPECT_EQ(view.thongBaoLabel->text, engine->text().format("ThongBao_NhanQua", {"$500"}));
  ban.vanMoi();
  EXPECT_EQ(qua.labelQua->text, "1/10");
  ui::Label::setLookup({});
}

}  // namespace

// The Sâm table counts its games the same way (its own count and amounts).
TEST(QuaTienLen, BanSamCungDemVanVaTraQua) {
  table::Qua::iSoVan(table::LoaiQua::SAM_LOC) = 0;
  auto engine = platform::makeHeadlessEngine(12);
  engine->store().setInt(HangSo::KEY_TIEN_CUOC, 50);
  ui::SceneManager canh(*engine);
  rooms::dangKyCanh(canh);
  canh.load(HangSo::SCENE_SAM_LOC);
  canh.applyPending();
  canh.frame(0.05);
  auto& phong = *canh.current()->findBehaviour<rooms::PhongChoi>();
  auto& ban = dynamic_cast<SamLoc::BanChoiSam&>(phong.ban());
  table::Qua& qua = *dynamic_cast<SamLoc::View::BanSamView&>(phong.manHinh()).qua;
  EXPECT_EQ(qua.labelQua->text, "1/10");
  for (int i = 0; i < 9; ++i) {
    ban.vanMoi();
    canh.frame(0.05);
  }
  EXPECT_EQ(qua.labelQua->text, "10/10");
  EXPECT_EQ(table::Qua::iSoVan(table::LoaiQua::TIEN_LEN), 0) << "each game has its own box";
  const std::int64_t truoc = ban.tienNguoiChoi();
  qua.rutNgauNhien = [](int, int) { return 999; };  // the last row: 10000
  EXPECT_TRUE(ui::press(canh.current()->root(), "nutQUa"));
  EXPECT_EQ(ban.tienNguoiChoi(), truoc + 10000);
  EXPECT_EQ(shell::HamHeThong(engine->store()).tienNguoiChoi(), truoc + 10000);
}
