/*
 * Shows the result of a finished game in two stages. hien fills the panel with amounts, badges,
 * the person's line and the computer seats' remaining cards, and starts a five-second timer.
 * hienNutVanMoi then has the table cleared and offers the new-game button, with either the
 * winner's buttons or the promotion area beside it. tienThang carries the person's result from the
 * first stage to the second, and an closes the panel and cancels a second stage still waiting.
 */
#include "samloc/view/ket_thuc_view.h"

#include "platform/ui/art.h"
#include "samloc/sap_xep.h"
#include "shell/text_tien.h"

namespace SamLoc::View {

namespace ui = platform::ui;
namespace art = platform::ui::art;

namespace {
// The button starts hidden, because the second stage decides which ones appear.
ui::Button& nut(ui::Node& cha, const char* ten, const char* hinh, const char* key, ui::Vec2 co, float chu,
                ui::Vec2 viTri) {
  auto& b = cha.add<ui::Button>(ten, hinh, co);
  b.label().setKey(key);
  b.label().fontSize = chu;
  b.label().bold = true;
  b.label().shadow = true;
  b.position = viTri;
  b.active = false;
  return b;
}
}  // namespace

KetThucVanSam::KetThucVanSam(platform::Engine& e, ui::Node& parent, std::array<table::GheView, 4>& ghe,
                             ui::Tweens& tweens)
    : engine_(e), ghe_(ghe) {
  goc = &parent.add<ui::Node>("ktVan");
  goc->depth = 300;
  goc->active = false;
  auto& nen = goc->add<ui::Sprite>("nenKetThuc", "nen-mo");
  nen.size = {720, 192};
  nen.position = {0, -62};
  nen.depth = -8;
  auto& tieuDe = goc->add<ui::Label>("tieuDe", "", 30);
  tieuDe.setKey("KetThuc_TieuDe");
  tieuDe.position = {0, 5};
  tieuDe.bold = true;
  tieuDe.color = art::kGoldLight;
  tieuDe.shadow = true;
  ketQua = &goc->add<ui::Node>("ketQua");
  ketQua->position = {-270, -88};
  ketQuaChu = &goc->add<ui::Label>("ketQuaChu", "", 28);
  ketQuaChu->position = {-215, -65};
  ketQuaChu->align = ui::Align::Left;
  ketQuaChu->bold = true;
  ketQuaChu->shadow = true;
  ketQuaChu->color = art::kCream;
  ketQuaChu->active = false;
  nutVanMoi = &nut(*goc, "nutVanMoi", "nut_vang", "Phong_VanMoi", {240, 68}, 28, {140, -57});
  xemVideo = &nut(*goc, "xemVideo", "nut-video", "Phong_XemVideo", {150, 52}, 18, {262, -127});
  nutGopY = &nut(*goc, "nutGopY", "nut-gop-y", "Phong_GopY", {150, 52}, 18, {-40, -127});
  nutRate = &nut(*goc, "nutRate", "nut-gop-y", "Phong_DanhGia", {150, 52}, 18, {111, -127});
  // the promotion area above the panel, in the table's middle (cleared by the
  // second stage), between the side seats' open cards
  quanCao = &goc->add<ui::Node>("quanCao");
  quanCao->position = {0, 150};
  mo = &quanCao->add<ui::Sprite>("mo", "nen-mo");
  mo->size = {300, 172};
  mo->position = {0, -14};
  mo->depth = -1;
  quancao1 = &quanCao->add<shell::loadAndCacheImage>("quancao1", e, tweens);
  quancao1->position = {-72, 0};
  quancao2 = &quanCao->add<shell::loadAndCacheImage>("quancao2", e, tweens);
  quancao2->position = {72, 0};
  quanCao->active = false;
}

// The waiting second stage captures this, so it must not outlive the panel.
KetThucVanSam::~KetThucVanSam() { engine_.scheduler().cancelAll(this); }

void KetThucVanSam::an() {
  goc->active = false;
  // Without this, a game started within the five seconds would have its table cleared by khiDonBan
  // when the old timer fired.
  engine_.scheduler().cancel(this, "hienNutVanMoi");
}

void KetThucVanSam::anNutVideo() {
  xemVideo->active = false;
  xep();
}

void KetThucVanSam::hien(const BanChoiSam& ban) {
  const KetQuaSam& kq = ban.ketQua;
  const VanSam& v = ban.van;
  // The seat the result is about, not always a winner: after THOI_HAI or SAM_THAT_BAI it is the
  // seat that lost by it, as the choice of key below shows.
  const int dau = kq.list[0];
  goc->active = true;
  // The panel is reused from game to game, so whatever the last second stage left visible is
  // hidden again.
  nutVanMoi->active = xemVideo->active = nutGopY->active = nutRate->active = false;
  ketQua->destroyChildren();
  mo->active = quancao1->active = quancao2->active = quanCao->active = false;
  // Kept in a field because hienNutVanMoi needs it after this call has returned.
  tienThang = kq.tien.tienThang;
  // a lost game: the tiles take their pictures, links and captions (downloaded while the panel waits)
  if (tienThang <= 0) shell::loadAndCacheImage::dienTuCauHinh(*quancao1, *quancao2);
  const bool thangTrang = kq.kieu == KET_THUC_THANG_TRANG;
  const auto k = static_cast<KieuKetThuc>(kq.kieu);
  // the cards the computer seats still hold, after an end by play or an instant win
  if (thangTrang || k == KieuKetThuc::HET_VAN)
    for (int id = 1; id < 4; ++id) {
      // The sorting works on a copy, so the order of the hand in the game itself is not changed.
      DanhSachBC tay = v.ghe[id].lBaiTrenTay;
      Cards::SapXep::SapXepTuNhoDenTo(tay);
      if (!tay.empty() && ghe_[id].dsBaiThoi) ghe_[id].dsBaiThoi->themDsBai(tay, false, id == 1 || id == 3);
    }
  // list and soTien run in parallel by place, not by seat. With list {2, 0, 1, 3} and soTien {30,
  // -10, -10, -10}, seat 2 shows +30 and the person, second in the list, shows -10. A zero amount
  // gets no label.
  for (int i = 0; i < 4; ++i)
    if (kq.tien.soTien[i] != 0) hienTien(kq.list[i], kq.tien.soTien[i]);
  if (thangTrang) huyHieu(dau, "thang-trang");
  if (k == KieuKetThuc::HET_VAN || k == KieuKetThuc::SAM_THANH_CONG) huyHieu(dau, "hang-nhat");
  // the person's line
  const char* key = nullptr;
  // Picks the sentence from the person's point of view. The key stays null, and the line hidden,
  // for a person who only watched: when another seat ended on a 2, or when another seat's Sâm was
  // broken by someone else.
  if (thangTrang)
    key = dau == 0 ? "KetThuc_ThangTrang" : "KetThuc_Thua";
  else if (k == KieuKetThuc::HET_VAN)
    key = dau == 0 ? "KetThuc_Thang" : "KetThuc_Thua";
  else if (k == KieuKetThuc::THOI_HAI)
    key = dau == 0 ? "KetThuc_Thoi2" : nullptr;
  else if (k == KieuKetThuc::SAM_THANH_CONG)
    key = dau == 0 ? "KetThuc_SamThang" : "KetThuc_Thua";
  else if (k == KieuKetThuc::SAM_THAT_BAI)
    key = dau == 0 ? "KetThuc_SamThua" : (v.nguoiChan == 0 ? "KetThuc_Thang" : nullptr);
  ketQuaChu->active = key != nullptr;
  if (key) ketQuaChu->setKey(key);
  xep();
  engine_.scheduler().invoke(this, "hienNutVanMoi", 5.0, [this] { hienNutVanMoi(); });
}

// The string names both the node and its picture. The person's badge goes into the panel, another
// seat's beside that seat at a smaller scale; a seat without a result node is skipped.
void KetThucVanSam::huyHieu(int id, const char* hinh) {
  ui::Node* cha = id == 0 ? ketQua : ghe_[id].ketQua;
  if (!cha) return;
  auto& badge = cha->add<ui::Sprite>(hinh, hinh);
  badge.scale = id == 0 ? ui::Vec2{0.8f, 0.8f} : ui::Vec2{0.5f, 0.5f};
}

// Places the amount beside the badge that huyHieu may have put under the same parent. The person's
// is left-aligned, so longer numbers grow away from the badge; the others end up at 40 * 0.5 = 20.
void KetThucVanSam::hienTien(int id, std::int64_t soTien) {
  ui::Node* cha = id == 0 ? ketQua : ghe_[id].ketQua;
  if (!cha) return;
  auto& nhan = cha->add<shell::TextTien>(soTien >= 0 ? "congTien" : "truTien", soTien < 0);
  nhan.addText(soTien);
  nhan.bold = true;
  nhan.shadow = true;
  nhan.color = nhan.isAm ? ui::rgb(0xff6b5e) : ui::rgb(0xffe27a);
  nhan.depth = 1;  // over the badge beside it (its ribbon ran through the digits)
  if (id == 0) {
    nhan.position = {55, -22};
    nhan.align = ui::Align::Left;
    nhan.fontSize = 34;
  } else {
    nhan.scale = {0.5f, 0.5f};
    nhan.position = {0, id == 2 ? 25.0f : 30.0f};
    nhan.fontSize = 40;
  }
}

// The three small buttons stand 151 apart, at -40, 111 and 262. Without Video the other two move
// by 75 to 35 and 186, centred on 110.5. It must run after each change of xemVideo->active.
void KetThucVanSam::xep() {
  // Feedback and Rate close up to the middle of the column when Video does not show
  const float dich = xemVideo->active ? 0.0f : 75.0f;
  nutGopY->position.x = -40 + dich;
  nutRate->position.x = 111 + dich;
}

void KetThucVanSam::hienNutVanMoi() {
  nutVanMoi->active = true;
  // The middle of the table is emptied before the promotion area may open there.
  if (khiDonBan) khiDonBan();
  xemVideo->active = false;
  if (tienThang > 0) {
    // only a person who won something is offered the winner's buttons and the video
    quanCao->active = mo->active = quancao1->active = quancao2->active = false;
    nutGopY->active = nutRate->active = true;
    // Even a winner sees the video button only when a rewarded video is ready to play.
    xemVideo->active = engine_.ads().rewardedVideoAvailable();
  } else if (shell::loadAndCacheImage::coQuangCao()) {
    // If the person won nothing and there is no promotion to show, neither branch runs, and the
    // new-game button stands alone as hien left the rest hidden.
    quanCao->active = mo->active = quancao1->active = quancao2->active = true;
    nutGopY->active = nutRate->active = false;
  }
  xep();
}

}  // namespace SamLoc::View
