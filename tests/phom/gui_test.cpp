// Sendable cards: the hand cards that can be added to a laid-down meld.
#include <gtest/gtest.h>

#include "ban_ve.h"
#include "phom/tim_cay_gui.h"

using namespace Phom;
using veBai::bai;
using veBai::chu;

// The expected order is the scan order: upwards from the top of the run, then downwards from its
// bottom, so 5c 6c 7c gives 8c 9c and then 4c. Each scan stops at the first missing card, and the
// ace counts only as low, so nothing follows the king.
TEST(PhomTimCayGui, AboveAndBelowARunAndOntoAGroup) {
  struct Case { const char* name; const char* hand; const char* meld; const char* gui; };
  for (const Case& c : {
           Case{"above then below a run", "4c 8c 9c 11b", "5c 6c 7c", "8c 9c 4c"},
           Case{"the run is sorted first", "4c 8c 9c 11b", "7c 5c 6c", "8c 9c 4c"},
           Case{"three below, scanning down", "2c 3c 4c 9b", "5c 6c 7c", "4c 3c 2c"},
           Case{"a gap above stops the scan", "9c 10c", "5c 6c 7c", ""},
           Case{"only up to the gap", "8c 10c 11c", "5c 6c 7c", "8c"},
           Case{"a gap below stops the scan", "2c 3c", "5c 6c 7c", ""},
           Case{"another suit's neighbour is not taken", "4r 8b 8c", "5c 6c 7c", "8c"},
           Case{"nothing above the king", "1r 10r", "11r 12r 13r", "10r"},
           Case{"nothing below the ace", "4t 5t 13t", "1t 2t 3t", "4t 5t"},
           Case{"a three of a kind takes its fourth card", "2b 7c 9r", "7b 7t 7r", "7c"},
           Case{"a four of a kind takes nothing", "2b 9r", "9b 9t 9c 9r", ""},
           Case{"no card of the rank", "2b 8c", "7b 7t 7r", ""},
           Case{"a chain with a gap is no meld", "4b 6b 8b", "3b 5b 7b", ""},
           Case{"mixed suits are no meld", "2b 6b", "3b 4t 5b", ""},
           Case{"two cards are no meld", "2b 5b", "3b 4b", ""},
       }) {
    // The cards are compared as text, so their order counts too; an empty string means nothing can
    // be sent.
    EXPECT_EQ(chu(TimCayGui::dsGui(bai(c.hand), bai(c.meld))), c.gui) << c.name;
  }
  EXPECT_EQ(chu(TimCayGui::dsGuiPhomNgang(bai("7c"), bai("7b 7t 7r"))), "7c");
  // The run holds a seven, but 7c is still refused: the group search requires three cards of one
  // rank.
  EXPECT_EQ(chu(TimCayGui::dsGuiPhomNgang(bai("7c"), bai("6b 7b 8b"))), "");
  EXPECT_EQ(chu(TimCayGui::dsGuiPhomDay(bai("9b"), bai("6b 7b 8b"))), "9b");
}
