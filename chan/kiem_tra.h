#pragma once
// Pair analysis of Chắn hands: chắn (two identical cards), cạ (same value, other
// suit) and single cards, with the predicates, searches and counters built on it.
#include "chan/card.h"

namespace Chan::KiemTra {

bool isChan(const Card& a, const Card& b);
bool isCa(const Card& a, const Card& b);
// Three cards of one value in three different suits (a ba đầu).
bool isBaDau(const Card& a, const Card& b, const Card& c);
// The list holds three cards of card's value in three suits that are in no chắn of the list.
bool isBaDau(const Card& card, const DsBai& list);

int coChan(const Card& card, const DsBai& list);
// Some card among the first (size - lui) is identical to card.
bool coBai(const Card& card, const DsBai& list, int lui);
// Some card among the first (size - lui) has card's value in another suit.
bool coBaiCungHang(const Card& card, const DsBai& list, int lui);
bool daCoBaiTrongDanhSach(const Card& card, const DsBai& list);
// With one or three copies of card in the list, the position of the last; otherwise -1.
int sttChan(const Card& card, const DsBai& list);
// With exactly three copies, the position of the first (the fourth can be taken by chíu); otherwise -1.
int sttChiu(const Card& card, const DsBai& list);

int soQuanDo(const DsBai& list);
DsBai dsQuanDo(const DsBai& list);
DsBai dsCayQue(const DsBai& list);    // singles
DsBai dsCayCaQue(const DsBai& list);  // cards in no chắn

// Pairs counted by pair positions (2k, 2k + 1) of a list in analysed order.
int soChan(const DsBai& list);
int soCa(const DsBai& list);
int soChan(const DsBai& tay, const DsBai& an);
int soCa(const DsBai& tay, const DsBai& an);

// Regroups the list in place into chắn, then cạ, then singles (highest first) and
// writes trongChan / trongCa; returns the list.
DsBai& sapXepTinhU(DsBai& list);

}  // namespace Chan::KiemTra
