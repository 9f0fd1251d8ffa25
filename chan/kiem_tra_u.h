#pragma once
// The win test (ù) and the bookkeeping of a win. One bookkeeping serves both the
// real win and the trial count that a computer makes under the 4-11 rule.
#include <optional>

#include "chan/card.h"
#include "chan/tong_ke.h"

namespace Chan {

namespace KiemTraU {
// Ten pairs with at least six chắn over hand and eaten; with isChi (the winning
// card is a Chi chi) more than six chắn is not a win.
bool isU(const DsBai& tay, const DsBai& an, bool isChi);
// 0 for a win, -1 otherwise. With a card, the hand is tested with the card added
// (on copies; the lists are not changed).
int kiemTraU(const DsBai& tay, const DsBai& an, const std::optional<Card>& card, bool isChi);
}  // namespace KiemTraU

// The Chi chi restriction of a win on cardU: always for a computer; for the
// human only while "Luật nâng cao" is off.
bool hanCheChiChi(const Card& cardU, bool isMay, bool luatNangCao);

// Records a win on the seat's lists and statistics and detects its cước; returns
// the winning group. card: the drawn card won on, or none for a win with the dealt
// hand (Thiên ù). tuBoc: the seat drew the card itself (Chì).
DsBai uBai(DsBai& tay, DsBai& an, TongKeNguoiChoi& tk, const std::optional<Card>& card, bool tuBoc);

// A win by chíu: the four cards are already on the eaten list and iSoChiu counts
// the chíu. tuBoc: the chíu took a card the seat drew itself. Returns the group.
DsBai uChiu(const DsBai& tay, const DsBai& an, TongKeNguoiChoi& tk, const Card& cardChiu, bool tuBoc);

// The points the seat would score by winning this way (the same bookkeeping on
// copies); the seat's lists and statistics are not changed.
int iDiemU(const DsBai& tay, const DsBai& an, const TongKeNguoiChoi& tk, const std::optional<Card>& card,
           bool tuBoc);

}  // namespace Chan
