#include "rooms/canh.h"

#include <memory>

#include "chan/ban_choi_chan.h"
#include "chan/view/ban_chan_view.h"
#include "phom/ban_choi_phom.h"
#include "phom/view/ban_phom_view.h"
#include "rooms/phong_choi.h"
#include "samloc/ban_choi_sam.h"
#include "samloc/view/ban_view.h"
#include "shell/freechip/free_chip.h"
#include "shell/hang_so.h"
#include "shell/sanh/hinh_phong.h"
#include "shell/sanh/sanh_cho.h"
#include "table/art_bai.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/view/ban_view.h"

namespace rooms {

namespace {

// The felt under every table.
void nen(platform::ui::Scene& s) {
  shell::dangKyHinhPhong();
  auto& nen = s.root().add<platform::ui::Sprite>("Nen", "nen_phong");
  nen.depth = -100;
}

// The Tiến lên table. The win weights its computer players read live as long
// as the program (as long as the scene's factory): each table goes on from
// the last one's.
void dungTienLen(platform::ui::Scene& s, const std::shared_ptr<table::ThongKeThang>& thongKe) {
  nen(s);
  auto ban = std::make_unique<tlmn::BanChoiTlmn>(s.engine());
  ban->thongKe = thongKe;
  auto view = std::make_unique<tlmn::BanTlmnView>(*ban, s.root(), s.tweens());
  s.addBehaviour<PhongChoi>(std::move(ban), std::move(view), "tlmn");
}

// The Sâm lốc table.
void dungSamLoc(platform::ui::Scene& s) {
  nen(s);
  auto ban = std::make_unique<SamLoc::BanChoiSam>(s.engine());
  auto view = std::make_unique<SamLoc::View::BanSamView>(*ban, s.root(), s.tweens());
  s.addBehaviour<PhongChoi>(std::move(ban), std::move(view), "samloc");
}

// The Phỏm table.
void dungPhom(platform::ui::Scene& s) {
  nen(s);
  auto ban = std::make_unique<Phom::BanChoiPhom>(s.engine());
  auto view = std::make_unique<Phom::BanPhomView>(*ban, s.root(), s.tweens());
  s.addBehaviour<PhongChoi>(std::move(ban), std::move(view), "phom");
}

// The Chắn table, played for running points (no bet).
void dungChan(platform::ui::Scene& s) {
  nen(s);
  auto ban = std::make_unique<Chan::BanChoiChan>(s.engine());
  auto view = std::make_unique<Chan::BanChanView>(*ban, s.root(), s.tweens());
  s.addBehaviour<PhongChoi>(std::move(ban), std::move(view), "chan");
}

}  // namespace

void dangKyCanh(platform::ui::SceneManager& scenes) {
  // The lobby's game tiles show Tiến lên's card faces: they are drawn before
  // any table has been opened.
  scenes.add(shell::HangSo::SCENE_SANH_CHO, [](platform::ui::Scene& s) {
    table::dangKyHinhBai();
    shell::SanhCho::dung(s);
    shell::FreeChip::them(s);
  });
  scenes.add(shell::HangSo::SCENE_TIEN_LEN,
             [thongKe = std::make_shared<table::ThongKeThang>()](platform::ui::Scene& s) { dungTienLen(s, thongKe); });
  scenes.add(shell::HangSo::SCENE_SAM_LOC, dungSamLoc);
  scenes.add(shell::HangSo::SCENE_PHOM, dungPhom);
  scenes.add(shell::HangSo::SCENE_CHAN, [](platform::ui::Scene& s) { dungChan(s); });
}

bool batTuDong(platform::ui::Scene& scene) {
  auto* phong = scene.findBehaviour<PhongChoi>();
  if (!phong) return false;
  phong->ban().tuDongNguoiChoi();
  return true;
}

}  // namespace rooms
