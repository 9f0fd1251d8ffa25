/*
 * Deals cards from one list through a cursor, viTriBai: cards before it are out, cards from it
 * onward are the stock. traoBai shuffles the whole list and rewinds the cursor, the deals move it
 * forward, and xemNoc copies what remains. A new deck lies in rank order, so traoBai must come
 * before a random deal.
 */
#include "tienlen/bo_bai.h"

#include "cards/the_bai.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace tlmn {
namespace {
void ghiLenStderr(const char* line) { std::fprintf(stderr, "%s\n", line); }
}  // namespace

void (*BoBai::ghiLog)(const char* line) = ghiLenStderr;

DanhSachBC taoBoBaiMoi() { return cards::taoBoBaiMoi<BC>(); }

// range leaves out its upper end, so the index stays inside the list; an empty list draws nothing.
void xaoBai(DanhSachBC& ds, platform::Random& random) {
  const int n = static_cast<int>(ds.size());
  for (int luot = 0; luot < 2; ++luot)
    for (int i = 0; i < n; ++i) std::swap(ds[i], ds[random.range(0, n)]);
}

int timViTri(const DanhSachBC& ds, int tu, const BC& c) { return cards::timViTri(ds, tu, c); }

BoBai::BoBai(std::uint64_t seed) : random(seed), danhSachBai(taoBoBaiMoi()) {}

void BoBai::traoBai() {
  for (BC& c : danhSachBai) c.reSet();
  xaoBai(danhSachBai, random);
  viTriBai = 0;
}

BC BoBai::chia() {
  if (viTriBai >= static_cast<int>(danhSachBai.size())) {
    ghiLog("BoBai.chia Het bai roi");
    return BC{};
  }
  return danhSachBai[viTriBai++];
}

BC BoBai::chia(const BC& fixBC) {
  cards::datBaiCanChia(danhSachBai, viTriBai, fixBC);
  return chia();
}

DanhSachBC BoBai::lBai(int iSoBai) { return lBai(iSoBai, {}); }

// Card i takes fixBC[i] while there is one. The check before each deal keeps chia's blank card out
// of the hand: with 5 left, asking for 13 gives 5.
DanhSachBC BoBai::lBai(int iSoBai, const DanhSachBC& fixBC) {
  DanhSachBC ds;
  const int conLai = static_cast<int>(danhSachBai.size()) - viTriBai;
  ds.reserve(static_cast<std::size_t>(std::max(0, std::min(iSoBai, conLai))));  // one allocation a hand
  for (int i = 0; i < iSoBai; ++i) {
    if (viTriBai >= static_cast<int>(danhSachBai.size())) {
      ghiLog("BoBai.chia Het bai roi");
      break;
    }
    ds.push_back(i < static_cast<int>(fixBC.size()) ? chia(fixBC[i]) : chia());
  }
  return ds;
}

DanhSachBC BoBai::xemNoc() const {
  const int tu = viTriBai < 0 ? 0 : viTriBai;
  if (tu >= static_cast<int>(danhSachBai.size())) return {};
  return DanhSachBC(danhSachBai.begin() + tu, danhSachBai.end());
}

}  // namespace tlmn
