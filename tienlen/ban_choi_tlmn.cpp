#include "tienlen/ban_choi_tlmn.h"

#include <algorithm>

#include "platform/log.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "shell/muc_cuoc.h"
#include "shell/remote_config.h"
#include "shell/text_tien.h"
#include "tienlen/bai_dep.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"
#include "tienlen/thang_trang.h"

namespace tlmn {

namespace ui = platform::ui;
using platform::wait;

namespace {
constexpr double DO_TRE_DANH_LA_BAI = shell::HangSo::DO_TRE_DANH_LA_BAI;
}

BanChoiTlmn::BanChoiTlmn(platform::Engine& e, ui::Node& parent)
    : engine(e),
      heThong(e.store()),
      may1(1, shell::HangSo::TEN_1, &random),
      may2(2, shell::HangSo::TEN_2, &random),
      may3(3, shell::HangSo::TEN_3, &random),
      cacGhe{&nguoiChoi, &may1, &may2, &may3},
      bobai(e.nextSeed()),
      tweens(e.scheduler()),
      random(e.nextSeed()),
      randomHienThi(e.nextSeed()) {
  goc = &parent.add<ui::Node>("BanChoiTlmn");
  gNoc = &goc->add<ui::Node>("gNoc");
  gNoc->depth = 50;
  auto& luoiVua = goc->add<ui::Grid>("dsVuaDanh", 40.0f, 0.0f);
  luoiVua.depth = 70;
  auto& luoiDanh = goc->add<ui::Grid>("dsDanh", 40.0f, 0.0f);
  luoiDanh.depth = 60;
  luoiDanh.position = {0, 60};
  dsVuaDanh = std::make_unique<DanhSachBai>(&luoiVua);
  dsVuaDanh->DEPTH = 70;
  dsDanh = std::make_unique<DanhSachBai>(&luoiDanh);
  dsDanh->DEPTH = 60;
  static const ui::Vec2 VI_TRI[] = {{0, -280}, {560, 0}, {0, 260}, {-560, 0}};
  for (ChoNgoi* g : cacGhe) {
    g->heThong = &heThong;
    auto& cho = goc->add<ui::Node>("Cho" + std::to_string(g->ID));
    cho.position = VI_TRI[g->ID];
    g->taoGiaoDien(cho);
    g->ganBanChoi(this);
  }
  btDanh = &goc->add<ui::Button>("btDanh", "nut-xanh", ui::Vec2{160, 60});
  btDanh->position = {-168, -88};
  btDanh->onClick = [this] { nguoiChoi.onClickDanh(); };
  btBo = &goc->add<ui::Button>("btBo", "nut-do", ui::Vec2{160, 60});
  btBo->position = {168, -88};
  btBo->onClick = [this] { nguoiChoi.onClickBo(); };
  btDanhNhanh = &goc->add<ui::Button>("btDanhNhanh", "nut-vang", ui::Vec2{160, 60});
  btDanhNhanh->position = {480, -300};
  btDanhNhanh->onClick = [this] { onClickDanhNhanh(); };
  mucCuoc = &goc->add<ui::Label>("mucCuoc", "", 26);
  mucCuoc->position = {-560, 320};
  thongBaoLabel = &goc->add<ui::Label>("thongBao", "", 28);
  thongBaoLabel->position = {0, 120};
  thongBaoLabel->depth = 400;
  thongBaoLabel->active = false;
  ktVan = std::make_unique<KetThucVanTlmn>(*this, *goc);
  banTinh_.cacMay = {&may1, &may2, &may3};
  anCacNut();
  capNhatTienCuoc(TienCuoc);
}

BanChoiTlmn::~BanChoiTlmn() {
  platform::Scheduler& s = engine.scheduler();
  if (coKhung_) s.removeFrameCallback(khung_);
  s.removeOwner(this);
  s.removeOwner(&thongBaoChu_);
  for (ChoNgoi* g : cacGhe) s.removeOwner(g);
  tweens.stopAll();
}

// ---- table start and new game ----

void BanChoiTlmn::batDau() {
  capNhatTienCuoc(heThong.mucCuoc());
  nguoiChoi.tienLucDau();
  for (May* m : {&may1, &may2, &may3}) m->tienLucDau();
  HamVeMang::reSetMang(mangCacBaiDaDanh);
  anCacNut();
  if (!coKhung_) {
    khung_ = engine.scheduler().onFrame(&khungChu_, [this](double) { moiKhung(); });
    coKhung_ = true;
  }
  // The first game starts at once (the start routine would only wait after it).
  batDauChoi();
}

void BanChoiTlmn::batDauChoi() {
  demVanQua();
  khoiTaoLaiBan();
  engine.scheduler().start(this, chiaBai());
  const bool coNhat = nhatVanTruoc != nullptr;
  engine.scheduler().invokeRepeating(this, "batDauChoi2", coNhat ? 3.0 : 0.1, coNhat ? 0.2 : 0.1,
                                     [this] { batDauChoi2(); });
}

void BanChoiTlmn::khoiTaoLaiBan() {
  // Everything of the last game stops here: its delayed calls and polls, the
  // wait-and-play routine, a deal still running, plays still being laid down
  // and the person's delayed layout, so nothing of it wakes in the new game.
  platform::Scheduler& s = engine.scheduler();
  s.removeOwner(this);
  for (ChoNgoi* g : cacGhe) s.removeOwner(g);
  s.cancelAll(ktVan.get());
  tweens.stopAll();
  coroutimeDoidanh = {};
  doiDanh = nghiDanh = 0.5;
  for (May* m : {&may1, &may2, &may3}) m->chon(false);
  nguoiChoi.chon(false);
  isLuotTiep = isKetThucVan = isNguoiKetTiep = false;
  isChiaXong = false;
  cai = nguoiDanhTruoc = nguoiDangDanh = nullptr;
  listBaiVuaDanh.clear();
  giaTriVuaDanh_.clear();
  trangThaiVuaDanhBan = TrangThaiDanh();
  traBai(*dsVuaDanh);
  traBai(*dsDanh);
  gNoc->destroyChildren();
  for (ChoNgoi* g : cacGhe) {
    g->vanMoi();
    g->isBoLuot = false;
    g->trangThai = shell::HangSo::CHUA_DEN_LUOT;
    if (g->baiTayUp) g->baiTayUp->alpha = 1.0f;
    g->removeBaiUp(0);
  }
  HamVeMang::reSetMang(mangCacBaiDaDanh);
  demDanh = MangBai{};
  anCacNut();
  if (btDanhNhanh) btDanhNhanh->active = false;
  listHetBai.clear();
  iDiemTrat = 0;
  biTrat = nguoiTrat = nullptr;
  soLanDanh_ = 0;
  boLuotTai_.fill(0);
  cacKhoanTien.clear();
  tienThang = 0;
}

bool BanChoiTlmn::coTheChiaLai() const {
  return !isKetThucVan && nguoiDangDanh == &nguoiChoi && btDanh->active;
}

// ---- card views laid on the table ----

namespace {
// A card's place in the store of views; -1 for a value that is no card.
int oBai(const BC& c) {
  if (c.so < 1 || c.so > 13 || c.chat < 0 || c.chat > 3) return -1;
  return (c.so - 1) * 4 + c.chat;
}
}  // namespace

Bai& BanChoiTlmn::layBai(const BC& c) {
  const int o = oBai(c);
  if (o < 0) return gNoc->add<Bai>(c, nullptr);
  std::unique_ptr<ui::Node>& cho = khoBai_[o];
  if (!cho) cho = std::make_unique<Bai>(c, nullptr);
  // A stored view was stored under its own card (its pictures and name are
  // that card's) and made clean then; nothing touches it while it is lent.
  Bai& v = static_cast<Bai&>(*cho);
  if (v.so != c.so || v.chat != c.chat) v.init(c.so, c.chat);
  return v;
}

void BanChoiTlmn::catBai(Bai& v) {
  const int o = oBai(v);
  if (o < 0 || khoBai_[o] || !v.parent()) return;
  khoBai_[o] = v.parent()->detach(v);
  // What a row or the person's hand may have changed on it.
  v.dsBai = nullptr;
  v.reSet();
  v.Chon(false);
  v.setDanhDau(false);
  v.enabledButton(false);
  v.ChatBeNgang->active = false;
  v.rotation = 0;
  v.position = {0, 0};
  v.scale = {1, 1};
  v.active = true;
  v.Depth(0);
}

void BanChoiTlmn::traBai(DanhSachBai& hang) {
  for (Bai* v : hang.listBai) catBai(*v);
  hang.xoaHetBai();
}

// ---- dealing ----

ui::Sprite& BanChoiTlmn::taoBaiNoc(int depth, bool scatter) {
  auto& noc = gNoc->add<ui::Sprite>("BaiNoc", "card-back");
  noc.depth = depth;
  if (scatter) {
    const int goc0 = randomHienThi.range(-120, 120);
    noc.position = {static_cast<float>(randomHienThi.range(-50, 50)),
                    static_cast<float>(randomHienThi.range(-50, 50))};
    xoay(noc, goc0, 0);
  }
  return noc;
}

void BanChoiTlmn::xoay(ui::Node& n, int tu, int den) {
  if (!hieuUng) {
    n.rotation = static_cast<float>(den);
    return;
  }
  n.rotation = static_cast<float>(tu);
  tweens.rotateTo(n, static_cast<float>(den), 0.5);
}

platform::Routine BanChoiTlmn::chiaBai() {
  isChiaXong = false;
  std::optional<BaiCoDinh> coDinh = std::move(baiCoDinh);
  baiCoDinh.reset();
  if (nhatVanTruoc)
    cai = nhatVanTruoc;
  else
    cai = cacGhe[random.range(1, 3)];
  if (coDinh && coDinh->cai >= 0 && coDinh->cai < 4) cai = cacGhe[coDinh->cai];

  if (coDinh) {
    for (ChoNgoi* g : cacGhe) g->chiaBai(coDinh->tay[g->ID]);
  } else {
    bobai.traoBai();
    // A favoured computer seat sometimes gets a preset strong hand first.
    const int a = random.range(0, std::max(1, shell::RemoteConfig::config_game_chiaBai()));
    int nguong = 6;
    if (TienCuoc == 1000)
      nguong = 2;
    else if (TienCuoc == 10000)
      nguong = 3;
    else if (TienCuoc == 100000)
      nguong = 4;
    else if (TienCuoc == 1000000 || TienCuoc == 100000000)
      nguong = 5;
    ChoNgoi* k = nullptr;
    if (a < nguong) {
      k = cacGhe[random.range(1, 3)];
      k->chiaBai(bobai.lBai(13, BaiDep::layBaiDep(random)));
    }
    for (ChoNgoi* g : cacGhe)
      if (g != k) g->chiaBai(bobai.lBai(13));
  }

  if (!nhatVanTruoc) {
    nguoiChoi.xeplaibai();
    for (May* m : {&may1, &may2, &may3})
      if (m->soBaiLable) m->soBaiLable->setText(std::to_string(m->soBai()));
    isChiaXong = true;
    isKetThucVan = false;
    co_return;
  }

  int soLuot = 0;
  for (ChoNgoi* g : cacGhe) soLuot = std::max(soLuot, g->soBai());
  if (!hieuUng) {
    // The deal's pacing without its pictures: the same time in one wait.
    const double giay = soLuot * (0.03 + 0.03 + 0.03 + 0.05);
    co_await wait(giay);
    for (May* m : {&may1, &may2, &may3})
      if (m->soBaiLable) m->soBaiLable->setText(std::to_string(m->soBai()));
    nguoiChoi.xeplaibai();
    isChiaXong = true;
    isKetThucVan = false;
    co_return;
  }
  ui::Sprite& cuoi = taoBaiNoc(0, false);
  for (int i = 0; i < soLuot; ++i) {
    if (i < nguoiChoi.soBai() && nguoiChoi.dsBaiTay) {
      Bai& v = nguoiChoi.taoBai(nguoiChoi.lBaiTrenTay[i], nguoiChoi.dsBaiTay.get(), i + 130);
      v.enabledButton(true);
      nguoiChoi.dsBaiTay->themBai(v, false, false);
    }
    co_await wait(0.03);
    for (May* m : {&may1, &may2, &may3}) {
      if (i < m->soBai()) {
        const bool laCuoi = m == &may3 && i == soLuot - 1;
        ui::Sprite& noc = laCuoi ? cuoi : taoBaiNoc(i, true);
        if (m->baiUp)
          m->baiUp->adopt(gNoc->detach(noc));
        else
          gNoc->destroyChild(noc);
        if (m->soBaiLable) m->soBaiLable->setText(std::to_string(i + 1));
      }
      const double cho = m == &may3 ? 0.05 : 0.03;
      co_await wait(cho);
    }
    if (nguoiChoi.dsBaiTay) nguoiChoi.dsBaiTay->capNhatDepth();
  }
  for (May* m : {&may1, &may2, &may3}) m->removeBaiUp(0);
  gNoc->destroyChildren();
  nguoiChoi.xeplaibai();
  isChiaXong = true;
  isKetThucVan = false;
}

void BanChoiTlmn::batDauChoi2() {
  if (!isChiaXong) return;
  engine.scheduler().cancel(this, "batDauChoi2");
  ChoNgoi* thang = nullptr;
  ChoNgoi* g = cai;
  for (int k = 0; k < 4 && !thang; ++k, g = &nguoiDanhSau(*g))
    if (KiemTraThangTrang::isThangTrang(g->baiTrenTay, g->lBaiTrenTay)) thang = g;
  if (thang) {
    listHetBai = {thang};
    for (ChoNgoi* h = &nguoiDanhSau(*thang); h != thang; h = &nguoiDanhSau(*h)) listHetBai.push_back(h);
    rung();
    isKetThucVan = true;
    ktVan->thangTrang(listHetBai);
    anCacNut();
    return;
  }
  isLuotTiep = true;
}

// ---- turns ----

void BanChoiTlmn::moiKhung() {
  if (isLuotTiep && !isKetThucVan && !isPause) {
    isLuotTiep = false;
    coroutimeDoidanh = engine.scheduler().start(this, DoiDanh());
  }
}

platform::Routine BanChoiTlmn::DoiDanh() {
  co_await wait(doiDanh);
  if (!isNguoiKetTiep) nguoiDanhTiep();
  if (!nguoiDangDanh || isKetThucVan) co_return;
  nguoiDangDanh->chon(true);
  if (khiDenLuot) khiDenLuot(*nguoiDangDanh);
  if (nguoiDangDanh->isMay) {
    May& may = static_cast<May&>(*nguoiDangDanh);
    const int h = nguoiChoi.isBoLuot ? 13 : nguoiChoi.soBai();
    const int truoc = nguoiDanhTruoc ? nguoiDanhTruoc->soBai() : 13;
    const bool laNguoi = nguoiDanhTruoc == &nguoiChoi;
    const BanTinhDanh& ban = banTinhDanh();
    DsBai cards = TinhDanh::Danh(ban, may, giaTriVuaDanh_, trangThaiVuaDanhBan, h, laNguoi, truoc, TienCuoc,
                                 soBaiConLaiNhoNhat());
    SapXep::SapXepTuNhoDenTo(cards);
    TrangThaiDanh type = KiemTra::Danh(cards, giaTriVuaDanh_);
    // A play the rules refuse, or with a card the seat does not hold, is not
    // laid down: the seat passes (or, leading, plays its lowest card).
    if (!cards.empty() && (!type.hopLe() || !trongTay(cards, may.lBaiTrenTay))) {
      platform::log::error("tienlen: " + may.Ten +
                           " chose a play the rules refuse: " + vietDanhSachBai(cards));
      cards.clear();
      if (giaTriVuaDanh_.empty() && may.soBai() > 0) {
        cards = {may.lBaiTrenTay.front()};
        type = KiemTra::Danh(cards);
      }
    }
    if (cards.empty() && giaTriVuaDanh_.empty() && may.soBai() > 0) {
      cards = {may.lBaiTrenTay.front()};  // a lead is never passed
      type = KiemTra::Danh(cards);
    }
    co_await wait(nghiDanh);
    if (cards.empty()) {
      may.boLuot();
    } else if (hieuUng) {
      may.tudongDanh(cards, type);
    } else {
      // Headless: the same play with card views taken back from the table.
      std::vector<Bai*>& views = viewsMay_;
      views.clear();
      for (const BC& c : cards) views.push_back(&layBai(c));
      may.danh(views, type);
    }
  } else {
    hienNutNguoi();
  }
  isNguoiKetTiep = false;
}

void BanChoiTlmn::hienNutNguoi() {
  btBo->active = !giaTriVuaDanh_.empty();
  btBo->enabled = true;
  btDanh->active = true;
  std::vector<BC> chon = nguoiChoi.dsBaiTay ? nguoiChoi.dsBaiTay->giaTriChon() : std::vector<BC>{};
  btDanh->enabled = DanhSachBaiNguoiChoi::choiDuoc(chon, giaTriVuaDanh_);
}

const BanTinhDanh& BanChoiTlmn::banTinhDanh() {
  BanTinhDanh& ban = banTinh_;
  ban.mangCacBaiDaDanh = &mangCacBaiDaDanh;
  ban.vanThang = vanThang;
  ban.vanThua = vanThua;
  docCauHinh(ban);  // the remote settings may change between turns
  ban.random = &random;
  // cacMay holds the table's three computer seats from the constructor on.
  return ban;
}

bool BanChoiTlmn::trongTay(const std::vector<BC>& cards, const std::vector<BC>& tay) {
  // A hand holds each of its cards once (dealt from one deck), so every card
  // of the play must be in it and be played once.
  std::uint64_t coTrongTay = 0, daDanh = 0;  // bit oBai(c): the card c
  for (const BC& c : tay)
    if (const int o = oBai(c); o >= 0) coTrongTay |= std::uint64_t{1} << o;
  for (const BC& c : cards) {
    const int o = oBai(c);
    if (o < 0) return false;
    const std::uint64_t bit = std::uint64_t{1} << o;
    if (!(coTrongTay & bit) || (daDanh & bit)) return false;
    daDanh |= bit;
  }
  return true;
}

void BanChoiTlmn::nguoiDanhTiep() {
  if (nguoiDangDanh) {
    nguoiDangDanh->chon(false);
    nguoiDangDanh->trangThai = shell::HangSo::CHUA_DEN_LUOT;
  } else {
    nguoiDangDanh = cai;
    isNguoiKetTiep = true;
    return;
  }
  ChoNgoi* g = nguoiDangDanh;
  for (int k = 0; k < 3; ++k) {
    g = &nguoiDanhSau(*g);
    const bool boQua = g->soBai() == 0 || g->isCong || (g->isBoLuot && !isBoThong4(*g));
    if (boQua) continue;
    nguoiDangDanh = g;
    isNguoiKetTiep = true;
    if (nguoiDanhTruoc && g->ID == nguoiDanhTruoc->ID) luotMoi();
    return;
  }
  if (nguoiDanhTruoc && nguoiDanhTruoc->soBai() == 0) nguoiDangDanh = &timNguoiHuongSai(*nguoiDanhTruoc);
  isNguoiKetTiep = true;
  luotMoi();
}

bool BanChoiTlmn::isBoThong4(const ChoNgoi& g) const {
  if (g.baiTrenTay.doiThong.soBai() != 8) return false;
  // Back into the round only for a play made since its last pass.
  if (soLanDanh_ <= boLuotTai_[g.ID]) return false;
  const int bo = trangThaiVuaDanhBan.iKieuBo;
  if (bo == TrangThaiDanh::TU_QUY || bo == TrangThaiDanh::DOI_THONG_3 || bo == TrangThaiDanh::DOI_THONG_4)
    return true;
  return !giaTriVuaDanh_.empty() && giaTriVuaDanh_.size() <= 2 && giaTriVuaDanh_.front().laHai();
}

ChoNgoi& BanChoiTlmn::timNguoiHuongSai(ChoNgoi& tu) {
  ChoNgoi* g = &tu;
  for (int k = 0; k < 3; ++k) {
    g = &nguoiDanhSau(*g);
    if (g->soBai() > 0 && !g->isCong) return *g;
  }
  platform::log::error("thoat khoi while");
  return *g;
}

void BanChoiTlmn::luotMoi() {
  if (iDiemTrat > 0 && biTrat && nguoiTrat && biTrat->soBai() > 0) {
    const std::int64_t soTien = static_cast<std::int64_t>(TienCuoc) * iDiemTrat;
    chuyenTien(*biTrat, *nguoiTrat, soTien, KhoanTien::TRAT);
    hienTien(*nguoiTrat, soTien);
    hienTien(*biTrat, -soTien);
  }
  iDiemTrat = 0;
  biTrat = nguoiTrat = nullptr;
  for (ChoNgoi* g : cacGhe) g->luotMoi();
  traBai(*dsVuaDanh);
  traBai(*dsDanh);
  listBaiVuaDanh.clear();
  giaTriVuaDanh_.clear();
  trangThaiVuaDanhBan = TrangThaiDanh();
  soLanDanh_ = 0;
  boLuotTai_.fill(0);
}

void BanChoiTlmn::BoLuot() {
  if (nguoiDangDanh) boLuotTai_[nguoiDangDanh->ID] = soLanDanh_;
  isLuotTiep = true;
}

void BanChoiTlmn::themHetBai(ChoNgoi& ghe) {
  if (std::find(listHetBai.begin(), listHetBai.end(), &ghe) == listHetBai.end()) listHetBai.push_back(&ghe);
}

// ---- laying a play down ----

void BanChoiTlmn::Danh(ChoNgoi& ghe, const std::vector<Bai*>& views, const TrangThaiDanh& tt) {
  ghiNuocDanh(ghe, views, tt);
  if (hieuUng) {
    engine.scheduler().start(&ghe, DanhBai(ghe, views));
    return;
  }
  // Without the display the rows stay empty: the views go back to be used
  // again, and the cards land together after the same time.
  for (Bai* v : views) catBai(*v);
  listBaiVuaDanh.clear();
  engine.scheduler().start(&ghe, choBaiXuong(ghe, DO_TRE_DANH_LA_BAI * static_cast<double>(views.size())));
}

void BanChoiTlmn::ghiNuocDanh(ChoNgoi& ghe, const std::vector<Bai*>& views, const TrangThaiDanh& tt) {
  // Chop points are booked now and paid when the round ends, so in a chain of
  // chops the last chopped seat pays the last chopper at the doubled rate.
  switch (tt.iKieuTrat) {
    case TrangThaiDanh::TRAT_HAI_DEN:
      iDiemTrat = TienThuongPhat::TRAT_HAI_DEN;
      break;
    case TrangThaiDanh::TRAT_HAI_DO:
      iDiemTrat = TienThuongPhat::TRAT_HAI_DO;
      break;
    case TrangThaiDanh::TRAT_BO_DAY_3:
    case TrangThaiDanh::TRAT_TU_QUY:
    case TrangThaiDanh::TRAT_BO_DAY_4:
      iDiemTrat = iDiemTrat == 0 ? TienThuongPhat::TRAT_DAY_3 : iDiemTrat * 2;
      break;
    default:
      break;
  }
  if (iDiemTrat != 0) {
    biTrat = nguoiDanhTruoc;
    nguoiTrat = &ghe;
    rung();
  }
  nguoiDanhTruoc = &ghe;
  trangThaiVuaDanhBan = tt;
  ++soLanDanh_;

  giaTriVuaDanh_.clear();
  for (const Bai* v : views) giaTriVuaDanh_.push_back(v->giaTri());
  SapXep::SapXepTuNhoDenTo(giaTriVuaDanh_);
  for (const Bai* v : views)
    if (v->so >= 1 && v->so <= 13 && v->chat >= 0 && v->chat <= 3) {
      mangCacBaiDaDanh[v->so - 1][v->chat] = 1;
      ++demDanh[v->so - 1][v->chat];
    }
}

platform::Routine BanChoiTlmn::DanhBai(ChoNgoi& ghe, std::vector<Bai*> views) {
  traBai(*dsDanh);
  dsDanh->themDsBai(listBaiVuaDanh, true);
  listBaiVuaDanh = views;
  dsVuaDanh->listBai.clear();
  dsVuaDanh->listBc.clear();
  for (Bai* v : views) {
    xoay(*v, randomHienThi.range(-60, 60), 0);
    v->Chon(false);
    v->enabledButton(false);
    dsVuaDanh->themBai(*v, false, true);
    co_await wait(DO_TRE_DANH_LA_BAI);
  }
  baiDaXuong(ghe);
}

platform::Routine BanChoiTlmn::choBaiXuong(ChoNgoi& ghe, double giay) {
  co_await wait(giay);
  baiDaXuong(ghe);
}

void BanChoiTlmn::baiDaXuong(ChoNgoi& ghe) {
  if (ghe.soBai() > 0) {
    engine.audio().play("danh_bai");
  } else {
    const int a = soNguoiKhongDanh();
    engine.audio().play(ghe.isMay && nguoiChoi.soBai() > 0 ? "thua" : "thang");
    if (a == 1) {
      nhatVanTruoc = &ghe;
      kiemtraCong();
    }
    // The play-fast button only while the game goes on.
    if (a <= 2 && &ghe == &nguoiChoi && !isKetThucVan) btDanhNhanh->active = true;
    if (a > 2 && !isKetThucVan) {
      tinhThoiCuoi();
      btDanhNhanh->active = false;
      ketThucVan();
    }
  }
  dsVuaDanh->capNhatDepth();
  isLuotTiep = true;
}

int BanChoiTlmn::soNguoiKhongDanh() const {
  int a = 0;
  for (const ChoNgoi* g : cacGhe)
    if (g->soBai() == 0 || g->isCong) ++a;
  return a;
}

void BanChoiTlmn::tinhThoiCuoi() {
  ChoNgoi* cBet = nullptr;
  for (ChoNgoi* g : cacGhe)
    if (g->soBai() > 0 && !g->isCong) {
      cBet = g;
      break;
    }
  if (!cBet || listHetBai.empty()) return;
  const int p = KetThucVanTlmn::tinhThoi(*cBet);
  if (p <= 0) return;
  hienThongBao(cBet->Ten + " " + ui::Label::lookup("BanCHoi_thoi", {}), 2.0);
  ChoNgoi& nhan = *listHetBai.back();
  const std::int64_t soTien = static_cast<std::int64_t>(p) * TienCuoc;
  chuyenTien(*cBet, nhan, soTien, KhoanTien::THOI);
  hienTien(nhan, soTien);
  hienTien(*cBet, -soTien);
}

void BanChoiTlmn::kiemtraCong() {
  int soCong = 0;
  for (ChoNgoi* g : {static_cast<ChoNgoi*>(&may1), static_cast<ChoNgoi*>(&may2), static_cast<ChoNgoi*>(&may3),
                     static_cast<ChoNgoi*>(&nguoiChoi)}) {
    if (g->soBai() != 13) continue;
    g->isCong = true;
    if (g->goCong) g->goCong->active = true;
    ++soCong;
  }
  if (soCong > 1) {
    btDanhNhanh->active = false;
    ketThucVan();
  }
}

void BanChoiTlmn::ketThucVan() {
  if (isKetThucVan) return;
  heThong.tangSovan();
  auto them = [this](bool cong) {
    for (ChoNgoi* g : cacGhe)
      if (g->soBai() > 0 && g->isCong == cong &&
          std::find(listHetBai.begin(), listHetBai.end(), g) == listHetBai.end())
        listHetBai.push_back(g);
  };
  them(false);
  them(true);
  for (ChoNgoi* g : cacGhe)  // a seat out of cards is always listed; this only guards
    if (std::find(listHetBai.begin(), listHetBai.end(), g) == listHetBai.end()) listHetBai.push_back(g);
  // The person's win is counted once, here, when it happens.
  if (!listHetBai.empty() && listHetBai.front() == &nguoiChoi) {
    platform::Store& st = engine.store();
    st.setInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI,
              st.getInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, 0) + 1);
  }
  rung();
  isKetThucVan = true;
  for (ChoNgoi* g : cacGhe) g->chon(false);
  ktVan->HetVan();
  anCacNut();
  kiemTraTien();
}

int BanChoiTlmn::soBaiConLaiNhoNhat() const {
  int m = 13;
  const int h = nguoiChoi.soBai();
  if (!nguoiChoi.isBoLuot && h >= 1 && h <= 12) m = h;
  for (int id = 1; id < 4; ++id) {
    const ChoNgoi& may = *cacGhe[id];
    const int n = may.soBai();
    if (!may.isBoLuot && n >= 1 && n < m) m = n;
  }
  return m;
}

// ---- money, buttons, toast ----

void BanChoiTlmn::chuyenTien(ChoNgoi& tra, ChoNgoi& nhan, std::int64_t soTien, KhoanTien::Loai loai) {
  if (soTien < 0) soTien = 0;
  cacKhoanTien.push_back({loai, tra.ID, nhan.ID, soTien});
  tra.Tien(KetThucVan::cong(tra.Tien(), -soTien));
  nhan.Tien(KetThucVan::cong(nhan.Tien(), soTien));
}

void BanChoiTlmn::hienTien(ChoNgoi& ghe, std::int64_t soTien) {
  if (!hieuUng || !ghe.ketQua) return;  // a popup is display only
  auto& nhan = ghe.ketQua->add<shell::TextTien>(soTien >= 0 ? "congTien" : "truTien", soTien < 0);
  nhan.addText(soTien);
  nhan.position = {-10, -40};
  if (ghe.isMay) nhan.scale = {0.8f, 0.8f};
  const float y = ghe.ID == 0 ? -0.4f : (ghe.ID == 2 ? 0.75f : 0.5f);
  ui::Node* n = &nhan;
  std::weak_ptr<void> song = n->lifeToken();
  tweens.moveTo(nhan, {nhan.position.x, y}, 4.0, ui::TweenOptions().then([n, song] {
    if (!song.expired() && n->parent()) n->parent()->destroyChild(*n);
  }));
}

void BanChoiTlmn::capNhatTienCuoc(std::int32_t bet) {
  TienCuoc = bet;
  if (mucCuoc) mucCuoc->setText(shell::HamVeString::sTien(bet));
}

void BanChoiTlmn::anCacNut() {
  if (btDanh) btDanh->active = false;
  if (btBo) btBo->active = false;
}

void BanChoiTlmn::onClickDanhNhanh() {
  btDanhNhanh->active = false;
  doiDanh = 0.08;
  nghiDanh = 0.02;
}

void BanChoiTlmn::kiemTraTien() {
  if (TienCuoc < 51 || nguoiChoi.Tien() >= TienCuoc) return;
  const std::int32_t b = shell::MucCuoc::mucCuocMoi(nguoiChoi.Tien());
  hienThongBao(ui::Label::lookup("ThongBao_KhongDuTien", {shell::HamVeString::sTien(TienCuoc, true),
                                                          shell::HamVeString::sTien(b, true)}),
               4.0);
  capNhatTienCuoc(b);
  heThong.capNhatTienCuoc(b);
}

void BanChoiTlmn::hienThongBao(const std::string& text, double giay) {
  thongBaoLabel->setText(text);
  thongBaoLabel->active = true;
  engine.scheduler().cancel(&thongBaoChu_, "an");
  engine.scheduler().invoke(&thongBaoChu_, "an", giay, [this] { thongBaoLabel->active = false; });
}

void BanChoiTlmn::thongBao(const std::string& key, double giay) {
  hienThongBao(ui::Label::lookup(key, {}), giay);
}

void BanChoiTlmn::rung() {
  if (engine.store().getInt(shell::HangSo::KEY_DUNG, 1) == 1) engine.vibration().vibrate();
}

// ---- pause and resume ----

void BanChoiTlmn::tamDung() {
  if (isPause) return;
  isPause = true;
  engine.scheduler().stop(coroutimeDoidanh);
  coroutimeDoidanh = {};
}

bool BanChoiTlmn::dangXuLy() const {
  platform::Scheduler& s = engine.scheduler();
  if (s.isInvoking(this, "batDauChoi2")) return true;  // still dealing
  for (const ChoNgoi* g : cacGhe)
    if (s.routineCount(g) > 0) return true;  // a play is being laid down: it hands the turn on
  return false;
}

void BanChoiTlmn::tiepTuc() {
  if (!isPause) return;
  isPause = false;
  if (isKetThucVan || isLuotTiep) return;
  // Restarting a turn while the deal or a play is still running would start a
  // second turn chain beside the one that is coming.
  if (dangXuLy()) return;
  if (!nguoiDangDanh || nguoiDangDanh->isMay) {
    // An interrupted computer turn is decided again.
    coroutimeDoidanh = engine.scheduler().start(this, DoiDanh());
    return;
  }
  if (isNguoiKetTiep) {
    hienNutNguoi();
    isNguoiKetTiep = false;
    return;
  }
  if (!btDanh->active) isLuotTiep = true;
}

}  // namespace tlmn
