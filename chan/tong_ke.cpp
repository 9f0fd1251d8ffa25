/*
 * Keys each eaten chắn as a string such as "5_0" in listChan, so that a repeat is found by a plain
 * search and counted as a bòn.
 */
#include "chan/tong_ke.h"

#include <algorithm>

namespace Chan {

void TongKeNguoiChoi::vanMoi() {
  const bool thong = isThong;
  *this = TongKeNguoiChoi{};
  isThong = thong;
}

bool TongKeNguoiChoi::addChan(const std::string& key) {
  const bool bon = std::find(listChan.begin(), listChan.end(), key) != listChan.end();
  if (bon) ++iSoAnBon;
  listChan.push_back(key);
  return bon;
}

void TongKeNguoiChoi::removeChan(const std::string& key) {
  // One copy is erased per call; a key recorded twice stays listed once.
  auto it = std::find(listChan.begin(), listChan.end(), key);
  if (it != listChan.end()) listChan.erase(it);
}

std::string TongKeNguoiChoi::khoaChan(const Card& card) {
  return std::to_string(card.so) + "_" + std::to_string(card.chat);
}

}  // namespace Chan
