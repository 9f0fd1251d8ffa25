/*
 * Finds which hand cards can join a meld, trying it as a same-rank group first and otherwise as a
 * run. Both scans leave their arguments unchanged and return an empty list when nothing fits.
 */
#include "phom/tim_cay_gui.h"

#include "phom/kiem_tra_phom.h"
#include "phom/sap_xep.h"

namespace Phom {

DanhSach TimCayGui::dsGui(const DanhSach& hand, const DanhSach& meld) {
  if (KiemTraPhom::IsPhomNgang(meld)) return dsGuiPhomNgang(hand, meld);
  return dsGuiPhomDay(hand, meld);
}

DanhSach TimCayGui::dsGuiPhomNgang(const DanhSach& hand, const DanhSach& meld) {
  DanhSach gui;
  if (meld.size() != 3 || !KiemTraPhom::IsPhomNgang(meld)) return gui;
  for (const BC& c : hand)
    if (c.so == meld[0].so) {
      gui.push_back(c);
      break;
    }
  return gui;
}

DanhSach TimCayGui::dsGuiPhomDay(const DanhSach& hand, const DanhSach& meld) {
  DanhSach gui;
  DanhSach phom(meld);
  // The ends of the run are read with front and back, so the copy has to be in order.
  SapXep::SapXepTuNhoDenTo(phom);
  if (!KiemTraPhom::IsPhomDoc(phom)) return gui;

  // Upwards from the top card, scanning the hand forwards.
  BC top = phom.back();
  // Each card taken becomes the new top, so one pass over an ascending hand can chain: onto 5-6-7,
  // the 8 and then the 9 of that suit.
  for (const BC& c : hand) {
    if (c.so >= top.so + 2) break;
    if (c.chat == top.chat && c.so == top.so + 1) {
      gui.push_back(c);
      top = c;
    }
  }
  // Downwards from the bottom card, scanning the hand backwards.
  BC day = phom.front();
  for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
    if (it->so <= day.so - 2) break;
    if (it->chat == day.chat && it->so == day.so - 1) {
      gui.push_back(*it);
      day = *it;
    }
  }
  return gui;
}

}  // namespace Phom
