/*
 * Stages the end of a game in timed steps, on the end panel and on the four seats. hien() puts a
 * badge and a money label on the seats' ketQua nodes, then leaves two calls with the engine's
 * scheduler: xoaThuHang() clears the seats but one, and at 5 s hienNutVanMoi() shows the buttons
 * or the promotion tiles. Between them they read nguoiU, thuTu_ and nguoiCHoiNhat, which hien()
 * sets first. an() stops the sequence at whatever step it has reached. The seats belong to the
 * caller and must have been built with tao() before hien() or an() runs.
 */
#include "phom/view/ket_thuc_phom_view.h"

#include <cstdlib>

#include "phom/ban_choi_phom.h"
#include "platform/ui/art.h"
#include "shell/ham_ve_string.h"

namespace Phom {

namespace ui = platform::ui;
namespace art = platform::ui::art;

namespace {
// addThuHang() uses the rank as the index here, so its check for 0 to 4 must follow the length of
// this list.
const char* const HUY_HIEU[] = {"hang-u", "hang-nhat", "hang-nhi", "hang-ba", "hang-bet"};

ui::Button& nut(ui::Node& cha, const char* ten, const char* hinh, const char* key, ui::Vec2 co, float chu) {
  auto& b = cha.add<ui::Button>(ten, hinh, co);
  b.label().setKey(key);
  b.label().fontSize = chu;
  b.label().bold = true;
  b.label().shadow = true;
  b.active = false;
  return b;
}
}  // namespace

KetThucPhomView::KetThucPhomView(platform::Engine& e, ui::Node& parent, std::array<GhePhomView, 4>& ghe,
                                 ui::Tweens& tweens)
    : engine_(e), ghe_(ghe) {
  goc = &parent.add<ui::Node>("ktVan");
  goc->depth = 300;
  goc->active = false;
  auto& nen = goc->add<ui::Sprite>("nenKetThuc", "bang_toi");
  nen.size = {460, 190};
  nen.position = {0, 0};  // the title, the new-game button and the row under it
  nen.depth = -8;
  tieuDe = &goc->add<ui::Label>("tieuDe", "", 34);
  tieuDe->position = {0, 62};
  tieuDe->bold = true;
  tieuDe->shadow = true;
  tieuDe->color = art::kGoldLight;
  nutVanMoi = &nut(*goc, "nutVanMoi", "nut_vang", "Phong_VanMoi", {230, 64}, 26);
  nutVanMoi->position = {0, 0};
  nutVideo = &nut(*goc, "nutVideo", "nut_xanh", "Phong_XemVideo", {190, 50}, 20);
  nutVideo->position = {110, -62};
  nutGopY = &nut(*goc, "nutGopY", "nut_xam", "Phong_GopY", {190, 50}, 20);
  nutGopY->position = {-110, -62};
  // the promotion area under the new-game button, where the feedback and
  // video buttons would be
  quanCao = &goc->add<ui::Node>("quanCao");
  quanCao->position = {0, -160};
  mo = &quanCao->add<ui::Sprite>("mo", "bang_toi");
  mo->size = {300, 172};
  mo->position = {0, -14};
  mo->depth = -1;
  quancao1 = &quanCao->add<shell::loadAndCacheImage>("quancao1", e, tweens);
  quancao1->position = {-72, 0};
  quancao2 = &quanCao->add<shell::loadAndCacheImage>("quancao2", e, tweens);
  quancao2->position = {72, 0};
  quanCao->active = false;
}

// The scheduled calls capture this, so one left pending would run on a destroyed panel.
KetThucPhomView::~KetThucPhomView() { engine_.scheduler().cancelAll(this); }

// Goes by the node names addThuHang() gives, "hang0" to "hang4"; the "tien" label on the same node
// is not counted.
int KetThucPhomView::soHuyHieu(int g) const {
  int n = 0;
  for (const auto& c : ghe_[g].ketQua->children()) n += c->name.rfind("hang", 0) == 0 ? 1 : 0;
  return n;
}

void KetThucPhomView::addThuHang(int g, int hang) {
  if (hang < 0 || hang > 4) return;
  auto& s = ghe_[g].ketQua->add<ui::Sprite>("hang" + std::to_string(hang), HUY_HIEU[hang]);
  s.size = {90, 110};
  const float k = g == 0 ? 0.9f : 0.6f;
  s.scale = {k, k};
}

// The sign is written here and the amount is formatted from its absolute value. Zero counts as a
// gain: "+" in gold.
void KetThucPhomView::hienTien(int g, std::int64_t soTien) {
  std::string chu = (soTien < 0 ? "-" : "+") + shell::HamVeString::sTien(std::llabs(soTien), false);
  auto& l = ghe_[g].ketQua->add<ui::Label>("tien", chu, g == 0 ? 30 : 24);
  l.bold = true;
  l.shadow = true;
  l.color = soTien < 0 ? ui::rgb(0xff8a80) : art::kGoldLight;
  l.position = {0, -60};
  l.depth = 2;
}

void KetThucPhomView::hien(const BanChoiPhom& ban) {
  // Drops the steps still pending from an earlier end, which would otherwise clear the new badges
  // too soon.
  engine_.scheduler().cancelAll(this);
  goc->active = true;
  nutVanMoi->active = nutVideo->active = nutGopY->active = false;
  nguoiU = ban.van.nguoiU;
  tieuDe->setKey(nguoiU >= 0 ? "Phom_TieuDeU" : "KetThuc_TieuDe");
  for (int i = 0; i < 4; ++i) thuTu_[i] = ban.listNguoiChoi[i].ghe;
  if (nguoiU >= 0) {
    // With ù by seat 2 the order becomes 2, 0, 1, 3: the other seats follow by number, not by
    // result.
    thuTu_[0] = nguoiU;
    for (int g = 0, k = 1; g < 4; ++g)
      if (g != nguoiU) thuTu_[k++] = g;
  }
  // Seat 0 is the person, so this is true only when the person comes first.
  nguoiCHoiNhat = thuTu_[0] == 0;
  quanCao->active = mo->active = quancao1->active = quancao2->active = false;
  // a lost game: the tiles take their pictures, links and captions (downloaded while the panel waits)
  if (!nguoiCHoiNhat) shell::loadAndCacheImage::dienTuCauHinh(*quancao1, *quancao2);
  for (int g = 0; g < 4; ++g) {
    ghe_[g].ketQua->destroyChildren();
    addThuHang(g, ban.hangCuoi[g]);
    // The money now less the money at the game's start: 5000 then and 4200 now shows a loss of
    // 800.
    hienTien(g, ban.soCai.tien(g) - ban.soCai.tienDauVan()[g]);
  }
  platform::Scheduler& s = engine_.scheduler();
  s.invoke(this, "xoaThuHang", nguoiU >= 0 ? 3.0 : 4.0, [this] { xoaThuHang(); });
  s.invoke(this, "hienNutVanMoi", 5.0, [this] { hienNutVanMoi(); });
}

void KetThucPhomView::xoaThuHang() {
  // After ù every seat's anchor but the ù seat's; after a normal end every
  // seat's but the winner's.
  const int giu = nguoiU >= 0 ? nguoiU : thuTu_[0];
  // The money label hangs on the same node as the badge, so both go together.
  for (int g = 0; g < 4; ++g)
    if (g != giu) ghe_[g].ketQua->destroyChildren();
}

void KetThucPhomView::hienNutVanMoi() {
  nutVanMoi->active = true;
  nutVideo->active = false;
  nutGopY->active = nguoiCHoiNhat;
  if (nguoiCHoiNhat) {
    quanCao->active = false;
    nutVideo->active = engine_.ads().rewardedVideoAvailable();
    // Set in both cases because the panel is reused: the x of the previous game would otherwise
    // stay.
    nutGopY->position.x = nutVideo->active ? -110.0f : 0.0f;  // alone, in the middle
    return;
  }
  if (shell::loadAndCacheImage::coQuangCao()) quanCao->active = mo->active = quancao1->active = quancao2->active = true;
}

void KetThucPhomView::an() {
  goc->active = false;
  quanCao->active = false;
  // Without this a pending step could still clear the seats or switch buttons on after the panel
  // is closed.
  engine_.scheduler().cancelAll(this);
  for (GhePhomView& g : ghe_) g.ketQua->destroyChildren();
}

}  // namespace Phom
