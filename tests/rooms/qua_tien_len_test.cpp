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
#include "phom/view/ban_phom_view.h"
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

// The Sâm and Phỏm tables count their games the same way (each its own count
// and amounts: the last row of both tables is 10000).
template <class View>
void demVanVaTraQua(const char* canhTen, table::LoaiQua loai, std::uint64_t seed) {
  for (auto l : {table::LoaiQua::TIEN_LEN, table::LoaiQua::SAM_LOC, table::LoaiQua::PHOM}) table::Qua::iSoVan(l) = 0;
  auto engine = platform::makeHeadlessEngine(seed);
  engine->store().setInt(HangSo::KEY_TIEN_CUOC, 50);
  ui::SceneManager canh(*engine);
  rooms::dangKyCanh(canh);
  canh.load(canhTen);
  canh.applyPending();
  canh.frame(0.05);
  auto& phong = *canh.current()->findBehaviour<rooms::PhongChoi>();
  table::BanChoi& ban = phong.ban();
  table::Qua& qua = *dynamic_cast<View&>(phong.manHinh()).qua;
  EXPECT_EQ(qua.labelQua->text, "1/10") << canhTen;
  for (int i = 0; i < 9; ++i) {
    ban.vanMoi();
    canh.frame(0.05);
  }
  EXPECT_EQ(qua.labelQua->text, "10/10") << canhTen;
  EXPECT_EQ(table::Qua::iSoVan(loai), 10) << canhTen;
  EXPECT_EQ(table::Qua::iSoVan(table::LoaiQua::TIEN_LEN), 0) << "each game has its own box";
  const std::int64_t truoc = ban.tienNguoiChoi();
  qua.rutNgauNhien = [](int, int) { return 999; };  // the last row
  EXPECT_TRUE(ui::press(canh.current()->root(), "nutQUa")) << canhTen;
  EXPECT_EQ(ban.tienNguoiChoi(), truoc + 10000) << canhTen;
  EXPECT_EQ(shell::HamHeThong(engine->store()).tienNguoiChoi(), truoc + 10000) << canhTen;
}

TEST(QuaTienLen, BanSamVaPhomCungDemVanVaTraQua) {
  demVanVaTraQua<SamLoc::View::BanSamView>(HangSo::SCENE_SAM_LOC, table::LoaiQua::SAM_LOC, 12);
  demVanVaTraQua<Phom::BanPhomView>(HangSo::SCENE_PHOM, table::LoaiQua::PHOM, 13);
}
