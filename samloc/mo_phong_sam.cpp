/*
 * Plays complete games on a headless engine, with tuDong_ deciding for seat 0, and gathers
 * statistics per seat. Each choiMotVan call seeds and starts one game, runs it to its end, checks
 * the final state with kiemTra and only then adds it to the totals. An empty string means success;
 * other text describes the first fault found. inSoLieu prints what has been gathered so far.
 */
#include "samloc/mo_phong_sam.h"

#include "shell/hang_so.h"

namespace SamLoc {

MoPhongSam::MoPhongSam(std::int32_t c) : cuoc(c), engine_(platform::makeHeadlessEngine(1)) {
  engine_->store().setInt(shell::HangSo::KEY_DUNG, 0);
  ban_ = std::make_unique<BanChoiSam>(*engine_);
  ban_->quyetDinh[0] = &tuDong_;
  ban_->batDau();  // every game then starts as a new game from its own seed
}

// The table goes first because it was built on engine_ and points to tuDong_; both must outlive
// it, whatever the order of the members.
MoPhongSam::~MoPhongSam() { ban_.reset(); }

std::string MoPhongSam::choiMotVan(std::uint64_t seed) {
  // soVan_ rises only once a game has run to its end, so until then a later call replaces seedDau.
  if (soVan_ == 0) seedDau = seed;
  BanChoiSam& b = *ban_;
  // The product wraps modulo 2^64, which is well defined for unsigned values. Both generators are
  // seeded afresh for each game, so their draws do not depend on how many games ran before.
  platform::Random r(seed * 0x9E3779B97F4A7C15ull + 11);
  tuDong_.random.reseed(seed + 1);
  table::ThietLap tl = table::thietLapMoPhong(seed, cuoc, r);
  tl.congBang = congBang;
  b.thietLap = std::move(tl);
  b.vanMoi();

  if (std::string loi = table::choiDenHet(engine_->scheduler(), b, GIOI_HAN_GIAY); !loi.empty()) return loi;
  // Game count and virtual time include a game that then fails kiemTra; the figures of ghiSoLieu
  // do not.
  ++soVan_;
  thoiGianAo += b.thoiGianVan();
  if (std::string loi = kiemTra(); !loi.empty()) return loi;
  ghiSoLieu();
  return {};
}

std::string MoPhongSam::kiemTra() const {
  const BanChoiSam& b = *ban_;
  const VanSam& v = b.van;
  // One counter per card at (rank - 1) * 4 + suit: rank 2, suit 3 is slot 7, and 7 / 4 + 1 and 7 %
  // 4 give the card back for the message. Played cards, hands and deck are all added before the
  // tally is checked.
  std::array<int, 52> dem{};
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) dem[(so - 1) * 4 + chat] = v.demDanh[chat][so - 1];
  // Tests the ranges before indexing, so a malformed card is reported instead of writing outside
  // dem.
  const auto dat = [&dem](const BC& c) {
    if (c.so < 1 || c.so > 13 || c.chat < 0 || c.chat > 3) return false;
    ++dem[(c.so - 1) * 4 + c.chat];
    return true;
  };
  for (int id = 0; id < 4; ++id) {
    const GheSam& g = v.ghe[id];
    for (const BC& c : g.lBaiTrenTay)
      if (!dat(c)) return "seat " + std::to_string(id) + " holds a card that is no card";
    // (four 2s are both a four of a kind and the hand's 2s)
    int nhom = g.baiTrenTay.soBai();
    for (const DanhSachBC& bo : g.baiTrenTay.tuQuy.boBai)
      if (!bo.empty() && bo[0].so == BC::HAI) nhom -= static_cast<int>(bo.size());
    // A ten-card hand with four 2s is first counted as 14; taking off the four of a kind brings it
    // back to 10.
    if (nhom != g.soBai())
      return "seat " + std::to_string(id) + "'s grouping holds " + std::to_string(nhom) + " cards of " +
             std::to_string(g.soBai());
  }
  for (const BC& c : b.bobai.xemNoc())
    if (!dat(c)) return "the deck holds a card that is no card";
  if (std::string loi = table::kiemTraDemBai(dem.data(), 52, [](int i) { return Cards::vietTheBai(BC(i / 4 + 1, i % 4)); });
      !loi.empty())
    return loi;

  if (std::string loi = b.soCai.kiemTra(); !loi.empty()) return loi;
  if (engine_->store().getString(shell::HangSo::KEY_TIEN_NGUOI_CHOI) != std::to_string(b.soCai.tien(0)))
    return "the stored purse is not the person's chips";

  unsigned khac = 0;
  for (int g : v.listHetBai)
    if (g >= 0 && g < 4) khac |= 1u << g;
  // Both tests are needed: 0, 1, 1, 3 has four entries but leaves a bit unset, while 0, 1, 2, 3, 3
  // sets all the bits with five entries.
  if (v.listHetBai.size() != 4 || khac != 0xFu) return "the finishing order is not the four seats";
  // the game's end as the state says it
  const int k = b.ketQua.kieu;
  // Kind 0 (KHONG) is refused here. ghiSoLieu later uses the kind as an index into theoKieu and
  // relies on this range.
  if (k < 1 || k > KET_THUC_THANG_TRANG) return "the game ended without a settlement";
  if (k != KET_THUC_THANG_TRANG) {
    const int dau = v.listHetBai.front();
    const bool sam = k == static_cast<int>(KieuKetThuc::SAM_THANH_CONG) || k == static_cast<int>(KieuKetThuc::SAM_THAT_BAI);
    if (sam != (v.chBaoSam >= 0)) return "a Sâm ending without a declarer, or a declarer without one";
    if (sam && dau != v.chBaoSam) return "a Sâm ending that does not list the declarer first";
    if (!sam && v.ghe[dau].soBai() != 0) return "the first seat of the order still holds cards";
  }
  // money sums: what the winners gained is what the losers paid
  std::int64_t tong = 0;
  for (std::int64_t s : b.ketQua.tien.soTien) tong += s;
  if (tong != 0) return "the payout does not sum to zero";
  return {};
}

// Must run after kiemTra has passed, since it takes the front of listHetBai and indexes by the
// kind without testing them.
void MoPhongSam::ghiSoLieu() {
  const BanChoiSam& b = *ban_;
  const VanSam& v = b.van;
  for (const table::KhoanTien& k : b.soCai.cacKhoan())
    if (k.loai == TIEN_TRAT) {
      ghe[k.nhan].tratNhan += k.soTien;
      ghe[k.tra].tratTra += k.soTien;
    }
  const int kieu = b.ketQua.kieu;
  ++theoKieu[kieu];
  int thang = v.listHetBai.front();
  // A failed Sâm lists the declarer first although that seat lost, so the win is credited to
  // nguoiChan instead.
  if (kieu == static_cast<int>(KieuKetThuc::SAM_THAT_BAI)) thang = v.nguoiChan;
  // Going out with a 2 gives no seat a win, so the "won" column adds up to the games recorded less
  // the thối-2 endings.
  if (kieu != static_cast<int>(KieuKetThuc::THOI_HAI)) ++ghe[thang].thang;
  if (kieu == KET_THUC_THANG_TRANG) ++ghe[thang].thangTrang;
  if (kieu == static_cast<int>(KieuKetThuc::THOI_HAI)) ++ghe[v.listHetBai.front()].thoiHai;
  if (v.chBaoSam >= 0) {
    ++ghe[v.chBaoSam].baoSam;
    if (kieu == static_cast<int>(KieuKetThuc::SAM_THANH_CONG)) ++ghe[v.chBaoSam].samThang;
  }
  for (int i = 0; i < 4; ++i) {
    // Net change since the start of the game. Losses are kept as positive sums: a d of -50 adds 50
    // to tienThua.
    const std::int64_t d = b.soCai.tien(i) - b.soCai.tienDauVan()[i];
    if (d > 0)
      ghe[i].tienThang += d;
    else
      ghe[i].tienThua -= d;
    if (v.ghe[i].isCong) ++ghe[i].cong;
  }
}

void MoPhongSam::inSoLieu(std::FILE* out) const {
  std::fprintf(out, "samloc: %lld games (seed %llu, bet %d), %.0f virtual seconds\n", static_cast<long long>(soVan_),
               static_cast<unsigned long long>(seedDau), cuoc, thoiGianAo);
  // Indexes 1 to 4 follow the order of KieuKetThuc, so reordering that enum would mislabel these
  // figures.
  std::fprintf(out, "ends: %lld normal, %lld thoi 2, %lld Sam won, %lld Sam lost, %lld instant wins\n",
               static_cast<long long>(theoKieu[1]), static_cast<long long>(theoKieu[2]),
               static_cast<long long>(theoKieu[3]), static_cast<long long>(theoKieu[4]),
               static_cast<long long>(theoKieu[5]));
  std::fprintf(out, "%-6s %9s %8s %7s %7s %7s %7s %14s %14s %12s %12s\n", "seat", "won", "instant", "sam", "sam won",
               "thoi 2", "cong", "chips won", "chips lost", "chop in", "chop out");
  const char* ten[] = {"Ban", "May 1", "May 2", "May 3"};
  for (int i = 0; i < 4; ++i) {
    const SoLieuGheSam& g = ghe[i];
    std::fprintf(out, "%-6s %9lld %8lld %7lld %7lld %7lld %7lld %14lld %14lld %12lld %12lld\n", ten[i],
                 static_cast<long long>(g.thang), static_cast<long long>(g.thangTrang),
                 static_cast<long long>(g.baoSam), static_cast<long long>(g.samThang),
                 static_cast<long long>(g.thoiHai), static_cast<long long>(g.cong),
                 static_cast<long long>(g.tienThang), static_cast<long long>(g.tienThua),
                 static_cast<long long>(g.tratNhan), static_cast<long long>(g.tratTra));
  }
  // These counters are kept by tuDong_ itself and are not filled in by ghiSoLieu.
  std::fprintf(out, "person's seat: %lld plays, %lld passes, %lld selections changed by the completion, %lld Sam declared\n",
               static_cast<long long>(tuDong_.soLanDanh), static_cast<long long>(tuDong_.soLanBo),
               static_cast<long long>(tuDong_.soLanLech), static_cast<long long>(tuDong_.soLanBaoSam));
}

}  // namespace SamLoc
