#pragma once
// Test helpers: card lists written in card text ("3b,3c,4t").
#include <stdexcept>
#include <string>
#include <string_view>

#include "tienlen/bc.h"
#include "tienlen/sap_xep.h"

namespace tlmn_test {

// The cards of a text, in the order written; a bad item fails the test.
inline tlmn::DanhSachBC B(std::string_view text) {
  auto ds = tlmn::docDanhSachBai(text);
  if (!ds) throw std::invalid_argument("bad card text in test: " + std::string(text));
  return *ds;
}

// The same, sorted ascending as every caller of the rules sorts.
inline tlmn::DanhSachBC S(std::string_view text) {
  auto ds = B(text);
  tlmn::SapXep::SapXepTuNhoDenTo(ds);
  return ds;
}

inline tlmn::BC C(std::string_view text) {
  auto c = tlmn::docTheBai(text);
  if (!c) throw std::invalid_argument("bad card in test: " + std::string(text));
  return *c;
}

// Card text of a list: "3b,3c".
inline std::string T(const tlmn::DanhSachBC& ds) { return tlmn::vietDanhSachBai(ds); }

}  // namespace tlmn_test
