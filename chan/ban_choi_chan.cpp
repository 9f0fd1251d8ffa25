#include "chan/ban_choi_chan.h"

#include "chan/cuoc_sac.h"
#include "chan/kiem_tra.h"
#include "chan/kiem_tra_u.h"
#include "chan/xuong.h"
#include "platform/log.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"

namespace Chan {

const std::array<const char*, 4> BanChoiChan::KEY_DIEM = {
    shell::HangSo::KEY_DIEM_NGUOI_CHOI, shell::HangSo::KEY_DIEM_MAY1, shell::HangSo::KEY_DIEM_MAY2,
    shell::HangSo::KEY_DIEM_MAY3};

// ---- the computer seat ----

NuocChan MayChan::chon(BanChoiChan& ban, int g) {
  const VanChan& v = ban.van;
  const GheChan& x = v.ghe[g];
  switch (v.hoi) {
    case HoiChan::DANH:
      return NuocChan::danh(TinhDanh::Danh(x.cho(), v.cuaTren(g), ban.banTinhDanh(g)));
    case HoiChan::DAU_LUOT:
      if (v.baiCuaTren)
        if (const auto a = TinhAn::An(*v.baiCuaTren, x.cho(), v.cuaTren(g), false)) return NuocChan::an(*a);
      return NuocChan::chi(NuocChan::BOC);
    case HoiChan::SAU_BOC:
      if (v.baiBoc)
        if (const auto a = TinhAn::An(*v.baiBoc, x.cho(), v.cuaTren(g), true)) return NuocChan::an(*a);
      return NuocChan::chi(NuocChan::DUOI);
    default:
      return NuocChan::chi(NuocChan::HUY);
  }
}

bool MayChan::quyetDinhNgay(BanChoiChan& ban, int g, NuocChan& nuoc, double& giay) {
  nuoc = chon(ban, g);
  giay = ban.van.hoi == HoiChan::DAU_LUOT ? ThoiGianChan::DOI_LUOT_MOI : ThoiGianChan::DOI_DANH;
  return true;
}

platform::Routine MayChan::quyetDinh(BanChoiChan& ban, int g, NuocChan& nuoc) {
  double giay = 0;
  quyetDinhNgay(ban, g, nuoc, giay);
  co_await platform::wait(giay);
}

// ---- the table ----

BanChoiChan::BanChoiChan(platform::Engine& e)
    : table::KhungBan(e.scheduler()),
      engine(e),
      boBai(e.nextSeed()),
      random(e.nextSeed()),
      quyetDinh{&nguoi, &may, &may, &may} {
  suKien_.reserve(16);
}

BanChoiChan::~BanChoiChan() { dungVan(); }

LuatChan BanChoiChan::luat() const {
  platform::Store& st = engine.store();
  LuatChan l;
  l.luat411 = st.getInt(shell::HangSo::KEY_U_4_11, 0) == 1;
  l.nangCao = st.getInt(shell::HangSo::KEY_NANG_CAO, 0) == 1;
  l.coGa = st.getInt(shell::HangSo::KEY_GA, 1) == 1;
  return l;
}

bool BanChoiChan::choiNhanh() const { return engine.store().getInt(shell::HangSo::KEY_NGHI_NHANH, 0) == 1; }

void BanChoiChan::thongBao(const std::string& text, double giay) {
  if (khiThongBao) khiThongBao(text, giay);
}

void BanChoiChan::batDau() {
  platform::Store& st = engine.store();
  for (int g = 0; g < 4; ++g) van.ghe[g].diem = st.getInt(KEY_DIEM[g], 0);
  vanMoi();
}

void BanChoiChan::vanMoi() {
  table::ThietLap tl = std::move(thietLap);
  thietLap = {};
  if (tl.seed) {
    random.reseed(*tl.seed);
    boBai = BoBai(*tl.seed ^ 0x5bd1e995ull);
  }
  if (tl.thangVanTruoc >= 0 && tl.thangVanTruoc < 4) nguoiBocCai = tl.thangVanTruoc;
  if (tl.thangVanTruoc == -2) nguoiBocCai = 0;
  if (tl.diem)
    for (int g = 0; g < 4; ++g) {
      van.ghe[g].diem = (*tl.diem)[g];
      engine.store().setInt(KEY_DIEM[g], van.ghe[g].diem);
    }
  congBang_ = tl.congBang || engine.store().getInt(shell::HangSo::KEY_CONG_BANG, 0) == 1;
  caiCoDinh_ = tl.nguoiDiDau;
  baiCoDinh_ = std::move(tl.baiCoDinh);
  nocCoDinh_ = std::move(tl.nocCoDinh);
  if (khiVanMoi) khiVanMoi();
  dieuKhien.vanMoi();
  ketQua.clear();
  batDauVan();
}


const BanTinhDanhChan& BanChoiChan::banTinhDanh(int g) {
  BanTinhDanhChan& b = banTinh_;
  b.laLyTruong = g == 3;
  b.diemNguoi = van.ghe[0].diem;
  b.thuTu = van.iThuTu;
  b.danhDuoiNguoi = &van.ghe[0].lBaiDanhDuoi;
  b.daThay = &van.mangCacBaiDaDanh;
  b.noc = nullptr;
  if (!congBang_ && van.iThuTu == 1) {
    // the computers look into the stock against a person who leads
    nocXem_.assign(van.noc.begin() + van.viTriNoc, van.noc.end());
    b.noc = &nocXem_;
  }
  return b;
}

void BanChoiChan::doiDiem(int g, int d) {
  if (d == 0) return;
  van.ghe[g].diem += d;
  engine.store().setInt(KEY_DIEM[g], van.ghe[g].diem);
  SuKienChan e(SuKienChan::DIEM, g);
  e.so = d;
  suKien_.push_back(e);
}

// ---- the deal ----

namespace {
// A fixed deal: the hands as given, the stock's first cards as given, then
// the rest of the deck in its order. False when the cards are not of one deck.
bool chiaCoDinh(const std::array<std::string, 4>& tay, const std::string& noc, std::array<DsBai, 4>& ra,
                DsBai& nocRa) {
  std::array<std::array<int, 11>, 3> dem{};
  auto lay = [&dem](const DsBai& ds) {
    for (const Card& c : ds)
      if (++dem[c.chat][c.so] > 4) return false;
    return true;
  };
  for (int g = 0; g < 4; ++g) {
    auto ds = docDsBai(tay[g]);
    if (!ds || !lay(*ds)) return false;
    ra[g] = std::move(*ds);
  }
  auto dau = docDsBai(noc);
  if (!dau || !lay(*dau)) return false;
  nocRa = std::move(*dau);
  BoBai bo(1);
  std::array<std::array<int, 11>, 3> con{};
  for (const Card& c : bo.danhSachBai)
    if (++con[c.chat][c.so] > dem[c.chat][c.so]) nocRa.push_back(c.clone());
  return true;
}
}  // namespace

void BanChoiChan::chiaBai() {
  std::array<int, 3> diemMay{van.ghe[1].diem, van.ghe[2].diem, van.ghe[3].diem};
  const int thuTu = tinhThuTu(van.ghe[0].diem, diemMay);
  std::array<DsBai, 4> tay;
  DsBai noc;
  int cai = -1;
  Card cardCai;
  bool coDinh = false;
  for (const std::string& s : baiCoDinh_)
    if (!s.empty()) coDinh = true;
  if (coDinh) {
    if (chiaCoDinh(baiCoDinh_, nocCoDinh_, tay, noc)) {
      cai = caiCoDinh_;
      for (int g = 0; g < 4 && cai < 0; ++g)
        if (tay[g].size() == 20) cai = g;
      if (cai < 0) cai = 0;
      cardCai = tay[cai].empty() ? Card(2, 0) : tay[cai].front().clone();
    } else {
      platform::log::error("chan: the fixed hands are not cards of one deck");
      coDinh = false;
    }
  }
  baiCoDinh_ = {};
  nocCoDinh_.clear();
  caiCoDinh_ = -1;
  if (!coDinh) {
    VanChia vc = Chan::chiaBai(boBai, nguoiBocCai, random);
    tay = std::move(vc.lBaiTrenTay);
    noc = boBai.xemNoc();
    cai = vc.cai;
    cardCai = vc.cardCai;
  }
  van.chia(std::move(tay), std::move(noc), cai, cardCai, thuTu, congBang_);
  SuKienChan e(SuKienChan::CHIA_BAI, cai);
  e.bai = cardCai;
  e.so = van.soNoc();
  suKien_.push_back(e);
  phatHet();
}

// ---- the game ----

platform::Routine BanChoiChan::hoi(int g, HoiChan h, NuocChan& n) {
  van.hoi = h;
  van.gheHoi = g;
  double giay = 0;
  if (quyetDinh[g]->quyetDinhNgay(*this, g, n, giay)) {
    if (giay > 0) co_await platform::wait(giay);
  } else {
    co_await quyetDinh[g]->quyetDinh(*this, g, n);
  }
  if (isPause) co_await choTiepTuc();
  van.hoi = HoiChan::KHONG;
  van.gheHoi = -1;
}

bool BanChoiChan::anNguoi(const Card& baiChon) {
  GheChan& x = van.ghe[0];
  if (x.dau.isBao || !van.baiTrenBan() || KiemTra::coChan(baiChon, x.lBaiTrenTay) == 0) return false;
  const int code = van.loiAn(0, baiChon);
  if (code >= 0) {
    const bool lam = xuLyLoiAn(code, luat().nangCao, x.dau);
    SuKienChan e(SuKienChan::LOI, 0);
    e.kieu = code;
    e.so = lam ? 1 : 0;
    suKien_.push_back(e);
    if (!lam) return false;
  }
  return van.an(0, baiChon, suKien_);
}

bool BanChoiChan::danhNguoi(const Card& bai) {
  GheChan& x = van.ghe[0];
  if (KiemTra::coChan(bai, x.lBaiTrenTay) == 0) return false;
  const int code = van.loiDanh(0, bai);
  if (code >= 0) {
    const bool nangCao = luat().nangCao;
    SuKienChan e(SuKienChan::LOI, 0);
    e.kieu = code;
    if (!nangCao && van.khongDanhDuoc(0)) {
      // No card of the hand may go: any card goes, with the warning, unmarked.
      e.so = 2;
    } else {
      e.so = xuLyLoiDanh(code, nangCao, x.dau) ? 1 : 0;
    }
    suKien_.push_back(e);
    if (e.so == 0) return false;
  }
  return van.danh(0, bai, suKien_);
}

platform::Routine BanChoiChan::choiVan() {
  chiaBai();
  co_await platform::wait(0.5);
  if (isPause) co_await choTiepTuc();
  NuocChan n;

  // the dealer's dealt hand
  if (van.thienU()) {
    const int g = van.caiVan;
    const GheChan& x = van.ghe[g];
    const LuatChan l = luat();
    if (g != 0) {
      if (!l.luat411 || iDiemU(x.lBaiTrenTay, x.lBaiAn, x.thongKe, std::nullopt, false) > 3) {
        van.u(g, false, suKien_);
        phatHet();
        co_await thang(g);
        co_return;
      }
    } else {
      // The offer holds the game: nothing else can be done until it is answered.
      SuKienChan e(SuKienChan::MOI_U, 0);
      e.kieu = 1;
      suKien_.push_back(e);
      phatHet();
      co_await hoi(0, HoiChan::U, n);
      if (n.loai == NuocChan::U) {
        van.u(0, false, suKien_);
        phatHet();
        co_await thang(0);
        co_return;
      }
      boU();
    }
  }

  while (true) {
    const int g = van.nguoiDanhTiep(suKien_);
    phatHet();
    if (van.ghe[g].soBai() == 20) {
      co_await buocDanh(g);
      if (van.isKetThucVan) co_return;
      continue;
    }
    bool daAn = false;
    while (true) {
      co_await hoi(g, HoiChan::DAU_LUOT, n);
      if (n.loai == NuocChan::AN && van.baiCuaTren) {
        daAn = g == 0 ? anNguoi(n.bai) : van.an(g, n.bai, suKien_);
        phatHet();
        if (!daAn && g != 0) {
          platform::log::error(std::string("chan: ") + TEN[g] + " made an eat the table refuses");
          break;
        }
        if (daAn) break;
        continue;  // the person's eat was refused: asked again
      }
      if (n.loai == NuocChan::BOC) break;
    }
    if (daAn) {
      co_await buocDanh(g);
      if (van.isKetThucVan) co_return;
      continue;
    }
    if (van.soNoc() <= 0) {  // never a draw from an empty stock
      hoa();
      co_return;
    }
    van.boc(g, suKien_);
    phatHet();
    co_await buocSauBoc(g);
    if (van.isKetThucVan) co_return;
  }
}

platform::Routine BanChoiChan::buocDanh(int g) {
  NuocChan n;
  while (true) {
    co_await hoi(g, HoiChan::DANH, n);
    bool ok = false;
    if (n.loai == NuocChan::DANH) ok = g == 0 ? danhNguoi(n.bai) : van.danh(g, n.bai, suKien_);
    if (!ok && g != 0) {
      platform::log::error(std::string("chan: ") + TEN[g] + " made a discard the table refuses");
      ok = van.danh(g, van.ghe[g].lBaiTrenTay.back(), suKien_);
    }
    phatHet();
    if (ok) break;
  }
  co_await buocChiu();
}

platform::Routine BanChoiChan::buocSauBoc(int g) {
  NuocChan n;
  const int w = van.timNguoiU(luat());
  if (w > 0) {
    nguoiBocCai = w;
    van.u(w, true, suKien_);
    phatHet();
    co_await thang(w);
    co_return;
  }
  if (w == 0) {
    nguoiBocCai = 0;
    SuKienChan e(SuKienChan::MOI_U, 0);
    e.bai = *van.baiBoc;
    suKien_.push_back(e);
    phatHet();
    co_await hoi(0, HoiChan::U, n);
    if (n.loai == NuocChan::U) {
      van.u(0, true, suKien_);
      phatHet();
      co_await thang(0);
      co_return;
    }
    // a win given up: the drawn card goes on like any other
    boU();
  }
  co_await buocChiu();
  if (van.isKetThucVan) co_return;
  if (van.soNoc() <= 1) {
    hoa();
    co_return;
  }
  if (!van.baiBoc || van.nguoiDangDanh != g) co_return;  // a chíu took it, and its return ended the turn
  while (true) {
    co_await hoi(g, HoiChan::SAU_BOC, n);
    if (n.loai == NuocChan::AN && van.baiBoc) {
      const bool ok = g == 0 ? anNguoi(n.bai) : van.an(g, n.bai, suKien_);
      phatHet();
      if (ok) {
        co_await buocDanh(g);
        co_return;
      }
      if (g != 0) {
        platform::log::error(std::string("chan: ") + TEN[g] + " made an eat the table refuses");
        n = NuocChan::chi(NuocChan::DUOI);
      } else {
        continue;
      }
    }
    if (n.loai == NuocChan::DUOI) {
      van.duoi(g, suKien_);
      phatHet();
      co_return;
    }
  }
}

platform::Routine BanChoiChan::buocChiu() {
  NuocChan n;
  while (true) {
    const int s = van.timNguoiChiu();
    if (s < 0) co_return;
    if (s == 0) {
      SuKienChan e(SuKienChan::MOI_CHIU, 0);
      e.bai = *van.baiTrenBan();
      suKien_.push_back(e);
      phatHet();
      co_await hoi(0, HoiChan::CHIU, n);
      if (n.loai != NuocChan::CHIU) {
        // given up: the card stays where it is and play goes on without it
        suKien_.emplace_back(SuKienChan::BO_CHIU, 0);
        phatHet();
        co_return;
      }
    } else {
      co_await platform::wait(ThoiGianChan::DOI_CHIU);
      if (isPause) co_await choTiepTuc();
    }
    const bool u = van.chiu(s, suKien_);
    phatHet();
    if (u) {
      co_await thang(s);
      co_return;
    }
    // (a computer taker shows its four cards for its discard's thinking time)
    const bool tra = van.isTraCua;
    // the taker discards: a return, unless the chíu needed none
    while (true) {
      co_await hoi(s, HoiChan::DANH, n);
      bool ok = false;
      if (n.loai == NuocChan::DANH) ok = s == 0 ? danhNguoi(n.bai) : van.danh(s, n.bai, suKien_);
      if (!ok && s != 0) ok = van.danh(s, van.ghe[s].lBaiTrenTay.back(), suKien_);
      phatHet();
      if (ok) break;
    }
    van.nguoiDangChiu = -1;
    if (tra) {
      co_await platform::wait(ThoiGianChan::DOI_TRA_CUA);
      if (isPause) co_await choTiepTuc();
    }
  }
}

void BanChoiChan::boU() {
  DauPhat& d = van.ghe[0].dau;
  d.isBoU = d.isUBao = d.isUBaoPhat8D2N = true;
  d.sLoi = "Bỏ ù";
  suKien_.emplace_back(SuKienChan::BO_U, 0);
  phatHet();
}

void BanChoiChan::thongTu(int g) {
  // Thông: only the last winner keeps it (the person's is its declaration's)
  const bool giu = van.ghe[g].thongKe.isThong;
  for (GheChan& x : van.ghe) x.thongKe.isThong = false;
  van.ghe[g].thongKe.isThong = g != 0 || giu;
}

platform::Routine BanChoiChan::thang(int g) {
  co_await platform::wait(1.0);
  if (isPause) co_await choTiepTuc();
  GheChan& x = van.ghe[g];
  const LuatChan l = luat();
  thongKeThang = x.thongKe;
  ketQuaThang = {};
  ketQuaThang.coGa = l.coGa;
  ketQuaThang.luat411 = l.luat411;
  if (g != 0) {
    ketQuaThang.loai = KetQuaThang::MAY;
    ketQuaThang.nguoiBao = van.ghe[0].dau.isBao;
    const KetQuaMayU kq = ketQuaMayU(TEN[g], x.thongKe, l.coGa, van.ghe[0].dau.isBao);
    doiDiem(g, kq.diemMay);
    doiDiem(0, kq.diemNguoi);
    ketQua = kq.thongBao;
  } else {
    const MoXuong mx = moXuong(x.lBaiTrenTay, x.lBaiAn, x.thongKe, x.dau);
    if (!mx.choXuong) {
      ketQuaThang.loai = KetQuaThang::PHAT;
      ketQuaThang.dau = x.dau;
      ketQuaThang.thayDoi = mx.thayDoi;
      doiDiem(0, mx.thayDoi);
      x.thongKe.isThong = mx.isThong;
      ketQua = mx.thongBao;
    } else {
      dieuKhien.xuong.reStart();
      NuocChan n;
      co_await hoi(0, HoiChan::XUONG, n);
      const KetQuaXuong kq = dieuKhien.xuong.xacNhan(x.thongKe, l.coGa, l.luat411);
      ketQuaThang.loai = KetQuaThang::XUONG;
      ketQuaThang.xuong = dieuKhien.xuong.xuong;
      ketQuaThang.verdict = kq.verdict;
      ketQuaThang.thayDoi = kq.thayDoi;
      doiDiem(0, kq.thayDoi);
      x.thongKe.isThong = kq.isThong;
      ketQua = kq.thongBao;
    }
  }
  thongTu(g);
  ketThucVan();
}

void BanChoiChan::hoa() {
  van.isKetThucVan = true;
  suKien_.emplace_back(SuKienChan::HOA);
  ketThucVan();
}

void BanChoiChan::ketThucVan() {
  van.isKetThucVan = true;
  shell::HamHeThong(engine.store()).tangSovan();
  ++soVan;
  dieuKhien.an();
  danhDauKetThuc();
  suKien_.emplace_back(SuKienChan::KET_THUC, van.nguoiThang);
  phatHet();
}

}  // namespace Chan
