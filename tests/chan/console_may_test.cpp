// The rules console's functions of the computer player, the person's rank,
// the chíu check and the result line of a computer's win.
#include <gtest/gtest.h>

#include <string>

#include "chan/console/rules.h"

namespace {
using console::json;

json hoi(const std::string& fn, const json& args) {
  static const console::Registry r = [] {
    console::Registry reg;
    registerChanRules(reg);
    return reg;
  }();
  return json::parse(r.answerLine(json{{"game", "chan"}, {"fn", fn}, {"args", args}}.dump()));
}

TEST(ChanConsoleMay, EatDecision) {
  struct Ca {
    json args;
    json eatWith;
  };
  const Ca cases[] = {
      // a card making a chắn is eaten
      {{{"card", "6-van"}, {"upperRow", {"6-van"}}, {"lBaiTrenTay", {"6-van", "2-sach", "9-vanj"}}}, "6-van"},
      // one pair from a win (six chắn, three cạ): nothing is eaten
      {{{"card", "3-sach"},
        {"isBoc", true},
        {"lBaiTrenTay", {"2-van", "2-van", "3-van", "3-van", "4-vanj", "4-vanj", "5-sach", "5-sach", "6-van", "6-van",
                         "8-sach", "8-sach", "7-vanj", "7-sach", "4-van", "4-sach", "6-vanj", "6-sach", "3-vanj"}}},
       nullptr},
      // a cạ of a single
      {{{"card", "7-van"}, {"isBoc", true}, {"lBaiTrenTay", {"7-sach", "2-van"}}}, "7-sach"},
      // no pair at all
      {{{"card", "7-van"}, {"isBoc", true}, {"lBaiTrenTay", {"5-sach", "2-van"}}}, nullptr},
  };
  for (const Ca& c : cases) {
    const json a = hoi("TinhAn.An", c.args);
    ASSERT_FALSE(a.contains("error")) << a.dump();
    EXPECT_EQ(a["eatWith"], c.eatWith) << c.args.dump();
  }
  EXPECT_TRUE(hoi("TinhAn.An", {{"card", "6-van"}, {"lBaiTrenTay", {"6-van"}}}).contains("error"));
}

TEST(ChanConsoleMay, DiscardDecision) {
  const json tay = {"9-van", "9-van", "7-sach", "5-van", "3-vanj"};
  // all unseen: the last allowed single
  EXPECT_EQ(hoi("TinhDanh.Danh", {{"seat", 1}, {"lBaiTrenTay", tay}})["discard"], "3-vanj");
  // the fewest unseen copies wins: 7 Sách seen three times
  EXPECT_EQ(hoi("TinhDanh.Danh", {{"seat", 1}, {"lBaiTrenTay", tay}, {"seen", {"7-sach", "7-sach", "7-sach"}}})["discard"],
            "7-sach");
  // Lý Trưởng against a leading person with 11 points follows the person's discards
  EXPECT_EQ(hoi("TinhDanh.Danh", {{"seat", 3},
                                  {"lBaiTrenTay", tay},
                                  {"humanScore", 11},
                                  {"humanRank", 1},
                                  {"humanDiscardsAndPasses", {json{{"card", "5-van"}, {"isNoc", true}}}}})["discard"],
            "5-van");
  EXPECT_TRUE(hoi("TinhDanh.Danh", {{"seat", 0}, {"lBaiTrenTay", tay}}).contains("error"));
  // one pair from a win against a leading person (six chắn, three cạ, two singles): the single
  // with the fewest partners left in the stock goes
  const json mot = {"2-van", "2-van", "3-van", "3-van", "4-vanj", "4-vanj", "5-sach", "5-sach", "6-van", "6-van",
                    "8-sach", "8-sach", "7-vanj", "7-sach", "4-van", "4-sach", "9-van", "9-sach", "3-vanj", "2-vanj"};
  EXPECT_EQ(hoi("TinhDanh.Danh", {{"seat", 1}, {"lBaiTrenTay", mot}, {"humanRank", 1},
                                  {"stock", {"3-sach", "3-sach", "2-van"}}})["discard"],
            "2-vanj");
  EXPECT_EQ(hoi("TinhDanh.Danh", {{"seat", 1}, {"lBaiTrenTay", mot}, {"humanRank", 1},
                                  {"stock", {"2-sach", "2-van", "3-sach"}}})["discard"],
            "3-vanj");
  // without the stock in view (fair play, or a person not leading) the fewest unseen copies decide
  EXPECT_EQ(hoi("TinhDanh.Danh", {{"seat", 1}, {"lBaiTrenTay", mot}, {"humanRank", 1}})["discard"], "2-vanj");
}

TEST(ChanConsoleMay, RankAndChiuCheck) {
  EXPECT_EQ(hoi("iThuTu", {{"diem", {5, 7, 5, -2}}})["iThuTu"], 3);
  EXPECT_EQ(hoi("iThuTu", {{"diem", {8, 7, 5, -2}}})["iThuTu"], 1);
  const json ba = {"4-sach", "4-sach", "4-sach"};
  EXPECT_EQ(hoi("kiemTraChiu", {{"card", "4-sach"}, {"seats", {ba, json::array(), json::array(), json::array()}}})["seat"], 0);
  EXPECT_EQ(hoi("kiemTraChiu", {{"card", "4-sach"}, {"seats", {ba, json::array(), json::array(), json::array()}},
                                {"humanIsBao", true}})["seat"],
            nullptr);
  const json hai = {"9-van", "9-van", "9-van"};
  EXPECT_EQ(hoi("kiemTraChiu", {{"card", "9-van"}, {"seats", {json::array(), json::array(), json::array(), hai}}})["seat"], 3);
}

TEST(ChanConsoleMay, ComputerWinLine) {
  const json a = hoi("KetThucVanChan.hienKetThucVan",
                     {{"Ten", "Tri Huyện"}, {"thongKe", {{"isChi", true}, {"isDiaU", true}}}, {"humanIsBao", true}});
  ASSERT_FALSE(a.contains("error")) << a.dump();
  EXPECT_EQ(a["line"], "Tri Huyện ù: Chì, Địa ù, 4 điểm. Bạn bị báo: -4");
  EXPECT_EQ(a["winnerChange"], 4);
  EXPECT_EQ(a["humanChange"], -4);
}

}  // namespace
