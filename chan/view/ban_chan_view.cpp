/*
 * Shows the table and turns taps and buttons into calls on ban.dieuKhien. The constructor builds
 * the nodes and then hooks the view to the game: events arrive in xem, changes of the controls in
 * capNhatNut, and messages in hienThongBao. An event may start a sound, a banner or a clock, after
 * which cards and buttons are redrawn from ban.van and the controls, not from the event. capNhat
 * keeps names, scores, turn marks and clocks current between events. The destructor takes back the
 * hooks.
 */
#include "chan/view/ban_chan_view.h"

#include <algorithm>

#include "chan/loi.h"
#include "chan/view/art_chan.h"
#include "platform/ui/art.h"
#include "shell/check_box.h"
#include "shell/hang_so.h"
#include "table/ten_ghe.h"

namespace Chan {

namespace ui = platform::ui;
namespace art = platform::ui::art;
using shell::HangSo;

// Works on a copy, so the hand keeps its analysed order and just the fan is rearranged. Cards are
// sorted from high to low, then picked in two passes: identical pairs first, then the free cards
// grouped by value. xong marks what the first pass has used.
DsBai thuTuQuat(const DsBai& tay) {
  DsBai ds = tay;
  std::stable_sort(ds.begin(), ds.end(), [](const Card& a, const Card& b) {
    return 10 * a.so + a.chat > 10 * b.so + b.chat;
  });
  DsBai ra;
  std::vector<bool> xong(ds.size(), false);
  // chắn: two or four identical cards together; of three, the first stays free
  for (std::size_t i = 0; i < ds.size(); ++i) {
    if (xong[i]) continue;
    std::size_t j = i + 1;
    while (j < ds.size() && ds[j] == ds[i]) ++j;
    const std::size_t n = j - i;
    if (n < 2) continue;
    // With three copies of 5_1 and one 5_0, two 5_1 are placed as a pair and the third stays free,
    // so the second pass can set it beside the 5_0.
    const std::size_t tu = n == 3 ? i + 1 : i;
    for (std::size_t k = tu; k < j; ++k) {
      ra.push_back(ds[k]);
      xong[k] = true;
    }
  }
  // then every free card of one value together
  for (std::size_t i = 0; i < ds.size(); ++i) {
    if (xong[i]) continue;
    // Starting at i takes the free card itself along with its mates, and the test on xong steps
    // over pairs of the same value already placed.
    for (std::size_t k = i; k < ds.size(); ++k)
      if (!xong[k] && ds[k].so == ds[i].so) {
        ra.push_back(ds[k]);
        xong[k] = true;
      }
  }
  return ra;
}

namespace {

ui::Button& nut(ui::Node& cha, const char* ten, const char* hinh, const char* key, ui::Vec2 viTri) {
  auto& b = cha.add<ui::Button>(ten, hinh, ui::Vec2{128, 58});
  b.position = viTri;
  b.depth = 200;
  b.label().setKey(key);
  b.label().fontSize = 23;
  b.label().bold = true;
  b.label().shadow = true;
  return b;
}

// The grid belongs to cha, while the returned list works on it through a pointer, so the list is
// usable only as long as that node exists.
std::unique_ptr<table::DanhSachBai> hang(ui::Node& cha, const std::string& ten, ui::Vec2 viTri, float o,
                                         float scale, int depth, bool giua = false) {
  auto& g = cha.add<ui::Grid>(ten, o, 0.0f);
  g.position = viTri;
  g.centred = giua;
  g.depth = depth;
  auto ds = std::make_unique<table::DanhSachBai>(&g, tenHinhBaiChan());
  ds->SCALE = scale;
  ds->DEPTH = depth;
  ds->Width = static_cast<int>(o);
  g.cellWidth = o;
  return ds;
}

// The long shape is applied after themDsBai because it is set on the card views found in listBai;
// without this step they would keep the size they were given there.
template <class C>
void day(table::DanhSachBai& h, const std::vector<C>& cards, bool cham = false) {
  h.themDsBai(cards, cham, false);
  for (table::Bai* v : h.listBai) baiDai(*v);
}

// The point an is the middle between two rows, one LECH_AN above and one below: for seat 0, -140
// gives rows at -114 and -166.
struct ViTriGhe {
  ui::Vec2 ten, danh, an;
};
// seat 0 at the bottom, then round the table the way play goes
constexpr ViTriGhe VI_TRI[] = {
    {{-520, -190}, {-330, -140}, {120, -140}},
    {{540, 250}, {250, 150}, {250, 20}},
    {{0, 320}, {-330, 215}, {150, 215}},
    {{-540, 250}, {-560, 150}, {-560, 20}},
};
// Cards on the table are read at phone size: discards at 0.72 of the fan's
// size, eaten pairs at 0.62 with the hand card's value showing below.
constexpr float SCALE_DANH = 0.72f, SCALE_AN = 0.62f, O_DANH = 30, O_AN = 28, LECH_AN = 26;

}  // namespace

BanChanView::BanChanView(BanChoiChan& b, ui::Node& parent, ui::Tweens& tweens)
    : ban(b), engine_(b.engine), tweens_(tweens), ngauNhien_(0x9e3779b97f4a7c15ull) {
  // Comes before any node is made, since the sprites below name these pictures.
  dangKyHinhBaiChan();
  goc = &parent.add<ui::Node>("BanChoiChan");
  dsTay = hang(*goc, "dsBaiTay", {0, -275}, 34, 1.0f, 500, true);
  // The tap goes to the controls, not to the view; the card is raised later by capNhatNut, from
  // dk.chon.
  dsTay->khiCham = [this](table::Bai& v) { ban.dieuKhien.cham(Card(v.so, v.chat)); };
  for (int g = 0; g < 4; ++g) {
    const ViTriGhe& p = VI_TRI[g];
    const std::string s = std::to_string(g);
    dsDanh[g] = hang(*goc, "dsDanh" + s, p.danh, O_DANH, SCALE_DANH, 100 + 20 * g);
    // An eaten card is about 87 high at this scale and the two rows are 52 apart, so they overlap.
    // The greater depth keeps the upper row in front, with the lower end of the partner showing.
    dsAnTren[g] = hang(*goc, "dsAnTren" + s, {p.an.x, p.an.y + LECH_AN}, O_AN, SCALE_AN, 180);
    dsAnDuoi[g] = hang(*goc, "dsAnDuoi" + s, {p.an.x, p.an.y - LECH_AN}, O_AN, SCALE_AN, 170);
    auto& nen = goc->add<ui::Sprite>("nenGhe" + s, "bang_toi");
    nen.size = {200, 64};
    nen.position = p.ten;
    nen.depth = 240;
    luot[g] = &nen.add<ui::Sprite>("luot", "chan-luot");
    luot[g]->size = {30, 30};
    luot[g]->position = {-82, 0};
    luot[g]->depth = 2;
    luot[g]->active = false;
    tenGhe[g] = &nen.add<ui::Label>("ten", "", 20);
    tenGhe[g]->color = art::kCream;
    tenGhe[g]->depth = 2;
    tenGhe[g]->position = {10, 0};
    dongHo[g] = &nen.add<ui::Sprite>("dongHo", "pixel");
    dongHo[g]->size = {180, 5};
    dongHo[g]->position = {0, -28};
    dongHo[g]->color = art::kGold;
    dongHo[g]->depth = 3;
    dongHo[g]->active = false;
  }
  auto& lung = goc->add<ui::Sprite>("Noc", "chan-lung");
  lung.size = {40, 140};
  lung.position = {0, 70};
  lung.depth = 40;
  lblNoc = &goc->add<ui::Label>("lblNoc", "", 22);
  lblNoc->position = {0, -15};
  lblNoc->color = art::kCream;
  lblNoc->bold = true;
  lblLuat = &goc->add<ui::Label>("lblLuat", "", 18);
  lblLuat->position = {0, 165};
  lblLuat->color = art::kGoldLight;

  // Makes a click handler from a press method of DieuKhienChan. f is copied into the handler
  // because bam's own argument is gone by the time of the click.
  const auto bam = [this](bool (DieuKhienChan::*f)()) {
    return [this, f] {
      engine_.audio().play("click");
      (ban.dieuKhien.*f)();
    };
  };
  // Five buttons share place A and two share place B, so the layout relies on the controls' flags
  // showing at most one at each place.
  const ui::Vec2 A{420, -190}, B{560, -190};
  btBoc = &nut(*goc, "btBoc", "nut_xanh", "Chan_Boc", A);
  btBoc->onClick = bam(&DieuKhienChan::bamBoc);
  btDuoi = &nut(*goc, "btDuoi", "nut_xanh", "Chan_Duoi", A);
  btDuoi->onClick = bam(&DieuKhienChan::bamDuoi);
  btDanh = &nut(*goc, "btDanh", "nut_vang", "Chan_Danh", A);
  btDanh->onClick = bam(&DieuKhienChan::bamDanh);
  btChiu = &nut(*goc, "btChiu", "nut_do", "Chan_Chiu", A);
  btChiu->onClick = bam(&DieuKhienChan::bamChiu);
  btU = &nut(*goc, "btU", "nut_do", "Chan_U", A);
  btU->onClick = bam(&DieuKhienChan::bamU);
  btAn = &nut(*goc, "btAn", "nut_vang", "Chan_An", B);
  btAn->onClick = bam(&DieuKhienChan::bamAn);
  btHuy = &nut(*goc, "btHuy", "nut_xam", "Chan_Huy", B);
  btHuy->onClick = bam(&DieuKhienChan::bamHuy);
  // the options, then (past the room's rules button) the list of cước during a
  // game and the stock after it, in one place
  btLuat = &nut(*goc, "btCaiDatChan", "nut_xanh", "Chan_Luat", {-400, 318});
  // caiDat and ketThuc are created further down; the handlers read the members when pressed, so
  // they may be set up here already.
  btLuat->onClick = [this] { caiDat->active = !caiDat->active; };
  btCuoc = &nut(*goc, "btDsCuoc", "nut_xanh", "Chan_DsCuoc", {-182, 318});
  btCuoc->onClick = [this] { ketThuc->hienDsCuoc(); };
  btNoc = &nut(*goc, "btNoc", "nut_xanh", "Chan_XemNocNut", {-182, 318});
  btNoc->onClick = [this] { ketThuc->hienNoc(); };

  thongBaoLabel = &goc->add<ui::Label>("thongBao", "", 22);
  thongBaoLabel->position = {0, -80};
  thongBaoLabel->depth = 3400;
  thongBaoLabel->color = art::kCream;
  thongBaoLabel->wrapWidth = 700;
  thongBaoLabel->active = false;
  // As a child of the label the backing appears and disappears with it, and its negative depth
  // puts it behind the text.
  nenThongBao_ = &thongBaoLabel->add<ui::Sprite>("nen", "bang_toi");
  nenThongBao_->size = {740, 60};
  nenThongBao_->depth = -1;

  bao = std::make_unique<table::BangBao>(engine_, *goc, tweens_);
  bao->goc->position = {0, 110};  // over the stock, clear of the top seat's rows
  bao->goc->depth = 3300;

  ketThuc = std::make_unique<KetThucChanView>(ban, *goc);
  // The outer khiVanMoi is looked up at the moment of the call, so the owner may set it after
  // construction or leave it empty.
  ketThuc->khiVanMoi = [this] {
    if (khiVanMoi) khiVanMoi();
  };
  taoCaiDat();

  // The hooks come after the building, because the functions they reach use the rows, buttons,
  // banner and result panel made above.
  ban.nguoiXem.push_back(this);
  ban.dieuKhien.khiDoi = [this] { capNhatNut(); };
  ban.khiThongBao = [this](const std::string& text, double giay) { hienThongBao(text, giay); };
  capNhatLuat();
  capNhatNut();
}

BanChanView::~BanChanView() {
  auto& xem = ban.nguoiXem;
  // The game may outlive the view, so its pointer in nguoiXem and the two callbacks that capture
  // this must go.
  xem.erase(std::remove(xem.begin(), xem.end(), this), xem.end());
  ban.dieuKhien.khiDoi = nullptr;
  ban.khiThongBao = nullptr;
  // A message may still be showing: its pending timer would otherwise touch the label through a
  // view that is gone.
  engine_.scheduler().removeOwner(&thongBaoChu_);
}

void BanChanView::taoCaiDat() {
  auto& p = goc->add<ui::Sprite>("CaiDatChan", "bang");
  p.size = {520, 520};
  p.depth = 3500;
  // Keeps taps on the panel from reaching the cards and buttons beneath it.
  p.blocksInput = true;
  p.active = false;
  caiDat = &p;
  // macDinh applies while the store has no value for the key. It has to agree with the default
  // used where the key is read, such as 0 for KEY_U_4_11 in capNhatLuat and 1 for KEY_DUNG in xem.
  struct TuyChon {
    const char* key;
    const char* chu;
    int macDinh;
  };
  static constexpr TuyChon TUY_CHON[] = {
      {HangSo::KEY_DUNG, "Chan_BatDung", 1},       {HangSo::KEY_TIENG, "Chan_BatTieng", 1},
      {HangSo::KEY_GA, "Chan_CoChoiGa", 1},        {HangSo::KEY_U_4_11, "Chan_Luat411", 0},
      {HangSo::KEY_NANG_CAO, "Chan_LuatNangCao", 0}, {HangSo::KEY_NGHI_NHANH, "Chan_ChoiNhanh", 0},
  };
  // Six boxes at steps of 66 run from 185 to -145, which leaves room for the close button at -215;
  // a seventh would land at -211, on top of it.
  float y = 185;
  for (const TuyChon& t : TUY_CHON) {
    auto& cb = p.add<shell::CheckBox>(std::string("chb_") + t.key, engine_.store());
    cb.position = {0, y};
    cb.depth = 2;
    cb.addInfo(t.key, engine_.text().get(t.chu), t.macDinh);
    // Held as a std::string so that the comparison in the callback is by text and not by pointer.
    const std::string key = t.key;
    cb.callBack.add([this, key](bool bat) {
      // Sound takes effect at once through the volume; the callback otherwise just refreshes the
      // rules label.
      if (key == HangSo::KEY_TIENG) engine_.audio().setVolume(bat ? 1.0f : 0.0f);
      capNhatLuat();
    });
    y -= 66;
  }
  auto& dong = p.add<ui::Button>("btDongCaiDat", "nut_vang", ui::Vec2{160, 52});
  dong.position = {0, -215};
  dong.depth = 2;
  dong.label().setKey("Chan_Dong");
  dong.label().fontSize = 22;
  dong.onClick = [this] { caiDat->active = false; };
}

void BanChanView::capNhatLuat() {
  platform::Store& st = engine_.store();
  // Built anew from the store on each call, so the label is empty when both rules are off.
  std::string s;
  if (st.getInt(HangSo::KEY_U_4_11, 0) == 1) s += engine_.text().get("Chan_LblLuat411");
  if (st.getInt(HangSo::KEY_NANG_CAO, 0) == 1) s += engine_.text().get("Chan_LblNangCao");
  lblLuat->setText(s);
}

// ---- the events ----

void BanChanView::toastLoi(const SuKienChan& e) {
  // kieu is about to index KEY_LOI, so a code outside the table, -1 included, shows no message.
  if (e.kieu < 0 || e.kieu >= Loi::SO_LOI) return;
  const std::string loi = engine_.text().get(KEY_LOI[e.kieu]);
  // A warning (so 2) is wrapped in its own sentence and stays two seconds; other errors stay one.
  hienThongBao(e.so == 2 ? engine_.text().format("Chan_CanhBaoDanh", {loi}) : loi, e.so == 2 ? 2.0 : 1.0);
}

std::string BanChanView::cauVeGhe(int g, const char* keyMay, const char* keyBan) const {
  if (g == 0) return engine_.text().get(keyBan);
  return engine_.text().format(keyMay, {BanChoiChan::TEN[g]});
}

// A carried-out rule error marks the person; each mark is announced once a game.
void BanChanView::baoPhat(const SuKienChan& e) {
  if (e.so != 1) return;
  const bool treo = e.kieu == Loi::AN_TREO_TRANH || e.kieu == Loi::KHONG_CHIU;
  // The codes fall into three marks: the two treo codes share 0, AN_CHON_CA is 1 and the rest are
  // 2. KHONG_CHIU after AN_TREO_TRANH in the same game therefore brings no second banner.
  const int loai = treo ? 0 : e.kieu == Loi::AN_CHON_CA ? 1 : 2;
  if (daBaoPhat_[loai]) return;
  daBaoPhat_[loai] = true;
  static constexpr const char* KEY[] = {"Chan_BaoTreoTranh", "Chan_BaoUBao", "Chan_BaoBiBao"};
  bao->hien(engine_.text().get(KEY[loai]), "bao", 2.6);
}

void BanChanView::xem(const SuKienChan& e) {
  switch (e.loai) {
    case SuKienChan::CHIA_BAI:
      ketThuc->an();
      bao->an();
      // A new deal lets all three marks be announced again.
      daBaoPhat_ = {};
      break;
    case SuKienChan::DEN_LUOT:
      dongHoGhe_ = e.ghe;
      // The clock stores a start time on the game's own time; capNhat works out the elapsed part
      // from it.
      dongHoLuc_ = ban.thoiGianVan();
      break;
    case SuKienChan::BOC:
    case SuKienChan::AN:
      // the turn mark shows again: the seat's clock starts over
      dongHoGhe_ = e.ghe;
      dongHoLuc_ = ban.thoiGianVan();
      // A draw makes its sound each time, while an eat does so only when the roll is above 2, as a
      // pass does below.
      if (e.loai == SuKienChan::BOC) engine_.audio().play("danh_bai");
      else if (ngauNhien_.range(0, 6) > 2) engine_.audio().play("danh_bai");
      break;
    case SuKienChan::DUOI:
      if (ngauNhien_.range(0, 6) > 2) engine_.audio().play("danh_bai");
      break;
    case SuKienChan::CHIU:
      dongHoGhe_ = e.ghe;
      dongHoLuc_ = ban.thoiGianVan();
      bao->hien(cauVeGhe(e.ghe, "Chan_BaoChiu", "Chan_BaoChiu_Ban"), "bao", 2.2);
      break;
    case SuKienChan::DANH:
      engine_.audio().play("danh_bai");
      break;
    case SuKienChan::LOI:
      toastLoi(e);
      baoPhat(e);
      break;
    case SuKienChan::MOI_U:
    case SuKienChan::MOI_CHIU:
      if (engine_.store().getInt(HangSo::KEY_DUNG, 1) == 1) engine_.vibration().vibrate();
      // These offers are made to the person, so the clock moves to seat 0 even when another seat
      // has the turn.
      dongHoGhe_ = 0;
      dongHoLuc_ = ban.thoiGianVan();
      break;
    case SuKienChan::U:
      bao->hien(cauVeGhe(e.ghe, "Chan_BaoU", "Chan_BaoU_Ban"), "thang", 3.0);
      break;
    case SuKienChan::HOA:
      bao->hien(engine_.text().get("Chan_Hoa"), "bao", 5.0);
      break;
    case SuKienChan::KET_THUC:
      // With no seat named, capNhat hides all four clocks.
      dongHoGhe_ = -1;
      // the result panel says who won; the banner would cover the hand laid down
      if (ban.van.nguoiThang >= 0) bao->an();
      ketThuc->hienKetQua();
      break;
    default:
      break;
  }
  // Cards before buttons: a rebuilt hand has new contents in its views, and capNhatNut then raises
  // the chosen card among them.
  capNhatBan();
  capNhatNut();
}

void BanChanView::capNhatBan() {
  const VanChan& v = ban.van;
  const GheChan& nguoi = v.ghe[0];
  const DsBai quat = thuTuQuat(nguoi.lBaiTrenTay);
  // The hand is refilled only when its cards or their order differ, so events of other seats leave
  // the person's cards and the raised one undisturbed.
  bool giong = dsTay->listBai.size() == quat.size();
  for (std::size_t i = 0; giong && i < quat.size(); ++i) giong = dsTay->listBai[i]->la(quat[i]);
  if (!giong) day(*dsTay, quat, true);
  for (int g = 0; g < 4; ++g) {
    const GheChan& x = v.ghe[g];
    day(*dsDanh[g], x.LBDanh);
    // of each pair position, the eaten card above and its partner below
    DsBai tren, duoi;
    // Reads the eaten list two by two, so the four cards of a chíu take two places in each row. It
    // relies on the list keeping partners side by side.
    for (std::size_t k = 0; k + 1 < x.lBaiAn.size(); k += 2) {
      tren.push_back(x.lBaiAn[k]);
      duoi.push_back(x.lBaiAn[k + 1]);
    }
    // An odd last card has no partner to show and goes into the upper row alone.
    if (x.lBaiAn.size() % 2 == 1) tren.push_back(x.lBaiAn.back());
    day(*dsAnTren[g], tren);
    day(*dsAnDuoi[g], duoi);
    // the card on the table (just drawn, discarded, passed or returned) stands out in its row
    if ((v.baiBoc || v.baiCuaTren) && v.hangVuaDanh == g && !dsDanh[g]->listBai.empty()) {
      // Drawn, discarded and returned cards are appended to LBDanh, so the one on the table is the
      // last in its row; it is shown at 0.8 instead of 0.72.
      table::Bai* b = dsDanh[g]->listBai.back();
      b->scale = {0.8f, 0.8f};
    }
  }
  lblNoc->setText(engine_.text().format("Chan_Noc", {std::to_string(v.soNoc())}));
}

void BanChanView::capNhatNut() {
  const DieuKhienChan& dk = ban.dieuKhien;
  btBoc->active = dk.hienBoc;
  btAn->active = dk.hienAn;
  // Eating and discarding need a chosen card: until there is one the button is visible but
  // disabled.
  btAn->enabled = dk.chon.has_value();
  btDuoi->active = dk.hienDuoi;
  btDanh->active = dk.hienDanh;
  btDanh->enabled = dk.chon.has_value();
  btChiu->active = dk.hienChiu;
  btU->active = dk.hienU;
  btHuy->active = dk.hienHuy;
  btNoc->active = ban.ketThuc();
  btCuoc->active = !ban.ketThuc();
  for (table::Bai* v : dsTay->listBai) {
    // Several cards in the hand may equal the chosen one. The find_if admits the first match
    // alone, so holding two 5_0 raises one card and not both.
    const bool chon = dk.chon && v->la(*dk.chon) && v == *std::find_if(dsTay->listBai.begin(), dsTay->listBai.end(),
                                                                         [&](table::Bai* x) { return x->la(*dk.chon); });
    if (v->Chon() != chon) v->Chon(chon);
  }
  // The flag can stay set over several refreshes; testing the panel first keeps it from being
  // opened again while the person is filling it in.
  if (dk.hienXuong && !ketThuc->bangXuong->activeInHierarchy()) {
    bao->an();  // over the declaration's toggles
    ketThuc->hienXuong();
  }
}

void BanChanView::hienThongBao(const std::string& text, double giay) {
  thongBaoLabel->setText(text);
  thongBaoLabel->active = true;
  // The earlier timer must go first. A two-second message followed by another after 1.5 seconds
  // would otherwise hide the new one half a second later.
  engine_.scheduler().cancel(&thongBaoChu_, "an");
  engine_.scheduler().invoke(&thongBaoChu_, "an", giay, [this] { thongBaoLabel->active = false; });
}

void BanChanView::capNhat(double) {
  // the room's bet has no part in a game played for points
  if (ui::Node* r = goc->parent())
    if (ui::Node* n = r->find("goCuoc")) n->active = false;
  const VanChan& v = ban.van;
  const bool nhanh = ban.choiNhanh();
  for (int g = 0; g < 4; ++g) {
    // the person reads its own seat in its language; the computers' titles are names
    const std::string ten = g == 0 ? table::tenHienThi(0) : BanChoiChan::TEN[g];
    const std::string chu = ten + "  " + std::to_string(v.ghe[g].diem);
    // Runs repeatedly, so the label is set only when the name or score has changed.
    if (tenGhe[g]->text != chu) tenGhe[g]->setText(chu);
    // A seat being asked comes before the seat to move, so during an offer to the person the mark
    // shows at seat 0 and afterwards goes back to nguoiDangDanh.
    const bool dangDanh = !ban.ketThuc() && (v.gheHoi >= 0 ? v.gheHoi == g : v.nguoiDangDanh == g);
    luot[g]->active = dangDanh;
    // the turn clock: always for the computers, for the person with fast play
    const bool hien = dangDanh && dongHoGhe_ >= 0 && (g != 0 || nhanh);
    dongHo[g]->active = hien;
    if (hien) {
      const double t = ban.thoiGianVan() - dongHoLuc_;
      // The bar empties over ten seconds: after 4 it is at 0.6, or 108 of its 180 units. The clamp
      // holds it at zero for a seat that takes longer.
      const float fill = std::clamp(1.0f - static_cast<float>(t / 10.0), 0.0f, 1.0f);
      dongHo[g]->size.x = 180 * fill;
    }
  }
}

}  // namespace Chan
