// The rules console's seat and table functions of Phỏm: the eat, discard, ù
// and send rules, the discard choice and its safety score, the transfer and
// the payments.
#include <gtest/gtest.h>

#include <string>

#include "phom/console/rules.h"

using console::json;

namespace {
// The request is written out as a line of JSON text and the reply line parsed back, so argument
// reading and reply writing are tested along with the rules. A reply that is not valid JSON throws
// here and fails the test.
json hoi(const std::string& fn, const json& args) {
  console::Registry r;
  registerPhomRules(r);
  return json::parse(r.answerLine(json{{"game", "phom"}, {"fn", fn}, {"args", args}}.dump()));
}
}  // namespace

// Often one card decides the answer. With 6c eaten, 4c may not be discarded, because 4c 5c 6c is
// the only meld that can hold the eaten card, while 13b is free to go. With 5c eaten, taking 6c is
// refused: its only meld would again be 4c 5c 6c, which needs the eaten 5c too.
TEST(PhomConsoleBan, SeatRules) {
  struct Case {
    const char* fn;
    json args;
    json want;
  };
  // listHaPhom is either a list of melds per seat, the position being the seat, or objects naming
  // the seat. Without a card, guiBai sends what it can: 8c extends 5c 6c 7c, which opens the place
  // for 9c, and 13r stays.
  const Case cases[] = {
      {"TinhAn.An", {{"hand", "1b 2b 13b 6t 9r 12r 4c 5c 10c"}, {"card", "6c"}}, {{"result", true}}},
      {"TinhAn.An", {{"hand", "1b 2b 13b 6t 9r 12r 4c 5c 10c"}, {"card", "6c"}, {"isMay", true}, {"bet", 100}, {"roll", 9}},
       {{"result", false}}},
      {"TinhAn.An", {{"hand", "1b 5b 5t 13t 9r 10r 11r 4c 5c"}, {"eaten", "5c"}, {"card", "6c"}}, {{"result", false}}},
      {"KiemTraDanh.Danh", {{"hand", "1b 8b 13b 7t 11t 9r 4c 5c 6c 10c"}, {"eaten", "6c"}, {"card", "4c"}},
       {{"result", false}}},
      {"KiemTraDanh.Danh", {{"hand", "1b 8b 13b 7t 11t 9r 4c 5c 6c 10c"}, {"eaten", "6c"}, {"card", "13b"}},
       {{"result", true}}},
      {"kiemTraUTron", {{"hand", "1b 2b 3b 5t 5r 5c 9c 10c 11c 12c"}}, {{"result", true}}},
      {"kiemTraUTron", {{"hand", "1b 2b 3b 5t 5r 5c 9c 10c 11c 13b"}}, {{"result", false}}},
      {"guiBai", {{"hand", "3c 4c 13b"}, {"card", "4c"}, {"listHaPhom", {{{"4b", "4t", "4r"}}, {{"5c", "6c", "7c"}}}}},
       {{"result", true}, {"seat", 1}, {"row", 0}}},
      {"guiBai",
       {{"hand", "4c 13b"},
        {"card", "4c"},
        {"listHaPhom", {{{"seat", 1}, {"melds", {{"4b", "4t", "4r"}}}}, {{"seat", 2}, {"melds", {{"5c", "6c", "7c"}}}}}}},
       {{"result", true}, {"seat", 1}, {"row", 0}}},
      {"guiBai", {{"hand", "12r 13b"}, {"card", "12r"}, {"listHaPhom", {{{"4b", "4t", "4r"}}}}},
       {{"result", false}, {"seat", -1}, {"row", -1}}},
      {"guiBai", {{"hand", "13r 9c 8c"}, {"listHaPhom", {json::array(), {{"5c", "6c", "7c"}}}}},
       {{"sent", {{{"card", "8c"}, {"seat", 1}, {"row", 0}}, {{"card", "9c"}, {"seat", 1}, {"row", 0}}}},
        {"hand", {"13r"}}}},
      {"chiSoAnToan", {{"card", "13c"}, {"known", "12c 13c"}}, {{"result", 2.0}}},
      {"chiSoAnToan",
       {{"card", "1b"},
        {"known", {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                   {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}},
       {{"result", 1.0}}},
      {"TinhDanh.Danh", {{"hand", "1b 2b 3b 7b 5t 9t 5r 12r 5c 13c"}, {"dead", "6b 8b"}, {"bet", 50}},
       {{"discard", "7b"}}},
      {"TinhDanh.Danh",
       {{"ID", 2}, {"hand", "1b 2b 3b 7b 5t 9t 5r 12r 5c 13c"}, {"dead", "6b 8b"}, {"bet", 1000000}, {"roll", 5}},
       {{"discard", "13c"}}},
      {"TinhDanh.Danh", {{"hand", "1b 2b 3b 5t 5r 5c 9c 10c 11c 12c"}, {"bet", 50}}, {{"discard", nullptr}}},
  };
  // Whole replies are compared, so a missing or extra field fails as well as a wrong value.
  for (const Case& c : cases) EXPECT_EQ(hoi(c.fn, c.args), c.want) << c.fn << " " << c.args.dump();
}

// chuyenBai moves haDau on from seat 3 round to seat 0. Uneven rows {1, 2, 2, 2} become {2, 2, 2,
// 1}, while four equal rows stay as they are.
TEST(PhomConsoleBan, TableRules) {
  struct Case {
    const char* fn;
    json args;
    json want;
  };
  // In An, eaterDiscards 3 raises the payment from 1000 to 3000; a tenth goes to ga and the eater
  // gets 2700 even when the payer holds only 500. In HetVan seats 1 and 2 tie on 12 points and the
  // lower sttHa puts seat 2 first; the others lose 100, 200 and 300 by rank, and the winner gets
  // 600 less 60. In URoi five bets from three seats make 1500, charged to seat 1 alone when
  // eatenCount is 3.
  const Case cases[] = {
      {"chuyenBai", {{"nguoiDanhTruoc", 0}, {"haDau", 3}, {"lBaiDanh", {1, 2, 2, 2}}},
       {{"haDau", 0}, {"lBaiDanh", {2, 2, 2, 1}}}},
      {"chuyenBai", {{"nguoiDanhTruoc", 1}, {"haDau", 3}, {"lBaiDanh", {2, 2, 2, 2}}},
       {{"haDau", 0}, {"lBaiDanh", {2, 2, 2, 2}}}},
      {"An", {{"bet", 1000}, {"eater", 1}, {"payer", 0}, {"eaterDiscards", 2}, {"tien", {5000, 0, 0, 0}}, {"ga", 0}},
       {{"amount", 1000}, {"share", 100}, {"tien", {4000, 900, 0, 0}}, {"ga", 100}}},
      {"An", {{"bet", 1000}, {"eater", 1}, {"payer", 0}, {"eaterDiscards", 3}, {"tien", {5000, 0, 0, 0}}, {"ga", 0}},
       {{"amount", 3000}, {"share", 300}, {"tien", {2000, 2700, 0, 0}}, {"ga", 300}}},
      {"An", {{"bet", 1000}, {"eater", 2}, {"payer", 1}, {"eaterDiscards", 3}, {"tien", {0, 500, 0, 0}}, {"ga", 7}},
       {{"amount", 3000}, {"share", 300}, {"tien", {0, 0, 2700, 0}}, {"ga", 307}}},
      {"HetVan",
       {{"bet", 100},
        {"ga", 0},
        {"listNguoiChoi",
         {{{"seat", 1}, {"hand", "12c"}, {"sttHa", 2}, {"chips", 1000}},
          {{"seat", 2}, {"hand", "12b"}, {"sttHa", 1}, {"chips", 1000}},
          {{"seat", 3}, {"hand", "13b 13t 4c"}, {"sttHa", 0}, {"chips", 1000}},
          {{"seat", 0}, {"hand", "13r 13c 10b 9b"}, {"sttHa", 3}, {"chips", 1000}}}}},
       {{"winner", 2}, {"thuHang", {2, 1, 3, 0}}, {"tien", {700, 900, 1540, 800}}, {"ga", 60}, {"tienThang", 0}}},
      {"URoi",
       {{"bet", 100}, {"seat", 2}, {"nguoiDanhTruoc", 1}, {"eatenCount", 3}, {"tien", {1000, 1000, 1000, 1000}}, {"ga", 250}},
       {{"thuHang", {-1, -1, 0, -1}}, {"tien", {1000, 0, 2750, 1000}}, {"anGa", 250}, {"ga", 0}, {"tienThang", 0}}},
      {"URoi",
       {{"bet", 100}, {"seat", 0}, {"nguoiDanhTruoc", 3}, {"eatenCount", 1}, {"tien", {1000, 1000, 1000, 300}}, {"ga", 0}},
       {{"thuHang", {0, 4, 4, 4}}, {"tien", {2500, 500, 500, 0}}, {"anGa", 0}, {"ga", 0}, {"tienThang", 1500}}},
  };
  for (const Case& c : cases) EXPECT_EQ(hoi(c.fn, c.args), c.want) << c.fn << " " << c.args.dump();
}

// Only the presence of an error is checked here, not its wording.
TEST(PhomConsoleBan, BadInputIsRefused) {
  EXPECT_TRUE(hoi("TinhAn.An", {{"hand", "1b 2b"}, {"card", "2b"}}).contains("error"));
  EXPECT_TRUE(hoi("chiSoAnToan", {{"card", "1b"}, {"known", {{1, 2}}}}).contains("error"));
  EXPECT_TRUE(hoi("chuyenBai", {{"nguoiDanhTruoc", 5}, {"haDau", 0}, {"lBaiDanh", {1, 1, 1, 1}}}).contains("error"));
  EXPECT_TRUE(hoi("An", {{"bet", 100}, {"eater", 1}, {"payer", 1}, {"eaterDiscards", 0}, {"tien", {0, 0, 0, 0}}})
                  .contains("error"));
  EXPECT_TRUE(hoi("guiBai", {{"hand", "4c"}, {"card", "5c"}, {"listHaPhom", {{{"4c", "4t", "4r"}}}}}).contains("error"));
  // The bet itself fits in 64 bits, but five times it is 2e19, past the signed limit of about
  // 9.2e18, so the query must be refused.
  EXPECT_TRUE(hoi("URoi", {{"bet", 4000000000000000000LL}, {"seat", 0}, {"tien", {0, 0, 0, 0}}}).contains("error"));
}
