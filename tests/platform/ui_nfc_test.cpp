#include <gtest/gtest.h>

#include <string>

#include "platform/ui/nfc.h"

namespace ui = platform::ui;

TEST(UiNfc, VietnameseLettersWithLooseMarksAreComposed) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {
           Case{"Tie\xCC\x82\xCC\x81n le\xCC\x82n", "Tiến lên"},  // e + circumflex + acute
           Case{"e\xCC\xA3\xCC\x82", "ệ"},                        // dot below, then circumflex
           Case{"e\xCC\x82\xCC\xA3", "ệ"},                        // the other order: same letter
           Case{"Pho\xCC\x89m", "Phỏm"},                          // hook above
           Case{"Cha\xCC\x86\xCC\x81n", "Chắn"},                  // breve + acute
           Case{"u\xCC\x9B\xCC\x80", "ừ"},                        // horn + grave
           Case{"O\xCC\x9B\xCC\x80", "Ờ"},
           Case{"\xC4\x90"
                "a\xCC\x81nh ba\xCC\x80i",
                "Đánh bài"},
           Case{"Tiến lên miền Nam", "Tiến lên miền Nam"},                      // already composed
           Case{"plain ASCII", "plain ASCII"}, Case{"q\xCC\x81", "q\xCC\x81"},  // no composed form: kept
           Case{"\xCC\x81x", "\xCC\x81x"},  // a mark with no letter before it
           Case{"a\xFF"
                "b",
                "a\xEF\xBF\xBD"
                "b"},                                     // a broken byte
           Case{"\xE1\xBA", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a cut-off letter
       }) {
    EXPECT_EQ(ui::toNfc(c.in), c.out) << c.in;
  }
}
