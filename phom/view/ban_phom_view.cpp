/*
 * Puts a Phỏm game on the screen and passes the person's presses to its controls. The constructor
 * builds the nodes and hooks itself into ban; after that, game events arrive in xem, which redraws
 * the seats from the current state and adds sounds, banners and flying amounts. Changes in the
 * controls arrive through khiDoi and redraw the hand and the buttons. A press goes to
 * ban.dieuKhien, and its effect comes back by those two paths. The hooks capture this, so the
 * destructor has to take them out again.
 */
#include "phom/view/ban_phom_view.h"

#include <algorithm>
#include <cstdlib>

#include "phom/view/art_phom.h"
#include "platform/ui/art.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "table/ten_ghe.h"

namespace Phom {

namespace ui = platform::ui;
namespace art = platform::ui::art;

namespace {
// Indexed by seat ID, with y growing upward: seat 0 at the bottom, 1 on the right, 2 at the top, 3
// on the left.
const ui::Vec2 VI_TRI[] = {{0, -280}, {540, 40}, {0, 215}, {-540, 40}};

ui::Button& nut(ui::Node& cha, const char* ten, const char* hinh, const char* key, ui::Vec2 p, ui::Vec2 co) {
  auto& b = cha.add<ui::Button>(ten, hinh, co);
  b.label().setKey(key);
  b.label().fontSize = 24;
  b.label().bold = true;
  b.label().shadow = true;
  b.position = p;
  b.depth = 260;
  // Buttons start hidden; capNhatNut shows them according to the controls.
  b.active = false;
  return b;
}

// Estimates the width of a text. Bytes of the form 10xxxxxx continue a UTF-8 character and are
// skipped, so "ù" counts as one. Ten characters at 24 px give 10 * 24 * 0.52 = 124.8.
float doRong(const std::string& s, float px) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n * px * 0.52f;
}
}  // namespace

BanPhomView::BanPhomView(BanChoiPhom& b, ui::Node& parent, ui::Tweens& tweens)
    : ban(b), engine_(b.engine), tweens_(tweens) {
  dangKyHinhPhom();
  goc = &parent.add<ui::Node>("BanChoiPhom");
  for (int id = 0; id < 4; ++id) {
    auto& cho = goc->add<ui::Node>("Cho" + std::to_string(id));
    cho.position = VI_TRI[id];
    const std::string ten = id == 0 ? shell::HangSo::NGUOI_CHOI : ban.danhTinh[id].sTen;
    // The person's avatar number is held within 1 to 5, so a stored 0 shows avata1 and a 9 shows
    // avata5. For the others the first six characters of the AVATA entry are replaced by "avata";
    // an entry shorter than six would make substr throw.
    const std::string avata =
        id == 0 ? "avata" + std::to_string(std::clamp(ban.heThong.avataNguoiChoi(), 1, 5))
                : "avata" + std::string(DanhTinh::AVATA[ban.danhTinh[id].avata]).substr(6);
    ghe[id].tao(cho, id, ten, avata);
  }
  // The rank and suit are copied into a new BC before the call, because a change in the controls
  // runs veTay, which clears the row that v belongs to.
  ghe[0].dsBaiTay->khiCham = [this](table::Bai& v) { ban.dieuKhien.cham(BC(v.so, v.chat)); };

  // the pile, pressable as the Draw button, and the pot beside it
  bocBai = &goc->add<ui::Button>("bocBai", "phom-noc", ui::Vec2{124, 160});
  bocBai->position = {0, 30};
  bocBai->depth = 50;
  bocBai->onClick = [this] { ban.dieuKhien.bamBoc(); };
  lblSoCay = &bocBai->add<ui::Label>("lblSoCay", "", 30);
  lblSoCay->bold = true;
  lblSoCay->shadow = true;
  lblSoCay->color = art::kCream;
  lblSoCay->depth = 2;
  auto& ga = goc->add<ui::Sprite>("jackpot", "phom-ga");
  ga.size = {90, 90};
  ga.position = {-180, 40};
  ga.depth = 50;
  auto& chuGa = ga.add<ui::Label>("chuGa", "", 18);
  chuGa.setKey("Phom_Ga");
  chuGa.position = {0, 58};
  chuGa.color = art::kCream;
  chuGa.depth = 1;
  lblGa = &ga.add<ui::Label>("lblGa", "0", 22);
  lblGa->position = {0, -58};
  lblGa->bold = true;
  lblGa->color = art::kGoldLight;
  lblGa->depth = 1;

  // Wraps a control method as a click handler that plays the click sound first; the method's
  // result is dropped. The pile's own handler above calls bamBoc without this sound.
  const auto bam = [this](bool (DieuKhienPhom::*f)()) {
    return [this, f] {
      engine_.audio().play("click");
      (ban.dieuKhien.*f)();
    };
  };
  // Discard and Lay down share the middle place. The x values given here for Draw and Eat are
  // starting values that capNhatNut replaces.
  const float y = -170;
  btBoc = &nut(*goc, "btBoc", "nut_xanh", "Phom_Boc", {-140, y}, {170, 60});
  btBoc->onClick = bam(&DieuKhienPhom::bamBoc);
  btAn = &nut(*goc, "btAn", "nut_vang", "Phom_An", {50, y}, {170, 60});
  btAn->onClick = bam(&DieuKhienPhom::bamAn);
  btDanh = &nut(*goc, "btDanh", "nut_vang", "Phom_Danh", {0, y}, {170, 60});
  btDanh->onClick = bam(&DieuKhienPhom::bamDanh);
  btHa = &nut(*goc, "btHa", "nut_vang", "Phom_Ha", {0, y}, {170, 60});
  btHa->onClick = bam(&DieuKhienPhom::bamHa);
  btU = &nut(*goc, "btU", "nut_vang", "Phom_U", {200, y}, {170, 60});
  btU->onClick = bam(&DieuKhienPhom::bamU);
  btGui = &nut(*goc, "btGui", "nut_vang", "Phom_Gui", {-100, y}, {170, 60});
  btGui->onClick = bam(&DieuKhienPhom::bamGui);
  btXong = &nut(*goc, "btXong", "nut_xanh", "Phom_Xong", {100, y}, {170, 60});
  btXong->onClick = bam(&DieuKhienPhom::bamXong);
  btXep = &nut(*goc, "btXep", "nut_xam", "Phom_Xep", {560, -230}, {130, 50});
  btXep->onClick = bam(&DieuKhienPhom::bamXep);
  btTrai = &nut(*goc, "btTrai", "nut_xam", "Phom_Trai", {500, -300}, {60, 50});
  btTrai->onClick = [this] { ban.dieuKhien.dichChon(-1); };
  btPhai = &nut(*goc, "btPhai", "nut_xam", "Phom_Phai", {570, -300}, {60, 50});
  btPhai->onClick = [this] { ban.dieuKhien.dichChon(1); };

  thongBaoLabel = &goc->add<ui::Label>("thongBao", "", 24);
  thongBaoLabel->position = {0, 140};
  thongBaoLabel->depth = 400;
  thongBaoLabel->color = art::kCream;
  thongBaoLabel->active = false;
  nenThongBao_ = &thongBaoLabel->add<ui::Sprite>("nen", "bang_toi");
  // A starting width; hienThongBao fits it to each text.
  nenThongBao_->size = {420, 60};
  nenThongBao_->depth = -1;

  // the guide: a round button beside the bet, and its panel
  goHd = &parent.add<ui::Button>("goHd", "nut_tron_vang", ui::Vec2{68, 68});
  goHd->anchor = ui::anchor::kTopLeft;
  goHd->position = {352, -50};
  goHd->depth = 250;
  goHd->label().setText("?");
  goHd->label().fontSize = 32;
  goHd->label().bold = true;
  goHd->label().shadow = true;
  goHd->onClick = [this] { showGuilde(); };
  guilde = &goc->add<ui::Sprite>("guilde", "bang");
  static_cast<ui::Sprite*>(guilde)->size = {900, 560};
  // Above the action buttons at 260 and the toast at 400, so the open guide covers them.
  guilde->depth = 550;
  guilde->active = false;
  guilde->blocksInput = true;
  auto& tieuDe = guilde->add<ui::Label>("tieuDe", "", 34);
  tieuDe.setKey("Phom_HuongDan_TieuDe");
  tieuDe.position = {0, 230};
  tieuDe.bold = true;
  tieuDe.color = ui::rgb(0x5a3418);
  tieuDe.depth = 1;
  auto& chu = guilde->add<ui::Label>("chu", "", 21);
  chu.setKey("Phom_HuongDan");
  chu.wrapWidth = 800;
  chu.position = {0, 0};
  chu.color = art::kInk;
  chu.depth = 1;
  auto& dong = guilde->add<ui::Button>("btDongHd", "nut_tron_do", ui::Vec2{60, 60});
  dong.position = {430, 260};
  dong.depth = 2;
  dong.label().setText("X");
  dong.label().fontSize = 26;
  dong.label().bold = true;
  dong.onClick = [this] { closeGuilde(); };

  bao = std::make_unique<table::BangBao>(engine_, *goc, tweens_);  // above the end panel's title
  ktVan = std::make_unique<KetThucPhomView>(engine_, *goc, ghe, tweens_);
  // The callback is looked up when the button is pressed, so the owner may set it after
  // construction, and an empty one is skipped. The two buttons below work the same way.
  ktVan->nutVanMoi->onClick = [this] {
    if (khiVanMoi) khiVanMoi();
  };
  ktVan->nutVideo->onClick = [this] {
    if (khiXemVideo) khiXemVideo();
  };
  ktVan->nutGopY->onClick = [this] {
    if (khiGopY) khiGopY();
  };

  qua = std::make_unique<table::Qua>(table::LoaiQua::PHOM, ban, engine_);
  // on the felt right of the pile, as the pot is left of it: clear of the
  // person's melds below and of the side seats' rows
  qua->taoNut(*goc, {190, 20}, tweens_);
  // This is the hook of ban, separate from the view's own khiVanMoi that the end panel's button
  // calls.
  ban.khiVanMoi = [this] { qua->themVan(); };

  ban.nguoiXem.push_back(this);
  ban.dieuKhien.khiDoi = [this] {
    veTay();
    capNhatNut();
  };
  ban.khiThongBao = [this](const std::string& text, double giay) { hienThongBao(text, giay); };
  // Brings the buttons in line with the controls now, since khiDoi reports just later changes.
  capNhatNut();
}

BanPhomView::~BanPhomView() {
  // The list holds pointers to the base class, so this is converted to that type before comparing.
  std::erase(ban.nguoiXem, static_cast<NguoiXemPhom*>(this));
  ban.dieuKhien.khiDoi = nullptr;
  ban.khiThongBao = nullptr;
  ban.khiVanMoi = nullptr;
  // Two owners are cleared: the toast timer runs under the address of thongBaoChu_ and the pot
  // announcement under this. Left in place, either would call into a destroyed view.
  engine_.scheduler().removeOwner(&thongBaoChu_);
  engine_.scheduler().removeOwner(this);
}

void BanPhomView::xem(const SuKienPhom& e) {
  switch (e.loai) {
    case SuKienPhom::CHIA_BAI:
      vanMoi();
      break;
    case SuKienPhom::DEN_LUOT:
      // Sets the mark on the seat in turn and clears it on the other three in one pass.
      for (GhePhomView& g : ghe) g.denLuot->active = g.ID == e.ghe;
      break;
    case SuKienPhom::BOC:
      engine_.audio().play("danh_bai");
      veGhe(e.ghe);
      break;
    case SuKienPhom::AN:
    case SuKienPhom::CHUYEN_BAI:
    case SuKienPhom::GUI:
      engine_.audio().play("danh_bai");
      veGhe(e.ghe);
      veGhe(e.ghe2);
      if (e.loai == SuKienPhom::AN && e.ghe2 == 0) rung();
      if (e.loai == SuKienPhom::AN) {
        baoAn(e);
        // The event's 3 is passed on as 3 and a plain eat as 0. The payer's label shows the full
        // soTien and the eater's shows it less phan: with soTien 100 and phan 5 they read -100 and
        // +95.
        const TinhTien::TienAn t = TinhTien::An(ban.TienCuoc, e.kieu == 3 ? 3 : 0);
        tienBay(e.ghe2, -t.soTien);
        tienBay(e.ghe, t.soTien - t.phan);
      }
      break;
    case SuKienPhom::DANH:
    case SuKienPhom::HA_PHOM:
      engine_.audio().play("danh_bai");
      veGhe(e.ghe);
      break;
    case SuKienPhom::U:
    case SuKienPhom::HA_BAI:
      // Set before the redraw so the hands are drawn open, and kept until vanMoi so that later
      // redraws do not close them.
      moBai_ = true;
      for (int g = 0; g < 4; ++g) veGhe(g);
      // The computer seats' names give way to their points until vanMoi puts the names back.
      for (int g = 1; g < 4; ++g)
        ghe[g].ten->setText(ui::Label::lookup("Phom_Diem", {std::to_string(ban.van.ghe[g].soDiem())}));
      if (e.loai == SuKienPhom::U) baoU(e);
      // An event that names a seat skips this banner; the one about seats without melds belongs to
      // an event with ghe -1.
      if (e.loai == SuKienPhom::HA_BAI && e.ghe < 0) baoMom();
      break;
    case SuKienPhom::TRA_TIEN:
      // The pot is read from the ledger, not from the event, so the label shows its total and not
      // the single payment.
      lblGa->setText(shell::HamVeString::sTien(ban.soCai.quy(), false));
      break;
    case SuKienPhom::AN_GA: {
      lblGa->setText("0");
      // the person's own sentence, or the computer seat's name before it
      const std::string ten = e.ghe == 0 ? std::string() : ban.danhTinh[e.ghe].sTen;
      // announced when the ù has had its moment
      engine_.scheduler().invoke(this, "anGa", BanChoiPhom::DOI_AN_GA, [this, ten] {
        bao->hien(ten.empty() ? ui::Label::lookup("Phom_AnGa_Ban", {}) : ui::Label::lookup("Phom_AnGa", {ten}), "bao",
                  2.0);
      });
      break;
    }
    case SuKienPhom::THONG_BAO:
      toast(e);
      break;
    case SuKienPhom::KET_THUC:
      engine_.audio().play(e.ghe == 0 ? "thang" : "thua");
      rung();
      ktVan->hien(ban);
      break;
  }
}

void BanPhomView::vanMoi() {
  moBai_ = false;
  // A new deal can start before the delayed pot banner has run; without the cancel it would appear
  // over the new game.
  engine_.scheduler().cancel(this, "anGa");
  bao->an();
  ktVan->an();
  for (int g = 0; g < 4; ++g) {
    // Undoes the points text from the end of the last game; seat 0 gets its text from a key, the
    // others from their stored names.
    if (g == 0)
      ghe[g].ten->setKey("ThongTin_Ten");
    else
      ghe[g].ten->setText(ghe[g].sTen);
    veGhe(g);
  }
  lblGa->setText(shell::HamVeString::sTien(ban.soCai.quy(), false));
}

void BanPhomView::veGhe(int g) {
  // Events use -1 when they name no seat, which would index outside the four seats.
  if (g < 0 || g > 3) return;
  ghe[g].ve(ban.van.ghe[g], moBai_);
  if (g == 0) veTay();
  lblSoCay->setText(std::to_string(ban.van.soNoc()));
  // Every seat redraw also refreshes the pile, which disappears with its last card.
  bocBai->active = ban.van.soNoc() > 0;
}

// Rebuilds the person's row from scratch, so references to its earlier cards must not be kept. The
// order is the one the controls hold in thuTu, not that of the hand in van. The raised cards come
// from listChon when several may be chosen, otherwise from the single chon.
void BanPhomView::veTay() {
  const DieuKhienPhom& dk = ban.dieuKhien;
  table::DanhSachBai& ds = *ghe[0].dsBaiTay;
  ds.xoaHetBai();
  const bool cham = !ban.van.isKetThucVan;
  for (const BC& c : dk.thuTu) {
    table::Bai& v = ds.themBai(c.so, c.chat, cham, false);
    danhDauBai(v, c);
    const bool chon = dk.chonNhieu ? HamVeMang::chua(dk.listChon, c) : (dk.chon && *dk.chon == c);
    v.Chon(chon);
  }
  capNhatDepth(ds);
}

void BanPhomView::capNhatNut() {
  const DieuKhienPhom& dk = ban.dieuKhien;
  btBoc->active = dk.hienBoc;
  btAn->active = dk.hienAn;
  btDanh->active = dk.hienDanh;
  btHa->active = dk.hienHa;
  btU->active = dk.hienU;
  btGui->active = dk.hienGui;
  btXong->active = dk.hienXong;
  btXep->active = dk.hienXep && !ban.van.isKetThucVan;
  // The two shift buttons need exactly one chosen card, so they hide while several can be chosen.
  btTrai->active = btPhai->active = dk.chon.has_value() && !dk.chonNhieu;
  // The pile stays visible through the other turns and is merely disabled, unlike the Draw button,
  // which hides.
  bocBai->enabled = dk.hienBoc;
  // the person's turn to take a card: Eat (when it shows) and the pile shake
  if (dk.hienBoc && !dangLay_) {
    if (dk.hienAn) tweens_.shake(*btAn, 6, 0.8);
    tweens_.shake(*bocBai, 5, 0.8);
  }
  dangLay_ = dk.hienBoc;
  // Eat and Draw side by side; Discard alone in the middle
  btBoc->position.x = dk.hienAn ? -110 : 0;
  btAn->position.x = 110;
}

void BanPhomView::capNhat(double) {
  for (int g = 0; g < 4; ++g) ghe[g].hienTien(ban.soCai.tien(g));
}

// KEY is indexed by ThongBaoPhom 0 to 4, so its order must follow that enum. Kind 5 carries the
// old and new bet and stays longer; kind 6 matches neither branch and shows nothing here.
void BanPhomView::toast(const SuKienPhom& e) {
  static const char* const KEY[] = {"ThongBao_ChonCayDanh",  "ThongBao_KhongDanhDuocCayAn", "ThongBao_PhomKhongHopLe",
                                    "ThongBao_ChuaChonCayGui", "ThongBao_CayBaiKhongHopLe"};
  if (e.kieu == TB_KHONG_DU_TIEN) {
    hienThongBao(ui::Label::lookup("ThongBao_KhongDuTien", {std::to_string(e.soTien), std::to_string(e.soTien2)}), 4.0);
  } else if (e.kieu >= 0 && e.kieu < 5) {
    hienThongBao(ui::Label::lookup(KEY[e.kieu], {}), 2.0);
  }
}

// The person is addressed with a separate sentence: seat 0 with "Phom_BaoMom" looks up
// "Phom_BaoMom_Ban" and needs no name.
std::string BanPhomView::cau(int g, const std::string& key) const {
  if (g == 0) return ui::Label::lookup(key + "_Ban", {});
  return ui::Label::lookup(key, {ban.danhTinh[g].sTen});
}

void BanPhomView::baoU(const SuKienPhom& e) {
  static const char* const KEY[] = {"Phom_BaoU", "Phom_BaoU_An", "Phom_BaoU_Boc", "Phom_BaoU_Gui"};
  // KEY follows the order of CachU; a kieu outside 0 to 3 falls back to the first sentence.
  std::string chu = cau(e.ghe, KEY[e.kieu >= 0 && e.kieu < 4 ? e.kieu : 0]);
  if (e.ghe2 >= 0) chu += " · " + cau(e.ghe2, "Phom_BaoDen");  // ù đền: the feeder pays for all
  // the pot, when there is one, is announced 2 s later
  bao->hien(chu, "", ban.soCai.quy() > 0 ? BanChoiPhom::DOI_AN_GA : 3.0);
}

void BanPhomView::baoAn(const SuKienPhom& e) {
  if (e.kieu != 3) return;  // a plain eat is shown by its cards and the chips
  std::string chu;
  // Three wordings: the person eats, the person is eaten from, or two computer seats are involved
  // and both names are given.
  if (e.ghe == 0) chu = ui::Label::lookup("Phom_BaoAn3_Ban", {ban.danhTinh[e.ghe2].sTen});
  else if (e.ghe2 == 0) chu = ui::Label::lookup("Phom_BaoAn3_BiAn", {ban.danhTinh[e.ghe].sTen});
  else chu = ui::Label::lookup("Phom_BaoAn3", {ban.danhTinh[e.ghe].sTen, ban.danhTinh[e.ghe2].sTen});
  bao->hien(chu, "bao", 2.4);
}

// Floats a signed amount up from a seat while it fades. The sign is written by hand and the amount
// formatted without it, so -500 does not get two signs and a zero shows with a plus.
void BanPhomView::tienBay(int g, std::int64_t soTien) {
  if (g < 0 || g > 3) return;
  const std::string chu = (soTien < 0 ? "-" : "+") + shell::HamVeString::sTien(std::llabs(soTien), false);
  auto& l = ghe[g].ketQua->add<ui::Label>("tienAn", chu, g == 0 ? 30 : 26);
  l.bold = true;
  l.shadow = true;
  l.color = soTien < 0 ? ui::rgb(0xff8a80) : art::kGoldLight;
  l.position = {0, -20};
  l.depth = 3;
  ui::Node* n = &l;
  // The label may be destroyed before the tween ends. The weak token tells the callback so, and it
  // then leaves the dangling pointer alone.
  std::weak_ptr<void> song = n->lifeToken();
  tweens_.fadeTo(l, 0, 2.0, ui::TweenOptions().easing(ui::Ease::InQuad));
  tweens_.moveTo(l, {0, 40}, 2.0, ui::TweenOptions().then([n, song] {
    if (!song.expired() && n->parent()) n->parent()->destroyChild(*n);
  }));
}

void BanPhomView::baoMom() {
  // the seats that end the pile without a meld laid down
  std::vector<int> mom;
  for (int g = 0; g < 4; ++g)
    if (!ban.van.ghe[g].daHa()) mom.push_back(g);
  if (mom.empty()) return;
  // A single seat goes through cau, so the person gets the sentence made for them; several seats
  // are joined into one list with ", " and share the general sentence.
  if (mom.size() == 1) {
    bao->hien(cau(mom[0], "Phom_BaoMom"), "", 3.0);
    return;
  }
  std::string ten;
  for (int g : mom) ten += (ten.empty() ? "" : ", ") + (g == 0 ? table::tenHienThi(0) : ban.danhTinh[g].sTen);
  bao->hien(ui::Label::lookup("Phom_BaoMom", {ten}), "", 3.0);
}

void BanPhomView::hienThongBao(const std::string& text, double giay) {
  thongBaoLabel->setText(text);
  thongBaoLabel->active = true;
  // The estimate plus 60 of margin is kept within 360 to 1120. At 24 px, 20 characters come to
  // 309.6 and are raised to 360, while 50 give 684.
  nenThongBao_->size.x = std::clamp(doRong(text, thongBaoLabel->fontSize) + 60, 360.0f, 1120.0f);
  // The timer of an earlier toast is dropped first; otherwise it would hide this text before its
  // own time is up.
  engine_.scheduler().cancel(&thongBaoChu_, "an");
  engine_.scheduler().invoke(&thongBaoChu_, "an", giay, [this] { thongBaoLabel->active = false; });
}

void BanPhomView::rung() {
  // With no stored setting the default 1 applies, so the phone vibrates until the person turns it
  // off.
  if (engine_.store().getInt(shell::HangSo::KEY_DUNG, 1) == 1) engine_.vibration().vibrate();
}

}  // namespace Phom
