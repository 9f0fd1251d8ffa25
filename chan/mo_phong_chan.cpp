/*
 * Plays whole games without a display, with the automatic player in seat 0, and checks each one.
 * choiMotVan derives the options and scores from the seed and runs the table to its end. Meanwhile
 * the table reports events to xem, which keeps lifetime totals and this game's own record.
 * kiemTraKetThuc then compares that record with the table and the store. An empty string means the
 * game passed; otherwise it is the first failure found.
 */
#include "chan/mo_phong_chan.h"

#include "chan/cuoc_sac.h"
#include "shell/hang_so.h"

namespace Chan {

MoPhongChan::MoPhongChan() : engine_(platform::makeHeadlessEngine(1)) {
  engine_->store().setInt(shell::HangSo::KEY_DUNG, 0);
  ban_ = std::make_unique<BanChoiChan>(*engine_);
  // The table keeps raw pointers to tuDong_ and to this object, and both are set before batDau so
  // that no decision or event precedes them.
  ban_->quyetDinh[0] = &tuDong_;
  ban_->nguoiXem.push_back(this);
  ban_->batDau();
}

// The table goes first, while the engine, the player and the fields xem writes still exist. Left
// to member order, loi_ and doi_ would be destroyed before it, being declared after it.
MoPhongChan::~MoPhongChan() { ban_.reset(); }

std::string MoPhongChan::choiMotVan(std::uint64_t seed) {
  if (soVan_ == 0) seedDau = seed;
  BanChoiChan& b = *ban_;
  // The draws from r come in a fixed order; adding or moving one changes the game that a seed
  // replays. The unsigned product wraps, which is well defined.
  platform::Random r(seed * 0x9E3779B97F4A7C15ull + 11);
  tuDong_.random.reseed(seed + 1);
  platform::Store& st = engine_->store();
  st.setInt(shell::HangSo::KEY_U_4_11, r.range(0, 2));
  st.setInt(shell::HangSo::KEY_NANG_CAO, r.range(0, 2));
  st.setInt(shell::HangSo::KEY_GA, r.range(0, 2));
  st.setInt(shell::HangSo::KEY_NGHI_NHANH, 0);
  table::ThietLap tl;
  tl.seed = seed;
  tl.thangVanTruoc = r.range(0, 4);
  std::array<std::int32_t, 4> d{};
  for (int& x : d) x = r.range(-30, 31);
  tl.diem = d;
  tl.congBang = r.range(0, 4) == 0;
  b.thietLap = std::move(tl);
  // This game's record is cleared before vanMoi, because events reach xem from then on.
  loi_.clear();
  soKetThuc_ = 0;
  doi_ = {};
  diemDau_ = d;
  b.vanMoi();

  // A game that does not come to its end returns here and is not counted in soVan_; one that fails
  // a later check is.
  if (std::string l = table::choiDenHet(engine_->scheduler(), b, GIOI_HAN_GIAY); !l.empty()) return l;
  ++soVan_;
  thoiGianAo += b.thoiGianVan();
  if (!loi_.empty()) return loi_;
  return kiemTraKetThuc();
}

void MoPhongChan::xem(const SuKienChan& e) {
  const VanChan& v = ban_->van;
  switch (e.loai) {
    case SuKienChan::DEN_LUOT:
      // Only the first failure is kept, since later ones may just follow from it.
      if (loi_.empty()) loi_ = v.kiemTra();
      break;
    case SuKienChan::DIEM:
      doi_[e.ghe] += e.so;
      diem[e.ghe] += e.so;
      break;
    case SuKienChan::CHIU:
      ++chiu;
      break;
    case SuKienChan::DANH:
      if (e.kieu == 1) ++traCua;
      break;
    case SuKienChan::LOI:
      ++loi;
      break;
    case SuKienChan::U:
      ++soKetThuc_;
      ++thang[e.ghe];
      if (e.kieu == 1) ++thienU;
      if (e.kieu == 2) ++uChiu;
      if (loi_.empty()) {
        // the winner's cards: ten pairs with its hand and eaten list, nothing more
        loi_ = v.kiemTra();
      }
      break;
    case SuKienChan::HOA:
      ++soKetThuc_;
      ++hoa;
      break;
    default:
      break;
  }
}

std::string MoPhongChan::kiemTraKetThuc() const {
  const BanChoiChan& b = *ban_;
  const VanChan& v = b.van;
  if (soKetThuc_ != 1) return "the game ended " + std::to_string(soKetThuc_) + " times";
  platform::Store& st = engine_->store();
  for (int g = 0; g < 4; ++g) {
    // Start 12 with reported changes of +5 and -3 must leave 14; any other score means a change
    // that no DIEM event announced.
    if (v.ghe[g].diem != diemDau_[g] + doi_[g]) return "seat " + std::to_string(g) + "'s score moved outside the table";
    if (st.getInt(BanChoiChan::KEY_DIEM[g], 0) != v.ghe[g].diem)
      return "seat " + std::to_string(g) + "'s stored score is not its score";
  }
  const int w = v.nguoiThang;
  if (w < 0) {
    for (int g = 0; g < 4; ++g)
      if (doi_[g] != 0) return "a draw changed a score";
    if (v.soNoc() > 1) return "a draw with " + std::to_string(v.soNoc()) + " cards in the stock";
    return {};
  }
  // Seat 0 is left out because the person may have to pay for a broken rule.
  for (int g = 1; g < 4; ++g)
    if (g != w && doi_[g] != 0) return "a computer that did not win changed its score";
  // A win by seat 0 is not compared with the scoring, as the penalty marks can change what it is
  // worth.
  if (w > 0) {
    const int p = iDiem(b.thongKeThang);
    const bool ga = engine_->store().getInt(shell::HangSo::KEY_GA, 1) == 1;
    // Each gà adds 5 for the winner only: with p = 7 and one gà the winner gets 12, while a person
    // in báo pays 7.
    const int muon = p + (ga ? 5 * soGa(b.thongKeThang) : 0);
    if (doi_[w] != muon) return "the winner scored " + std::to_string(doi_[w]) + ", not " + std::to_string(muon);
    if (doi_[0] != (v.ghe[0].dau.isBao ? -p : 0)) return "the person paid what the scoring does not say";
  }
  return {};
}

void MoPhongChan::inSoLieu(std::FILE* out) const {
  // The casts are needed because %lld expects long long, and std::int64_t is plain long on some
  // platforms.
  std::fprintf(out, "chan: %lld games (seed %llu), %lld drawn, %.0f virtual seconds\n",
               static_cast<long long>(soVan_), static_cast<unsigned long long>(seedDau),
               static_cast<long long>(hoa), thoiGianAo);
  std::fprintf(out, "%-11s %9s %12s\n", "seat", "won", "points");
  const char* ten[] = {"Ban", "Chanh Tong", "Tri Huyen", "Ly Truong"};
  for (int g = 0; g < 4; ++g)
    std::fprintf(out, "%-11s %9lld %12lld\n", ten[g], static_cast<long long>(thang[g]),
                 static_cast<long long>(diem[g]));
  std::fprintf(out, "chiu %lld (wins by chiu %lld), returned cards %lld, dealt-hand wins %lld, person's rule errors %lld\n",
               static_cast<long long>(chiu), static_cast<long long>(uChiu), static_cast<long long>(traCua),
               static_cast<long long>(thienU), static_cast<long long>(loi));
  std::fprintf(out, "person's seat: %lld eats, %lld draws, %lld passes, %lld discards, %lld chiu, %lld wins taken, "
               "%lld given up, %lld declarations\n",
               static_cast<long long>(tuDong_.soLanAn), static_cast<long long>(tuDong_.soLanBoc),
               static_cast<long long>(tuDong_.soLanDuoi), static_cast<long long>(tuDong_.soLanDanh),
               static_cast<long long>(tuDong_.soLanChiu), static_cast<long long>(tuDong_.soLanU),
               static_cast<long long>(tuDong_.soLanBoU), static_cast<long long>(tuDong_.soLanXuong));
}

}  // namespace Chan
