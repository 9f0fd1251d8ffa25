/*
 * Builds the end-of-game panel once, hidden, and then shows it in two timed stages. hien fills in
 * the first stage from the finished game and its settlement: open hands, rank badges, money and
 * the person's rank. Five seconds later a scheduled call to hienNutVanMoi brings in the new-game
 * button. That second stage then branches on nguoiCHoiNhat, which hien has set, so hien has to run
 * first. The results of seats 1 to 3 go into the seats' own nodes, while the person's go into the
 * panel.
 */
#include "tienlen/view/ket_thuc_view.h"

#include "platform/ui/art.h"
#include "shell/text_tien.h"
#include "tienlen/van_tlmn.h"

namespace tlmn {

namespace ui = platform::ui;
namespace art = platform::ui::art;

namespace {
void kieuNut(ui::Button& b, const char* hinh, const char* key, ui::Vec2 co, float chu) {
  b.sprite = hinh;
  b.size = co;
  b.label().setKey(key);
  b.label().fontSize = chu;
  b.label().bold = true;
  b.label().shadow = true;
}
}  // namespace

KetThucVanTlmn::KetThucVanTlmn(platform::Engine& e, ui::Node& parent, std::array<GheView, 4>& ghe,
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
  // Sits directly under goc rather than under ketQua, so the destroyChildren in hien leaves it
  // alive and only its key changes from game to game.
  hangNguoi = &goc->add<ui::Label>("hangNguoi", "", 30);
  hangNguoi->position = {-215, -65};
  hangNguoi->align = ui::Align::Left;
  hangNguoi->bold = true;
  hangNguoi->shadow = true;
  hangNguoi->color = art::kCream;
  hangNguoi->active = false;
  nutVanMoi = &goc->add<ui::Button>("nutVanMoi", "nut_vang", ui::Vec2{240, 68});
  kieuNut(*nutVanMoi, "nut_vang", "Phong_VanMoi", {240, 68}, 28);
  nutVanMoi->position = {140, -57};
  nutVanMoi->active = false;
  nutVideo = &goc->add<ui::Button>("nutVideo", "nut-video", ui::Vec2{176, 52});
  kieuNut(*nutVideo, "nut-video", "Phong_XemVideo", {176, 52}, 20);
  nutVideo->position = {232, -127};
  nutVideo->active = false;
  nutGopY = &goc->add<ui::Button>("nutGopY", "nut-gop-y", ui::Vec2{176, 52});
  kieuNut(*nutGopY, "nut-gop-y", "Phong_GopY", {176, 52}, 20);
  nutGopY->position = {48, -127};
  nutGopY->active = false;
  // the promotion area above the panel, in the table's middle (cleared by the second stage),
  // between the side seats' open cards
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

// The pending second stage captures this, so it must not outlive the panel.
KetThucVanTlmn::~KetThucVanTlmn() { engine_.scheduler().cancelAll(this); }

void KetThucVanTlmn::an() {
  goc->active = false;
  // Without this the second stage could still fire after the panel is hidden and run khiDonBan up
  // to five seconds later, into the next game.
  engine_.scheduler().cancel(this, "hienNutVanMoi");
}

void KetThucVanTlmn::anNutVideo() {
  nutVideo->active = false;
  xepKetQua();
}

void KetThucVanTlmn::hien(const VanTlmn& van, const PhanXu& px) {
  // Seat 0 is the person. An empty listHetBai also gives 0, so such a game takes the person's
  // winning branch.
  const int nhat = van.listHetBai.empty() ? 0 : van.listHetBai.front();
  goc->active = true;
  // The second stage of the previous game may have left these on.
  nutVanMoi->active = nutVideo->active = nutGopY->active = false;
  ketQua->destroyChildren();
  mo->active = quancao1->active = quancao2->active = false;
  nguoiCHoiNhat = nhat == 0;
  // a lost game: the tiles take their pictures, links and captions (downloaded while the panel waits)
  if (!nguoiCHoiNhat) shell::loadAndCacheImage::dienTuCauHinh(*quancao1, *quancao2);
  quanCao->active = false;
  // the cards the computer seats still hold, laid open (small suits on the side seats)
  for (int id = 1; id < 4; ++id) {
    // An empty hand is skipped, so that seat's row is left as it was.
    const DanhSachBC& tay = van.ghe[id].lBaiTrenTay;
    if (!tay.empty() && ghe_[id].dsBaiThoi) ghe_[id].dsBaiThoi->themDsBai(tay, false, id == 1 || id == 3);
  }
  for (int id = 0; id < 4; ++id) {
    // A seat without a rank gets neither badge nor amount.
    if (px.hang[id] == HangVan::KHONG) continue;
    addThuHang(id, px.hang[id]);
    hienTien(id, px.soTien[id]);
  }
  static const char* KEY[] = {"", "KetThuc_Nhat", "KetThuc_Nhi", "KetThuc_Ba", "KetThuc_Bet", "KetThuc_ThangTrang"};
  const int h = static_cast<int>(px.hang[0]);
  // Keeps h inside KEY: 1 to 5 have a text, for example 5 gives KetThuc_ThangTrang.
  hangNguoi->active = h > 0 && h < 6;
  if (hangNguoi->active) hangNguoi->setKey(KEY[h]);
  xepKetQua();
  // The name is the one an() cancels by, so the two must stay the same.
  engine_.scheduler().invoke(this, "hienNutVanMoi", 5.0, [this] { hienNutVanMoi(); });
}

// The value of hang indexes HINH directly with no range check, so the table must follow the order
// of HangVan.
void KetThucVanTlmn::addThuHang(int id, HangVan hang) {
  static const char* HINH[] = {"", "hang-nhat", "hang-nhi", "hang-ba", "hang-bet", "thang-trang"};
  ui::Node* cha = id == 0 ? ketQua : ghe_[id].ketQua;
  if (!cha) return;
  auto& badge = cha->add<ui::Sprite>(tenHang(hang), HINH[static_cast<int>(hang)]);
  badge.scale = id == 0 ? ui::Vec2{0.8f, 0.8f} : ui::Vec2{0.5f, 0.5f};
}

void KetThucVanTlmn::hienTien(int id, std::int64_t soTien) {
  ui::Node* cha = id == 0 ? ketQua : ghe_[id].ketQua;
  if (!cha) return;
  // Zero counts as a gain: it takes the congTien name and passes false for the negative flag.
  auto& nhan = cha->add<shell::TextTien>(soTien >= 0 ? "congTien" : "truTien", soTien < 0);
  nhan.addText(static_cast<std::int64_t>(soTien));
  nhan.bold = true;
  nhan.shadow = true;
  nhan.color = nhan.isAm ? ui::rgb(0xff6b5e) : ui::rgb(0xffe27a);
  if (id == 0) {
    // beside the badge under the rank (not above the badge, where its ribbon ran into the text)
    nhan.position = {55, -22};
    nhan.align = ui::Align::Left;
    nhan.fontSize = 34;
  } else {
    nhan.scale = {0.5f, 0.5f};
    nhan.position = {0, 30};
    nhan.fontSize = 40;
  }
}

void KetThucVanTlmn::xepKetQua() {
  // Feedback in the middle of the column when Video does not show
  nutGopY->position.x = nutVideo->active ? 48.0f : 140.0f;
}

void KetThucVanTlmn::hienNutVanMoi() {
  nutVanMoi->active = true;
  // Runs before the promotion tiles are switched on, as they take the table's middle.
  if (khiDonBan) khiDonBan();
  if (nguoiCHoiNhat) {
    mo->active = quancao1->active = quancao2->active = false;
    nutGopY->active = true;
    nutVideo->active = engine_.ads().rewardedVideoAvailable();
    xepKetQua();
    return;
  }
  nutVideo->active = false;
  // With no promotion to show, quanCao stays off from hien and the new-game button stands alone,
  // since this branch turns on neither Feedback nor Video.
  if (shell::loadAndCacheImage::coQuangCao()) {
    quanCao->active = mo->active = quancao1->active = quancao2->active = true;
    nutGopY->active = false;
  }
  xepKetQua();
}

}  // namespace tlmn
