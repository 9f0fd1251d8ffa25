#include "chan/kiem_tra_u.h"

#include "chan/cuoc_sac.h"
#include "chan/kiem_tra.h"

namespace Chan {

bool KiemTraU::isU(const DsBai& tay, const DsBai& an, bool isChi) {
  const int chan = KiemTra::soChan(tay, an), ca = KiemTra::soCa(tay, an);
  if (isChi && chan > 6) return false;
  return chan + ca == 10 && chan >= 6;
}

int KiemTraU::kiemTraU(const DsBai& tay, const DsBai& an, const std::optional<Card>& card, bool isChi) {
  if (!card) return isU(tay, an, isChi) ? 0 : -1;
  DsBai thu;
  thu.reserve(tay.size() + 1);
  for (const Card& c : tay) thu.push_back(c.clone());
  thu.push_back(card->clone());
  KiemTra::sapXepTinhU(thu);
  return isU(thu, an, isChi) ? 0 : -1;
}

bool hanCheChiChi(const Card& cardU, bool isMay, bool luatNangCao) {
  return cardU.isChiChi() && (isMay || !luatNangCao);
}

namespace {

// What every win records after its cards are placed.
void ghiSoChung(const DsBai& tay, const DsBai& an, TongKeNguoiChoi& tk, bool tuBoc) {
  tk.isDiaU = !tk.isDanh && !tk.isThienU;
  if (tuBoc) tk.isChi = true;
  kiemTraCacCuoc(tay, an, tk);
}

}  // namespace

DsBai uBai(DsBai& tay, DsBai& an, TongKeNguoiChoi& tk, const std::optional<Card>& card, bool tuBoc) {
  DsBai nhom;
  if (!card) {
    // The dealt hand wins as it is: no winning card, so no Bạch thủ and no Địa ù.
    tk.isThienU = true;
    tk.isDkBachThu = false;
    ghiSoChung(tay, an, tk, false);
    return nhom;
  }
  const Card c = card->clone();
  const int n = KiemTra::coChan(c, tay);
  if (n == 1) {
    // the card completes a chắn with a lone hand card
    nhom = {c, c};
    tk.isDkBachThu = !KiemTra::isBaDau(c, tay);
    HamVeMang::xoaCard(tay, c);
    an.push_back(c);
    an.push_back(c);
    if (tk.addChan(TongKeNguoiChoi::khoaChan(c))) tk.isUBon = true;
  } else if (n == 3) {
    // the fourth copy of three identical hand cards
    nhom = {c, c, c, c};
    for (int k = 0; k < 3; ++k) HamVeMang::xoaCard(tay, c);
    for (int k = 0; k < 4; ++k) an.push_back(c);
    ++tk.iSoChiu;
    tk.isChiuU = true;
    tk.isDkBachThu = true;
  } else {
    // a cạ with the lowest single of the hand
    if (!tay.empty()) {
      const Card x = tay.back().clone();
      tay.pop_back();
      nhom = {x, c};
      an.push_back(x);
    } else {
      nhom = {c};
    }
    an.push_back(c);
    tk.isDkBachThu = false;
  }
  tk.cardAnCuoi = c;
  ghiSoChung(tay, an, tk, tuBoc);
  return nhom;
}

DsBai uChiu(const DsBai& tay, const DsBai& an, TongKeNguoiChoi& tk, const Card& cardChiu, bool tuBoc) {
  const Card c = cardChiu.clone();
  tk.cardAnCuoi = c;
  tk.isChiuU = true;
  tk.isDkBachThu = true;
  ghiSoChung(tay, an, tk, tuBoc);
  return {c, c, c, c};
}

int iDiemU(const DsBai& tay, const DsBai& an, const TongKeNguoiChoi& tk, const std::optional<Card>& card,
           bool tuBoc) {
  DsBai tayThu = tay, anThu = an;
  TongKeNguoiChoi tkThu = tk;
  uBai(tayThu, anThu, tkThu, card, tuBoc);
  return iDiem(tkThu);
}

}  // namespace Chan
