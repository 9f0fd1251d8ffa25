/*
 * Draws a four-seat card table and turns its events into what the player sees and hears. The
 * constructor builds the nodes once, then registers with the table and its controls; the
 * destructor undoes that registration. Game events arrive in xem, which calls the matching step
 * and then refreshes the buttons, while capNhat polls money and hands. Input goes the other way,
 * from taps and presses to ban.dieuKhien, whose khiDoi callback leads back to capNhatNut. A play
 * moves from the hand or gNoc to dsVuaDanh, then to dsDanh when the next one lands, and both are
 * emptied at a new round.
 */
#include "samloc/view/ban_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/art.h"
#include "samloc/view/art_sam.h"
#include "shell/hang_so.h"
#include "shell/sanh/setting.h"
#include "shell/text_tien.h"
#include "table/ten_ghe.h"

namespace SamLoc::View {

namespace ui = platform::ui;
namespace art = platform::ui::art;
using platform::wait;

namespace {
// Indexed by seat id, with the person at 0, and handed to each GheView in the constructor.
const char* const TEN_GHE[] = {shell::HangSo::NGUOI_CHOI, shell::HangSo::TEN_1, shell::HangSo::TEN_2,
                               shell::HangSo::TEN_3};

// Estimates a text's width without measuring it, at 0.52 of the type size per character. UTF-8
// continuation bytes (10xxxxxx) are skipped so accented letters count once: "Sâm" is 4 bytes but 3
// characters, so at 42 px it gives 3 * 42 * 0.52 = 65.52.
float doRong(const std::string& s, float px) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n * px * 0.52f;
}

// A seat's badge: the ribbon with its word (a text key) in the rim's colour;
// hidden until shown (hienHuyHieu).
ui::Sprite& huyHieu(ui::Node& cha, const char* ten, const char* hinh, const char* key, float chu, ui::Color mau) {
  auto& b = cha.add<ui::Sprite>(ten, hinh);
  b.depth = 125;
  b.active = false;
  auto& chuHieu = b.add<ui::Label>("chu", "", chu);
  chuHieu.setKey(key);
  chuHieu.bold = true;
  chuHieu.color = mau;
  chuHieu.position = {0, 2};
  chuHieu.depth = 1;
  return b;
}

// Shows a badge, its ribbon wide enough for its word in the current language.
void hienHuyHieu(ui::Sprite& b) {
  // The size left by an earlier showing is dropped before drawSize is read; otherwise a ribbon
  // widened for one language would become the minimum for the next.
  b.size = {};
  const ui::Vec2 goc = b.drawSize();
  // The ribbon can grow but not shrink: with a base width of 170, a word measuring 150 gives 186,
  // and one measuring 100 leaves 170.
  float rong = goc.x;
  for (const auto& con : b.children())
    if (const auto* chu = dynamic_cast<const ui::Label*>(con.get())) rong = std::max(rong, chu->measure().x + 36);
  b.size = {rong, goc.y};
  b.active = true;
}

// Leaves the position and the onClick handler to the caller. The label gets a text key, not a
// fixed string.
ui::Button& nut(ui::Node& cha, const char* ten, const char* hinh, const char* key, ui::Vec2 co, float chu) {
  auto& b = cha.add<ui::Button>(ten, hinh, co);
  b.label().setKey(key);
  b.label().fontSize = chu;
  b.label().bold = true;
  b.label().shadow = true;
  return b;
}
}  // namespace

BanSamView::BanSamView(BanChoiSam& b, ui::Node& parent, ui::Tweens& tweens)
    : ban(b), engine_(b.engine), tweens_(tweens), randomHienThi_(b.engine.nextSeed()) {
  // The pictures are registered first because the sprites and badges created below refer to them
  // by name.
  dangKyHinhSam();
  goc = &parent.add<ui::Node>("BanChoiSam");
  gNoc = &goc->add<ui::Node>("gNoc");
  gNoc->depth = 50;
  auto& luoiVua = goc->add<ui::Grid>("dsVuaDanh", 40.0f, 0.0f);
  luoiVua.depth = 70;
  luoiVua.centred = true;
  luoiVua.position = {0, 6};
  auto& luoiDanh = goc->add<ui::Grid>("dsDanh", 40.0f, 0.0f);
  luoiDanh.depth = 60;
  luoiDanh.centred = true;
  luoiDanh.position = {0, 90};
  dsVuaDanh = std::make_unique<table::DanhSachBai>(&luoiVua, tenHinhBai());
  dsVuaDanh->DEPTH = 70;
  dsVuaDanh->SCALE = 0.95f;
  dsDanh = std::make_unique<table::DanhSachBai>(&luoiDanh, tenHinhBai());
  dsDanh->DEPTH = 60;
  dsDanh->SCALE = 0.72f;

  // Seat positions by id, with y growing upwards: the person at the bottom, then right, top and
  // left.
  static const ui::Vec2 VI_TRI[] = {{0, -280}, {540, 0}, {0, 260}, {-540, 0}};
  // the badges beside each seat's avatar (the person's above its hand)
  static const ui::Vec2 VI_TRI_BAO[] = {{-523, 86}, {0, 122}, {-200, -62}, {0, 122}};
  const std::int32_t avataNguoi = ban.heThong.avataNguoiChoi();
  for (int id = 0; id < 4; ++id) {
    auto& cho = goc->add<ui::Node>("Cho" + std::to_string(id));
    cho.position = VI_TRI[id];
    // Together with the second wrap in the tao call below, this gives computer seats the numbers
    // avataNguoi + id + 1, wrapped into 1 to 5. With 2 for the person, seats 1, 2 and 3 get 4, 5
    // and 1. For a person's number from 1 to 5, all four seats differ.
    const std::int32_t so = id == 0 ? avataNguoi : ((avataNguoi + id - 1) % 5) + 1;
    table::GheView& g = ghe[id];
    g.tienChuSoTron = true;  // the person's chips in plain decimals
    g.tao(cho, id, TEN_GHE[id], id == 0 ? so : (so % 5) + 1, tweens_, tenHinhBai());
    if (g.soBaiLable) g.soBaiLable->active = false;  // no card counts at a Sâm table
    goBaoSam[id] = &huyHieu(*g.goc, "goBaoSam", "bao-sam", "Sam_GoBaoSam", 20, MAU_BAO_SAM);
    goBaoSam[id]->position = VI_TRI_BAO[id];
    goBao1Cay[id] = &huyHieu(*g.goc, "goBao1Cay", "bao-1-cay", "Sam_GoBao1Cay", 18, MAU_BAO_1_CAY);
    goBao1Cay[id]->position = {VI_TRI_BAO[id].x, VI_TRI_BAO[id].y + (id == 2 ? -56.0f : 56.0f)};  // clear of the other
  }
  // A tap only reports the card to the controls. The card rises later, when capNhatNut reads the
  // new selection from them.
  ghe[0].dsBaiTay->khiCham = [this](table::Bai& v) { ban.dieuKhien.cham(BC(v.so, v.chat)); };

  // Builds a click handler from a method of the controls. It captures this and the method pointer
  // by value, so it stays usable after this local is gone; the bool result is ignored.
  const auto bam = [this](bool (DieuKhienSam::*f)()) {
    return [this, f] {
      engine_.audio().play("click");
      (ban.dieuKhien.*f)();
    };
  };
  btDanh = &nut(*goc, "btDanh", "nut_vang", "Phong_Danh", {180, 66}, 28);
  btDanh->position = {-168, -88};
  btDanh->onClick = bam(&DieuKhienSam::bamDanh);
  btBo = &nut(*goc, "btBo", "nut_xanh", "Phong_Bo", {180, 66}, 28);
  btBo->position = {168, -88};
  btBo->onClick = bam(&DieuKhienSam::bamBo);
  btBaoSam = &nut(*goc, "btBaoSam", "nut_vang", "Phong_BaoSam", {240, 66}, 24);
  btBaoSam->position = {-140, -88};
  btBaoSam->onClick = bam(&DieuKhienSam::bamBaoSam);
  btHuySam = &nut(*goc, "btHuySam", "nut_xanh", "Phong_HuySam", {240, 66}, 24);
  btHuySam->position = {140, -88};
  btHuySam->onClick = bam(&DieuKhienSam::bamHuySam);
  hoiBaoSam = &goc->add<ui::Label>("hoiBaoSam", "", 26);
  hoiBaoSam->setKey("Sam_HoiBaoSam");
  hoiBaoSam->position = {0, -22};
  hoiBaoSam->bold = true;
  hoiBaoSam->shadow = true;
  hoiBaoSam->color = art::kGoldLight;
  hoiBaoSam->depth = 90;

  thongBaoLabel = &goc->add<ui::Label>("thongBao", "", 24);
  thongBaoLabel->position = {0, 168};
  thongBaoLabel->depth = 400;
  thongBaoLabel->color = art::kCream;
  thongBaoLabel->active = false;
  // The backing is a child of the label, so it moves and hides with it, and its negative depth
  // puts it behind the text. The width set here is provisional: hienThongBao fits it to each
  // message.
  nenThongBao_ = &thongBaoLabel->add<ui::Sprite>("nen", "bang_toi");
  nenThongBao_->size = {420, 60};
  nenThongBao_->depth = -1;

  bao = std::make_unique<table::BangBao>(engine_, *goc, tweens_);
  ktVan = std::make_unique<KetThucVanSam>(engine_, *goc, ghe, tweens_);
  // These handlers look up their callback at the moment of the press, so the owner may set or
  // replace it after construction, and an empty one makes the button do nothing.
  ktVan->nutVanMoi->onClick = [this] {
    if (khiVanMoi) khiVanMoi();
  };
  ktVan->xemVideo->onClick = [this] {
    if (khiXemVideo) khiXemVideo();
  };
  ktVan->nutGopY->onClick = [this] {
    if (khiGopY) khiGopY();
  };
  ktVan->nutRate->onClick = [this] {
    if (khiDanhGia) khiDanhGia();
  };
  // Runs at the second stage of the end panel, which needs the middle of the table free for its
  // promotion area.
  ktVan->khiDonBan = [this] {
    dsVuaDanh->xoaHetBai();
    dsDanh->xoaHetBai();
  };

  qua = std::make_unique<table::Qua>(table::LoaiQua::SAM_LOC, ban, engine_);
  qua->taoNut(*goc, {-560, 202}, tweens_);
  ban.khiVanMoi = [this] { qua->themVan(); };

  // The view registers only after every node and panel exists, because xem and capNhatNut use them
  // without null checks.
  ban.nguoiXem.push_back(this);
  ban.dieuKhien.khiDoi = [this] { capNhatNut(); };
  ban.khiThongBao = [this](const std::string& text, double giay) { hienThongBao(text, giay); };
  capNhatNut();
}

// Takes back every hook that captured this, so the table, which must outlive the view, cannot call
// into a destroyed object. The delayed toast hiding and the deal routine also use this, and are
// removed through their owner keys, the addresses of thongBaoChu_ and chiaChu_.
BanSamView::~BanSamView() {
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

void BanSamView::xem(const SuKienSam& e) {
  // For CHIA_BAI, soTien serves as a flag: any value but zero asks for the animated deal.
  switch (e.loai) {
    case SuKienSam::CHIA_BAI:
      vanMoi(e.soTien != 0);
      break;
    case SuKienSam::BAO_SAM:
      hienHuyHieu(*goBaoSam[e.ghe]);
      baoRa(table::cauVeGhe(e.ghe, "Sam_BaoSam", "Sam_BaoSam_Ban"), "bao", 2.6);
      break;
    case SuKienSam::DEN_LUOT:
      // Every seat is written, so the marker of the seat that played before goes out in the same
      // pass.
      for (table::GheView& g : ghe) g.denLuot->active = g.ID == e.ghe;
      break;
    case SuKienSam::DANH:
      danh(e);
      break;
    case SuKienSam::BO_LUOT:
      if (ghe[e.ghe].baiTayUp) ghe[e.ghe].baiTayUp->alpha = 0.5f;
      ghe[e.ghe].dau.boLuot(true);
      break;
    case SuKienSam::BAO_MOT_CAY:
      hienHuyHieu(*goBao1Cay[e.ghe]);
      break;
    case SuKienSam::LUOT_MOI:
      luotMoi();
      break;
    case SuKienSam::CONG:
      ghe[e.ghe].goCong->active = true;
      break;
    case SuKienSam::TRA_TIEN:
      // Only this kind of payment gets a flying amount: ghe2 receives what ghe pays. A soTien of
      // 500 shows +500 at ghe2 and -500 at ghe.
      if (e.kieu == TIEN_TRAT) {
        hienTienBay(e.ghe2, e.soTien);
        hienTienBay(e.ghe, -e.soTien);
      }
      break;
    case SuKienSam::THONG_BAO:
      toast(e);
      break;
    case SuKienSam::THANG_TRANG:
      rung();
      baoRa(table::cauVeGhe(e.ghe, "Sam_ThangTrang", "Sam_ThangTrang_Ban"), "bao", 3.0);
      break;
    case SuKienSam::KET_THUC:
      rung();
      anBao();
      for (table::GheView& g : ghe) g.denLuot->active = false;
      baoKetThuc(e);
      ktVan->hien(ban);
      break;
    default:
      break;
  }
  capNhatNut();
}

// Clears the two ribbons and the dau marks of each seat, but not the banner: vanMoi hides that
// separately through bao.
void BanSamView::anBao() {
  // the end panel shows the finishing seat's badge: every seat mark goes
  for (int id = 0; id < 4; ++id) {
    goBaoSam[id]->active = goBao1Cay[id]->active = false;
    ghe[id].dau.xoa();
  }
}

// Returns the table to its empty state before the new hands are shown. A deal still running is
// stopped first, because its routine would go on adding cards of its own after the clearing below.
void BanSamView::vanMoi(bool coHieuUng) {
  platform::Scheduler& s = engine_.scheduler();
  s.removeOwner(&chiaChu_);
  ktVan->an();
  anBao();
  bao->an();
  chatTruoc_ = false;
  dsVuaDanh->xoaHetBai();
  dsDanh->xoaHetBai();
  gNoc->destroyChildren();
  for (table::GheView& g : ghe) {
    g.goCong->active = false;
    g.denLuot->active = false;
    g.ketQua->destroyChildren();
    if (g.baiTayUp) g.baiTayUp->alpha = 1.0f;
    g.removeBaiUp(0);
    if (g.dsBaiThoi) g.dsBaiThoi->xoaHetBai();
  }
  dangChia_ = coHieuUng;
  // Without the animation the hand appears complete at once, and dangChia_ stays false, so capNhat
  // shows the computer seats' piles from the next frame.
  if (!coHieuUng) {
    ghe[0].dsBaiTay->themDsBai(ban.van.ghe[0].lBaiTrenTay, true, false);
    return;
  }
  ghe[0].dsBaiTay->xoaHetBai();
  s.start(&chiaChu_, chiaBai());
}

// Each round of the outer loop waits 0.03 + 0.03 + 0.03 + 0.05 = 0.14 seconds. The routine runs
// under the key chiaChu_, so vanMoi or the destructor can stop it at any wait.
platform::Routine BanSamView::chiaBai() {
  // The deal laid out card by card: the person's cards into the hand, a
  // computer seat's backs onto its pile (depth i + 200 for the person's cards).
  const VanSam& v = ban.van;
  table::DanhSachBai& hang = *ghe[0].dsBaiTay;
  soBaiHien_.fill(0);
  for (int i = 0; i < VanSam::SO_BAI; ++i) {
    if (i < v.ghe[0].soBai()) {
      const BC& c = v.ghe[0].lBaiTrenTay[static_cast<std::size_t>(i)];
      hang.themBai(c.so, c.chat, true, false).Depth(i + 200);
    }
    co_await wait(0.03);
    for (int id = 1; id < 4; ++id) {
      if (i < v.ghe[id].soBai()) {
        // The back starts at a random angle and turns straight within half a second. It is created
        // under gNoc, then detach and adopt hand its ownership to the seat's pile.
        auto& noc = gNoc->add<ui::Sprite>("BaiNoc", "card-back");
        noc.depth = i;
        noc.rotation = static_cast<float>(randomHienThi_.range(-120, 120));
        tweens_.rotateTo(noc, 0, 0.5);
        ghe[id].baiUp->adopt(gNoc->detach(noc));
        soBaiHien_[id] = i + 1;
      }
      co_await wait(id == 3 ? 0.05 : 0.03);
    }
    hang.capNhatDepth();
  }
  // The dealt backs were only for the animation. They are removed, the person's hand is laid out
  // from the game's own list, and clearing dangChia_ lets capNhat turn on the resting piles.
  for (table::GheView& g : ghe) g.removeBaiUp(0);
  gNoc->destroyChildren();
  hang.themDsBai(v.ghe[0].lBaiTrenTay, true, false);
  dangChia_ = false;
}

void BanSamView::danh(const SuKienSam& e) {
  baoChat(e);
  // the play before goes behind, dimmed; the new one lands at once
  dsDanh->xoaHetBai();
  // The same card objects move to the back list, so the previous play keeps its nodes and is not
  // drawn anew.
  for (table::Bai* v : dsVuaDanh->listBai) {
    v->setDanhDau(true);
    dsDanh->themBai(*v, false);
  }
  dsDanh->capNhatDepth();
  // Only the pointers are dropped: these cards now belong to dsDanh, and the new play must start
  // from an empty front list.
  dsVuaDanh->listBai.clear();
  table::DanhSachBai& hang = *ghe[0].dsBaiTay;
  for (std::size_t i = 0; i < e.bai.size(); ++i) {
    const BC& c = e.bai[i];
    // The person's card is taken out of the hand so that the very card tapped travels to the
    // middle. For a computer seat, or when layRa finds nothing, a new card is made under gNoc,
    // with depths 5, 10, 15 and so on in play order.
    table::Bai* v = e.ghe == 0 ? hang.layRa(c.so, c.chat) : nullptr;
    if (!v) {
      v = &gNoc->add<table::Bai>(c.so, c.chat, tenHinhBai());
      v->Depth(5 * static_cast<int>(i + 1));
    }
    // A card on the table must no longer look selected or react to taps.
    v->Chon(false);
    v->enabledButton(false);
    v->rotation = static_cast<float>(randomHienThi_.range(-60, 60));
    tweens_.rotateTo(*v, 0, 0.5);
    dsVuaDanh->themBai(*v, true);
  }
  if (e.ghe == 0) hang.reposition();  // the hand closes up at once
  dsVuaDanh->capNhatDepth();
  if (!ban.van.isKetThucVan) {
    engine_.audio().play("danh_bai");
    return;
  }
  // the play that ends the game: the winning sound when the person comes out
  // ahead (going out on a 2 pays the others, so it is the other way round)
  const bool thoiHai = ban.van.ketThucBoi == KieuKetThuc::THOI_HAI;
  // If the person ends the game normally this is true, and with THOI_HAI it is false. If a
  // computer seat ends it, the two results swap.
  const bool nguoiHon = e.ghe == 0 ? !thoiHai : thoiHai;
  engine_.audio().play(nguoiHon ? "thang" : "thua");
}

void BanSamView::luotMoi() {
  // The next four of a kind opens a fresh chain, so it must be announced as a chop and not as a
  // chop of a chop.
  chatTruoc_ = false;
  for (table::GheView& g : ghe) {
    if (g.baiTayUp) g.baiTayUp->alpha = 1.0f;
    g.dau.boLuot(false);
  }
  dsVuaDanh->xoaHetBai();
  dsDanh->xoaHetBai();
}

// Shows an amount that rises from y -40 to about 0 while it fades, then removes itself. Size and
// scale work together: the person's is drawn at 30 * 0.8 = 24, the others' at 40 * 0.5 = 20.
void BanSamView::hienTienBay(int id, std::int64_t soTien) {
  table::GheView& g = ghe[id];
  auto& nhan = g.ketQua->add<shell::TextTien>(soTien >= 0 ? "congTien" : "truTien", soTien < 0);
  nhan.addText(soTien);
  nhan.position = {-10, -40};
  nhan.bold = true;
  nhan.shadow = true;
  nhan.fontSize = id == 0 ? 30.0f : 40.0f;
  nhan.color = nhan.isAm ? ui::rgb(0xff6b5e) : ui::rgb(0xffe27a);
  nhan.scale = id == 0 ? ui::Vec2{0.8f, 0.8f} : ui::Vec2{0.5f, 0.5f};
  const float y = id == 0 ? -0.4f : (id == 2 ? 0.75f : 0.5f);
  ui::Node* n = &nhan;
  // The label can be destroyed before its four seconds are over, for example when vanMoi empties
  // ketQua. The token lets the end callback notice this before it touches n.
  std::weak_ptr<void> song = n->lifeToken();
  // With the quadratic ease the amount stays readable at first: after 2 of the 4 seconds only a
  // quarter of the fade is done.
  tweens_.fadeTo(nhan, 0, 4.0, ui::TweenOptions().easing(ui::Ease::InQuad));
  tweens_.moveTo(nhan, {nhan.position.x, y}, 4.0, ui::TweenOptions().then([n, song] {
    if (!song.expired() && n->parent()) n->parent()->destroyChild(*n);
  }));
}

void BanSamView::toast(const SuKienSam& e) {
  switch (e.kieu) {
    case TB_THOI_HAI:
      baoRa(table::cauVeGhe(e.ghe, "BanChoi_Thoi2", "BanChoi_Thoi2_Ban"), "bao", 2.6);
      break;
    case TB_KHONG_DU_TIEN:
      // the bets as plain integers
      hienThongBao(ui::Label::lookup("ThongBao_KhongDuTien", {std::to_string(e.soTien), std::to_string(e.soTien2)}),
                   4.0);
      break;
    default:
      hienThongBao(ui::Label::lookup("ThongBao_ChonCayDanh", {}), 2.0);
      break;
  }
}

void BanSamView::baoChat(const SuKienSam& e) {
  // a four of a kind on a 2 chops it; a higher four on that four chops the chop
  const bool chat = e.tt.laTrat();
  const bool chong = chat && chatTruoc_;
  // Stored before the early return, so an ordinary play also resets the chain. After a single 2, a
  // four gives chong false; a higher four straight after it gives chong true.
  chatTruoc_ = chat;
  if (!chat) return;
  rung();
  if (chong)
    baoRa(table::cauVeGhe(e.ghe, "Sam_ChatChong", "Sam_ChatChong_Ban"), "chat", 2.2);
  else
    baoRa(e.ghe == 0 ? ui::Label::lookup("Ban_ChatNguoi", {}) : ui::Label::lookup("Ban_Chat", {table::tenHienThi(e.ghe)}),
          "chat", 2.2);
}

// Other endings get no banner from here. A broken Sâm is announced only when both the declaring
// and the breaking seat are known, since the sentences name them; the person is addressed directly
// and not by name.
void BanSamView::baoKetThuc(const SuKienSam& e) {
  const VanSam& v = ban.van;
  if (e.kieu == static_cast<int>(KieuKetThuc::SAM_THANH_CONG)) {
    baoRa(table::cauVeGhe(e.ghe, "Sam_SamThang", "Sam_SamThang_Ban"), "bao", 3.0);
  } else if (e.kieu == static_cast<int>(KieuKetThuc::SAM_THAT_BAI) && v.chBaoSam >= 0 && v.nguoiChan >= 0) {
    // who broke whose Sâm: the person reads a sentence of their own
    const int sam = v.chBaoSam, chan = v.nguoiChan;
    std::string text;
    if (chan == 0)
      text = ui::Label::lookup("Sam_ChanSam_Ban", {table::tenHienThi(sam)});
    else if (sam == 0)
      text = ui::Label::lookup("Sam_ChanSamNguoi", {table::tenHienThi(chan)});
    else
      text = ui::Label::lookup("Sam_ChanSam", {table::tenHienThi(chan), table::tenHienThi(sam)});
    baoRa(text, "bao", 3.0);
  }
}

// At 42 px a character counts as 21.84, so 45 characters (982.8) keep the large type and 46
// (1004.64) switch to 32. The toast is placed after the banner is shown, because its place depends
// on dangHien.
void BanSamView::baoRa(const std::string& text, const std::string& amThanh, double giay) {
  // a long sentence in a smaller type, so the band stays within the table
  bao->chu->fontSize = doRong(text, 42) > 1000 ? 32.0f : 42.0f;
  bao->hien(text, amThanh, giay);
  datViTriThongBao();
}

void BanSamView::datViTriThongBao() {
  // a toast under the banner while both show (above the end panel)
  thongBaoLabel->position.y = bao->dangHien() ? 108.0f : 168.0f;
}

// The backing is the estimated text width plus 60, kept between 360 and 1120. At 24 px, 20
// characters come to 309.6 and are raised to 360, while 40 characters give 559.2.
void BanSamView::hienThongBao(const std::string& text, double giay) {
  thongBaoLabel->setText(text);
  thongBaoLabel->active = true;
  datViTriThongBao();
  nenThongBao_->size.x = std::clamp(doRong(text, thongBaoLabel->fontSize) + 60, 360.0f, 1120.0f);
  // The hiding left over from an earlier toast is cancelled; otherwise it would cut this one
  // short.
  engine_.scheduler().cancel(&thongBaoChu_, "an");
  engine_.scheduler().invoke(&thongBaoChu_, "an", giay, [this] { thongBaoLabel->active = false; });
}

// The setting counts as on when nothing has been stored yet.
void BanSamView::rung() {
  if (engine_.store().getInt(shell::HangSo::KEY_DUNG, 1) == 1) engine_.vibration().vibrate();
}

// ---- the buttons and the frame ----

void BanSamView::datBenNut(bool benTrai) { shell::BangCaiDat::datViTriNut(btDanh, btBo, benTrai); }

// Copies the state of the controls to the screen and decides nothing itself. The play button may
// be visible yet disabled, while the pass button is hidden when passing is not offered.
void BanSamView::capNhatNut() {
  const DieuKhienSam& dk = ban.dieuKhien;
  btDanh->active = dk.hienNut;
  btDanh->enabled = dk.danhDuoc;
  btBo->active = dk.hienNut && dk.hienBo;
  btBaoSam->active = btHuySam->active = hoiBaoSam->active = dk.hienBaoSam;
  for (table::Bai* v : ghe[0].dsBaiTay->listBai) {
    const bool chon = std::any_of(dk.chon.begin(), dk.chon.end(), [v](const BC& c) { return v->la(c); });
    // Only cards whose state differs are touched, so calling this after every event does not set
    // unchanged cards again.
    if (v->Chon() != chon) v->Chon(chon);
  }
}

// Bends the hand into an arc by lowering each card by 0.3 times its squared distance from the
// middle. With 5 cards the middle is index 2, so the outer ones drop 1.2 and their neighbours 0.3.
// An empty hand skips the loop.
void BanSamView::xoeBai() {
  const auto& ds = ghe[0].dsBaiTay->listBai;
  const float giua = (static_cast<float>(ds.size()) - 1) / 2;
  for (std::size_t k = 0; k < ds.size(); ++k) {
    table::Bai* v = ds[k];
    // A card that currently hangs under another node is not placed by this hand, so its height is
    // left alone.
    if (v->parent() != ghe[0].dsBaiTay->grid) continue;
    const float d = static_cast<float>(k) - giua;
    // Once the game is over, selected cards sink back into the arc.
    v->setNenY((v->Chon() && !ban.ketThuc() ? table::Bai::DO_NANG_CHON : 0) - 0.3f * d * d);
  }
}

void BanSamView::capNhat(double) {
  xoeBai();
  const VanSam& v = ban.van;
  for (int id = 0; id < 4; ++id) {
    table::GheView& g = ghe[id];
    // Balances are read from the ledger at each call, so no event is needed to keep them current.
    g.hienTien(ban.soCai.tien(id));
    if (id == 0) continue;
    // The closed pile gives way to the open cards that the end panel puts into dsBaiThoi. It also
    // stays hidden during the deal, when the separate backs are on show.
    const bool moBai = ban.ketThuc() && !g.dsBaiThoi->listBai.empty();
    const int n = dangChia_ ? soBaiHien_[id] : v.ghe[id].soBai();
    g.baiTayUp->active = !dangChia_ && n > 0 && !moBai;
  }
}

}  // namespace SamLoc::View
