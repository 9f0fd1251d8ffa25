// The Sâm table's and the person's controls' functions of the rules console.
#include <gtest/gtest.h>

#include "console/registry.h"
#include "samloc/console/rules.h"

namespace {

using console::json;

// Each test gets a new fixture and so a newly filled registry. A question goes through
// Registry::answer as JSON, the way a console query would, so argument parsing is tested together
// with the rule behind it.
class SamBanConsole : public ::testing::Test {
 protected:
  SamBanConsole() { registerSamLocRules(r); }
  // Wraps the arguments with the game's name and the function's name. A refused question comes
  // back as an object holding "error", not as an exception the tests would have to catch.
  json hoi(const std::string& fn, const json& args) {
    return r.answer({{"game", "samloc"}, {"fn", fn}, {"args", args}});
  }
  console::Registry r;
};

// Follows one tap at a time: the hand, what was already selected and the play on the table go in,
// and the new selection comes back with whether it may be played. An empty table means the person
// leads.
TEST_F(SamBanConsole, SelectionByTaps) {
  struct Ca {
    const char* hand;
    const char* selected;
    const char* tapped;
    const char* table;
    const char* selection;
    bool playEnabled;
  };
  // The same two cards show how the table decides. With 9c selected and Jc tapped, a single 7b on
  // the table leaves just Jc, which can be played; a pair of 5s leaves 9c,Jc, which is no pair and
  // cannot.
  const Ca ca[] = {
      {"5b,5c,8r,Kb", "", "5c", "", "5b,5c", true},                // leading: the pair
      {"3b,5c,8r,Kb", "3b", "8r", "", "3b,8r", false},             // leading: taps pile up
      {"3c,4c,5c,9b,Kb", "", "3c", "2b,3t,4t", "3c,4c,5c", true},  // 3-4-5 beats 2-3-4
      {"2r,3c,4c,9b", "", "2r", "Ab,2b,3t", "2r,3c,4c", true},     // 2-3-4 beats A-2-3
      {"9c,Jc,Kb", "9c", "Jc", "7b", "Jc", true},                   // against a single: the tapped card alone
      {"9c,Jc,Kb", "9c", "Jc", "5b,5t", "9c,Jc", false},            // against a pair: taps pile up
      {"6c,7c,8r,Kb", "Kb", "6c", "3b,4b,5b", "6c,7c,8r", true},    // the completion replaces the pile
      {"6c,7c,8r,Kb", "6c,7c,8r", "7c", "3b,4b,5b", "6c,8r", false},// a selected card is put back
  };
  for (const Ca& c : ca) {
    const json a = hoi("DanhSachBaiNguoiChoi.Chon",
                       {{"hand", c.hand}, {"selected", c.selected}, {"tapped", c.tapped}, {"table", c.table}});
    ASSERT_TRUE(a.contains("selection")) << a.dump();
    // The expected text goes through the console's own card reader, so both sides are JSON card
    // lists. Lists compare element by element, so the order of the selection counts too.
    const json want = hoi("BaiDep.taoMangBai", {{"text", c.selection}})["cards"];
    EXPECT_EQ(a["selection"], want) << c.hand << " tap " << c.tapped << " on " << c.table;
    EXPECT_EQ(a["playEnabled"], c.playEnabled) << c.hand << " tap " << c.tapped << " on " << c.table;
  }
  // A card that is not in the hand cannot be tapped.
  EXPECT_TRUE(hoi("DanhSachBaiNguoiChoi.Chon", {{"hand", "3b"}, {"tapped", "4b"}}).contains("error"));
}

// The four marks fix the corners of the array. Columns count up from the 3, so a king is at column
// 10, the ace at 11 and the 2 at 12; spades are row 0, diamonds row 2 and hearts row 3.
TEST_F(SamBanConsole, CardOrderAndMarks) {
  EXPECT_EQ(hoi("BC.ToHon", {{"a", "2b"}, {"b", "Ac"}})["result"], true);
  EXPECT_EQ(hoi("BC.ToHon", {{"a", "9c"}, {"b", "9b"}})["result"], false);  // one rank never beats itself
  // the count array is a row for each suit, a column for each rank
  EXPECT_EQ(hoi("mangCacBaiDaDanh.mark", {{"card", "3b"}}), (json{{"row", 0}, {"col", 0}}));
  EXPECT_EQ(hoi("mangCacBaiDaDanh.mark", {{"card", "3c"}}), (json{{"row", 3}, {"col", 0}}));
  EXPECT_EQ(hoi("mangCacBaiDaDanh.mark", {{"card", "2c"}}), (json{{"row", 3}, {"col", 12}}));
  EXPECT_EQ(hoi("mangCacBaiDaDanh.mark", {{"card", "Kr"}}), (json{{"row", 2}, {"col", 10}}));
}

TEST_F(SamBanConsole, TheDealsInstantWinAndPreset) {
  // Seats 0 and 3 both hold an instant win, three triples and five pairs. The search starts at the
  // leader, seat 2, and reaches seat 3 before seat 0; the finishing order then runs on round the
  // table from the winner.
  const json w = hoi("BanChoiSam.batDauChoi2",
                     {{"cai", 2}, {"hands", {{"0", "3b,3c,3r,6b,6c,6r,9b,9c,9r,Kt"}, {"3", "4b,4c,5b,5c,7b,7c,8b,8c,Jb,Jc"}}}});
  EXPECT_EQ(w["winner"], 3) << "looked at from the leader round";
  EXPECT_EQ(w["listHetBai"], json::parse("[3,0,1,2]"));
  EXPECT_TRUE(hoi("BanChoiSam.batDauChoi2", {{"cai", 0}, {"hands", {{"1", "3b,5c"}}}})["winner"].is_null());
  struct Ca {
    int bet, a;
    bool preset;
  };
  // The highest value of a that still gives a preset hand rises with the bet: 0 at 100, at least 1
  // at 500, 2 at 10000 and 3 at 1000000. At 50 even 0 gives none.
  for (const Ca c : {Ca{50, 0, false}, Ca{100, 0, true}, Ca{100, 1, false}, Ca{500, 1, true}, Ca{1000, 2, false},
                     Ca{10000, 2, true}, Ca{100000, 3, false}, Ca{1000000, 3, true}, Ca{1000000, 4, false}})
    EXPECT_EQ(hoi("BanChoiSam.chiaBai", {{"bet", c.bet}, {"a", c.a}})["preset"], c.preset) << c.bet << " " << c.a;
}

// Each question is a whole table state, and the answer names the next seat, the last seat that
// played and whether a new round starts. Passes bind only within a round: when seat 1 is left with
// a lone 2, the lead goes to seat 2 although it had passed, and nguoiDanhTruoc stays 1.
TEST_F(SamBanConsole, WhoPlaysNext) {
  const auto ghe = [](const char* h0, bool p0, const char* h1, bool p1, const char* h2, bool p2, const char* h3,
                      bool p3) {
    return json::array({{{"id", 0}, {"hand", h0}, {"passed", p0}}, {{"id", 1}, {"hand", h1}, {"passed", p1}},
                        {{"id", 2}, {"hand", h2}, {"passed", p2}}, {{"id", 3}, {"hand", h3}, {"passed", p3}}});
  };
  // the first turn goes to the leader
  EXPECT_EQ(hoi("BanChoiSam.nguoiDanhTiep", {{"current", nullptr}, {"cai", 2}, {"nguoiDanhTruoc", nullptr},
                                             {"seats", ghe("3b", false, "4b", false, "5b", false, "6b", false)}}),
            (json{{"nguoiDangDanh", 2}, {"nguoiDanhTruoc", nullptr}, {"newRound", false}}));
  // passed seats are passed over
  EXPECT_EQ(hoi("BanChoiSam.nguoiDanhTiep", {{"current", 0}, {"cai", 0}, {"nguoiDanhTruoc", 0},
                                             {"seats", ghe("3b", false, "4b", true, "5b", false, "6b", false)}}),
            (json{{"nguoiDangDanh", 2}, {"nguoiDanhTruoc", 0}, {"newRound", false}}));
  // everybody else passed: the last player leads a new round
  EXPECT_EQ(hoi("BanChoiSam.nguoiDanhTiep", {{"current", 3}, {"cai", 0}, {"nguoiDanhTruoc", 1},
                                             {"seats", ghe("3b", true, "4b", false, "5b", true, "6b", true)}}),
            (json{{"nguoiDangDanh", 1}, {"nguoiDanhTruoc", 1}, {"newRound", true}}));
  // ... unless all it holds is a 2: the lead goes to the next seat with cards
  EXPECT_EQ(hoi("BanChoiSam.nguoiDanhTiep", {{"current", 0}, {"cai", 0}, {"nguoiDanhTruoc", 1},
                                             {"seats", ghe("3b", true, "2c", false, "5b", true, "6b", true)}}),
            (json{{"nguoiDangDanh", 2}, {"nguoiDanhTruoc", 1}, {"newRound", true}}));
  // two 2s are not a lone 2
  EXPECT_EQ(hoi("BanChoiSam.nguoiDanhTiep", {{"current", 0}, {"cai", 0}, {"nguoiDanhTruoc", 1},
                                             {"seats", ghe("3b", true, "2c,2b", false, "5b", true, "6b", true)}})
                ["nguoiDangDanh"],
            1);
}

// A chop keeps one running count for the round, and only the last seat chopped pays it, to the
// last chopper. thenEverybodyPasses closes the round, which is when the payment is made.
TEST_F(SamBanConsole, ChopChains) {
  const json hai = hoi("BanChoiSam.Danh", {{"bet", 100},
                                           {"plays", {{{"seat", 0}, {"cards", "2b"}}, {{"seat", 1}, {"cards", "5b,5c,5r,5t"}}}},
                                           {"thenEverybodyPasses", true}});
  EXPECT_EQ(hai["iDiemTrat"], 15);
  EXPECT_EQ(hai["payment"], (json{{"from", 0}, {"to", 1}, {"amount", 1500}}));
  const json ba = hoi("BanChoiSam.Danh",
                      {{"bet", 100},
                       {"plays",
                        {{{"seat", 0}, {"cards", "2b"}}, {{"seat", 1}, {"cards", "5b,5c,5r,5t"}},
                         {{"seat", 2}, {"cards", "9b,9c,9r,9t"}}, {{"seat", 3}, {"cards", "Kb,Kc,Kr,Kt"}}}},
                       {"thenEverybodyPasses", true}});
  // 15 for the 2, doubled to 30 by the 9s and to 60 by the kings. At a bet of 100 seat 2 pays 6000
  // and seats 0 and 1 pay nothing.
  EXPECT_EQ(ba["iDiemTrat"], 60);
  EXPECT_EQ(ba["payment"], (json{{"from", 2}, {"to", 3}, {"amount", 6000}}));
  const json bon = hoi("BanChoiSam.Danh", {{"bet", 1000},
                                           {"plays", {{{"seat", 3}, {"cards", "5b,5c,5r,5t"}}, {{"seat", 0}, {"cards", "9b,9c,9r,9t"}}}}});
  // A four beaten with no chop pending starts the count at 10, and biTrat names the seat that
  // would pay, seat 3.
  EXPECT_EQ(bon["iDiemTrat"], 10);
  EXPECT_EQ(bon["biTrat"], 3);
  EXPECT_TRUE(bon["payment"].is_null()) << "nothing paid while the round goes on";
  const json thuong = hoi("BanChoiSam.Danh", {{"bet", 100}, {"plays", {{{"seat", 0}, {"cards", "5b"}}, {{"seat", 1}, {"cards", "7b"}}}},
                                              {"thenEverybodyPasses", true}});
  EXPECT_EQ(thuong["iDiemTrat"], 0);
  EXPECT_TRUE(thuong["payment"].is_null());
  // A play that does not beat the one before it is an error, not a pass.
  EXPECT_TRUE(hoi("BanChoiSam.Danh", {{"bet", 100}, {"plays", {{{"seat", 0}, {"cards", "9b"}}, {{"seat", 1}, {"cards", "7b"}}}}})
                  .contains("error"));
}

// A declared Sâm is settled before the rule about going out on a 2. The declarer wins with 2b as
// its last card, and in the final row another seat empties its hand with a 2 in the play, yet the
// result is the failed Sâm. With a declarer, a play by another seat ends the game even when that
// seat has cards left, as 4c,5c shows.
TEST_F(SamBanConsole, HowAPlayEndsTheGame) {
  struct Ca {
    int seat;
    const char* play;
    const char* handAfter;
    json chBaoSam;
    const char* end;
  };
  const Ca ca[] = {
      {1, "9b", "3c", nullptr, "none"},
      {1, "9b", "", nullptr, "normal"},
      {1, "9b,Tb,Jb", "", nullptr, "normal"},
      {2, "Ab,2b,3b", "", nullptr, "thoi2"},  // a 2 anywhere in the play
      {2, "2b,2c", "", nullptr, "thoi2"},
      {0, "9b", "", 0, "samThanhCong"},
      {0, "2b", "", 0, "samThanhCong"},
      {3, "9b", "4c,5c", 0, "samThatBai"},
      {3, "Ab,2b,3b,4b,5b,6b,7b,8b,9b,Tb", "", 0, "samThatBai"},  // going out beats the declarer first
  };
  for (const Ca& c : ca) {
    const json a = hoi("BanChoiSam.ketThuc",
                       {{"seat", c.seat}, {"play", c.play}, {"handAfter", c.handAfter}, {"chBaoSam", c.chBaoSam}});
    EXPECT_EQ(a["end"], c.end) << c.seat << " " << c.play << " " << a.dump();
  }
  // Only a seat still holding its full ten cards is cóng; seat 3, with four left, is not.
  EXPECT_EQ(hoi("BanChoiSam.ketThuc", {{"seat", 1}, {"play", "9b"}, {"handAfter", ""}, {"cardsLeft", {0, 0, 10, 4}}})["cong"],
            json::parse("[2]"));
}

// The bet drops only when the purse is smaller than it: 999 against 1000 does, exactly 1000 does
// not. A bet of 50 stays as it is even with 10 chips. The toast takes the old bet and then the new
// one, as text.
TEST_F(SamBanConsole, LowPurse) {
  EXPECT_EQ(hoi("BanChoiSam.kiemTraTien", {{"bet", 1000}, {"chips", 999}}),
            (json{{"changed", true}, {"newBet", 50}, {"toastArgs", {"1000", "50"}}}));
  EXPECT_EQ(hoi("BanChoiSam.kiemTraTien", {{"bet", 50}, {"chips", 10}})["changed"], false);
  EXPECT_EQ(hoi("BanChoiSam.kiemTraTien", {{"bet", 1000}, {"chips", 1000}})["changed"], false);
}

}  // namespace
