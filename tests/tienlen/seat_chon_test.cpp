// The person's selection: taps walked through leads and answers of every
// shape, one tap at a time, as the rules console serves them.
#include <gtest/gtest.h>

#include "console/registry.h"
#include "tienlen/console/rules.h"

using console::json;

namespace {

// One tap with the whole selection expected after it, not just the cards the tap added.
struct Buoc {
  std::string tapped;
  std::string selection;  // after the tap, ascending, "," separated
  bool playEnabled;
};

// An empty table means the person leads. The steps in buoc build on each other, each starting from
// the selection the one before it left.
struct Ca {
  const char* ten;
  std::string hand, table;
  std::vector<Buoc> buoc;
};

// Joins the cards in the order given, so comparing the result also checks that the selection comes
// back ascending.
std::string noi(const json& a) {
  std::string s;
  for (const auto& c : a) s += (s.empty() ? "" : ",") + c.get<std::string>();
  return s;
}

// The reverse of noi. Empty text gives an empty array, not an array holding one empty card, which
// is what an empty selection or table needs.
json cards(const std::string& text) {
  json a = json::array();
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find(',', i);
    if (j == std::string::npos) j = text.size();
    a.push_back(text.substr(i, j - i));
    i = j + 1;
  }
  return a;
}

class ChonCa : public ::testing::TestWithParam<Ca> {};

// The selection travels in each request, so the test carries it from one tap to the next. A failed
// answer ends the case, since the later taps would start from a wrong selection.
TEST_P(ChonCa, Taps) {
  console::Registry r;
  registerTienLenRules(r);
  const Ca& c = GetParam();
  std::string sel;
  for (const Buoc& b : c.buoc) {
    json q = {{"game", "tienlen"},
              {"fn", "DanhSachBaiNguoiChoi.Chon"},
              {"args",
               {{"hand", cards(c.hand)}, {"selected", cards(sel)}, {"tapped", b.tapped},
                {"table", cards(c.table)}}}};
    const json a = r.answer(q);
    ASSERT_FALSE(a.contains("error")) << a.dump();
    EXPECT_EQ(noi(a["selection"]), b.selection) << c.ten << ", tap " << b.tapped;
    EXPECT_EQ(a["playEnabled"].get<bool>(), b.playEnabled) << c.ten << ", tap " << b.tapped;
    // Feeds back what the console answered, not the expected text, as a real series of taps would.
    sel = noi(a["selection"]);
  }
}

// When leading, a lone tap may stay a lone card: 6t selects only itself although 5b, 7r and 8c are
// in hand, and the tap on 7r then brings in 5b and 8c. Jb stays out because there is no 9 or ten
// to link it. Cards that form no shape still accumulate, but playEnabled turns false.
INSTANTIATE_TEST_SUITE_P(
    Leads, ChonCa,
    ::testing::Values(
        Ca{"three of a rank at once", "7b,7t,7c,9r,Kb", "", {{"7t", "7b,7t,7c", true}}},
        Ca{"a lone card, then another: taps accumulate",
           "4b,7t,9r,Kb,Ac",
           "",
           {{"4b", "4b", true}, {"Kb", "4b,Kb", false}, {"Ac", "4b,Kb,Ac", false}}},
        Ca{"a neighbour completes the straight", "5b,6t,7r,8c,Jb", "",
           {{"6t", "6t", true}, {"7r", "5b,6t,7r,8c", true}}},
        Ca{"runs of pairs when leading", "3b,3t,4b,4t,5b,5t,9c", "",
           {{"4t", "3b,3t,4b,4t,5b,5t", true}}},
        Ca{"four pairs when leading", "3b,3t,4b,4t,5b,5t,6b,6t,Tc", "",
           {{"5b", "3b,3t,4b,4t,5b,5t,6b,6t", true}}},
        Ca{"four of a kind when leading", "3b,9b,9t,9r,9c", "", {{"9r", "9b,9t,9r,9c", true}}},
        Ca{"a tap on a selected run's neighbour starts a straight", "4b,5t,6r,Kc", "",
           {{"Kc", "Kc", true}, {"4b", "4b,Kc", false}}}));

// Completion depends on the table. Against 4b,5t,6r the tap on Tt takes 9b and Jr but leaves Qc,
// as the answer must have three cards. Against four fives, the pairs 6-7-8 are one short of four
// and the 5s are missing, so 7t stays alone and cannot be played.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChonCa,
    ::testing::Values(
        // Nothing is completed against a single: each tap starts over.
        Ca{"single: taps replace", "4b,9t,Jr", "7c", {{"9t", "9t", true}, {"4b", "4b", false},
                                                       {"Jr", "Jr", true}}},
        Ca{"pair: the pair that beats", "8b,8c,9t", "8t,8r", {{"8c", "8b,8c", true}}},
        Ca{"triple", "5b,Jb,Jt,Jr", "9b,9t,9r", {{"Jt", "Jb,Jt,Jr", true}}},
        Ca{"straight of the table's length", "9b,Tt,Jr,Qc,3b", "4b,5t,6r",
           {{"Tt", "9b,Tt,Jr", true}}},
        Ca{"a 2: three pairs", "4b,4t,5b,5t,6b,6t,Jc", "2b", {{"5t", "4b,4t,5b,5t,6b,6t", true}}},
        Ca{"a 2: four of a kind", "9b,9t,9r,9c,3b", "2c", {{"9r", "9b,9t,9r,9c", true}}},
        Ca{"pair of 2s: four of a kind", "9b,9t,9r,9c,3b", "2b,2t", {{"9t", "9b,9t,9r,9c", true}}},
        Ca{"four of a kind: a higher one", "Jb,Jt,Jr,Jc", "5b,5t,5r,5c",
           {{"Jb", "Jb,Jt,Jr,Jc", true}}},
        Ca{"four of a kind: four pairs", "3b,3t,4b,4t,5b,5t,6b,6t,Jc", "9b,9t,9r,9c",
           {{"4t", "3b,3t,4b,4t,5b,5t,6b,6t", true}}},
        Ca{"four of a kind: three pairs are no answer", "3b,3t,4b,4t,6b,6t,7b,7t,8b,8t",
           "5b,5t,5r,5c", {{"7t", "7t", false}}},
        Ca{"three pairs: a higher run", "7b,7t,8b,8t,9b,9t,Kc", "4b,4t,5b,5t,6b,6t",
           {{"8t", "7b,7t,8b,8t,9b,9t", true}}},
        Ca{"four pairs: a higher run", "7b,7t,8b,8t,9b,9t,Tb,Tt", "3r,3c,4r,4c,5r,5c,6r,6c",
           {{"9b", "7b,7t,8b,8t,9b,9t,Tb,Tt", true}}}));

// Three pairs selected while answering, no completion offered: an 8 extends
// 5-5-6-6-7-7 towards four pairs and keeps the selection; a 9 starts over.
TEST(ChonDoiThong, ExtendingThreePairsIntoFour) {
  console::Registry r;
  registerTienLenRules(r);
  // Sends the same starting selection each time, so the tap on 9r does not follow the one on 8r.
  // Unlike ChonCa, it also passes tableShape.
  const auto chon = [&](const std::string& tapped) {
    return r.answer({{"game", "tienlen"},
                     {"fn", "DanhSachBaiNguoiChoi.Chon"},
                     {"args",
                      {{"hand", cards("5b,5t,6b,6t,7b,7t,8r,8c,9r")},
                       {"selected", cards("5b,5t,6b,6t,7b,7t")},
                       {"tapped", tapped},
                       {"table", cards("Jb,Jt,Jr")},
                       {"tableShape", 2}}}});
  };
  json a = chon("8r");
  EXPECT_EQ(noi(a["selection"]), "5b,5t,6b,6t,7b,7t,8r");
  // Seven cards with a single 8 form no shape yet, so the selection is kept but cannot be played.
  EXPECT_FALSE(a["playEnabled"].get<bool>());
  a = chon("9r");
  EXPECT_EQ(noi(a["selection"]), "9r");
}

// The requests fail in turn on a tapped card not in the hand, a tapped card already selected, a
// tableShape out of range, a hand card also in played, a hand card also in listDanh, a number in
// place of a boolean, and an unreadable card.
TEST(ChonConsole, BadInputIsAnError) {
  console::Registry r;
  registerTienLenRules(r);
  for (const char* line :
       {R"({"game":"tienlen","fn":"DanhSachBaiNguoiChoi.Chon","args":{"hand":["4b"],"tapped":"5b"}})",
        R"({"game":"tienlen","fn":"DanhSachBaiNguoiChoi.Chon","args":{"hand":["4b","5b"],"tapped":"4b","selected":["4b"]}})",
        R"({"game":"tienlen","fn":"DanhSachBaiNguoiChoi.Chon","args":{"hand":["4b"],"tapped":"4b","table":["7b"],"tableShape":9}})",
        R"({"game":"tienlen","fn":"TinhDanh.Danh","args":{"hand":["4b"],"played":["4b"]}})",
        R"({"game":"tienlen","fn":"TinhDanh.Danh","args":{"hand":["4b"],"listDanh":["4b"]}})",
        R"({"game":"tienlen","fn":"TinhDanh.Danh","args":{"hand":["4b"],"isNguoiChoi":3}})",
        R"({"game":"tienlen","fn":"TinhKhaNangChan.TinhKhaNang","args":{"hand":["4x"]}})"}) {
    // The answer is parsed first, so even a refused line must yield valid JSON.
    EXPECT_TRUE(json::parse(r.answerLine(line)).contains("error")) << line;
  }
}

TEST(ChonConsole, BlockingEstimateAndDecision) {
  console::Registry r;
  registerTienLenRules(r);
  json k = json::parse(r.answerLine(
      R"({"game":"tienlen","fn":"TinhKhaNangChan.TinhKhaNang","args":{"hand":["4b","9b"],"played":[]}})"));
  // Compares the whole object, so a key added to the answer fails here too.
  EXPECT_EQ(k, json({{"Cayle", 2}, {"BoDoi", 0}, {"BoBa", 0}, {"Sanh", 0}, {"Hai", 0}, {"KhaNang", 2}}));
  json d = json::parse(r.answerLine(
      R"({"game":"tienlen","fn":"TinhDanh.Danh","args":{"hand":["5b","9t","Jr"],"played":[],"listDanh":["7c"],"iKieuBo":0,"sobaiNguoiChoi":1,"isNguoiChoi":true,"soBaiNGuoivuaDanh":1,"tienCuoc":100,"soBaiConLaiItNhat":1}})"));
  // 9t would also beat 7c, but with sobaiNguoiChoi at 1 the highest single is played.
  EXPECT_EQ(noi(d["cards"]), "Jr");
  json lead = json::parse(r.answerLine(
      R"({"game":"tienlen","fn":"TinhDanh.Danh","args":{"hand":["4b","6b","9b","9t"],"played":[],"listDanh":[],"sobaiNguoiChoi":1,"isNguoiChoi":false,"soBaiNGuoivuaDanh":13,"tienCuoc":1000,"soBaiConLaiItNhat":1}})"));
  // With the same count of 1, the lead is the pair and not one of the lower single cards.
  EXPECT_EQ(noi(lead["cards"]), "9b,9t");
  // With the other computer hands the exchange may run: the person doing very
  // well makes every draw at bet 1000 pass (0..11 - 6 <= 2 for most seeds).
  int doi = 0;
  // The seed decides the draw, so both outcomes are accepted for a single seed and only their
  // number is checked after the loop.
  for (int seed = 1; seed <= 20; ++seed) {
    json q = json::parse(R"({"game":"tienlen","fn":"TinhDanh.Danh","args":{"hand":["3b","6t","9r","Jc","Kb"],"cacMay":[["4b","5b","Qb","Qt","Qr","2c"],["Ab","At","Ar"]],"sobaiNguoiChoi":3,"tienCuoc":1000,"vanThang":9}})");
    q["args"]["seed"] = seed;
    const json e = r.answer(q);
    ASSERT_FALSE(e.contains("error")) << e.dump();
    if (noi(e["cards"]) == "3b,4b,5b,6t") {
      ++doi;
      // 9r and Jc were swapped for 4b and 5b from the first hand in cacMay, which completes the
      // straight from 3 to 6. Both hands keep their size, 5 and 6 cards.
      EXPECT_EQ(noi(e["hand"]), "3b,4b,5b,6t,Kb");
      EXPECT_EQ(noi(e["cacMay"][0]), "9r,Jc,Qb,Qt,Qr,2c");
    } else {
      // Without an exchange the hand stays as sent and the lowest single is led.
      EXPECT_EQ(noi(e["cards"]), "3b");
      EXPECT_EQ(noi(e["hand"]), "3b,6t,9r,Jc,Kb");
    }
  }
  // Draws 0 to 8 of 0..11 pass, 9 in 12, so about 15 of the 20 seeds should exchange; the bound
  // leaves room below that.
  EXPECT_GT(doi, 10);
  // A card may not be in both the hand and one of the cacMay hands.
  EXPECT_TRUE(r.answer(json::parse(R"({"game":"tienlen","fn":"TinhDanh.Danh","args":{"hand":["3b"],"cacMay":[["3b"]]}})")).contains("error"));
}

}  // namespace
