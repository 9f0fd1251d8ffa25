#pragma once
// Small fixtures for the computer player's tests: hands and played cards in
// card text, a table context, and seeds that give a wanted draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tienlen/bc.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"
#include "tienlen/tinh_danh.h"

namespace ai_test {

using tlmn::BC;
using tlmn::DsBai;

inline DsBai bai(const std::string& text) {
  auto ds = tlmn::docDanhSachBai(text);
  EXPECT_TRUE(ds.has_value()) << "bad card text in a fixture: " << text;
  DsBai v = ds.value_or(DsBai{});
  tlmn::SapXep::SapXepTuNhoDenTo(v);
  return v;
}

inline std::string viet(const DsBai& ds) {
  DsBai v = ds;
  tlmn::SapXep::SapXepTuNhoDenTo(v);
  return tlmn::vietDanhSachBai(v);
}

inline tlmn::TayBai tay(const std::string& text) {
  tlmn::TayBai t;
  t.lBaiTrenTay = bai(text);
  t.xepLai();
  return t;
}

inline tlmn::MangBai daDanh(const std::string& text) {
  tlmn::MangBai m{};
  tlmn::HamVeMang::danhDau(m, bai(text));
  return m;
}

// Every card not in the given text, written out (to say "all else is played").
inline std::string tatCaTru(const std::string& giu) {
  const DsBai g = bai(giu);
  std::string out;
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) {
      BC c(so, chat);
      bool co = false;
      for (const BC& x : g) co = co || x == c;
      if (co) continue;
      if (!out.empty()) out += ",";
      out += tlmn::vietTheBai(c);
    }
  return out;
}

// The first seed whose generator, used by `dung`, satisfies `muon`.
inline std::uint64_t timHat(const std::function<bool(platform::Random&)>& muon) {
  for (std::uint64_t s = 1; s < 100000; ++s) {
    platform::Random r(s);
    if (muon(r)) return s;
  }
  ADD_FAILURE() << "no seed gives the wanted draw";
  return 1;
}

inline tlmn::TrangThaiDanh kieu(const DsBai& play) { return tlmn::KiemTra::Danh(play, DsBai{}); }

}  // namespace ai_test
