/*
 * Keeps a seat's hand, chips and screen parts in step while a game runs. A deal fills lBaiTrenTay,
 * grouping turns it into baiTrenTay, and both the computer's tudongDanh and the person's
 * onClickDanh end in danh, which takes the cards out, regroups and hands the views to the table
 * through banChoi. Chip changes go through Tien, whose virtual refresh also stores the person's
 * purse. Screen parts are null until taoGiaoDien has run, so code outside it tests them or falls
 * back on a loose node.
 */
#include "tienlen/cho_ngoi.h"

#include <algorithm>

#include "platform/log.h"
#include "shell/remote_config.h"
#include "shell/ham_ve_string.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/kiem_tra.h"

namespace tlmn {

namespace ui = platform::ui;

void docCauHinh(BanTinhDanh& ban) {
  ban.config_game_moc_doi = shell::RemoteConfig::config_game_moc_doi();
  ban.config_game_doi_bai = shell::RemoteConfig::config_game_doi_bai();
}

namespace {
std::int64_t mucCuocLuu(shell::HamHeThong* h) { return h ? h->mucCuoc() : 50; }
}  // namespace

ChoNgoi::ChoNgoi(std::int32_t id, std::string ten, bool may)
    : ID(id), Ten(std::move(ten)), isMay(may) {}

ChoNgoi::~ChoNgoi() = default;

std::int64_t ChoNgoi::cuocBan() const { return banChoi ? banChoi->tienCuocBan() : 0; }

void ChoNgoi::taoGiaoDien(ui::Node& parent) {
  goc = &parent.add<ui::Node>("Ghe" + std::to_string(ID));
  tienLable = &goc->add<ui::Label>("tienLable", std::string(), 24);
  tienLable->position = {0, -70};
  denLuot = &goc->add<ui::Sprite>("denLuot", "den-luot");
  denLuot->active = false;
  goCong = &goc->add<ui::Sprite>("goCong", "cong");
  goCong->active = false;
  goCong->depth = 120;
  ketQua = &goc->add<ui::Node>("ketQua");
  ketQua->depth = 130;
  // Only the label: the chips are not known yet, and the person's purse must
  // not be overwritten by them.
  tienLable->setText(chuoiTien());
}

// The clamp comes before the refresh, so label and stored purse get the corrected amount:
// Tien(-200) keeps and shows 0.
void ChoNgoi::Tien(std::int64_t v) {
  tien_ = std::max<std::int64_t>(v, 0);
  capNhatTien();
}

std::string ChoNgoi::chuoiTien() const { return shell::HamVeString::sTien(tien_, true); }

void ChoNgoi::capNhatTien() {
  if (tienLable) tienLable->setText(chuoiTien());
}

void ChoNgoi::vanMoi() {
  if (goCong) goCong->active = false;
  isCong = false;
  if (ketQua) ketQua->destroyChildren();
  lBaiTrenTay.clear();
  baiTrenTay.reSetBaiTay();  // empty, its lists' room kept for the next grouping
}

// The old grouping is emptied but no new one is built here. May::chiaBai groups straight after;
// the person's hand stays ungrouped until xeplaibai.
void ChoNgoi::chiaBai(const std::vector<BC>& list) {
  lBaiTrenTay = list;
  baiTrenTay.reSetBaiTay();
}

void ChoNgoi::xepbai() { xepLai(cuocBan(), isMay); }

void ChoNgoi::capNhatLaiBoBai() { xepLai(cuocBan(), isMay); }

// The order matters. The cards leave the hand and it is regrouped before the table is called, so
// the table sees the hand as it is after the play. A seat that has run out joins the finishing
// order before Danh, so that call can already find it there.
void ChoNgoi::danh(const std::vector<Bai*>& views, const TrangThaiDanh& tt) {
  for (const Bai* v : views) HamVeMang::xoaBC(lBaiTrenTay, v->giaTri());
  capNhatLaiBoBai();
  trangThai = shell::HangSo::DA_DANH;
  if (lBaiTrenTay.empty() && banChoi) banChoi->themHetBai(*this);
  if (banChoi) banChoi->Danh(*this, views, tt);
  if (isMay && soBaiLable) soBaiLable->setText(std::to_string(lBaiTrenTay.size()));
  isBoLuot = false;
}

// The flag is set before the table is told, because BoLuot asks for the next turn and the seat
// must already count as passed by then.
void ChoNgoi::boLuot() {
  isBoLuot = true;
  if (banChoi) banChoi->BoLuot();
  if (baiTayUp) baiTayUp->alpha = 0.5f;
}

void ChoNgoi::luotMoi() {
  isBoLuot = false;
  if (baiTayUp) baiTayUp->alpha = 1.0f;
}

void ChoNgoi::chon(bool on) {
  if (denLuot) denLuot->active = on;
}

// Removes backs from the front until n remain; a negative n counts as 0 and clears them all.
void ChoNgoi::removeBaiUp(int n) {
  if (!baiUp) return;
  while (static_cast<int>(baiUp->children().size()) > std::max(n, 0))
    baiUp->destroyChild(*baiUp->children().front());
}

// The loose node is made on first use and owned by the seat, so views created without a scene
// still have a parent that keeps them.
ui::Node& ChoNgoi::chaBai() {
  if (goc) return *goc;
  if (!gocRieng_) gocRieng_ = std::make_unique<ui::Node>("Ghe" + std::to_string(ID));
  return *gocRieng_;
}

Bai& ChoNgoi::taoBai(const BC& card, DanhSachBai* row, int depth) {
  Bai& v = chaBai().add<Bai>(card, row);
  v.Depth(depth);
  return v;
}

Bai& ChoNgoi::taoBai(const BC& card, ui::Node& parent, int depth) {
  Bai& v = parent.add<Bai>(card, nullptr);
  v.Depth(depth);
  return v;
}

// ---- computer seat ----

May::May(std::int32_t id, std::string ten, platform::Random* r)
    : ChoNgoi(id, std::move(ten), true), random(r) {}

void May::taoGiaoDien(ui::Node& parent) {
  ChoNgoi::taoGiaoDien(parent);
  baiUp = &goc->add<ui::Grid>("baiUp", 2.0f, 0.0f);
  baiTayUp = &goc->add<ui::Sprite>("baiTayUp", "mat_sau");
  soBaiLable = &goc->add<ui::Label>("soBaiLable", "0", 28);
  soBaiLable->depth = 10;
  auto& thoi = goc->add<ui::Grid>("dsBaiThoi", 40.0f, 0.0f);
  thoi.depth = 60;
  dsBaiThoi = std::make_unique<DanhSachBai>(&thoi);
  dsBaiThoi->DEPTH = 60;
}

void May::capNhatTien() {
  if (tienLable) tienLable->setText(chuoiTien());
}

// With a bet of 50 the chips land between 1300 and 8350; a seat without a generator gets 26 times
// the bet.
void May::tienLucDau(std::int64_t mucCuoc) {
  const std::int64_t k = random ? random->range(26, 168) : 26;
  const std::int64_t t = k * mucCuoc;
  Tien(t > 0 ? t : 0);
}

// The test includes equality: at a bet of 50, a seat holding 50 is refilled to 3400..8350, while
// one holding 51 keeps its chips.
void May::vanMoi(std::int64_t mucCuoc) {
  if (tien_ <= mucCuoc) {
    const std::int64_t k = random ? random->range(68, 168) : 68;
    const std::int64_t t = k * mucCuoc;
    Tien(t > 0 ? t : 0);
  }
  ChoNgoi::vanMoi();  // which empties the grouping
  if (dsBaiThoi) dsBaiThoi->xoaHetBai();
}

void May::vanMoi() { vanMoi(mucCuocLuu(heThong)); }

void May::tienLucDau() { tienLucDau(mucCuocLuu(heThong)); }

// Grouping should put each card in one group, so this sum should equal the hand size. chiaBai
// compares the two to notice a card lost or counted twice; a mismatch is only logged and the deal
// stands.
int May::soCayTrongBo() const {
  const BaiTay& b = baiTrenTay;
  return b.tuQuy.soBai() + b.doiThong.soBai() + b.sanhDay.soBai() + b.boBa.soBai() +
         b.boDoi.soBai() + static_cast<int>(b.quanHai.size() + b.quanLe.size());
}

void May::chiaBai(const std::vector<BC>& list) {
  ChoNgoi::chiaBai(list);
  xepbai();
  const int tong = soCayTrongBo();
  if (tong != static_cast<int>(list.size()))
    platform::log::error("xếp bộ sai cần kiểm tra: so cay=" + std::to_string(tong));
}

void May::tudongDanh(const std::vector<BC>& values, const TrangThaiDanh& tt) {
  std::vector<Bai*> views;
  // Depth rises by 5 per card, so three cards get 95, 100 and 105 and later ones lie over earlier
  // ones.
  for (size_t i = 0; i < values.size(); ++i)
    views.push_back(&taoBai(values[i], chaBai(), 95 + 5 * static_cast<int>(i)));
  danh(views, tt);  // which regroups the hand
}

// ---- the person's seat ----

NguoiChoi::NguoiChoi() : ChoNgoi(0, shell::HangSo::NGUOI_CHOI, false) {}

// The delayed layout captures this, so it is cancelled before the seat goes. The remembered
// scheduler must still be alive here.
NguoiChoi::~NguoiChoi() {
  if (lichDaHen_) lichDaHen_->cancelAll(this);
}

// The row holds its own copy of the table pointer, so both change together. Before the row exists
// only the seat's is set, and taoGiaoDien passes it on.
void NguoiChoi::ganBanChoi(BanChoiChoNgoi* ban) {
  banChoi = ban;
  if (dsBaiTay) dsBaiTay->banChoi = ban;
}

void NguoiChoi::taoGiaoDien(ui::Node& parent) {
  ChoNgoi::taoGiaoDien(parent);
  auto& hang = goc->add<ui::Grid>("dsBaiTay", 40.0f, 0.0f);
  hang.depth = 100;
  dsBaiTay = std::make_unique<DanhSachBaiNguoiChoi>(&hang);
  dsBaiTay->DEPTH = 100;
  dsBaiTay->baiTrenTay = &baiTrenTay;
  dsBaiTay->banChoi = banChoi;
}

std::string NguoiChoi::chuoiTien() const {
  if (tien_ <= 10000000) return "$" + std::to_string(tien_);
  return shell::HamVeString::sTien(tien_, true);
}

// Each chip change is written to the profile first, even when there is no label to refresh.
void NguoiChoi::capNhatTien() {
  if (heThong) heThong->capNhatTienNguoiChoi(tien_);
  if (tienLable) tienLable->setText(chuoiTien());
}

void NguoiChoi::tienLucDau() {
  const std::int64_t t = heThong ? heThong->tienNguoiChoi() : shell::HangSo::SO_TIEN_LUC_DAU;
  Tien(t < 0 ? 0 : t);
}

// listChon holds plain pointers to views of the row, so it is emptied along with the row and
// nothing from the last game stays selected.
void NguoiChoi::vanMoi() {
  ChoNgoi::vanMoi();
  if (dsBaiTay) {
    dsBaiTay->xoaHetBai();
    dsBaiTay->listChon.clear();
    if (dsBaiTay->btnHuyCHon) dsBaiTay->btnHuyCHon->enabled = false;
  }
}

void NguoiChoi::chiaBai(const std::vector<BC>& list) { ChoNgoi::chiaBai(list); }

// The row is filled after xepbai, so it takes the cards in the order grouping leaves them and
// reads the grouping that matches them.
void NguoiChoi::xeplaibai() {
  if (dsBaiTay) dsBaiTay->xoaHetBai();
  xepbai();
  if (dsBaiTay) {
    dsBaiTay->banChoi = banChoi;
    dsBaiTay->baiTrenTay = &baiTrenTay;
    dsBaiTay->listChon.clear();
    dsBaiTay->themDsBai(lBaiTrenTay, true, false);
  }
}

void NguoiChoi::onClickDanh() {
  if (!dsBaiTay) return;
  // Without a table the play is judged as a lead, against an empty list. It is static because T
  // goes on referring to it.
  static const std::vector<BC> rong;
  const std::vector<BC>& T = banChoi ? banChoi->baiVuaDanh() : rong;
  std::vector<Bai*>& chon = dangDanh_;
  chon = dsBaiTay->BaiDuocChon();  // the row's list is cleared below
  giaTriCuaBai(chon, giaTriDanh_);
  const TrangThaiDanh r = KiemTra::Danh(giaTriDanh_, T);
  // A refused play returns before anything is changed, so the selection stays for the person to
  // correct.
  if (!r.hopLe()) {
    if (banChoi) banChoi->thongBao("ThongBao_ChonCayDanh", 2.0);
    return;
  }
  dsBaiTay->xoaBai(chon);
  // The views live on as the play, so they are unmarked and cut loose from the row before the
  // table receives them.
  for (Bai* v : chon) {
    v->Chon(false);
    v->dsBai = nullptr;
  }
  dsBaiTay->listChon.clear();
  if (banChoi) {
    // The buttons go off before danh, since danh runs the table's turn handling and a second press
    // must not find them showing.
    if (ui::Button* b = banChoi->nutDanh()) {
      b->enabled = false;
      b->active = false;
    }
    if (ui::Button* b = banChoi->nutBo()) b->active = false;
  }
  if (dsBaiTay->btnHuyCHon) dsBaiTay->btnHuyCHon->enabled = false;
  danh(chon, r);
  // The hand is regrouped at once (in danh); the row is laid out again a moment later.
  platform::Scheduler* lich = banChoi ? banChoi->lich() : nullptr;
  if (lich) {
    // Remembered so the destructor can cancel the call; without a scheduler the layout runs at
    // once.
    lichDaHen_ = lich;
    lich->invoke(this, "capnhatBaitay", 0.4, [this] { capnhatBaitay(); });
  }
  else capnhatBaitay();
}

void NguoiChoi::onClickBo() {
  boLuot();
  if (banChoi) {
    if (ui::Button* b = banChoi->nutBo()) b->active = false;
    if (ui::Button* b = banChoi->nutDanh()) b->active = false;
  }
}

void NguoiChoi::capnhatBaitay() {
  if (dsBaiTay) dsBaiTay->reposition();
}

}  // namespace tlmn
