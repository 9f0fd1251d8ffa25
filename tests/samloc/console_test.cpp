// The Sâm rules console: answers in the game's own field names, lists kept in
// the order the Sâm callers keep them, and a clear error for bad input.
#include <gtest/gtest.h>

#include "console/registry.h"
#include "platform/log.h"
#include "samloc/console/rules.h"

namespace {

using console::json;

// GoogleTest ties a suite name to one fixture class, so this class needs a name different from the
// table console's fixture if both are built into one program.
class SamConsole : public ::testing::Test {
 protected:
  SamConsole() { registerSamLocRules(r); }
  // The answer is returned as it stands, errors included, so a test that expects a result should
  // check for it before reading a field.
  json hoi(const std::string& fn, const json& args) {
    return r.answer({{"game", "samloc"}, {"fn", fn}, {"args", args}});
  }
  console::Registry r;
};

// The list is judged in the order given. Ab,2c,3r is accepted as a play, while the same three
// cards as 3r,Ab,2c give 0 and 0. Two fours do not need to arrive sorted: the 9s and 5s mixed
// together still chop the pair of 2s, whereas eight cards that are not two fours do not.
TEST_F(SamConsole, VerdictsKeepTheTapOrder) {
  EXPECT_EQ(hoi("KiemTra.Danh", {{"listDanh", {"Ab", "2c", "3r"}}}),
            (json{{"iKieuTrat", 1}, {"iKieuBo", 3}}));
  EXPECT_EQ(hoi("KiemTra.Danh", {{"listDanh", "3r,Ab,2c"}}), (json{{"iKieuTrat", 0}, {"iKieuBo", 0}}));
  EXPECT_EQ(hoi("KiemTra.Danh", {{"listDanh", "5b,9b,9t,5t,7b,8b,3b,7t"}, {"listCu", "2b,2c"}}),
            (json{{"iKieuTrat", 0}, {"iKieuBo", 0}}));
  EXPECT_EQ(hoi("KiemTra.Danh", {{"listDanh", "9t,5b,9b,5c,9r,5r,5t,9c"}, {"listCu", "2b,2c"}}),
            (json{{"iKieuTrat", 2}, {"iKieuBo", 7}}));
}

TEST_F(SamConsole, GroupingCompletionAndInstantWins) {
  const json g = hoi("XepBo.xep", {{"hand", "2c,2b,2r,2t,9b"}});
  // Groups may overlap: the four 2s are listed both as a four of a kind and among the 2s. The hand
  // is given unsorted, and each group comes back in suit order b, t, r, c.
  EXPECT_EQ(g["tuQuy"], json::parse(R"([["2b","2t","2r","2c"]])"));
  EXPECT_EQ(g["quanHai"], json::parse(R"(["2b","2t","2r","2c"])"));
  EXPECT_EQ(g["quanLe"], json::parse(R"(["9b"])"));
  // Against A-2-3 the tapped 2 becomes the low end of 2-3-4, so it is listed first, and the 5 and
  // the jack stay in the hand.
  EXPECT_EQ(hoi("TudongChon.TuDongChon",
                {{"hand", "2r,9c,3t,4c,5r,Jb"}, {"tapped", "2r"}, {"table", "Ab,2b,3c"}})["cards"],
            json::parse(R"(["2r","3t","4c"])"));
  // Two fours on the table (the chop of a pair of 2s) are a table, not bad input;
  // nothing answers them.
  const json hai = hoi("TudongChon.TuDongChon",
                       {{"hand", "Kb,Kc,Kr,Kt,3b"}, {"tapped", "Kb"}, {"table", "5b,5c,5r,5t,9b,9c,9r,9t"}});
  // This must stop the test on failure: hai is const, and reading a missing key from a const JSON
  // object is undefined.
  ASSERT_TRUE(hai.contains("cards")) << hai.dump();
  // The completion offered is fed back to the judge. Whatever cards it proposes must not count as
  // a chop of the two fours.
  EXPECT_EQ(hoi("KiemTra.Danh", {{"listDanh", hai["cards"]}, {"listCu", "5b,5c,5r,5t,9b,9c,9r,9t"}})["iKieuTrat"], 0);
  const json t = hoi("KiemTraThangTrang.isThangTrang", {{"hand", "3b,3c,3r,6b,6c,6r,9b,9c,9r,Kt"}});
  EXPECT_EQ(t["result"], true);
  EXPECT_EQ(t["baSamCo"], true);
  EXPECT_EQ(t["namDoi"], false);
  // The wanted cards lead the hand in the order given and count towards the ten, so 52 - 10 = 42
  // remain. The other eight depend on the seed, so only their number is checked.
  const json d = hoi("BoBai.lBai", {{"seed", 4}, {"iSoBai", 10}, {"fixBC", "2c,2t"}});
  EXPECT_EQ(d["cards"].size(), 10u);
  EXPECT_EQ(d["cards"][0], "2c");
  EXPECT_EQ(d["soBaiConLai"], 42);
}

// All the payouts use the same list, where position matters as well as id: the seat that went out
// stands first, and seats in the answer keep the list's order. So seats[1] is the person, id 0,
// not seat 1.
TEST_F(SamConsole, Payouts) {
  const json L = json::parse(R"([
    {"id": 1, "hand": [], "tien": 10000},
    {"id": 0, "hand": "3b,5c,9r", "tien": 200},
    {"id": 2, "hand": "3c,4c,5b,6c,7c,8c,9c,Jc,Qc,2r", "isCong": true},
    {"id": 3, "hand": "4b,6b,7b,2b,2t", "tien": 5000}])");
  // At 100 a point, id 0 pays 3 cards, id 2 pays 15 for cóng and 5 for its 2, and id 3 pays 5
  // cards and 10 for two 2s: 300 + 2000 + 1500 = 3800. id 0 holds only 200 and ends at 0, yet the
  // winner is credited with the full 300. id 2 gave no purse, so none is returned. tienThang is 0
  // because the person did not win.
  const json kq = hoi("KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", L}});
  EXPECT_EQ(kq, json::parse(R"({"seats": [{"id":1,"soTien":3800,"tien":13800},
      {"id":0,"soTien":-300,"tien":0}, {"id":2,"soTien":-2000}, {"id":3,"soTien":-1500,"tien":3500}],
      "tienThang": 0})"));
  // nguoiChan is a seat id. The person collects 60 x 100 from the declarer, the first seat of the
  // list.
  const json tb = hoi("KetThucVan.SamThatBai", {{"TienCuoc", 100}, {"listHetBai", L}, {"nguoiChan", 0}});
  EXPECT_EQ(tb["seats"][1]["soTien"], 6000);
  EXPECT_EQ(tb["tienThang"], 6000);
  // Going out on a 2 pays each other seat 10 bets, so the person receives 10 x 500.
  EXPECT_EQ(hoi("KetThucVan.ThoiHai", {{"TienCuoc", 500}, {"listHetBai", L}})["tienThang"], 5000);
  // Each loser pays a flat 20 bets whatever it holds: 3 x 20 x 100.
  EXPECT_EQ(hoi("KetThucVan.SamThanhCong", {{"TienCuoc", 100}, {"listHetBai", L}})["seats"][0]["soTien"], 6000);
  // Here the 2s are added to a base of 20, so id 3 with two of them pays (20 + 10) x 100. This
  // function names its list "list", not "listHetBai".
  EXPECT_EQ(hoi("KetThucVan.thangTrang", {{"TienCuoc", 100}, {"list", L}})["seats"][3]["soTien"], -3000);
  EXPECT_EQ(hoi("KetThucVan.tinhThoi", {{"hand", "2b,2c,9r"}})["tinhThoi"], 10);
  // The purse of 500 is below the bet, and the new bet is 100. BanChoiSam.kiemTraTien is a
  // separate function with other field names, and its test expects 50.
  EXPECT_EQ(hoi("KetThucVan.kiemTraTien", {{"TienCuoc", 1000}, {"tien", 500}}),
            (json{{"doiCuoc", true}, {"TienCuoc", 100}}));
}

TEST_F(SamConsole, TheComputerPlayer) {
  struct Ca {
    json args;
    const char* answer;  // JSON, or the start of the error
  };
  // In the exchange row the king is traded for the first computer's 5r, which turns 3b,4t into a
  // straight and leaves that computer with 9b,Jc,Kc. The bet of 1000000 keeps the row steady,
  // because there even the highest draw, 9, exchanges. An empty "cards" list is a pass.
  const Ca bang[] = {
      {{{"hand", "9b,2b"}, {"listDanh", "8t"}, {"tienCuoc", 100}}, R"({"cards":["2b"]})"},
      {{{"hand", "5b,5c,5r,5t,9b"}, {"listDanh", "2c"}, {"isCoBao", true}, {"soBaiNGuoivuaDanh", 1}},
       R"({"cards":["5b","5t","5r","5c"]})"},
      {{{"hand", "4b,5c,6r,2t"}, {"listDanh", "3b,4c,5r"}}, R"({"cards":[]})"},
      {{{"hand", "8b,8c,2b,2c"}, {"tienCuoc", 100}}, R"({"cards":["2b","2c"]})"},
      // the exchange runs only with the other computer hands given
      {{{"hand", "3b,4t,Kc"}, {"tienCuoc", 1000000}, {"cacMay", {"5r,9b,Jc", "Qt,Ab,2c"}}},
       R"({"cards":["3b","4t","5r"],"hand":["3b","4t","5r"],"cacMay":[["9b","Jc","Kc"],["Qt","Ab","2c"]]})"},
      {{{"hand", "3b,4t,Kc"}, {"tienCuoc", 1000000}}, R"({"cards":["3b"]})"},
      {{{"hand", "3b,4c"}, {"listDanh", "9b,Jc"}}, "\"listDanh\" is not a play"},
      {{{"hand", "3b,4c"}, {"cacMay", {"3b"}}}, "duplicate card 3b in \"hand\" and \"cacMay[0]\""},
      {{{"hand", "3b,4c"}, {"tienCuoc", 0}}, "\"tienCuoc\" must be a positive bet"},
  };
  platform::log::setEcho(false);
  for (const Ca& c : bang) {
    const json a = hoi("TinhDanh.Danh", c.args);
    // The first character tells the two kinds of row apart: a brace means a whole JSON answer,
    // anything else the start of an error message.
    if (c.answer[0] == '{') {
      EXPECT_EQ(a, json::parse(c.answer)) << c.args.dump();
    } else {
      ASSERT_TRUE(a.contains("error")) << c.args.dump() << " -> " << a.dump();
      // rfind with position 0 matches only at the beginning, so this is a test for a prefix.
      EXPECT_EQ(a["error"].get<std::string>().rfind(c.answer, 0), 0u) << a.dump();
    }
  }
  platform::log::setEcho(true);
}

// The exchange's draw given by the query: each bet's highest draw still
// exchanges, one more does not; the shape of the play may be given too.
TEST_F(SamConsole, TheExchangeDrawAtEachBetsEdge) {
  // When leading, an exchange shows as the straight 3b,4t,5r instead of the lone 3b. When
  // answering 9b, the hand cannot beat it, so without an exchange the answer is a pass; with one
  // it plays Tc, the lower of the two cards among the other hands that beat a 9.
  const json lead = {{"hand", "3b,4t,Kc"}, {"cacMay", {"5r,9b,Jc", "Qt,Ab,2c"}}};
  const json answer = {{"hand", "3b"}, {"listDanh", "9b"}, {"iKieuBo", 0}, {"cacMay", {"Jr,4c", "Tc,5b"}}};
  struct Ca {
    const json& base;
    int bet, draw;
    const char* cards;  // JSON, or the start of the error
  };
  // The highest draw that still exchanges is 4 at a bet of 100, 5 at 500, 6 at 1000, 7 at 10000, 8
  // at 100000 and 9 at 1000000. At 50 not even a draw of 0 does.
  const Ca bang[] = {
      {lead, 100, 4, R"(["3b","4t","5r"])"},     {lead, 100, 5, R"(["3b"])"},
      {lead, 1000, 6, R"(["3b","4t","5r"])"},    {lead, 1000, 7, R"(["3b"])"},
      {lead, 100000, 8, R"(["3b","4t","5r"])"},  {lead, 100000, 9, R"(["3b"])"},
      {lead, 50, 0, R"(["3b"])"},                {answer, 500, 5, R"(["Tc"])"},
      {answer, 500, 6, R"([])"},                 {answer, 10000, 7, R"(["Tc"])"},
      {answer, 10000, 8, R"([])"},               {answer, 1000000, 9, R"(["Tc"])"},
      {answer, 50, 0, R"([])"},                  {lead, 100, 10, "\"draw\" must be 0..9"},
  };
  platform::log::setEcho(false);
  for (const Ca& c : bang) {
    json args = c.base;
    args["tienCuoc"] = c.bet;
    args["draw"] = c.draw;
    const json a = hoi("TinhDanh.Danh", args);
    if (c.cards[0] == '[') {
      ASSERT_TRUE(a.contains("cards")) << args.dump() << " -> " << a.dump();
      EXPECT_EQ(a["cards"], json::parse(c.cards)) << args.dump();
    } else {
      ASSERT_TRUE(a.contains("error")) << args.dump() << " -> " << a.dump();
      EXPECT_EQ(a["error"].get<std::string>().rfind(c.cards, 0), 0u) << a.dump();
    }
  }
  platform::log::setEcho(true);
  // A single card has shape 0, as in the answering query above, so 1 contradicts the list and is
  // refused rather than trusted over the cards.
  const json sai = hoi("TinhDanh.Danh", {{"hand", "3b,4c"}, {"listDanh", "9b"}, {"iKieuBo", 1}});
  ASSERT_TRUE(sai.contains("error")) << sai.dump();
  EXPECT_EQ(sai["error"], "\"iKieuBo\" is not the shape of \"listDanh\"");
}

// Each case breaks one rule of the input. The seat lists in turn have three seats, one card in two
// hands, a cóng seat holding a single card and a repeated id; L4 is valid, so a case using it
// fails for its other argument. With L4, nguoiChan 0 is the declarer itself, which cannot be the
// seat that beat it.
TEST_F(SamConsole, BadInputIsAnError) {
  const json L3 = json::parse(R"([{"id":0},{"id":1},{"id":2}])");
  const json Ldup = json::parse(R"([{"id":0,"hand":"3b"},{"id":1,"hand":"3b"},{"id":2},{"id":3}])");
  const json Lcong = json::parse(R"([{"id":0},{"id":1,"hand":"3b","isCong":true},{"id":2},{"id":3}])");
  const json Lid = json::parse(R"([{"id":0},{"id":1},{"id":1},{"id":3}])");
  const json L4 = json::parse(R"([{"id":0},{"id":1},{"id":2},{"id":3}])");
  const std::pair<std::string, json> cases[] = {
      {"KiemTra.Danh", {{"listDanh", "3b,Xz"}}},
      {"KiemTra.Danh", {{"listDanh", "3b,3b"}}},
      {"KiemTra.Danh", {{"listDanh", "3b"}, {"listCu", "3b"}}},
      {"KiemTra.Danh", {{"listDanh", 5}}},
      {"TudongChon.TuDongChon", {{"hand", "3b,4c"}, {"tapped", "5r"}}},
      {"TudongChon.TuDongChon", {{"hand", "3b,4c"}, {"tapped", "3b"}, {"table", "9b,Jc"}}},
      {"KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", L3}}},
      {"KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", Ldup}}},
      {"KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", Lcong}}},
      {"KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", Lid}}},
      {"KetThucVan.HetVan", {{"TienCuoc", 0}, {"listHetBai", L4}}},
      {"KetThucVan.SamThatBai", {{"TienCuoc", 100}, {"listHetBai", L4}, {"nguoiChan", 0}}},
      {"BoBai.lBai", {{"seed", 1}, {"iSoBai", 53}}},
      {"KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", json::parse(R"([{"id":0,"tien":-1},{"id":1},{"id":2},{"id":3}])")}}},
      {"KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", json::parse(R"([{"id":0,"tien":1.5},{"id":1},{"id":2},{"id":3}])")}}},
      {"KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", json::parse(R"([{"id":0,"isCong":"yes"},{"id":1},{"id":2},{"id":3}])")}}},
      {"KetThucVan.HetVan",
       {{"TienCuoc", 100}, {"listHetBai", json::parse(R"([{"id":0,"hand":"3b,3c,3r,3t,4b,4c,4r,4t,5b,5c,5r"},{"id":1},{"id":2},{"id":3}])")}}},
      {"KetThucVan.SamThatBai", {{"TienCuoc", 100}, {"listHetBai", L4}, {"nguoiChan", 7}}},
      {"KetThucVan.kiemTraTien", {{"TienCuoc", 100}, {"tien", -5}}},
      {"TudongChon.TuDongChon", {{"hand", "3b,4c,5r"}, {"tapped", "3b"}, {"selected", "9c"}}},
      {"TudongChon.TuDongChon", {{"hand", "3b,4c,5r"}, {"tapped", "3b"}, {"table", "6b,6c,6r,6t,7b"}}},
      {"TudongChon.TuDongChon", {{"hand", "3b,4c,5r"}, {"tapped", "3b"}, {"table", "3b,3c"}}},
      {"KiemTra.Danh", {{"listDanh", json(53, "3b")}}},  // more than a deck
  };
  // Only the presence of an error is checked here, so messages may be reworded without touching
  // this table.
  for (const auto& [fn, args] : cases) {
    const json a = hoi(fn, args);
    EXPECT_TRUE(a.contains("error")) << fn << " " << args.dump() << " -> " << a.dump();
  }
  EXPECT_TRUE(r.answer({{"game", "samloc"}, {"fn", "KiemTra.Xyz"}}).contains("error"));
}

TEST_F(SamConsole, AMisspeltArgumentOrAWrappedSeedIsRefused) {
  // The misspelt key sits inside the last seat, so the check on names has to reach into every
  // element of the list, not just the top-level arguments.
  const json L4 = json::parse(R"([{"id":0},{"id":1},{"id":2},{"id":3,"isCOng":true}])");
  struct Ca {
    const char* fn;
    json args;
    const char* fragment;
  };
  // Names are matched with their case: "Tien" is not "tien". The seed is 2^63, one more than a
  // signed 64-bit number can hold, and has to be refused instead of turning negative.
  const Ca bang[] = {
      {"KiemTra.Danh", {{"listDanh", "4b"}, {"listcu", "9c"}},
       "unknown argument \"listcu\" (this function takes: listDanh, listCu)"},
      {"KetThucVan.kiemTraTien", {{"TienCuoc", 100}, {"Tien", 5}}, "unknown argument \"Tien\""},
      {"KetThucVan.HetVan", {{"TienCuoc", 100}, {"listHetBai", L4}},
       "unknown argument \"isCOng\" (this function takes: id, hand, isCong, tien)"},
      {"BoBai.lBai", {{"seed", 9223372036854775808ULL}, {"iSoBai", 3}}, "\"seed\" is out of range"},
  };
  for (const Ca& c : bang) {
    const json a = hoi(c.fn, c.args);
    ASSERT_TRUE(a.contains("error")) << c.fn << " " << c.args.dump() << " -> " << a.dump();
    EXPECT_NE(a["error"].get<std::string>().find(c.fragment), std::string::npos) << a.dump();
  }
  // Walks whatever is registered, so a newly added function is covered without a change here.
  // Required arguments are left out on purpose: the unknown name must be reported before anything
  // missing.
  for (const std::string& fn : r.functions("samloc")) {
    const json a = hoi(fn, {{"khong_co", 1}});
    ASSERT_TRUE(a.contains("error")) << fn;
    EXPECT_NE(a["error"].get<std::string>().find("unknown argument \"khong_co\""), std::string::npos) << fn;
  }
}

}  // namespace
