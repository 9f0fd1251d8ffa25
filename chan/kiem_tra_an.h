#pragma once
// Whether a seat may eat the card on the table with a card of its hand, and
// whether it may discard a card: -1 when allowed, else the first rule error (Loi).
#include <optional>

#include "chan/card.h"

namespace Chan {

// The lists of one seat that the eat and discard rules read.
struct BaiCuaCho {
  const DsBai& lBaiTrenTay;  // hand, in analysed order
  const DsBai& lBaiAn;       // eaten cards with their partners, in analysed order
  const DsBai& lBaiDanh;     // cards discarded this game
  const DsBai& lBaiDuoi;     // drawn cards passed this game
};

namespace KiemTraAn {
// baiAn: the card on the table; baiChon: the hand card to pair it with; cuaTren: the
// cards lying in the upper neighbour's row; isBoc: baiAn was just drawn from the stock
// (otherwise it is the upper neighbour's discard, the last card of cuaTren).
int kiemTraAn(const Card& baiAn, const Card& baiChon, const BaiCuaCho& cho, const DsBai& cuaTren, bool isBoc);
}  // namespace KiemTraAn

namespace KiemTraDanh {
int kiemTraDanh(const Card& baiDanh, const DsBai& cuaTren, const BaiCuaCho& cho);
// The human's automatic discard when time runs out: the selected card when it may
// be discarded, otherwise the allowed card nearest the end of the hand (in analysed
// order a single, lowest first); nothing when no card may be discarded.
std::optional<Card> tuDanh(const std::optional<Card>& baiChon, const DsBai& cuaTren, const BaiCuaCho& cho);
}  // namespace KiemTraDanh

}  // namespace Chan
