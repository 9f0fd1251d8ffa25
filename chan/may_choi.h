#pragma once
// The computer player of Chắn: whether to eat the card on the table and with
// which hand card (TinhAn::An), and which card to discard (TinhDanh::Danh).
// Both are pure functions of what they are given; the table decides what a
// computer seat may see (the seen-cards table, the stock).
#include <optional>

#include "chan/card.h"
#include "chan/kiem_tra_an.h"

namespace Chan {

namespace TinhAn {
// card: the card on the table; cho: the seat's lists; cuaTren: its upper row;
// isBoc: card was just drawn. The hand card to eat with, or none.
std::optional<Card> An(const Card& card, const BaiCuaCho& cho, const DsBai& cuaTren, bool isBoc);
}  // namespace TinhAn

// What a discard decision reads besides the seat's own lists.
struct BanTinhDanhChan {
  bool laLyTruong = false;           // the seat that plays just before the person
  int diemNguoi = 0;                 // the person's score
  int thuTu = 4;                     // the person's rank 1..4
  const DsBai* danhDuoiNguoi = nullptr;  // the person's discards and passes, in order
  const DsBai* noc = nullptr;        // the stock in draw order; none: the seat may not look
  const HamVeMang::MangDaDanh* daThay = nullptr;  // cards seen this game; none: all zero
};

namespace TinhDanh {
// The card to discard; the hand is not empty.
Card Danh(const BaiCuaCho& cho, const DsBai& cuaTren, const BanTinhDanhChan& ban);
// Unseen copies of a card (4 less those seen).
int soCayAnChan(const Card& c, const HamVeMang::MangDaDanh* daThay);
}  // namespace TinhDanh

}  // namespace Chan
