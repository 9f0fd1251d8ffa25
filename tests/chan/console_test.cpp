/*
 * Checks the Chắn rules console from request text to reply text. A test builds an argument object
 * and gives it to hoi, which wraps it into a request line, lets the registry answer and parses the
 * reply. Good replies are compared by field or as whole objects, while a refusal arrives as an
 * object with an "error" text, so tests look for that key before reading anything else. Apart from
 * the registry, which hoi builds once, nothing is carried from one request to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chan/console/rules.h"

namespace {
using console::json;

json hoi(const std::string& fn, const json& args) {
  // Built on the first call and shared by the later ones; being const, it cannot gain or lose
  // functions between tests.
  static const console::Registry r = [] {
    console::Registry reg;
    registerChanRules(reg);
    return reg;
  }();
  // Going through dump and parse tests the text protocol as well as the rule: a reply that is not
  // valid JSON throws here and fails the test.
  return json::parse(r.answerLine(json{{"game", "chan"}, {"fn", fn}, {"args", args}}.dump()));
}

TEST(ChanConsole, PairAnalysisAndSearches) {
  // Two 5-vanj form the chắn, the third joins 5-van as a cạ, and 2-sach stays single. The order is
  // therefore chắn at 0 and 1, cạ at 2 and 3, the single at 4.
  json a = hoi("sapXepTinhU", {{"list", {"5-vanj", "5-van", "5-vanj", "5-vanj", "2-sach"}}});
  ASSERT_FALSE(a.contains("error")) << a.dump();
  EXPECT_EQ(a["soChan"], 1);
  EXPECT_EQ(a["soCa"], 1);
  ASSERT_EQ(a["order"].size(), 5u);
  EXPECT_EQ(a["order"][3], (json{{"card", "5-van"}, {"trongChan", false}, {"trongCa", true}}));
  EXPECT_EQ(a["order"][4]["card"], "2-sach");
  EXPECT_EQ(hoi("sttChan", {{"card", "5-vanj"}, {"list", {"5-vanj", "2-sach"}}})["stt"], 0);
  // The answer is the index where the three equal cards begin, counted from 0.
  EXPECT_EQ(hoi("sttChiu", {{"card", "5-vanj"}, {"list", {"2-sach", "5-vanj", "5-vanj", "5-vanj"}}})["stt"], 1);
  EXPECT_EQ(hoi("isBaDau", {{"card", "7-van"}, {"list", {"7-vanj", "7-sach", "7-van"}}})["isBaDau"], true);
  // Counting three seats from seat 3, itself included, gives 3, 0, 1.
  EXPECT_EQ(hoi("chonCai", {{"nguoiBocCai", 3}, {"card", "3-van"}})["cai"], 1);
}

TEST(ChanConsole, EatAndDiscardChecksAnswerCodeAndText) {
  // The hand holds a 6-vanj that would make a chắn with the eaten card, yet 6-van is chosen for a
  // cạ. Comparing the whole object also pins that no further fields appear without key_nang_cao.
  json a = hoi("kiemTraAn", {{"baiAn", "6-vanj"}, {"baiChon", "6-van"}, {"lBaiTrenTay", {"6-van", "6-vanj"}},
                             {"isBoc", true}});
  EXPECT_EQ(a, (json{{"code", 1}, {"text", "Ăn treo tranh"}}));
  // 7-van and 5-vanj make no pair, so 0 is a fault code and not success; an allowed move answers
  // -1. With key_nang_cao the reply also carries thucHien and isBao.
  a = hoi("kiemTraAn", {{"baiAn", "7-van"}, {"baiChon", "5-vanj"}, {"lBaiTrenTay", {"5-vanj"}}, {"key_nang_cao", 1}});
  EXPECT_EQ(a["code"], 0);
  EXPECT_EQ(a["thucHien"], false);
  EXPECT_EQ(a["isBao"], false);
  // The same discard is judged twice: code 9 when the upper row holds another 5-vanj that would
  // have made a chắn, -1 when cuaTren is left out.
  a = hoi("kiemTraDanh", {{"baiDanh", "5-vanj"}, {"lBaiTrenTay", {"5-vanj"}}, {"cuaTren", {"5-vanj", "2-van"}}});
  EXPECT_EQ(a, (json{{"code", 9}, {"text", "Bỏ chắn đánh chắn"}}));
  EXPECT_EQ(hoi("kiemTraDanh", {{"baiDanh", "5-vanj"}, {"lBaiTrenTay", {"5-vanj"}}})["code"], -1);
  // a seat keeps its lists in analysed order: a hand written in any order is read as the seat holds it
  a = hoi("kiemTraAn", {{"baiAn", "6-van"}, {"baiChon", "6-sach"}, {"isBoc", true},
                        {"lBaiTrenTay", {"5-vanj", "6-sach", "10-van", "9-vanj", "8-sach", "3-sach", "2-van", "10-van",
                                         "9-vanj", "8-sach", "3-sach", "2-van"}},
                        {"lBaiAn", {"4-sach", "6-vanj", "7-van", "5-sach", "6-van", "7-vanj", "5-van", "4-van"}}});
  EXPECT_EQ(a["code"], 4) << a.dump();
  // The two equal pairs on the eaten list are interleaved, so neighbours as written are unequal
  // cards; the discard must still be accepted.
  a = hoi("kiemTraDanh", {{"baiDanh", "2-vanj"}, {"lBaiTrenTay", {"2-vanj"}},
                          {"lBaiAn", {"2-sach", "7-van", "2-sach", "7-van"}}});
  EXPECT_EQ(a["code"], -1) << a.dump();
}

TEST(ChanConsole, CuocAndDeckChecksAnswerWithinTheirRange) {
  // 0 and 21 are the ends of the accepted range, and the error test sends -1 and 22. Only the type
  // of the answer is pinned here, not its value.
  EXPECT_EQ(hoi("kiemTraCuoc", {{"cuoc", 0}})["kiemTraCuoc"].is_boolean(), true);
  EXPECT_EQ(hoi("kiemTraCuoc", {{"cuoc", 21}})["kiemTraCuoc"].is_boolean(), true);
  // four copies are a deck's count: the card is reported only for the other cards missing
  const json a = hoi("kiemTraBoBai", {{"list", {"5-vanj", "5-vanj", "5-vanj", "5-vanj"}}});
  ASSERT_FALSE(a.contains("error")) << a.dump();
  EXPECT_NE(a["text"], "");
  // The largest signed 64-bit seed is still accepted; the error test sends the next number up.
  EXPECT_FALSE(hoi("chiaBai", {{"seed", 9223372036854775807LL}}).contains("error"));
}

TEST(ChanConsole, DealIsReplayableAndComplete) {
  json a = hoi("chiaBai", {{"seed", 11}, {"nguoiBocCai", 2}, {"viTriCai", 4}});
  ASSERT_FALSE(a.contains("error")) << a.dump();
  // A Chắn deck has 100 cards. One seat gets 20 and the other three 19 each, 77 in all, which
  // leaves 23 in the stock.
  EXPECT_EQ(a["soBaiConLai"], 23);
  EXPECT_EQ(a["noc"].size(), 23u);
  EXPECT_EQ(a["kiemTraBoBai"], "");
  // The seat with the twentieth card is read from the reply, because it depends on the deal and is
  // not an argument.
  EXPECT_EQ(a["lBaiTrenTay"][a["cai"].get<int>()].size(), 20u);
  // Equal arguments must give an equal reply in every field, so the deal may depend on nothing but
  // its arguments.
  EXPECT_EQ(a, hoi("chiaBai", {{"seed", 11}, {"nguoiBocCai", 2}, {"viTriCai", 4}}));
}

TEST(ChanConsole, BadInputGetsAClearError) {
  // The fragment is only a part of the expected message, so the wording around it can change
  // without touching the table.
  struct Case { const char* fn; json args; const char* fragment; };
  // Some rows break more than one rule, and their fragment then fixes which check answers first:
  // the row without baiAn also chooses a card the hand lacks, but must report the missing
  // argument. In the row on four copies, the eaten card counts along with the lists: 1 + 1 in hand
  // + 2 eaten + 1 discarded makes five.
  for (const Case& c : {Case{"sapXepTinhU", {{"list", {"11-van"}}}, "not a Chắn card"},
                        Case{"sapXepTinhU", {{"list", "5-vanj"}}, "list of cards"},
                        Case{"kiemTraAn", {{"baiChon", "5-vanj"}}, "missing argument \"baiAn\""},
                        Case{"kiemTraAn", {{"baiAn", 5}, {"baiChon", "5-vanj"}}, "card names"},
                        Case{"chiaBai", {{"seed", 1}, {"viTriCai", 19}}, "0..18"},
                        Case{"chonCai", {{"nguoiBocCai", 0}, {"card", "10-sach"}}, "not a Chắn card"},
                        Case{"chonCai", {{"nguoiBocCai", 7}, {"card", "5-vanj"}}, "0..3"},
                        Case{"sapXepTinhU", {{"lst", {"5-vanj"}}}, "unknown argument \"lst\""},
                        Case{"sapXepTinhU", {{"list", {"5-vanj", "5-vanj", "5-vanj", "5-vanj", "5-vanj"}}},
                             "5-vanj"},
                        // the deck holds four of each card, across all the lists of one position
                        Case{"kiemTraAn", {{"baiAn", "5-vanj"}, {"baiChon", "5-vanj"}, {"isBoc", true},
                                           {"lBaiTrenTay", {"5-vanj"}}, {"lBaiAn", {"5-vanj", "5-vanj"}},
                                           {"lBaiDanh", {"5-vanj"}}},
                             "four"},
                        // the chosen card is a card of the hand; the discard lies last in the upper row
                        Case{"kiemTraAn", {{"baiAn", "5-sach"}, {"baiChon", "5-vanj"}, {"isBoc", true}},
                             "\"baiChon\""},
                        Case{"kiemTraAn", {{"baiAn", "5-sach"}, {"baiChon", "5-vanj"}, {"lBaiTrenTay", {"5-vanj"}},
                                           {"cuaTren", {"5-sach", "7-van"}}},
                             "last card of"},
                        Case{"kiemTraDanh", {{"baiDanh", "5-vanj"}, {"lBaiTrenTay", {"6-vanj"}}}, "\"baiDanh\""},
                        Case{"kiemTraAn", {{"baiAn", "5-sach"}, {"baiChon", "5-vanj"}, {"lBaiTrenTay", {"5-vanj"}},
                                           {"isBoc", 1}},
                             "true or false"},
                        // a cước that does not exist is no question
                        Case{"kiemTraCuoc", {{"cuoc", -1}}, "\"cuoc\" must be a cước index 0..21"},
                        Case{"kiemTraCuoc", {{"cuoc", 22}}, "\"cuoc\" must be a cước index 0..21"},
                        Case{"kiemTraCuoc", {{"cuoc", 999999}}, "\"cuoc\" must be a cước index 0..21"},
                        // a list that reports missing cards still holds no fifth copy
                        Case{"kiemTraBoBai", {{"list", {"5-vanj", "5-vanj", "5-vanj", "5-vanj", "5-vanj"}}},
                             "5-vanj appears more than four times"},
                        Case{"kiemTraBoBai", {{"hand", {"10-van", "10-van", "10-van", "10-van", "10-van"}}},
                             "appears more than four times"},
                        // a seed is a signed 64-bit number, never wrapped
                        Case{"chiaBai", {{"seed", 9223372036854775808ULL}}, "\"seed\" is out of range"},
                        Case{"chiaBai", {{"seed", 18446744073709551615ULL}}, "\"seed\" is out of range"}}) {
    json a = hoi(c.fn, c.args);
    // ASSERT leaves the whole test at the first row that is not refused, since reading "error" as
    // a string below would throw; a wrong message only marks its row and lets the loop go on.
    ASSERT_TRUE(a.contains("error")) << c.fn << " " << a.dump();
    EXPECT_NE(a["error"].get<std::string>().find(c.fragment), std::string::npos) << a.dump();
  }
}

// Every function refuses a name it does not take, naming the ones it does.
TEST(ChanConsole, EveryFunctionRefusesAnUnknownArgument) {
  // The names come from a registry filled by the same registration call, so a newly registered
  // function is covered without editing this test.
  console::Registry r;
  registerChanRules(r);
  const std::vector<std::string> fns = r.functions("chan");
  // Guards the loop below, which would pass without checking anything if the list came back empty.
  EXPECT_GE(fns.size(), 20u);
  for (const std::string& fn : fns) {
    // No required argument is given either, so a function must report the unknown name before it
    // complains about missing ones.
    const json a = hoi(fn, {{"khong_co", 1}});
    ASSERT_TRUE(a.contains("error")) << fn;
    EXPECT_NE(a["error"].get<std::string>().find("unknown argument \"khong_co\" (this function takes: "),
              std::string::npos)
        << fn << " -> " << a.dump();
  }
}

}  // namespace
