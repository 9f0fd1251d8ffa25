// Every picture the lobby and the Tiến lên table show is in the atlas: the 52
// faces under their names, the parts a face can be composed from, and every
// sprite and button of the scenes, followed through a whole game to its end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "platform/ui/scene.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"
#include "shell/hang_so.h"
#include "shell/sanh/hinh_phong.h"
#include "table/art_bai.h"
#include "tienlen/view/ban_view.h"

namespace {

namespace ui = platform::ui;

// the pictures asked for under root that the atlas does not have
void thieu(ui::Node& root, std::set<std::string>& out) {
  std::function<void(ui::Node&)> di = [&](ui::Node& n) {
    std::string ten;
    if (auto* s = dynamic_cast<ui::Sprite*>(&n)) ten = s->sprite;
    if (auto* b = dynamic_cast<ui::Button*>(&n)) ten = b->sprite;
    if (!ten.empty() && !ui::Atlas::instance().has(ten)) out.insert(ten);
    for (auto& c : n.children()) di(*c);
  };
  di(root);
}

TEST(RoomsHinh, MoiLaBaiVaMoiPhanCoTrongAtlas) {
  ui::art::registerBuiltIns();
  shell::dangKyHinhPhong();
  table::dangKyHinhBai();  // as the Tiến lên scene does
  const ui::Atlas& a = ui::Atlas::instance();
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) {
      EXPECT_TRUE(a.has(table::sName(so, chat))) << so << " " << chat;
      EXPECT_TRUE(a.has(table::TaoBai::kyHieuSo(so, chat))) << so << " " << chat;
      EXPECT_TRUE(a.has(table::TaoBai::hinhGiua(so, chat))) << so << " " << chat;
    }
  for (int chat = 0; chat < 4; ++chat) EXPECT_TRUE(a.has(table::tenChatNgang(chat)));
  // a face is a real picture: opaque in the middle, transparent outside its rounded corner
  const ui::Canvas k = a.render("13c");
  EXPECT_EQ(k.at(k.width() / 2, k.height() / 2).a, 255);
  EXPECT_EQ(k.at(0, 0).a, 0);
}

// (ctest runs every test in a process of its own: the lobby is looked at
// before any table has added its pictures.)
TEST(RoomsHinh, CanhSanhChoVaBanChoiKhongThieuHinh) {
  auto engine = platform::makeHeadlessEngine(2);
  ui::art::registerBuiltIns();
  ui::SceneManager canh(*engine);
  rooms::dangKyCanh(canh);
  std::set<std::string> mat;
  canh.load(shell::HangSo::SCENE_SANH_CHO);
  canh.applyPending();
  canh.frame(0.05);
  thieu(canh.current()->root(), mat);
  canh.load(shell::HangSo::SCENE_TIEN_LEN);
  canh.applyPending();
  ASSERT_TRUE(rooms::batTuDong(*canh.current()));
  auto& p = dynamic_cast<tlmn::BanTlmnView&>(canh.current()->findBehaviour<rooms::PhongChoi>()->manHinh());
  for (int i = 0; i < 20000 && !p.ktVan->nutVanMoi->activeInHierarchy(); ++i) {
    canh.frame(0.05);
    if (i % 50 == 0) thieu(canh.current()->root(), mat);
  }
  ASSERT_TRUE(p.ktVan->nutVanMoi->activeInHierarchy());
  thieu(canh.current()->root(), mat);
  ASSERT_TRUE(p.ktVan->nutVanMoi->click());  // the next game is dealt with the animation
  for (int i = 0; i < 20; ++i) {
    canh.frame(0.05);
    thieu(canh.current()->root(), mat);
  }
  std::string ds;
  for (const std::string& t : mat) ds += t + " ";
  EXPECT_TRUE(mat.empty()) << ds;
}

}  // namespace
