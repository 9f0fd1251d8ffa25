/*
 * Plays whole games on one long-lived table and reports each as an empty string or the first
 * broken rule found. choiMotVan sets up the table from the seed and runs it to its end, then
 * consults Kiem, which checked the cards at each turn, and kiemTra, which examines the finished
 * state. Only a game that passes both reaches ghiSoLieu, whose totals inSoLieu prints. Engine,
 * table and observer are shared by successive games, so the observer's error and settlement count
 * are cleared before each deal.
 */
#include "phom/mo_phong_phom.h"

#include "shell/hang_so.h"

namespace Phom {

std::string kiemTraBai(const VanPhom& v) {
  // A card's slot is (so - 1) * 4 + chat: rank 13 of suit 3 lands in slot 51, the last. The lambda
  // in the final call inverts this to name a card.
  std::array<int, 52> dem{};
  bool ngoai = false;
  auto dem1 = [&](const BC& c) {
    // The range test must come before the count, since a bad rank or suit could index outside the
    // 52 slots. Such a card is reported ahead of any wrong count.
    if (c.so < 1 || c.so > 13 || c.chat < 0 || c.chat > 3) ngoai = true;
    else ++dem[(c.so - 1) * 4 + c.chat];
  };
  for (const GhePhom& g : v.ghe) {
    for (const BC& c : g.lBaiTrenTay) dem1(c);
    for (const BC& c : g.lBaiDanh) dem1(c);
    for (const DanhSach& p : g.phomHa)
      for (const BC& c : p) dem1(c);
  }
  for (const BC& c : v.noc) dem1(c);
  if (ngoai) return "a card that is no card";
  return table::kiemTraDemBai(dem.data(), 52, [](int i) { return BC(i / 4 + 1, i % 4).tenAnh(); });
}

struct MoPhongPhom::Kiem : NguoiXemPhom {
  explicit Kiem(const BanChoiPhom& b) : ban(b) {}
  void xem(const SuKienPhom& e) override {
    // The first error stays and later events are ignored, the settlement included. soKetThuc may
    // then remain 0, so choiMotVan must return loi before it calls kiemTra.
    if (!loi.empty()) return;
    if (e.loai == SuKienPhom::DEN_LUOT) {
      loi = kiemTraBai(ban.van);
      ++soLuot;
    } else if (e.loai == SuKienPhom::KET_THUC) {
      ++soKetThuc;
    }
  }
  const BanChoiPhom& ban;
  std::string loi;
  int soLuot = 0, soKetThuc = 0;
};

MoPhongPhom::MoPhongPhom(std::int32_t c) : cuoc(c), engine_(platform::makeHeadlessEngine(1)) {
  engine_->store().setInt(shell::HangSo::KEY_DUNG, 0);
  ban_ = std::make_unique<BanChoiPhom>(*engine_);
  // The decider and the observer are attached before batDau, so both are in place for whatever the
  // start sets off.
  ban_->quyetDinh[0] = &tuDong_;
  kiem_ = std::make_unique<Kiem>(*ban_);
  ban_->nguoiXem.push_back(kiem_.get());
  ban_->batDau();
}

// Members are destroyed in reverse order of declaration, so kiem_ would go before ban_, whose
// nguoiXem still holds a raw pointer to it. Resetting the table first avoids that.
MoPhongPhom::~MoPhongPhom() { ban_.reset(); }

std::string MoPhongPhom::choiMotVan(std::uint64_t seed) {
  if (soVan_ == 0) seedDau = seed;
  BanChoiPhom& b = *ban_;
  platform::Random r(seed * 0x9E3779B97F4A7C15ull + 11);
  // The automatic player outlives the game; without a new seed its choices would depend on the
  // games played before.
  tuDong_.random.reseed(seed + 1);
  table::ThietLap tl = table::thietLapMoPhong(seed, cuoc, r);
  tl.congBang = r.range(0, 2) == 1;
  b.thietLap = std::move(tl);
  kiem_->loi.clear();
  kiem_->soKetThuc = 0;
  b.vanMoi();

  // A game that fails here is not counted. One that ends but fails a check below is in soVan_, yet
  // not in the seat totals.
  if (std::string loi = table::choiDenHet(engine_->scheduler(), b, GIOI_HAN_GIAY); !loi.empty()) return loi;
  ++soVan_;
  thoiGianAo += b.thoiGianVan();
  if (!kiem_->loi.empty()) return kiem_->loi;
  if (std::string loi = kiemTra(); !loi.empty()) return loi;
  ghiSoLieu();
  return {};
}

std::string MoPhongPhom::kiemTra() const {
  const BanChoiPhom& b = *ban_;
  if (std::string loi = kiemTraBai(b.van); !loi.empty()) return loi;
  if (kiem_->soKetThuc != 1) return "the game was settled " + std::to_string(kiem_->soKetThuc) + " times";
  bool hetVan = false, u = false;
  for (const table::KhoanTien& k : b.soCai.cacKhoan()) {
    hetVan = hetVan || k.loai == TIEN_HET_VAN;
    u = u || k.loai == TIEN_U;
  }
  // Equal flags mean that both kinds of settlement were paid, or neither.
  if (hetVan == u) return "the game has not exactly one settlement";
  if (u != (b.van.nguoiU >= 0)) return "an ù without its settlement";
  if (hetVan && b.van.soNoc() != 0) return "a normal end with cards left in the pile";
  if (std::string loi = b.soCai.kiemTra(); !loi.empty()) return loi;
  if (engine_->store().getString(shell::HangSo::KEY_TIEN_NGUOI_CHOI) != std::to_string(b.soCai.tien(0)))
    return "the stored purse is not the person's chips";
  for (const GhePhom& g : b.van.ghe)
    for (const DanhSach& p : g.phomHa)
      if (p.size() < 3) return "a laid-down meld of fewer than three cards";
  return {};
}

void MoPhongPhom::ghiSoLieu() {
  const BanChoiPhom& b = *ban_;
  int thang = -1;
  for (const table::KhoanTien& k : b.soCai.cacKhoan()) {
    if (k.loai == TIEN_AN) ++ghe[k.nhan].an;
    if (k.loai == TIEN_GA) ghe[k.nhan].ga += k.soTien;
    if ((k.loai == TIEN_HET_VAN || k.loai == TIEN_U) && k.nhan < 4) thang = k.nhan;
  }
  if (b.van.nguoiU >= 0) {
    thang = b.van.nguoiU;
    ++soVanU;
    ++ghe[thang].u;
  } else {
    thang = b.nhatVanTruoc;
    ++soVanHetNoc;
  }
  if (thang >= 0) ++ghe[thang].thang;
  for (int i = 0; i < 4; ++i) {
    // The net change over the game: from 1000 to 700 chips d is -300, and subtracting it adds 300
    // to tienThua.
    const std::int64_t d = b.soCai.tien(i) - b.soCai.tienDauVan()[i];
    if (d > 0) ghe[i].tienThang += d;
    else ghe[i].tienThua -= d;
  }
}

void MoPhongPhom::inSoLieu(std::FILE* out) const {
  // The casts make the 64-bit counters match %lld on platforms where std::int64_t is not long
  // long.
  std::fprintf(out, "phom: %lld games (seed %llu, bet %d), %lld ended by u, %lld at the end of the pile, %.0f virtual seconds\n",
               static_cast<long long>(soVan_), static_cast<unsigned long long>(seedDau), cuoc,
               static_cast<long long>(soVanU), static_cast<long long>(soVanHetNoc), thoiGianAo);
  std::fprintf(out, "%-6s %9s %8s %8s %12s %14s %14s\n", "seat", "won", "u", "eaten", "pot taken", "chips won",
               "chips lost");
  const char* ten[] = {"Ban", "May 1", "May 2", "May 3"};
  for (int i = 0; i < 4; ++i) {
    const SoLieuGhePhom& g = ghe[i];
    std::fprintf(out, "%-6s %9lld %8lld %8lld %12lld %14lld %14lld\n", ten[i], static_cast<long long>(g.thang),
                 static_cast<long long>(g.u), static_cast<long long>(g.an), static_cast<long long>(g.ga),
                 static_cast<long long>(g.tienThang), static_cast<long long>(g.tienThua));
  }
  std::fprintf(out, "person's seat: %lld draws, %lld eats, %lld discards, %lld lay-downs, %lld sends, %lld u, %lld refused presses\n",
               static_cast<long long>(tuDong_.soLanBoc), static_cast<long long>(tuDong_.soLanAn),
               static_cast<long long>(tuDong_.soLanDanh), static_cast<long long>(tuDong_.soLanHa),
               static_cast<long long>(tuDong_.soLanGui), static_cast<long long>(tuDong_.soLanU),
               static_cast<long long>(tuDong_.soLanBiTuChoi));
}

}  // namespace Phom
