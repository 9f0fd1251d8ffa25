#include "samloc/ban_choi_sam.h"

#include <algorithm>

#include "platform/log.h"
#include "samloc/bai_dep.h"
#include "samloc/sap_xep.h"
#include "shell/hang_so.h"
#include "table/tien_ban.h"

namespace SamLoc {

namespace {
const char* const TEN_GHE[] = {shell::HangSo::NGUOI_CHOI, shell::HangSo::TEN_1, shell::HangSo::TEN_2,
                               shell::HangSo::TEN_3};
}  // namespace

// ---- the computer seat ----

NuocDiSam MaySam::chon(BanChoiSam& ban, int id) {
  VanSam& v = ban.van;
  GheSam& may = v.ghe[id];
  const GheSam& nguoi = v.ghe[0];
  const int h = nguoi.isBoLuot ? 13 : nguoi.soBai();
  const int truoc = v.nguoiDanhTruoc >= 0 ? v.ghe[v.nguoiDanhTruoc].soBai() : 13;
  const bool laNguoi = v.nguoiDanhTruoc == 0;
  // (The strategy hands back only plays the rules take from cards the seat
  // holds; the state checks every move again.)
  DanhSachBC cards = TuDong::TinhDanh::Danh(ban.banTinhDanh(), may, v.baiVuaDanh, v.trangThaiVuaDanh, v.isCoBao(), h,
                                            laNguoi, truoc, ban.TienCuoc);
  // never out on a play that starts with a 2: going out on a 2 pays the table
  if (!cards.empty() && cards.size() == may.lBaiTrenTay.size() && cards.front().so == BC::HAI) cards.clear();
  if (cards.empty() && !v.coTheBo() && !v.chiConHai(id) && may.soBai() > 0) cards = {may.lBaiTrenTay.front()};
  return cards.empty() ? NuocDiSam::bo() : NuocDiSam::danh(std::move(cards));
}

bool MaySam::quyetDinhNgay(BanChoiSam& ban, int id, NuocDiSam& nuoc, double& giay) {
  nuoc = chon(ban, id);
  giay = ban.nghiDanh;
  return true;
}

// ---- the table ----

BanChoiSam::BanChoiSam(platform::Engine& e)
    : table::KhungBan(e.scheduler()),
      engine(e),
      heThong(e.store()),
      bobai(e.nextSeed()),
      random(e.nextSeed()),
      quyetDinh{&nguoi, &may, &may, &may} {
  banTinh_.cacMay = {&van.ghe[1], &van.ghe[2], &van.ghe[3]};
  table::ghiTienNguoiChoi(soCai, heThong);
  suKien_.reserve(8);
}

BanChoiSam::~BanChoiSam() { dungVan(); }

void BanChoiSam::capNhatTienCuoc(std::int32_t bet) {
  TienCuoc = bet;
  van.TienCuoc = bet;
}

void BanChoiSam::batDau() {
  capNhatTienCuoc(heThong.mucCuoc());
  table::ngoiVaoBan(soCai, heThong, random, heThong.mucCuoc());
  vanMoi();
}

void BanChoiSam::vanMoi() {
  table::ThietLap tl = std::move(thietLap);
  thietLap = {};
  if (tl.seed) {
    random.reseed(*tl.seed);
    bobai = Cards::BoBai(*tl.seed ^ 0x5bd1e995ull);
  }
  if (tl.cuoc) {
    heThong.capNhatTienCuoc(*tl.cuoc);
    capNhatTienCuoc(*tl.cuoc);
  }
  if (tl.tien)
    for (int id = 0; id < 4; ++id) soCai.datTien(id, (*tl.tien)[id]);
  if (tl.thangVanTruoc >= 0 && tl.thangVanTruoc < 4) nhatVanTruoc = tl.thangVanTruoc;
  if (tl.thangVanTruoc == -2) nhatVanTruoc = -1;
  // fair play: set up so, or the person's setting (read for every new game)
  congBang_ = tl.congBang || engine.store().getInt(shell::HangSo::KEY_CONG_BANG, 0) == 1;
  banTinh_.cacMay.clear();
  if (!congBang_) banTinh_.cacMay = {&van.ghe[1], &van.ghe[2], &van.ghe[3]};

  doiDanh = shell::HangSo::DOI_DANH;
  nghiDanh = 0.5;
  dieuKhien.vanMoi();
  tienMayVanMoi();
  soCai.vanMoi();
  tienThang = 0;
  ketQua = KetQuaSam{};
  caiCoDinh_ = tl.nguoiDiDau;
  baiCoDinh_ = std::move(tl.baiCoDinh);
  batDauVan();
}

void BanChoiSam::tienMayVanMoi() {
  // A computer seat at or below the stored bet is refilled to 68..167 times it.
  const std::int64_t muc = heThong.mucCuoc();
  for (int id = 1; id < 4; ++id)
    if (soCai.tien(id) <= muc) soCai.datTien(id, random.range(68, 168) * muc);
}

bool BanChoiSam::coTheChiaLai() const { return !isKetThucVan && dieuKhien.choPhepChiaLai(); }

void BanChoiSam::thongBao(const std::string& text, double giay) {
  if (khiThongBao) khiThongBao(text, giay);
}

const TuDong::BanTinhDanh& BanChoiSam::banTinhDanh() {
  banTinh_.mangCacBaiDaDanh = &van.mangCacBaiDaDanh;
  banTinh_.random = &random;
  return banTinh_;
}

void BanChoiSam::tra(const KhoanNoSam& no, KieuTienSam kieu) {
  const table::KhoanTien& k = soCai.tra(no.tra, no.nhan, no.soTien, kieu, thoiGianVan());
  if (nguoiXem.empty()) return;
  SuKienSam e{SuKienSam::TRA_TIEN, k.tra, k.nhan};
  e.soTien = k.soTien;
  e.kieu = kieu;
  phat(e);
}

// ---- the game ----

void BanChoiSam::chiaBai() {
  const int c0 = caiCoDinh_;
  std::array<std::string, 4> coDinh = std::move(baiCoDinh_);
  const int baoSam0 = baoSamCoDinh;
  caiCoDinh_ = baoSamCoDinh = -1;
  baiCoDinh_ = {};
  // the first game: the person, seat 1 or seat 2 leads (seat 3 never does)
  int cai = nhatVanTruoc >= 0 ? nhatVanTruoc : random.range(0, 3);
  if (c0 >= 0 && c0 < 4) cai = c0;
  mayBaoSam = -1;

  std::array<DanhSachBC, 4> tay;
  bool daChia = false;
  if (std::any_of(coDinh.begin(), coDinh.end(), [](const std::string& s) { return !s.empty(); })) {
    daChia = true;
    for (int i = 0; i < 4; ++i) {
      auto ds = Cards::docDanhSachBai(coDinh[i]);
      if (!ds) {
        platform::log::error("samloc: a fixed hand is not card text: " + coDinh[i]);
        daChia = false;
        break;
      }
      tay[i] = std::move(*ds);
    }
    if (daChia && baoSam0 >= 1 && baoSam0 <= 3) mayBaoSam = baoSam0;
  }
  if (!daChia) {
    bobai.traoBai();
    int k = -1;
    const int a = random.range(0, 30);
    if (!congBang_ && LuatBanSam::coBaiDep(TienCuoc, a)) {
      // a favoured computer seat gets a preset strong hand first, and declares
      k = random.range(1, 3);
      tay[k] = bobai.lBai(VanSam::SO_BAI, Cards::BaiDep::layBaiDep(random));
      mayBaoSam = k;
    }
    for (int g = 0; g < 4; ++g)
      if (g != k) tay[g] = bobai.lBai(VanSam::SO_BAI);
  }
  van.chia(std::move(tay), cai);
  coBaiNhat_ = nhatVanTruoc >= 0;
  SuKienSam e{SuKienSam::CHIA_BAI, cai};
  e.soTien = coBaiNhat_ ? 1 : 0;
  suKien_.push_back(e);
  phatHet();
}

platform::Routine BanChoiSam::choiVan() {
  chiaBai();
  // The deal is laid out card by card after a game (1.4 s); the instant wins
  // are looked at once it is down.
  co_await platform::wait(coBaiNhat_ ? 2.0 : 0.1);
  if (isPause) co_await choTiepTuc();
  if (const int thang = van.thangTrang(); thang >= 0) {
    thangTrang(thang);
    co_return;
  }

  // The declare prompt: the person declares or declines; on a decline the
  // computer seat dealt a preset hand declares.
  van.moHoiBaoSam();
  phat({SuKienSam::HOI_BAO_SAM, 0});
  NuocDiSam n;
  double nghi = 0;
  if (!quyetDinh[0]->quyetDinhNgay(*this, 0, n, nghi)) co_await quyetDinh[0]->quyetDinh(*this, 0, n);
  if (isPause) co_await choTiepTuc();
  if (n.loai == NuocDiSam::BAO_SAM)
    van.baoSam(0, suKien_);
  else if (mayBaoSam >= 1)
    van.baoSam(mayBaoSam, suKien_);
  van.dongHoiBaoSam();
  phatHet();

  while (true) {
    co_await platform::wait(doiDanh);
    if (isPause) co_await choTiepTuc();
    KhoanNoSam no;
    const int g = van.chuyenLuot(suKien_, no);
    phatHet();
    if (no.co()) tra(no, TIEN_TRAT);
    if (g < 0) co_return;
    if (!nguoiXem.empty()) phat({SuKienSam::DEN_LUOT, g});
    if (quyetDinh[g]->quyetDinhNgay(*this, g, n, nghi)) {
      if (nghi > 0) co_await platform::wait(nghi);
    } else {
      co_await quyetDinh[g]->quyetDinh(*this, g, n);
    }
    if (isPause) co_await choTiepTuc();
    if (!van.apDung(n, suKien_)) {
      // A seat's move the rules refuse: it passes, or leads its lowest card.
      platform::log::error(std::string("samloc: ") + TEN_GHE[g] + " made a move the rules refuse: " +
                           (n.loai == NuocDiSam::DANH ? Cards::vietDanhSachBai(n.bai) : std::string("a pass")));
      const bool bo = van.coTheBo() || van.chiConHai(g) || van.ghe[g].soBai() == 0;
      n = bo ? NuocDiSam::bo() : NuocDiSam::danh({van.ghe[g].lBaiTrenTay.front()});
      if (!van.apDung(n, suKien_)) co_return;
    }
    phatHet();
    if (van.isKetThucVan) {
      ketThucVan();
      co_return;
    }
  }
}

void BanChoiSam::demThang(int g) {
  // The person's win is counted once, when the game is won.
  if (g != 0) return;
  platform::Store& st = engine.store();
  st.setInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, st.getInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, 0) + 1);
}

namespace {
Cards::DanhSachGhe gheKetThuc(const VanSam& v, const table::SoCai& soCai) {
  Cards::DanhSachGhe L;
  for (int i = 0; i < 4; ++i) {
    const int id = v.listHetBai[i];
    L[i] = Cards::GheKetThuc{id, v.ghe[id].lBaiTrenTay, v.ghe[id].isCong, soCai.tien(id)};
  }
  return L;
}
}  // namespace

void BanChoiSam::apDungKetQua(int kieu) {
  // The payout as payments: the one seat that gains is paid by each seat that
  // loses, or the one seat that loses pays each seat that gains.
  const Cards::KetQuaTien& kq = ketQua.tien;
  int duong = 0, am = 0;
  for (std::int64_t s : kq.soTien) {
    duong += s > 0;
    am += s < 0;
  }
  const KieuTienSam loai = kieu == KET_THUC_THANG_TRANG ? TIEN_THANG_TRANG : TIEN_KET_THUC;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      if (kq.soTien[i] >= 0 || kq.soTien[j] <= 0) continue;
      const std::int64_t s = duong == 1 ? -kq.soTien[i] : (am == 1 ? kq.soTien[j] : 0);
      if (s > 0) tra({ketQua.list[i], ketQua.list[j], s}, loai);
    }
  tienThang = kq.tienThang;
  danhDauKetThuc();
  dieuKhien.an();
  SuKienSam e{SuKienSam::KET_THUC, ketQua.list[0]};
  e.kieu = kieu;
  phat(e);
}

void BanChoiSam::thangTrang(int g) {
  van.ketThucThangTrang(g);
  nhatVanTruoc = g;
  phat({SuKienSam::THANG_TRANG, g});
  ketQua.kieu = KET_THUC_THANG_TRANG;
  std::copy(van.listHetBai.begin(), van.listHetBai.end(), ketQua.list.begin());
  ketQua.tien = Cards::TienKetThucVan::thangTrang(TienCuoc, gheKetThuc(van, soCai));
  demThang(g);
  apDungKetQua(KET_THUC_THANG_TRANG);
}

void BanChoiSam::ketThucVan() {
  const KieuKetThuc k = van.ketThucBoi;
  const int dau = van.listHetBai.front();
  // a chop that ended the game is paid
  if (const KhoanNoSam no = van.tratConNo(); no.co()) tra(no, TIEN_TRAT);
  if (k == KieuKetThuc::THOI_HAI) {
    SuKienSam e{SuKienSam::THONG_BAO, dau};
    e.kieu = TB_THOI_HAI;
    phat(e);
  }
  heThong.tangSovan();
  if (k != KieuKetThuc::SAM_THAT_BAI) nhatVanTruoc = dau;
  ketQua.kieu = static_cast<int>(k);
  std::copy(van.listHetBai.begin(), van.listHetBai.end(), ketQua.list.begin());
  const Cards::DanhSachGhe L = gheKetThuc(van, soCai);
  switch (k) {
    case KieuKetThuc::THOI_HAI:
      ketQua.tien = Cards::TienKetThucVan::ThoiHai(TienCuoc, L);
      break;
    case KieuKetThuc::SAM_THANH_CONG:
      ketQua.tien = Cards::TienKetThucVan::SamThanhCong(TienCuoc, L);
      demThang(dau);
      break;
    case KieuKetThuc::SAM_THAT_BAI: {
      const auto it = std::find(van.listHetBai.begin(), van.listHetBai.end(), van.nguoiChan);
      ketQua.tien = Cards::TienKetThucVan::SamThatBai(TienCuoc, L, static_cast<int>(it - van.listHetBai.begin()));
      demThang(van.nguoiChan);
      break;
    }
    default:
      ketQua.tien = Cards::TienKetThucVan::HetVan(TienCuoc, L);
      demThang(dau);
      break;
  }
  apDungKetQua(ketQua.kieu);
  if (const auto moi = Cards::TienKetThucVan::kiemTraTien(TienCuoc, soCai.tien(0))) {
    SuKienSam e{SuKienSam::THONG_BAO};
    e.kieu = TB_KHONG_DU_TIEN;
    e.soTien = TienCuoc;
    e.soTien2 = *moi;
    capNhatTienCuoc(*moi);
    heThong.capNhatTienCuoc(*moi);
    phat(e);
  }
}

}  // namespace SamLoc
