#pragma once
// Test helpers: Sâm card lists written in card text ("3b,3c,4t").
#include <stdexcept>
#include <string>
#include <string_view>

#include "samloc/bc.h"
#include "samloc/sap_xep.h"

namespace sam_test {

// The cards of a text, in the order written (tap or play order); a bad item
// fails the test.
inline SamLoc::Cards::DanhSachBC B(std::string_view text) {
  auto ds = SamLoc::Cards::docDanhSachBai(text);
  if (!ds) throw std::invalid_argument("bad card text in test: " + std::string(text));
  return *ds;
}

// The same, sorted ascending, as a hand is kept.
inline SamLoc::Cards::DanhSachBC S(std::string_view text) {
  auto ds = B(text);
  SamLoc::Cards::SapXep::SapXepTuNhoDenTo(ds);
  return ds;
}

inline SamLoc::Cards::BC C(std::string_view text) {
  auto c = SamLoc::Cards::docTheBai(text);
  if (!c) throw std::invalid_argument("bad card in test: " + std::string(text));
  return *c;
}

// Card text of a list: "3b,3c".
inline std::string T(const SamLoc::Cards::DanhSachBC& ds) { return SamLoc::Cards::vietDanhSachBai(ds); }

}  // namespace sam_test
