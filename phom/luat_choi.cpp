#include "phom/luat_choi.h"

#include "phom/kiem_tra_phom.h"
#include "phom/sap_xep.h"
#include "phom/tim_cay_gui.h"
#include "phom/tim_phom_ca.h"

namespace Phom {

namespace {
const MangBai KHONG_CHET{};  // the splits below never filter sets by dead cards

bool coCayAn(const DanhSach& list) {
  for (const BC& c : list)
    if (c.isCayAn) return true;
  return false;
}

int demCayAn(const DanhSach& meld) {
  int n = 0;
  for (const BC& c : meld) n += c.isCayAn ? 1 : 0;
  return n;
}

// Any meld of the split holds two eaten cards.
bool phomHaiCayAn(const BaiPhom& b) {
  for (const DanhSach& m : b.phom.phomAn.boBai)
    if (demCayAn(m) > 1) return true;
  for (const DanhSach& m : b.phom.phomBoc.boBai)
    if (demCayAn(m) > 1) return true;
  return false;
}

// An eaten card among the set and loose cards of the split.
bool anNgoaiPhom(const BaiPhom& b) { return coCayAn(b.getListCa()) || coCayAn(b.que); }
}  // namespace

DanhSach cacCayAn(const DanhSach& list) {
  DanhSach an;
  for (const BC& c : list)
    if (c.isCayAn) an.push_back(c);
  return an;
}

bool TinhAn::muonAn(int bet, int roll) {
  if (bet == 100) return roll < 9;
  if (bet == 50) return roll < 8;
  return true;
}

namespace {
// The card makes some meld with cards of the hand: two more of its rank, or
// two neighbours of its suit around it. Without one no split can take it.
bool vaoDuocPhom(const DanhSach& hand, const BC& card) {
  int cungSo = 0;
  unsigned chat = 0;  // bit so - 1: the hand's cards of the card's suit
  for (const BC& c : hand) {
    cungSo += c.so == card.so ? 1 : 0;
    if (c.chat == card.chat) chat |= 1u << (c.so - 1);
  }
  if (cungSo >= 2) return true;
  auto co = [chat](int so) { return so >= 1 && so <= 13 && (chat >> (so - 1) & 1u); };
  const int r = card.so;
  return (co(r - 2) && co(r - 1)) || (co(r - 1) && co(r + 1)) || (co(r + 1) && co(r + 2));
}
}  // namespace

bool TinhAn::An(const DanhSach& hand, const DanhSach& eaten, const BC& card, bool isMay, int bet, int roll) {
  if (!vaoDuocPhom(hand, card)) return false;
  DanhSach list = hand;
  BC moi = card;
  moi.isCayAn = true;
  list.push_back(moi);
  // the seat's eaten cards after this eat
  DanhSach an;
  if (list.size() > 8) {
    an = eaten;
    an.push_back(moi);
  }
  const BaiPhom b = SapXep::SapXepPhomCa(list, an, false, true, KHONG_CHET);
  if (phomHaiCayAn(b)) return false;
  if (anNgoaiPhom(b)) {
    if (isMay || b.phom.phomBoc.soBo() == 0) return false;
    // The person may still eat when the card makes a meld with the cards
    // outside the melds that hold eaten cards: a regrouping the person can make.
    DanhSach con = b.phom.phomBoc.getboBai();
    HamVeMang::ThemBaiVaoList(con, b.getListCa());
    HamVeMang::ThemBaiVaoList(con, b.que);
    for (const DanhSach& m : TimPhomCa::TimTatCaPhomCoTheCo(con))
      if (KiemTraPhom::baiTrongPhom(card, m)) return true;
    return false;
  }
  return isMay ? muonAn(bet, roll) : true;
}

bool KiemTraDanh::Danh(const DanhSach& hand, const DanhSach& eaten, const BC& card) {
  if (card.isCayAn || HamVeMang::chua(eaten, card) || !HamVeMang::chua(hand, card)) return false;
  for (const BC& c : hand)
    if (c == card && c.isCayAn) return false;
  if (eaten.empty() && !coCayAn(hand)) return true;
  DanhSach list = hand;
  HamVeMang::xoaBC(list, card);
  const DanhSach khong;
  const BaiPhom b = SapXep::SapXepPhomCa(list, list.size() > 7 ? eaten : khong, false, true, KHONG_CHET);
  return !anNgoaiPhom(b);
}

DanhSach KiemTraDanh::danhDuoc(const DanhSach& hand, const DanhSach& eaten) {
  DanhSach duoc;
  for (const BC& c : hand)
    if (Danh(hand, eaten, c)) duoc.push_back(c);
  if (!duoc.empty()) return duoc;
  for (const BC& c : hand)
    if (!c.isCayAn && !HamVeMang::chua(eaten, c)) duoc.push_back(c);
  return duoc.empty() ? hand : duoc;
}

bool moiCayCoPhom(const DanhSach& list) {
  std::array<unsigned, 4> chat{};  // bit so - 1 of each suit
  std::array<int, 14> soLa{};
  for (const BC& c : list) {
    chat[c.chat] |= 1u << (c.so - 1);
    ++soLa[c.so];
  }
  for (const BC& c : list) {
    if (soLa[c.so] >= 3) continue;
    const unsigned m = chat[c.chat];
    auto co = [m](int so) { return so >= 1 && so <= 13 && (m >> (so - 1) & 1u); };
    const int s = c.so;
    if ((co(s - 2) && co(s - 1)) || (co(s - 1) && co(s + 1)) || (co(s + 1) && co(s + 2))) continue;
    return false;
  }
  return true;
}

bool kiemTraUTron(const DanhSach& hand, const DanhSach& eaten) {
  if (hand.empty() || !moiCayCoPhom(hand)) return false;
  DanhSach list = hand;
  const DanhSach khong;
  const BaiPhom b = SapXep::SapXepPhomCa(list, list.size() > 8 ? eaten : khong, false, true, KHONG_CHET);
  return b.SoBaiPhom() == static_cast<int>(hand.size());
}

namespace {
bool laPhomDoc(const DanhSach& row) { return row.size() >= 2 && row[0].chat == row[1].chat; }

ChoGui timCho(const BC& card, const DanhSachHaPhom& ds, bool chiPhomDoc) {
  const DanhSach mot{card};
  for (const PhomDaHa& p : ds)
    for (int h = 0; h < static_cast<int>(p.phom.size()); ++h) {
      const DanhSach& row = p.phom[h];
      if (row.empty() || (chiPhomDoc && !laPhomDoc(row))) continue;
      if (!TimCayGui::dsGui(mot, row).empty()) return {true, p.ghe, h};
    }
  return {};
}
}  // namespace

ChoGui GuiBai::guiBai(const DanhSach& hand, const BC& card, const DanhSachHaPhom& listHaPhom) {
  bool coCanh = false;
  for (const BC& c : hand)
    if (c.chat == card.chat && (c.so == card.so + 1 || c.so == card.so - 1)) coCanh = true;
  ChoGui kq = timCho(card, listHaPhom, coCanh);
  if (!kq.duoc) kq = timCho(card, listHaPhom, !coCanh);
  return kq;
}

std::vector<GuiBai::Gui> GuiBai::guiBai(const DanhSach& hand0, const DanhSachHaPhom& listHaPhom) {
  std::vector<Gui> gui;
  DanhSach hand = hand0;
  DanhSachHaPhom ds = listHaPhom;
  for (PhomDaHa& p : ds) {
    if (hand.empty()) break;
    SapXep::SapXepTuNhoDenTo(hand);
    for (int h = 0; h < static_cast<int>(p.phom.size()); ++h) {
      DanhSach& row = p.phom[h];
      if (row.empty()) continue;
      for (const BC& c : TimCayGui::dsGui(hand, row)) {
        gui.push_back({c, p.ghe, h});
        row.push_back(c);
        SapXep::SapXepTuNhoDenTo(row);
        HamVeMang::xoaBC(hand, c);
      }
    }
  }
  return gui;
}

}  // namespace Phom
