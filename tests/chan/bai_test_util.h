#pragma once
// Fixtures for Chắn rule tests: hands written as card picture names.
#include <gtest/gtest.h>

#include <string>

#include "chan/card.h"
#include "chan/kiem_tra.h"

namespace Chan::test {

inline DsBai bai(const std::string& text) {
  auto ds = docDsBai(text);
  if (!ds) ADD_FAILURE() << "bad card text in fixture: " << text;
  return ds.value_or(DsBai{});
}

inline Card mot(const std::string& text) {
  auto c = Card::tuTenHinh(text);
  if (!c) ADD_FAILURE() << "bad card in fixture: " << text;
  return c.value_or(Card{});
}

// A list as the table keeps it: in analysed order.
inline DsBai xep(const std::string& text) {
  DsBai ds = bai(text);
  KiemTra::sapXepTinhU(ds);
  return ds;
}

// One letter per card: C in a chắn, K in a cạ, S single.
inline std::string dau(const DsBai& ds) {
  std::string s;
  for (const Card& c : ds) s += c.trongChan ? 'C' : c.trongCa ? 'K' : 'S';
  return s;
}

}  // namespace Chan::test
