/*
 * Checks the console functions around a win: whether a hand wins, what the win writes into the
 * statistics record, which cước and points the record gives, and how a declaration is judged
 * against it. Each request carries the hand and record as they stand before the win, and the reply
 * to uBai returns them as they are afterwards. The last test sends faulty hands and records and
 * looks for a part of the error text.
 */
#include <gtest/gtest.h>

#include "chan/console/rules.h"

namespace {
using console::json;

// The unnamed namespace keeps this helper apart from the functions of the same name in the other
// console tests when they are linked together.
json hoi(const std::string& fn, const json& args) {
  static const console::Registry r = [] {
    console::Registry reg;
    registerChanRules(reg);
    return reg;
  }();
  return json::parse(r.answerLine(json{{"game", "chan"}, {"fn", fn}, {"args", args}}.dump()));
}

// Nineteen cards one short of a win: five chắn, four cạ and the single 3-van. A second 3-van makes
// the sixth chắn and brings the hand to twenty cards.
const json TAY = {"2-vanj", "2-vanj", "4-sach", "4-sach", "5-van",  "5-van", "6-vanj", "6-vanj", "3-van", "7-sach",
                  "7-sach", "8-vanj", "8-van",  "4-vanj", "4-van",  "2-sach", "2-van", "9-sach", "9-van"};

TEST(ChanConsoleU, WinTestAndBookkeeping) {
  // 0 is the winning answer and -1 the refusal, so the result must not be read as a truth value.
  // 5-sach fails because 3-van stays unpaired.
  EXPECT_EQ(hoi("kiemTraU", {{"lBaiTrenTay", TAY}, {"card", "3-van"}})["kiemTraU"], 0);
  EXPECT_EQ(hoi("kiemTraU", {{"lBaiTrenTay", TAY}, {"card", "5-sach"}})["kiemTraU"], -1);
  EXPECT_EQ(hoi("isU", {{"lBaiTrenTay", TAY}})["isU"], false);
  json a = hoi("uBai", {{"lBaiTrenTay", TAY}, {"card", "3-van"}, {"isBoc", true},
                        {"thongKe", {{"isDanh", true}, {"isThong", true}}}});
  ASSERT_FALSE(a.contains("error")) << a.dump();
  EXPECT_EQ(a["nhomU"], (json{"3-van", "3-van"}));
  EXPECT_EQ(a["dsCuoc"], (json{1, 2, 10}));
  EXPECT_EQ(a["tenCuoc"], (json{"Thông", "Chì", "Bạch thủ"}));
  EXPECT_EQ(a["iDiem"], 6);
  EXPECT_EQ(a["sCuoc"], "Thông, Chì, Bạch thủ");
  EXPECT_EQ(a["soGa"], 1);
  EXPECT_EQ(a["lBaiAn"], (json{"3-van", "3-van"}));
  // The single 3-van leaves the hand, 19 - 1 = 18, and lies with the winning card on the eaten
  // list, so both lists together hold 20.
  EXPECT_EQ(a["lBaiTrenTay"].size(), 18u);
  EXPECT_EQ(a["thongKe"]["cardAnCuoi"], "3-van");
  EXPECT_EQ(a["thongKe"]["isBachThu"], true);
  // The trial gets the same arguments as the win above and must arrive at the same 6 points.
  EXPECT_EQ(hoi("iDiemU", {{"lBaiTrenTay", TAY}, {"card", "3-van"}, {"isBoc", true},
                           {"thongKe", {{"isDanh", true}, {"isThong", true}}}})["iDiem"], 6);
  // the seat holds its hand in analysed order: the partner of a cạ win is its lone single
  a = hoi("uBai", {{"lBaiTrenTay", {"9-sach", "2-vanj", "2-vanj", "4-sach", "4-sach", "5-van", "5-van", "6-vanj",
                                    "6-vanj", "3-van", "3-van", "7-sach", "7-sach", "8-vanj", "8-van", "4-vanj",
                                    "4-van", "2-sach", "2-van"}},
                   {"card", "9-van"}, {"thongKe", {{"isDanh", true}}}});
  ASSERT_FALSE(a.contains("error")) << a.dump();
  // This hand already has six chắn, so the last pair may be a cạ. The hand's card comes first in
  // the group and the winning card second.
  EXPECT_EQ(a["nhomU"], (json{"9-sach", "9-van"}));
  EXPECT_EQ(a["lBaiAn"], (json{"9-sach", "9-van"}));
}

TEST(ChanConsoleU, CuocOfARecordAndTheDeclaration) {
  // A counted cước appears once in the list whatever its count; the count shows in the text and
  // the points, 3 for Thông and 1 for each chíu.
  json a = hoi("dsCuoc", {{"thongKe", {{"isThong", true}, {"iSoChiu", 2}}}});
  EXPECT_EQ(a["dsCuoc"], (json{1, 5}));
  EXPECT_EQ(a["iDiem"], 5);
  EXPECT_EQ(a["sCuoc"], "Thông, 2 Chíu");
  // Here the cước list is given directly, with the count of lèo beside it, instead of being
  // derived from a record.
  a = hoi("dsCuoc", {{"dsCuoc", {14, 16}}, {"leo", 2}});
  EXPECT_EQ(a["sCuoc"], "Tám đỏ 2 Lèo");
  EXPECT_EQ(a["iDiem"], 12);
  // The right cước is declared with too low a count, 1 chíu of 2, and that already counts as a
  // missing cước.
  a = hoi("kiemTraCaCuoc", {{"thongKe", {{"iSoChiu", 2}}}, {"dsCuoc", {5}}, {"chiu", 1}});
  EXPECT_EQ(a, (json{{"verdict", 1}, {"ten", "THIEU_CUOC"}}));
  // The declaration matches the record, but key_U_4_11 turns a win below 4 points into a loss of
  // 11.
  a = hoi("onClickXUONG", {{"thongKe", {{"isChi", true}}}, {"xuong", {{"isChi", true}}}, {"key_U_4_11", 1}});
  EXPECT_EQ(a["thayDoi"], -11);
  EXPECT_EQ(a["thongBao"], "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm");
  // The record has both flags set, yet declaring Bạch thủ chi alone is complete, because it takes
  // the place of Bạch thủ.
  a = hoi("onClickXUONG", {{"thongKe", {{"isBachThu", true}, {"isBachThuChi", true}}},
                           {"xuong", {{"isBachThuChi", true}}}, {"key_ga", 0}});
  EXPECT_EQ(a["thongBao"], "Bạch thủ chi, 6 điểm");
  a = hoi("kiemTraCacCuoc", {{"lBaiAn", {"10-van", "10-van", "10-van", "10-van"}}});
  EXPECT_EQ(a["thongKe"]["isKinhTuChi"], true);
  a = hoi("reStart", {{"isBao", true}, {"sLoi", "Bỏ chắn ăn cạ"}, {"thongKe", {{"isChi", true}}}});
  EXPECT_EQ(a["thongBao"], "Lỗi: Bỏ chắn ăn cạ, -3 điểm");
  // Without a record the win is a plain Xuông, worth 2 points.
  EXPECT_EQ(hoi("ketQuaMayU", {{"ten", "Tri Huyện"}})["thongBao"], "Tri Huyện ù: Xuông, 2 điểm");
}

TEST(ChanConsoleU, BadRecordsGetAClearError) {
  struct Case { const char* fn; json args; const char* fragment; };
  // The fifth copy is found by adding the hand, the eaten list and the winning card: 1 + 3 + 1.
  // The key_4_11 row shows that a near miss of key_U_4_11 is refused and not silently ignored.
  for (const Case& c : {Case{"dsCuoc", {{"thongKe", {{"isThongg", true}}}}, "unknown statistics field"},
                        Case{"dsCuoc", {{"thongKe", {{"iSoChiu", -1}}}}, "count"},
                        Case{"dsCuoc", {{"thongKe", {{"isChi", 1}}}}, "true or false"},
                        Case{"dsCuoc", {{"dsCuoc", {22}}}, "indices"},
                        Case{"uBai", {{"lBaiTrenTay", TAY}, {"card", "3-xx"}}, "not a Chắn card"},
                        Case{"uChiu", {{"lBaiTrenTay", TAY}}, "missing argument \"card\""},
                        Case{"dsCuoc", {{"thongKe", {{"cardAnCuoi", "1-van"}}}}, "not a Chắn card"},
                        Case{"dsCuoc", {{"dsCuoc", {1, 1}}}, "twice"},
                        Case{"dsCuoc", {{"thongKe", {{"listChan", {"5_3"}}}}}, "keys such as"},
                        Case{"onClickXUONG", {{"thongKe", json::object()}, {"key_4_11", 1}}, "unknown argument"},
                        // a fifth copy of the winning card
                        Case{"uBai", {{"lBaiTrenTay", TAY}, {"lBaiAn", {"3-van", "3-van", "3-van"}}, {"card", "3-van"}},
                             "four"},
                        // a win by chíu has the four chíu cards on the eaten list
                        Case{"uChiu", {{"lBaiTrenTay", TAY}, {"card", "6-van"}}, "four copies"}}) {
    json a = hoi(c.fn, c.args);
    ASSERT_TRUE(a.contains("error")) << c.fn << " " << a.dump();
    EXPECT_NE(a["error"].get<std::string>().find(c.fragment), std::string::npos) << a.dump();
  }
}

}  // namespace
