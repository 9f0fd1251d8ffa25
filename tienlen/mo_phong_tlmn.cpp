/*
 * Plays whole games on one reused headless table, checks each finished game and adds it to running
 * statistics. choiMotVan derives the setup from the seed, starts a new game, runs the scheduler to
 * its end, then calls kiemTra and, only if that returns the empty text, ghiSoLieu. The checks and
 * statistics read the table's state and ledger as the game left them, so they must run before the
 * next vanMoi. inSoLieu prints the totals.
 */
#include "tienlen/mo_phong_tlmn.h"

#include "shell/hang_so.h"

namespace tlmn {

MoPhongTlmn::MoPhongTlmn(std::int32_t c) : cuoc(c), engine_(platform::makeHeadlessEngine(1)) {
  engine_->store().setInt(shell::HangSo::KEY_DUNG, 0);
  ban_ = std::make_unique<BanChoiTlmn>(*engine_);
  ban_->quyetDinh[0] = &tuDong_;
  // The table's start once; every game then starts as a new game from its
  // own seed, and this first deal is dropped by the first new game.
  ban_->batDau();
}

// The table goes first: it was built on engine_ and was given a pointer to tuDong_, so both must
// outlive it.
MoPhongTlmn::~MoPhongTlmn() { ban_.reset(); }

std::string MoPhongTlmn::choiMotVan(std::uint64_t seed) {
  // Follows the seed until a first game reaches its end, because soVan_ is still 0 after one that
  // does not.
  if (soVan_ == 0) seedDau = seed;
  BanChoiTlmn& b = *ban_;
  // Everything the game depends on comes from its seed.
  platform::Random r(seed * 0x9E3779B97F4A7C15ull + 7);
  // The automatic player has its own generator; without reseeding, its draws would depend on the
  // games before and a seed would not replay alone.
  tuDong_.random.reseed(seed + 1);
  table::ThietLap tl = table::thietLapMoPhong(seed, cuoc, r);
  table::ThongKeThang tk;
  tk.vanThang = static_cast<float>(1 + r.range(0, 20));
  tk.vanThua = 1 + r.range(0, 20);
  tl.thongKe = tk;
  b.thietLap = std::move(tl);
  b.vanMoi();

  // A game that does not finish returns here uncounted. One that finishes but fails kiemTra is in
  // soVan_ and thoiGianAo, but not in the seat statistics.
  if (std::string loi = table::choiDenHet(engine_->scheduler(), b, GIOI_HAN_GIAY); !loi.empty()) return loi;
  ++soVan_;
  thoiGianAo += b.thoiGianVan();
  if (std::string loi = kiemTra(); !loi.empty()) return loi;
  ghiSoLieu();
  return {};
}

std::string MoPhongTlmn::kiemTra() const {
  const BanChoiTlmn& b = *ban_;
  const VanTlmn& v = b.van;

  // 52 cards: each one in exactly one hand or laid on the table exactly once.
  std::array<int, 52> dem{};
  // Counts start from the cards laid on the table, and each held card then adds one. Rank 3, suit
  // 2 has index (3 - 1) * 4 + 2 = 10, which the lambda below turns back into 10 / 4 + 1 = 3 and 10
  // % 4 = 2.
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) dem[(so - 1) * 4 + chat] = v.demDanh[so - 1][chat];
  for (int id = 0; id < 4; ++id) {
    const GheTlmn& g = v.ghe[id];
    for (const BC& c : g.lBaiTrenTay) {
      // Checked before the index is computed, as a bad card would write outside dem.
      if (c.so < 1 || c.so > 13 || c.chat < 0 || c.chat > 3)
        return "seat " + std::to_string(id) + " holds a card that is no card";
      ++dem[(c.so - 1) * 4 + c.chat];
    }
    if (g.baiTrenTay.soBai() != g.soBai())
      return "seat " + std::to_string(id) + "'s grouping holds " + std::to_string(g.baiTrenTay.soBai()) +
             " cards of " + std::to_string(g.soBai());
  }
  if (std::string loi = table::kiemTraDemBai(dem.data(), 52, [](int i) { return vietTheBai(BC(i / 4 + 1, i % 4)); });
      !loi.empty())
    return loi;

  // Chips: every movement by the payment rule, and nothing else.
  if (std::string loi = b.soCai.kiemTra(); !loi.empty()) return loi;
  if (engine_->store().getString(shell::HangSo::KEY_TIEN_NGUOI_CHOI) != std::to_string(b.soCai.tien(0)))
    return "the stored purse is not the person's chips";

  // The finishing order: four distinct seats.
  unsigned khac = 0;  // bit i: seat i is in the order
  for (int g : v.listHetBai)
    if (g >= 0 && g < 4) khac |= 1u << g;
  // Size and mask together prove the seats distinct: the order 0, 0, 1, 2 has four entries but
  // gives only 0x7.
  if (v.listHetBai.size() != 4 || khac != 0xFu) return "the finishing order is not the four seats";
  return {};
}

void MoPhongTlmn::ghiSoLieu() {
  const BanChoiTlmn& b = *ban_;
  bool thangTrang = false;
  for (const table::KhoanTien& k : b.soCai.cacKhoan()) {
    if (k.loai == THANG_TRANG_TIEN) thangTrang = true;
    if (k.loai == TRAT) {
      ghe[k.nhan].tratNhan += k.soTien;
      ghe[k.tra].tratTra += k.soTien;
    } else if (k.loai == THOI) {
      ghe[k.nhan].thoiNhan += k.soTien;
      ghe[k.tra].thoiTra += k.soTien;
    }
  }
  // front() relies on kiemTra having confirmed four entries in the order.
  const int dau = b.van.listHetBai.front();
  ++ghe[dau].thang;
  if (thangTrang)
    ++ghe[dau].thangTrang;
  else
    ++soVanChoiXong;
  for (int i = 0; i < 4; ++i) {
    // The net change over the whole game, chops and thối included: from 1000 down to 700 gives d =
    // -300, which adds 300 to tienThua.
    const std::int64_t d = b.soCai.tien(i) - b.soCai.tienDauVan()[i];
    if (d > 0)
      ghe[i].tienThang += d;
    else
      ghe[i].tienThua -= d;
    if (b.van.ghe[i].isCong) ++ghe[i].cong;
  }
}

void MoPhongTlmn::inSoLieu(std::FILE* out) const {
  // The casts match %lld on platforms where std::int64_t is not long long.
  std::fprintf(out, "tienlen: %lld games (seed %llu, bet %d), %lld ended by play, %.0f virtual seconds\n",
               static_cast<long long>(soVan_), static_cast<unsigned long long>(seedDau), cuoc,
               static_cast<long long>(soVanChoiXong), thoiGianAo);
  std::fprintf(out, "%-6s %9s %8s %7s %14s %14s %12s %12s %12s %12s\n", "seat", "won", "instant", "cong",
               "chips won", "chips lost", "chop in", "chop out", "thoi in", "thoi out");
  const char* ten[] = {"Ban", "May 1", "May 2", "May 3"};
  for (int i = 0; i < 4; ++i) {
    const SoLieuGhe& g = ghe[i];
    std::fprintf(out, "%-6s %9lld %8lld %7lld %14lld %14lld %12lld %12lld %12lld %12lld\n", ten[i],
                 static_cast<long long>(g.thang), static_cast<long long>(g.thangTrang),
                 static_cast<long long>(g.cong), static_cast<long long>(g.tienThang),
                 static_cast<long long>(g.tienThua), static_cast<long long>(g.tratNhan),
                 static_cast<long long>(g.tratTra), static_cast<long long>(g.thoiNhan),
                 static_cast<long long>(g.thoiTra));
  }
  std::fprintf(out, "person's seat: %lld plays, %lld passes, %lld selections changed by the completion\n",
               static_cast<long long>(tuDong_.soLanDanh), static_cast<long long>(tuDong_.soLanBo),
               static_cast<long long>(tuDong_.soLanLech));
}

}  // namespace tlmn
