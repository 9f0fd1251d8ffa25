/*
 * Runs a game as one coroutine, choiVan: it deals, looks for an instant win, then loops over turns
 * until the state in van reports the end. The state decides what is legal and queues events in
 * suKien_; phatHet sends them to the views and empties the queue, so anything needed from it must
 * be read before. Payments go through tra, which books them in soCai before any view hears of
 * them. vanMoi prepares the bet, chips, random draws and settings that the coroutine then reads,
 * so its steps must precede batDauVan.
 */
#include "tienlen/ban_choi_tlmn.h"

#include <algorithm>

#include "platform/log.h"
#include "shell/hang_so.h"
#include "shell/remote_config.h"
#include "table/tien_ban.h"
#include "tienlen/bai_dep.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"

namespace tlmn {

namespace {
constexpr double DO_TRE_DANH_LA_BAI = shell::HangSo::DO_TRE_DANH_LA_BAI;
const char* const TEN_GHE[] = {shell::HangSo::NGUOI_CHOI, shell::HangSo::TEN_1, shell::HangSo::TEN_2,
                               shell::HangSo::TEN_3};
}  // namespace

// ---- the computer seat ----

NuocDi MayTlmn::chon(BanChoiTlmn& ban, int id) {
  VanTlmn& v = ban.van;
  GheTlmn& may = v.ghe[id];
  const GheTlmn& nguoi = v.ghe[0];
  // The strategy is told 13, a full hand, while the person's isBoLuot flag is set, whatever they
  // really hold. The next line uses 13 likewise when nobody has played before.
  const int h = nguoi.isBoLuot ? 13 : nguoi.soBai();
  const int truoc = v.nguoiDanhTruoc >= 0 ? v.ghe[v.nguoiDanhTruoc].soBai() : 13;
  const bool laNguoi = v.nguoiDanhTruoc == 0;
  DsBai cards = TinhDanh::Danh(ban.banTinhDanh(id), may, v.baiVuaDanh, v.trangThaiVuaDanh, h, laNguoi, truoc,
                               ban.TienCuoc, v.soBaiConLaiNhoNhat());
  // (The strategy hands back only plays the rules take from cards the seat
  // holds; the table's state checks every move again, and one it refuses is
  // logged and becomes a pass, or the lowest card on a lead.)
  SapXep::SapXepTuNhoDenTo(cards);
  // With nothing on the table an empty answer cannot stand as a pass, so the first card of the
  // hand is led. Against a play, empty stays a pass.
  if (cards.empty() && v.baiVuaDanh.empty() && may.soBai() > 0) cards = {may.lBaiTrenTay.front()};
  return cards.empty() ? NuocDi::bo() : NuocDi::danh(std::move(cards));
}

bool MayTlmn::quyetDinhNgay(BanChoiTlmn& ban, int id, NuocDi& nuoc, double& giay) {
  nuoc = chon(ban, id);
  // The decision is already made; the delay is only handed back, and choiVan does the waiting.
  giay = ban.nghiDanh;
  return true;
}

// ---- the table ----

BanChoiTlmn::BanChoiTlmn(platform::Engine& e)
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

// Called in this destructor, while the members choiVan works on still exist; the base destructor
// runs only after they are gone.
BanChoiTlmn::~BanChoiTlmn() { dungVan(); }

// The bet is held twice, here and in van, so change it through this method to keep the two equal.
void BanChoiTlmn::capNhatTienCuoc(std::int32_t bet) {
  TienCuoc = bet;
  van.TienCuoc = bet;
}

void BanChoiTlmn::batDau() {
  capNhatTienCuoc(heThong.mucCuoc());
  table::ngoiVaoBan(soCai, heThong, random, heThong.mucCuoc());
  vanMoi();
}

void BanChoiTlmn::vanMoi() {
  // The setup is moved out and reset at once, so it serves one game only. The seed is applied
  // before anything is drawn, and the bet and chips before the refill that depends on them.
  table::ThietLap tl = std::move(thietLap);
  thietLap = {};
  if (tl.seed) {
    random.reseed(*tl.seed);
    // The changed seed keeps the deck from starting on the same seed as the table's other draws.
    bobai = BoBai(*tl.seed ^ 0x5bd1e995ull);
  }
  if (tl.cuoc) {
    heThong.capNhatTienCuoc(*tl.cuoc);
    capNhatTienCuoc(*tl.cuoc);
  }
  if (tl.tien)
    for (int id = 0; id < 4; ++id) soCai.datTien(id, (*tl.tien)[id]);
  // Seats 0 to 3 name the previous winner and -2 clears it; other values, such as -1, keep the one
  // from the last game.
  if (tl.thangVanTruoc >= 0 && tl.thangVanTruoc < 4) nhatVanTruoc = tl.thangVanTruoc;
  if (tl.thangVanTruoc == -2) nhatVanTruoc = -1;
  if (tl.thongKe) *thongKe = *tl.thongKe;
  // the remote settings the computer players read, as they are when the game begins
  mocDoi_ = tl.cauHinhSo("config_game_moc_doi", shell::RemoteConfig::config_game_moc_doi());
  doiBai_ = tl.cauHinhSo("config_game_doi_bai", shell::RemoteConfig::config_game_doi_bai());
  chiaBai_ = tl.cauHinhSo("config_game_chiaBai", shell::RemoteConfig::config_game_chiaBai());
  // fair play: set up so, or the person's setting (read for every new game)
  congBang_ = tl.congBang || engine.store().getInt(shell::HangSo::KEY_CONG_BANG, 0) == 1;
  // In a fair game the strategy gets an empty list of computer seats; otherwise it gets pointers
  // to the three seats in van.
  banTinh_.cacMay.clear();
  if (!congBang_) banTinh_.cacMay = {&van.ghe[1], &van.ghe[2], &van.ghe[3]};

  // Undoes the shorter waits danhNhanh may have set in the game before.
  doiDanh = nghiDanh = 0.5;
  dieuKhien.vanMoi();
  tienMayVanMoi();
  soCai.vanMoi();
  tienThang = 0;
  phanXuCuoi = PhanXu{};
  caiCoDinh_ = tl.nguoiDiDau;  // read by the deal
  baiCoDinh_ = std::move(tl.baiCoDinh);
  batDauVan();
}

void BanChoiTlmn::tienMayVanMoi() {
  // A computer seat at or below the stored bet is refilled to 68..167 times it.
  const std::int64_t muc = heThong.mucCuoc();
  // With a bet of 1000, a seat holding 1000 is refilled and one holding 1001 is not. The product
  // is taken in 64 bits, as 167 times a bet of 100000000 would not fit in 32.
  for (int id = 1; id < 4; ++id)
    if (soCai.tien(id) <= muc) soCai.datTien(id, random.range(68, 168) * muc);
}

bool BanChoiTlmn::coTheChiaLai() const {
  return !isKetThucVan && van.nguoiDangDanh == 0 && dieuKhien.choPhepChiaLai();
}

void BanChoiTlmn::thongBao(const std::string& text, double giay) {
  if (khiThongBao) khiThongBao(text, giay);
}

void BanChoiTlmn::danhNhanh() {
  doiDanh = 0.08;
  nghiDanh = 0.02;
}

// The seat number is not used: one shared object is refilled and returned, so a result kept from
// an earlier call changes too. The win weights are read again each time because other tables may
// share them. cacMay is set in vanMoi, not here.
const BanTinhDanh& BanChoiTlmn::banTinhDanh(int) {
  BanTinhDanh& b = banTinh_;
  b.mangCacBaiDaDanh = &van.mangCacBaiDaDanh;
  b.vanThang = thongKe->vanThang;
  b.vanThua = thongKe->vanThua;
  b.config_game_moc_doi = mocDoi_;
  b.config_game_doi_bai = doiBai_;
  b.random = &random;
  return b;
}

void BanChoiTlmn::tra(const KhoanNo& no, KieuTien kieu) {
  // The payment is booked even with no views; only the event is skipped. The event carries the
  // amount the ledger returns, not the one asked for.
  const table::KhoanTien& k = soCai.tra(no.tra, no.nhan, no.soTien, kieu, thoiGianVan());
  if (nguoiXem.empty()) return;
  SuKienTlmn e{SuKienTlmn::TRA_TIEN, k.tra, k.nhan};
  e.soTien = k.soTien;
  e.kieu = kieu;
  phat(e);
}

// ---- the game ----

void BanChoiTlmn::chiaBai() {
  // Fixed leader and hands are taken and cleared here, so they cannot carry over into another
  // deal.
  const int c0 = caiCoDinh_;
  std::array<std::string, 4> coDinh = std::move(baiCoDinh_);
  caiCoDinh_ = -1;
  baiCoDinh_ = {};
  int cai = nhatVanTruoc >= 0 ? nhatVanTruoc : random.range(1, 3);
  if (c0 >= 0 && c0 < 4) cai = c0;

  std::array<DanhSachBC, 4> tay;
  bool daChia = false;
  // One non-empty text is enough to ask for fixed hands. If one of the four cannot be read, the
  // whole set is dropped and the normal deal below overwrites hands already filled.
  if (std::any_of(coDinh.begin(), coDinh.end(), [](const std::string& s) { return !s.empty(); })) {
    daChia = true;
    for (int i = 0; i < 4; ++i) {
      auto ds = docDanhSachBai(coDinh[i]);
      if (!ds) {
        platform::log::error("tienlen: a fixed hand is not card text: " + coDinh[i]);
        daChia = false;
        break;
      }
      tay[i] = std::move(*ds);
    }
  }
  if (!daChia) {
    bobai.traoBai();
    int k = -1;
    if (!congBang_) {
      // A favoured computer seat sometimes gets a preset strong hand first.
      const int a = random.range(0, std::max(1, chiaBai_));
      // A preset is dealt when the draw falls below this limit. The draw leaves out its upper end,
      // so with chiaBai_ at 22 and a bet of 1000, 2 of the 22 values qualify; with chiaBai_ at 6
      // or less and a bet of 50, all do.
      int nguong = 6;
      if (TienCuoc == 1000)
        nguong = 2;
      else if (TienCuoc == 10000)
        nguong = 3;
      else if (TienCuoc == 100000)
        nguong = 4;
      else if (TienCuoc == 1000000 || TienCuoc == 100000000)
        nguong = 5;
      if (a < nguong) {
        k = random.range(1, 3);
        // Drawn before the other hands, while the deck still has every card the preset may ask
        // for.
        tay[k] = bobai.lBai(13, BaiDep::layBaiDep(random));
      }
    }
    for (int g = 0; g < 4; ++g)
      if (g != k) tay[g] = bobai.lBai(13);
  }
  van.chia(std::move(tay), cai);
  coBaiNhat_ = nhatVanTruoc >= 0;
  SuKienTlmn e{SuKienTlmn::CHIA_BAI, cai};
  e.soTien = coBaiNhat_ ? 1 : 0;
  suKien_.push_back(e);
  phatHet();
}

platform::Routine BanChoiTlmn::choiVan() {
  chiaBai();
  // The deal is laid out card by card after a game ended by play (1.82 s);
  // the instant wins are looked at once it is down.
  co_await platform::wait(coBaiNhat_ ? 3.0 : 0.1);
  // A wait can end while the table is paused, so the pause is checked again before the game state
  // is touched. The same check follows the later waits.
  if (isPause) co_await choTiepTuc();
  if (const int thang = van.thangTrang(); thang >= 0) {
    thangTrang(thang);
    co_return;
  }
  NuocDi n;  // kept from turn to turn, with its room
  while (true) {
    co_await platform::wait(doiDanh);
    if (isPause) co_await choTiepTuc();
    KhoanNo no;
    const int g = van.chuyenLuot(suKien_, no);
    phatHet();
    // Paid before the check for a negative seat, so a debt that comes with the end of the turns is
    // still settled.
    if (no.co()) tra(no, TRAT);
    if (g < 0) co_return;
    if (!nguoiXem.empty()) phat({SuKienTlmn::DEN_LUOT, g});
    double nghi = 0;
    // A seat either decides at once and names a delay, or returns false and is awaited as a
    // routine, as when a person has to press a button.
    if (quyetDinh[g]->quyetDinhNgay(*this, g, n, nghi)) {
      if (nghi > 0) co_await platform::wait(nghi);
    } else {
      co_await quyetDinh[g]->quyetDinh(*this, g, n);
    }
    if (isPause) co_await choTiepTuc();
    if (!van.apDung(n, suKien_)) {
      // A seat's move the rules refuse: it passes, or leads its lowest card.
      platform::log::error(std::string("tienlen: ") + TEN_GHE[g] + " made a move the rules refuse: " +
                           (n.loai == NuocDi::DANH ? vietDanhSachBai(n.bai) : std::string("a pass on a lead")));
      // The substitute is a pass where passing is allowed or the hand is empty, else the first
      // card of the hand.
      n = van.coTheBo() || van.ghe[g].soBai() == 0 ? NuocDi::bo() : NuocDi::danh({van.ghe[g].lBaiTrenTay.front()});
      if (!van.apDung(n, suKien_)) co_return;
    }
    phatHet();
    // A pass lays no cards, so the landing wait and the check for an end are skipped.
    if (n.loai == NuocDi::BO) continue;
    co_await platform::wait(DO_TRE_DANH_LA_BAI * static_cast<double>(n.bai.size()));
    if (isPause) co_await choTiepTuc();
    const VanTlmn::SauKhiXuong sau = van.baiXuong(g, suKien_);
    // Remembered beyond this game: the next deal makes this seat the leader.
    if (sau.nhat) nhatVanTruoc = g;
    // Must run before phatHet, which empties the queue.
    for (const SuKienTlmn& e : suKien_)
      if (e.loai == SuKienTlmn::DANH_NHANH) dieuKhien.hienDanhNhanh = true;
    phatHet();
    if (sau.thoi.co()) {
      SuKienTlmn e{SuKienTlmn::THONG_BAO, sau.thoi.tra};
      e.kieu = TB_THOI;
      phat(e);
      tra(sau.thoi, THOI);
    }
    if (sau.ketThuc) {
      ketThucVan();
      co_return;
    }
  }
}

namespace {
// Entry i is the seat that finished in place i, not seat i. listHetBai must already name all four
// seats, so van has to be closed before this is called.
std::array<GheKetThuc, 4> gheKetThuc(const VanTlmn& v) {
  std::array<GheKetThuc, 4> g;
  for (int i = 0; i < 4; ++i) {
    const GheTlmn& x = v.ghe[v.listHetBai[i]];
    g[i] = GheKetThuc{v.listHetBai[i], x.isCong, KetThucVan::tinhThoi(x.baiTrenTay)};
  }
  return g;
}
}  // namespace

void BanChoiTlmn::apDungPhanXu(bool thangTrang) {
  const PhanXu& px = phanXuCuoi;
  // In an instant win, only payments to a seat ranked THANG_TRANG get that kind; the rest are
  // booked as VE, as after a played game.
  for (const KhoanTra& k : px.khoan)
    tra({k.tra, k.nhan, k.soTien},
        thangTrang && px.hang[k.nhan] == HangVan::THANG_TRANG ? THANG_TRANG_TIEN : VE);
  tienThang = px.tienThang;
  heThong.ghiTienThang(tienThang);
  if (!thangTrang) {  // an instant win changes neither weight
    thongKe->vanThang += static_cast<float>(px.vanThangCong);
    thongKe->vanThua += px.vanThuaCong;
  }
  danhDauKetThuc();
  dieuKhien.an();
  dieuKhien.hienDanhNhanh = false;
  phat({SuKienTlmn::KET_THUC, van.listHetBai.front()});
}

void BanChoiTlmn::thangTrang(int g) {
  // nhatVanTruoc is left alone here, so the next leader still comes from the last game ended by
  // play.
  van.ketThucThangTrang(g);
  phat({SuKienTlmn::THANG_TRANG, g});
  KetThucVan::phanXuThangTrang(TienCuoc, gheKetThuc(van), phanXuCuoi);
  apDungPhanXu(true);
}

void BanChoiTlmn::ketThucVan() {
  heThong.tangSovan();
  van.ketThuc();
  // The person's win is counted once, here, when it happens.
  if (van.listHetBai.front() == 0) {
    platform::Store& st = engine.store();
    st.setInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, st.getInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, 0) + 1);
  }
  KetThucVan::phanXuHetVan(TienCuoc, gheKetThuc(van), phanXuCuoi);
  apDungPhanXu(false);
  // Checked after settlement, as it depends on the chips the person has left; a lower bet set
  // earlier would also have changed the payments.
  const LuatBan::KiemTraTien k = LuatBan::kiemTraTien(TienCuoc, soCai.tien(0));
  if (k.thongBao) {
    SuKienTlmn e{SuKienTlmn::THONG_BAO};
    e.kieu = TB_KHONG_DU_TIEN;
    // The old bet is stored in the event before capNhatTienCuoc replaces it; soTien2 holds the new
    // one.
    e.soTien = TienCuoc;
    e.soTien2 = k.cuoc;
    capNhatTienCuoc(k.cuoc);
    heThong.capNhatTienCuoc(k.cuoc);
    phat(e);
  }
}

}  // namespace tlmn
