/*
 * Shows a game run by BanChoiTlmn and hands the person's taps to its controller. The constructor
 * builds the nodes and hooks the view into the game, and the destructor unhooks it. In between,
 * xem turns game events into pictures, sounds and banners, while capNhat reads money and card
 * counts straight from the state. The deal and the landing of a play are routines owned by
 * chiaChu_, so a new round or a new deal can stop them through that one owner. The selection lives
 * in the controller; capNhatNut copies it onto the cards.
 */
#include "tienlen/view/ban_view.h"

#include <algorithm>

#include "platform/ui/art.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "shell/sanh/setting.h"
#include "shell/text_tien.h"
#include "table/art_bai.h"
#include "table/ten_ghe.h"

namespace tlmn {

namespace ui = platform::ui;
namespace art = platform::ui::art;
using platform::wait;

namespace {
const char* const TEN_GHE[] = {shell::HangSo::NGUOI_CHOI, shell::HangSo::TEN_1, shell::HangSo::TEN_2,
                               shell::HangSo::TEN_3};

// A seat's name in the table's messages: the person's in the language in use.
std::string tenGhe(int id) { return table::tenHienThi(id); }

// Indexed by finishing place counted from 1, so entry 0 only fills the gap.
const char* const HINH_HANG[] = {"", "hang-nhat", "hang-nhi", "hang-ba", "hang-bet"};

// An estimate, not a measurement: it counts characters by skipping UTF-8 continuation bytes
// (10xxxxxx) and allows 0.52 of the font size for each. "Tiến" counts as 4 however many bytes it
// takes, about 50 units at size 24.
float doRong(const std::string& s, float px) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n * px * 0.52f;
}

// The hand by its combinations as the rules group it: bombs (fours of a kind,
// runs of pairs), straights, triples, pairs, singles, the 2s last.
DanhSachBC theoBo(const BaiTay& bt) {
  DanhSachBC ra;
  for (const CaBoBai* ca : {&bt.tuQuy, &bt.doiThong, &bt.sanhDay, &bt.boBa, &bt.boDoi})
    for (const DanhSachBC& bo : ca->boBai) ra.insert(ra.end(), bo.begin(), bo.end());
  ra.insert(ra.end(), bt.quanLe.begin(), bt.quanLe.end());
  ra.insert(ra.end(), bt.quanHai.begin(), bt.quanHai.end());
  return ra;
}

// Gives the label a text key, not a text; the caller places the button and sets its action.
ui::Button& nut(ui::Node& cha, const char* ten, const char* hinh, const char* key, ui::Vec2 co, float chu) {
  auto& b = cha.add<ui::Button>(ten, hinh, co);
  b.label().setKey(key);
  b.label().fontSize = chu;
  b.label().bold = true;
  b.label().shadow = true;
  return b;
}
}  // namespace

// The scatter of cards draws from randomHienThi_, seeded here once, so showing a play takes no
// further numbers from the engine's own source. The game b is kept by reference and must outlive
// the view.
BanTlmnView::BanTlmnView(BanChoiTlmn& b, ui::Node& parent, ui::Tweens& tweens)
    : ban(b), engine_(b.engine), tweens_(tweens), randomHienThi_(b.engine.nextSeed()) {
  table::dangKyHinhBai();  // the table's pictures, whichever scene came first
  goc = &parent.add<ui::Node>("BanChoiTlmn");
  gNoc = &goc->add<ui::Node>("gNoc");
  gNoc->depth = 50;
  // the plays in the middle: the one to beat in front, the one before it behind
  auto& luoiVua = goc->add<ui::Grid>("dsVuaDanh", 40.0f, 0.0f);
  luoiVua.depth = 70;
  luoiVua.centred = true;
  luoiVua.position = {0, 6};
  auto& luoiDanh = goc->add<ui::Grid>("dsDanh", 40.0f, 0.0f);
  luoiDanh.depth = 60;
  luoiDanh.centred = true;
  luoiDanh.position = {0, 90};
  dsVuaDanh = std::make_unique<table::DanhSachBai>(&luoiVua, table::tenHinhBai());
  dsVuaDanh->DEPTH = 70;
  dsVuaDanh->SCALE = 0.95f;
  dsDanh = std::make_unique<table::DanhSachBai>(&luoiDanh, table::tenHinhBai());
  dsDanh->DEPTH = 60;
  dsDanh->SCALE = 0.72f;

  // By seat ID: bottom, right, top, left, so play runs anticlockwise on screen.
  static const ui::Vec2 VI_TRI[] = {{0, -280}, {540, 0}, {0, 260}, {-540, 0}};
  const std::int32_t avataNguoi = ban.heThong.avataNguoiChoi();
  for (int id = 0; id < 4; ++id) {
    auto& cho = goc->add<ui::Node>("Cho" + std::to_string(id));
    cho.position = VI_TRI[id];
    // Computer seats get the person's picture number plus 2, 3 and 4, wrapped into 1..5, so none
    // repeats it. With 3 for the person, so is 4, 5, 1 and the seats show 5, 1, 2.
    const std::int32_t so = id == 0 ? avataNguoi : ((avataNguoi + id - 1) % 5) + 1;
    ghe[id].tao(cho, id, TEN_GHE[id], id == 0 ? so : (so % 5) + 1, tweens_);
  }
  // The tap goes to the controller as a card value; the view itself is raised or lowered later,
  // when capNhatNut compares it with the controller's selection.
  ghe[0].dsBaiTay->khiCham = [this](table::Bai& v) { ban.dieuKhien.cham(BC(v.so, v.chat)); };

  // the person's buttons, with a click
  const auto bam = [this](bool (DieuKhienTlmn::*f)()) {
    // The handler keeps its own copy of f, as it is called long after bam has returned.
    return [this, f] {
      engine_.audio().play("click");
      (ban.dieuKhien.*f)();
    };
  };
  btDanh = &nut(*goc, "btDanh", "nut_vang", "Phong_Danh", {180, 66}, 28);
  btDanh->position = {-168, -88};
  btDanh->onClick = bam(&DieuKhienTlmn::bamDanh);
  btDanh->onRefused = btDanh->onClick;  // a grey Play says why it does not play
  btBo = &nut(*goc, "btBo", "nut_xanh", "Phong_Bo", {180, 66}, 28);
  btBo->position = {168, -88};
  btBo->onClick = bam(&DieuKhienTlmn::bamBo);
  btDanhNhanh = &nut(*goc, "btDanhNhanh", "nut-vang", "Phong_DanhNhanh", {190, 60}, 22);
  btDanhNhanh->position = {500, -300};
  btDanhNhanh->onClick = bam(&DieuKhienTlmn::bamDanhNhanh);
  btHuyChon = &nut(*goc, "btHuyChon", "nut_xam", "Phong_HuyChon", {124, 44}, 20);
  btHuyChon->position = {0, -92};
  btHuyChon->label().bold = false;
  btHuyChon->onClick = [this] { ban.dieuKhien.huyChon(); };
  btXepBai = &nut(*goc, "btXepBai", "nut_xanh", "Phong_XepBai", {150, 50}, 20);
  btXepBai->position = {560, -205};
  // Changes only the order on screen; the hand in the game's state stays as it is.
  btXepBai->onClick = [this] {
    engine_.audio().play("click");
    xepTheoBo_ = !xepTheoBo_;
    sapXepTay();
  };

  // the toast on dark glass
  thongBaoLabel = &goc->add<ui::Label>("thongBao", "", 24);
  thongBaoLabel->position = {0, 168};
  thongBaoLabel->depth = 400;
  thongBaoLabel->color = art::kCream;
  thongBaoLabel->active = false;
  // A child of the label, one level behind it, so it shows and hides with the text.
  nenThongBao_ = &thongBaoLabel->add<ui::Sprite>("nen", "bang_toi");
  nenThongBao_->size = {420, 60};
  nenThongBao_->depth = -1;

  bao = std::make_unique<table::BangBao>(engine_, *goc, tweens_);
  ktVan = std::make_unique<KetThucVanTlmn>(engine_, *goc, ghe, tweens_);
  noiNutKetThuc(ktVan->nutVanMoi, ktVan->nutVideo, ktVan->nutGopY);
  ktVan->khiDonBan = [this] {
    dsVuaDanh->xoaHetBai();
    dsDanh->xoaHetBai();
  };

  qua = std::make_unique<table::Qua>(table::LoaiQua::TIEN_LEN, ban, engine_);
  qua->taoNut(*goc, {-560, 214}, tweens_);  // clear of the left seat's passed tag
  ban.khiVanMoi = [this] { qua->themVan(); };

  // The hooks come after the nodes, because an event or a change in the controller leads to
  // capNhatNut, which reads the buttons and the hand row.
  ban.nguoiXem.push_back(this);
  ban.dieuKhien.khiDoi = [this] { capNhatNut(); };
  ban.khiThongBao = [this](const std::string& text, double giay) { hienThongBao(text, giay); };
  capNhatNut();
}

// The game and the scheduler live on after the view, and both hold callbacks that use this. They
// are removed here so that none runs on a destroyed view.
BanTlmnView::~BanTlmnView() {
  auto& xem = ban.nguoiXem;
  xem.erase(std::remove(xem.begin(), xem.end(), this), xem.end());
  ban.dieuKhien.khiDoi = nullptr;
  ban.khiThongBao = nullptr;
  ban.khiVanMoi = nullptr;
  platform::Scheduler& s = engine_.scheduler();
  s.removeOwner(&thongBaoChu_);
  s.removeOwner(&chiaChu_);
}

// ---- the events ----

void BanTlmnView::xem(const SuKienTlmn& e) {
  switch (e.loai) {
    case SuKienTlmn::CHIA_BAI:
      // soTien is a flag in this event: 1 asks for the deal to be laid out card by card.
      vanMoi(e.soTien != 0);
      break;
    case SuKienTlmn::DEN_LUOT:
      // Sets all four markers, so the previous seat's goes out in the same step.
      for (GheView& g : ghe) g.denLuot->active = g.ID == e.ghe;
      break;
    case SuKienTlmn::DANH:
      danh(e);
      break;
    case SuKienTlmn::BO_LUOT:
      // Tested because a seat may have no face-down pile; the dimming lasts until luotMoi or
      // vanMoi restores it.
      if (ghe[e.ghe].baiTayUp) ghe[e.ghe].baiTayUp->alpha = 0.5f;
      ghe[e.ghe].dau.boLuot(true);
      break;
    case SuKienTlmn::BAI_XUONG: {
      const VanTlmn& v = ban.van;
      // The slap is for a play that leaves cards in hand. When seat 2 goes out while the person
      // still holds cards, "thua" is played; if the person was out before it, or is the one going
      // out, it is "thang".
      if (v.ghe[e.ghe].soBai() > 0)
        engine_.audio().play("danh_bai");
      else
        engine_.audio().play(e.ghe != 0 && v.ghe[0].soBai() > 0 ? "thua" : "thang");
      dsVuaDanh->capNhatDepth();
      veDich(e.ghe);
      break;
    }
    case SuKienTlmn::LUOT_MOI:
      luotMoi();
      break;
    case SuKienTlmn::CONG:
      ghe[e.ghe].goCong->active = true;
      baoCong(e.ghe);
      break;
    case SuKienTlmn::TRA_TIEN:
      // Only chops and thối fly over the seats, as a gain at the payee and the same sum as a loss
      // at the payer. Other kinds of payment pass without a popup.
      if (e.kieu == TRAT || e.kieu == THOI) {
        hienTienBay(e.ghe2, e.soTien);
        hienTienBay(e.ghe, -e.soTien);
      }
      break;
    case SuKienTlmn::THONG_BAO:
      toast(e);
      break;
    case SuKienTlmn::THANG_TRANG:
      rung();
      bao->hien(ui::Label::lookup("Ban_ThangTrang", {tenGhe(e.ghe)}), "bao", 3.0);
      break;
    case SuKienTlmn::KET_THUC:
      // The end panel is shown only with a full finishing order of four seats.
      if (ban.van.listHetBai.size() == 4) {
        rung();
        for (GheView& g : ghe) g.dau.xoa();  // the end panel shows the ranks
        for (GheView& g : ghe) g.denLuot->active = false;
        ktVan->hien(ban.van, ban.phanXuCuoi);
      }
      break;
    default:
      break;
  }
  // Runs for events without a picture of their own too, such as DANH_NHANH, since the buttons
  // depend on the controller and not on the event.
  capNhatNut();
}

void BanTlmnView::vanMoi(bool coHieuUng) {
  platform::Scheduler& s = engine_.scheduler();
  // Comes before the clearing: a deal or play still running would go on putting cards into the
  // emptied rows.
  s.removeOwner(&chiaChu_);
  ktVan->an();
  dsVuaDanh->xoaHetBai();
  dsDanh->xoaHetBai();
  gNoc->destroyChildren();
  bao->an();
  for (GheView& g : ghe) {
    g.dau.xoa();
    g.goCong->active = false;
    g.denLuot->active = false;
    g.ketQua->destroyChildren();
    if (g.baiTayUp) g.baiTayUp->alpha = 1.0f;
    g.removeBaiUp(0);
    if (g.dsBaiThoi) g.dsBaiThoi->xoaHetBai();
  }
  // Set before the hand is sorted, as capNhatNut reads it. While it is true, capNhat takes the
  // counts from soBaiHien_ and hides the finished piles.
  dangChia_ = coHieuUng;
  if (!coHieuUng) {
    ghe[0].dsBaiTay->themDsBai(ban.van.ghe[0].lBaiTrenTay, true, false);
    sapXepTay();
    return;
  }
  ghe[0].dsBaiTay->xoaHetBai();
  s.start(&chiaChu_, chiaBai());
}

ui::Sprite& BanTlmnView::taoBaiNoc(int depth, bool scatter) {
  auto& noc = gNoc->add<ui::Sprite>("BaiNoc", "card-back");
  noc.depth = depth;
  // Starts the back up to 50 units off on each axis and turned by up to 120 degrees, then
  // straightens it in half a second. Without scatter no random numbers are drawn.
  if (scatter) {
    const int goc0 = randomHienThi_.range(-120, 120);
    noc.position = {static_cast<float>(randomHienThi_.range(-50, 50)),
                    static_cast<float>(randomHienThi_.range(-50, 50))};
    noc.rotation = static_cast<float>(goc0);
    tweens_.rotateTo(noc, 0, 0.5);
  }
  return noc;
}

platform::Routine BanTlmnView::chiaBai() {
  // The deal laid out card by card: the person's cards into the hand, a
  // computer seat's backs onto its pile, the counts going up.
  const VanTlmn& v = ban.van;
  table::DanhSachBai& hang = *ghe[0].dsBaiTay;
  soBaiHien_.fill(0);
  // The longest hand sets the number of rounds, and a seat with fewer cards is skipped once it has
  // them all. A round waits 0.03 + 0.03 + 0.03 + 0.05 = 0.14 s, so 13 cards take about 1.8 s.
  int soLuot = 0;
  for (const GheTlmn& g : v.ghe) soLuot = std::max(soLuot, g.soBai());
  for (int i = 0; i < soLuot; ++i) {
    if (i < v.ghe[0].soBai()) {
      const BC& c = v.ghe[0].lBaiTrenTay[i];
      hang.themBai(c.so, c.chat, true, false).Depth(i + 130);
    }
    co_await wait(0.03);
    for (int id = 1; id < 4; ++id) {
      if (i < v.ghe[id].soBai()) {
        ui::Sprite& noc = taoBaiNoc(i, true);
        // Moves the back from gNoc to the seat's pile, so that removeBaiUp clears it at the end of
        // the deal.
        ghe[id].baiUp->adopt(gNoc->detach(noc));
        soBaiHien_[id] = i + 1;
      }
      co_await wait(id == 3 ? 0.05 : 0.03);
    }
    hang.capNhatDepth();
  }
  // The loose backs go because capNhat shows each computer seat's own pile once the deal is over.
  for (GheView& g : ghe) g.removeBaiUp(0);
  gNoc->destroyChildren();
  hang.themDsBai(v.ghe[0].lBaiTrenTay, true, false);
  sapXepTay();
  dangChia_ = false;
}

void BanTlmnView::danh(const SuKienTlmn& e) {
  if (e.tt.laTrat()) {
    rung();
    bao->hien(e.ghe == 0 ? ui::Label::lookup("Ban_ChatNguoi", {}) : ui::Label::lookup("Ban_Chat", {tenGhe(e.ghe)}),
              "chat");
    // baoCong adds names to its list while a banner is up. This banner is not one of its own, so
    // the list must start afresh.
    tenCong_.clear();
  }
  // the play before goes behind, dimmed
  dsDanh->xoaHetBai();
  // The same views move to the back row; no new ones are made.
  for (table::Bai* v : dsVuaDanh->listBai) {
    v->setDanhDau(true);
    dsDanh->themBai(*v, false);
  }
  dsDanh->capNhatDepth();
  // Only forgets the pointers. The cards now belong to dsDanh, so clearing this row with xoaHetBai
  // would be wrong.
  dsVuaDanh->listBai.clear();
  std::vector<table::Bai*> views;
  const DanhSachBC bai = dsBai(e.bai);
  table::DanhSachBai& hang = *ghe[0].dsBaiTay;
  for (std::size_t i = 0; i < bai.size(); ++i) {
    // The person's cards leave the hand as the views they are. Other seats have no face-up views
    // to take, so theirs are made new, as is a card the hand row does not have.
    table::Bai* v = e.ghe == 0 ? hang.layRa(bai[i].so, bai[i].chat) : nullptr;
    if (!v) {
      v = &gNoc->add<table::Bai>(bai[i].so, bai[i].chat, table::tenHinhBai());
      v->Depth(95 + 5 * static_cast<int>(i));
    }
    v->active = false;  // each lands in its turn
    views.push_back(v);
  }
  if (e.ghe == 0) {
    // the hand closes up a moment later
    engine_.scheduler().invoke(&chiaChu_, "xepTay", 0.4, [this] {
      sapXepTay();
      ghe[0].dsBaiTay->reposition();
    });
  }
  engine_.scheduler().start(&chiaChu_, danhBai(e.ghe, std::move(views)));
}

// views is taken by value because the routine sleeps between cards: its frame keeps the copy,
// while a reference would outlive the caller's vector. The seat number is not used.
platform::Routine BanTlmnView::danhBai(int, std::vector<table::Bai*> views) {
  for (table::Bai* v : views) {
    v->active = true;
    // A card from the hand may still be raised and open to taps; both are undone before it lies on
    // the table.
    v->Chon(false);
    v->enabledButton(false);
    v->rotation = static_cast<float>(randomHienThi_.range(-60, 60));
    tweens_.rotateTo(*v, 0, 0.5);
    dsVuaDanh->themBai(*v, true);
    co_await wait(shell::HangSo::DO_TRE_DANH_LA_BAI);
  }
}

void BanTlmnView::luotMoi() {
  // A pass counts for one round only, so this undoes the dimming and the tag set at BO_LUOT.
  for (GheView& g : ghe) {
    if (g.baiTayUp) g.baiTayUp->alpha = 1.0f;
    g.dau.boLuot(false);
  }
  // Has to come before the rows are cleared, or the routine would wake and add its next card to an
  // empty table.
  engine_.scheduler().stopAll(&chiaChu_);  // a play still landing is cleared with the round
  dsVuaDanh->xoaHetBai();
  dsDanh->xoaHetBai();
}

void BanTlmnView::hienTienBay(int id, std::int64_t soTien) {
  GheView& g = ghe[id];
  // The sign picks the name and the style; zero counts as a gain.
  auto& nhan = g.ketQua->add<shell::TextTien>(soTien >= 0 ? "congTien" : "truTien", soTien < 0);
  nhan.addText(soTien);
  nhan.position = {-10, -40};
  nhan.bold = true;
  nhan.shadow = true;
  nhan.fontSize = id == 0 ? 30.0f : 40.0f;
  nhan.color = nhan.isAm ? ui::rgb(0xff6b5e) : ui::rgb(0xffe27a);
  if (id != 0) nhan.scale = {0.8f, 0.8f};
  // the popup rises and fades out as it goes
  const float y = id == 0 ? -0.4f : (id == 2 ? 0.75f : 0.5f);
  ui::Node* n = &nhan;
  // A new deal destroys the children of ketQua, perhaps while this popup is still rising. The
  // token tells the end of the move whether n still exists, so it is not touched once gone.
  std::weak_ptr<void> song = n->lifeToken();
  tweens_.fadeTo(nhan, 0, 4.0, ui::TweenOptions().easing(ui::Ease::InQuad));
  // Lasts as long as the fade, so the label is destroyed when it can no longer be seen.
  tweens_.moveTo(nhan, {nhan.position.x, y}, 4.0, ui::TweenOptions().then([n, song] {
    if (!song.expired() && n->parent()) n->parent()->destroyChild(*n);
  }));
}

void BanTlmnView::toast(const SuKienTlmn& e) {
  switch (e.kieu) {
    case TB_THOI:
      bao->hien(table::cauVeGhe(e.ghe, "BanCHoi_thoi", "BanCHoi_thoi_Ban"), "bao", 2.6);
      // For the same reason as in danh: the thối banner must not be extended with cóng names.
      tenCong_.clear();
      break;
    case TB_KHONG_DU_TIEN:
      hienThongBao(ui::Label::lookup("ThongBao_KhongDuTien", {shell::HamVeString::sTien(e.soTien, true),
                                                              shell::HamVeString::sTien(e.soTien2, true)}),
                   4.0);
      break;
    default:
      hienThongBao(ui::Label::lookup("ThongBao_ChonCayDanh", {}), 2.0);
      break;
  }
}

void BanTlmnView::hienThongBao(const std::string& text, double giay) {
  thongBaoLabel->setText(text);
  thongBaoLabel->active = true;
  // 30 units of margin on each side, within limits: 10 characters at size 24 come to 185 and get
  // the minimum of 360, while 40 come to about 559.
  nenThongBao_->size.x = std::clamp(doRong(text, thongBaoLabel->fontSize) + 60, 360.0f, 1120.0f);
  // Drops the timer of the toast before. Otherwise a 4 s toast followed by another at 3 s would
  // hide the second one after a single second.
  engine_.scheduler().cancel(&thongBaoChu_, "an");
  engine_.scheduler().invoke(&thongBaoChu_, "an", giay, [this] { thongBaoLabel->active = false; });
}

void BanTlmnView::baoCong(int id) {
  // the seats shut out at the same moment share one banner
  if (!bao->dangHien()) tenCong_.clear();
  // With two seats cóng in a row, the second call finds the banner still up and shows both names,
  // joined by a comma.
  tenCong_ += (tenCong_.empty() ? "" : ", ") + tenGhe(id);
  bao->hien(ui::Label::lookup("Ban_Cong", {tenCong_}), "bao", 2.6);
}

void BanTlmnView::veDich(int id) {
  const VanTlmn& v = ban.van;
  const int n = v.ghe[id].soBai();
  GheView& g = ghe[id];
  if (n == 0) {
    const auto& het = v.listHetBai;
    const auto it = std::find(het.begin(), het.end(), id);
    // The place is the position in the finishing order counted from 1, and 0 for a seat that is
    // not in it, which gets no badge. The third seat out gets 3, "hang-ba".
    const int hang = it == het.end() ? 0 : static_cast<int>(it - het.begin()) + 1;
    if (hang >= 1 && hang <= 4) g.dau.hang(HINH_HANG[hang], hang);
  }
  // Called after every landed play, so the one-card mark is also taken off when the last card
  // goes.
  g.dau.conMotLa(n == 1, &tweens_);
}

void BanTlmnView::rung() {
  // A setting that was never stored reads as 1, so vibration is on by default.
  if (engine_.store().getInt(shell::HangSo::KEY_DUNG, 1) == 1) engine_.vibration().vibrate();
}

// ---- the buttons and the frame ----

void BanTlmnView::datBenNut(bool benTrai) { shell::BangCaiDat::datViTriNut(btDanh, btBo, benTrai); }

void BanTlmnView::capNhatNut() {
  const DieuKhienTlmn& dk = ban.dieuKhien;
  const bool het = ban.ketThuc();
  btDanh->active = dk.hienNut;
  // Play can be visible yet grey; a press then goes to onRefused, so the controller still hears of
  // it.
  btDanh->enabled = dk.danhDuoc;
  btBo->active = dk.hienNut && dk.hienBo;
  btDanhNhanh->active = dk.hienDanhNhanh && !het;
  btHuyChon->enabled = !dk.chon.empty();
  btHuyChon->active = btHuyChon->enabled && !het;
  // There is nothing to sort during the deal, with an empty hand or after the end.
  btXepBai->active = !het && !dangChia_ && !ghe[0].dsBaiTay->listBai.empty();
  // The controller's selection decides, and the cards are made to agree with it. This also covers
  // changes that did not start with a tap on a card, such as the button that clears the selection.
  for (table::Bai* v : ghe[0].dsBaiTay->listBai) {
    const bool chon = std::any_of(dk.chon.begin(), dk.chon.end(), [v](const BC& c) { return v->la(c); });
    if (v->Chon() != chon) v->Chon(chon);
  }
}

void BanTlmnView::sapXepTay() {
  const GheTlmn& g = ban.van.ghe[0];
  // Both orders come from the hand in the state, not from the row, so switching back and forth
  // loses nothing.
  ghe[0].dsBaiTay->sapXepTheo(xepTheoBo_ ? theoBo(g.baiTrenTay) : g.lBaiTrenTay);
  // The label names the order the next press will give, not the one on show.
  btXepBai->label().setKey(xepTheoBo_ ? "Phong_XepThuTu" : "Phong_XepBai");
  capNhatNut();
}

void BanTlmnView::xoeBai() {
  // A gentle fan: the cards of the hand lowered along an arc towards both
  // ends (not turned: turned pictures cost the software renderer several
  // times as much); a selected card stays raised above the arc while the game
  // is on (once it is over it would reach under the end panel).
  const auto& ds = ghe[0].dsBaiTay->listBai;
  // The middle of the row as an index: 6 for 13 cards, and 5.5, between two cards, for 12.
  const float giua = (static_cast<float>(ds.size()) - 1) / 2;
  for (std::size_t k = 0; k < ds.size(); ++k) {
    table::Bai* v = ds[k];
    // A card no longer under the hand's grid is on its way elsewhere, and its height is not the
    // fan's to set.
    if (v->parent() != ghe[0].dsBaiTay->grid) continue;
    const float d = static_cast<float>(k) - giua;
    // The drop grows with the square of the distance: at the ends of 13 cards it is 0.3 * 36 =
    // 10.8, so a selected end card stands at 20 - 10.8 = 9.2.
    v->setNenY((v->Chon() && !ban.ketThuc() ? table::Bai::DO_NANG_CHON : 0) - 0.3f * d * d);
  }
}

void BanTlmnView::capNhat(double) {
  xoeBai();
  const VanTlmn& v = ban.van;
  for (int id = 0; id < 4; ++id) {
    GheView& g = ghe[id];
    g.hienTien(ban.soCai.tien(id));
    // The person's cards lie face up, so the pile and the count below are for computer seats only.
    if (id == 0) continue;
    // a computer seat's face-down hand shows while it holds cards (the deal
    // lays its own backs); once its cards are laid open at the end, the pile
    // and its count go
    const bool moBai = ban.ketThuc() && !g.dsBaiThoi->listBai.empty();
    // During the deal the state already holds the full hands, so the count comes from the backs
    // laid so far.
    const int n = dangChia_ ? soBaiHien_[id] : v.ghe[id].soBai();
    g.baiTayUp->active = !dangChia_ && n > 0 && !moBai;
    g.soBaiLable->active = n > 0 && !moBai;
    const std::string chu = std::to_string(n);
    // Set only on a change, as this runs again and again while the count mostly stays the same.
    if (g.soBaiLable->text != chu) g.soBaiLable->setText(chu);
  }
}

}  // namespace tlmn
