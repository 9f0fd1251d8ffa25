/*
 * Shuffles and deals the Sâm deck, leaving the dealing itself to the shared card templates.
 * viTriBai marks how far dealing has got: traoBai sets it back to 0, and the dealing calls all
 * work from it on the same list.
 */
#include "samloc/bo_bai.h"

#include <cstdio>
#include <utility>

#include "cards/the_bai.h"

namespace SamLoc::Cards {
namespace {
void ghiLenStderr(const char* line) { std::fprintf(stderr, "%s\n", line); }
}  // namespace

void (*BoBai::ghiLog)(const char* line) = ghiLenStderr;

void xaoBai(DanhSachBC& ds, platform::Random& random) {
  const int n = static_cast<int>(ds.size());
  for (int i = 0; i < n; ++i) std::swap(ds[i], ds[random.range(0, n)]);
}

BoBai::BoBai(std::uint64_t seed) : random(seed), danhSachBai(cards::taoBoBaiMoi<BC>()) {}

void BoBai::traoBai() {
  for (BC& c : danhSachBai) c.reSet();
  xaoBai(danhSachBai, random);
  viTriBai = 0;
}

BC BoBai::chia() { return cards::chiaMotLa(danhSachBai, viTriBai, ghiLog); }

BC BoBai::chia(const BC& fixBC) {
  // The wanted card must be put in place before chia runs, because chia deals from the same
  // viTriBai.
  cards::datBaiCanChia(danhSachBai, viTriBai, fixBC);
  return chia();
}

DanhSachBC BoBai::lBai(int iSoBai) { return lBai(iSoBai, {}); }

DanhSachBC BoBai::lBai(int iSoBai, const DanhSachBC& fixBC) {
  return cards::chiaLBai(danhSachBai, viTriBai, iSoBai, fixBC, ghiLog);
}

DanhSachBC BoBai::xemNoc() const { return cards::xemNoc(danhSachBai, viTriBai); }

}  // namespace SamLoc::Cards
