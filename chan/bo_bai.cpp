/*
 * Builds, shuffles and deals the deck. One cursor, viTriBai, splits the card list into dealt cards
 * and stock, so dealing only moves it forward and the stock is whatever lies behind it. A deal
 * resets the cursor, looks up the dealer card without removing it, and then hands out the cards.
 */
#include "chan/bo_bai.h"

#include <iostream>
#include <utility>

#include "chan/kiem_tra.h"

namespace Chan {

BoBai::BoBai(std::uint64_t seed) : random(seed) {
  danhSachBai.reserve(SO_BAI);
  for (int so = Giatri::NHI; so <= Giatri::CUU; ++so)
    for (int chat = Giatri::VANJ; chat <= Giatri::SACH; ++chat)
      for (int k = 0; k < 4; ++k) danhSachBai.emplace_back(so, chat);
  for (int k = 0; k < 4; ++k) danhSachBai.emplace_back(Giatri::CHI_CHI, Giatri::VAWN);
}

void BoBai::traoBai() {
  const int n = static_cast<int>(danhSachBai.size());
  for (int i = 0; i < n; ++i) {
    const int j = random.range(0, n - 1);
    std::swap(danhSachBai[i], danhSachBai[j]);
  }
  // Drops the marks that earlier analysis may have left on the cards.
  for (Card& c : danhSachBai) c = c.clone();
  viTriBai = 0;
}

std::optional<Card> BoBai::bocCai(platform::Random& chung) const {
  const int vt = chung.range(0, SO_VI_TRI_CAI);
  if (vt >= static_cast<int>(danhSachBai.size())) {
    std::cerr << "BoBai.chia Het bai roi\n";
    return std::nullopt;
  }
  return danhSachBai[vt];
}

std::optional<Card> BoBai::chia() {
  if (viTriBai < 0 || viTriBai >= static_cast<int>(danhSachBai.size())) {
    std::cerr << "BoBai.chia Het bai roi\n";
    return std::nullopt;
  }
  return danhSachBai[viTriBai++];
}

DsBai BoBai::lBai(int n) { return lBai(n, {}); }

// Each wanted card is swapped to the cursor before dealing, so the deck stays complete. If no
// undealt copy is left, the next card is dealt instead.
DsBai BoBai::lBai(int n, const DsBai& fixCard) {
  DsBai out;
  const int size = static_cast<int>(danhSachBai.size());
  for (int k = 0; k < n; ++k) {
    if (k < static_cast<int>(fixCard.size())) {
      for (int p = viTriBai; p < size; ++p) {
        if (danhSachBai[p] == fixCard[k]) {
          std::swap(danhSachBai[p], danhSachBai[viTriBai]);
          break;
        }
      }
    }
    auto c = chia();
    if (!c) break;
    out.push_back(*c);
  }
  return out;
}

void BoBai::fixCardNoc(int vtBatDauTim, int vtDoi, const Card& card) {
  const int size = static_cast<int>(danhSachBai.size());
  if (vtDoi < 0 || vtDoi >= size) return;
  // Later copies are swapped too, but that only exchanges equal cards, so vtDoi still ends up
  // holding card.
  for (int p = vtBatDauTim < 0 ? 0 : vtBatDauTim; p < size; ++p)
    if (danhSachBai[p] == card) std::swap(danhSachBai[p], danhSachBai[vtDoi]);
}

DsBai BoBai::xemNoc() const {
  if (viTriBai >= static_cast<int>(danhSachBai.size())) return {};
  return DsBai(danhSachBai.begin() + viTriBai, danhSachBai.end());
}

std::string BoBai::kiemTraBoBai() const {
  std::string s = HamVeMang::kiemTraBoBai(danhSachBai);
  if (s.size() > 2) std::cerr << "loi roi, bo bai bi sai:" << s << "\n";
  return s;
}

// From seat 2, a 5 gives (2 + 5 - 1) % 4 = 2 and a 2 gives seat 3. The second modulo keeps
// negative input in 0..3.
int chonCai(int nguoiBocCai, const Card& cardCai) {
  const int tu = ((nguoiBocCai % 4) + 4) % 4;
  if (cardCai.isChiChi()) return tu;
  return (((tu + cardCai.so - 1) % 4) + 4) % 4;
}

// Ties count against the person: 10 points against 10, 5 and 12 gives rank 3.
int tinhThuTu(int diemNguoiChoi, const std::array<int, 3>& diemMay) {
  int thuTu = 1;
  for (int d : diemMay)
    if (d >= diemNguoiChoi) ++thuTu;
  return thuTu;
}

VanChia chiaBai(BoBai& boBai, int nguoiBocCai, int viTriCai) {
  VanChia van;
  boBai.viTriBai = 0;
  if (viTriCai < 0 || viTriCai >= BoBai::SO_VI_TRI_CAI) viTriCai = 0;
  van.cardCai = boBai.danhSachBai[viTriCai].clone();
  van.cai = chonCai(nguoiBocCai, van.cardCai);
  // The dealer is served first, from positions 0..19, so the dealer card always lands in the
  // dealer's own hand. The others take positions 20..76.
  van.lBaiTrenTay[van.cai] = boBai.lBai(20);
  for (int cho = 0; cho < 4; ++cho)
    if (cho != van.cai) van.lBaiTrenTay[cho] = boBai.lBai(19);
  for (DsBai& tay : van.lBaiTrenTay) KiemTra::sapXepTinhU(tay);
  return van;
}

// The shuffle must come first, since the position drawn refers to the shuffled order. It uses the
// deck's own random source, not chung.
VanChia chiaBai(BoBai& boBai, int nguoiBocCai, platform::Random& chung) {
  boBai.traoBai();
  const int vt = chung.range(0, BoBai::SO_VI_TRI_CAI);
  return chiaBai(boBai, nguoiBocCai, vt);
}

}  // namespace Chan
