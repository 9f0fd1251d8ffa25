// Settlement: the thối count, every payout case of a game ended by play and
// of an instant win, the clamp at 0, and the rules console's answers.
#include <gtest/gtest.h>

#include "bai_chu.h"
#include "console/registry.h"
#include "tienlen/console/rules.h"
#include "tienlen/ket_thuc_van_tlmn.h"
#include "tienlen/xep_bo.h"

namespace tlmn_test {
namespace {

using console::json;
using tlmn::KetThucVan;

// Hands use the card text the helper S reads: a rank followed by b, t, r or c for the suit. By the
// cases below, b and t are the black suits and r and c the red ones.
struct ThoiCase {
  const char* hand;
  int thoi;
};

// Each hand is first grouped by XepBo::xepBai, and tinhThoi counts over those groups, so a change
// in the grouping can break this test as well as a change in the count. The mixed hand adds its
// parts: four kings 4, 2t 1, 2r 2 and the pairs 3-4-5 3, in all 10. A run of four or of five pairs
// counts the same 5, so the count does not grow with length there.
TEST(KetThuc, ThoiCount) {
  // clang-format off
  const ThoiCase cases[] = {
      {"", 0},
      {"3b,4t,5r,6c,7b,9t,Jr,Kc", 0},              // singles and a straight count nothing
      {"2b", 1}, {"2t", 1}, {"2r", 2}, {"2c", 2},  // black 2s 1, red 2s 2
      {"2b,2t,2r,2c", 6},                          // four 2s: each counted as a 2
      {"5b,5t,6b,6t,7b,7t", 3},                    // three consecutive pairs
      {"5b,5t,6b,6t,7b,7t,8r,8c", 5},              // four consecutive pairs
      {"5b,5t,6b,6t,7b,7t,8r,8c,9b,9t", 5},        // a longer run
      {"9b,9t,9r,9c", 4},                          // four of a kind
      {"2c,6b,6t,7b,7t,8b,8t", 5},                 // a red 2 and three pairs
      {"Kb,Kt,Kr,Kc,2t,2r,3b,3t,4b,4t,5b,5t", 4 + 1 + 2 + 3},
      {"8b,8t,8r,9b,9t,9r", 0},                    // two triples are not a run of pairs
  };
  // clang-format on
  for (const ThoiCase& c : cases)
    EXPECT_EQ(KetThucVan::tinhThoi(tlmn::XepBo::xepBai(S(c.hand))), c.thoi) << c.hand;
}

// A seat of a finishing order: ID, cóng, thối.
tlmn::GheKetThuc G(int id, bool cong = false, int thoi = 0) {
  return {id, cong, thoi};
}

// Writes the payments as "payer>receiver:amount" in the order they are stored, so seat 0 paying
// 600 to seat 2 gives "0>2:600". Comparing this string therefore fixes the order of the payments
// too, not just their contents.
std::string khoan(const tlmn::PhanXu& px) {
  std::string s;
  for (const auto& k : px.khoan)
    s += (s.empty() ? "" : " ") + std::to_string(k.tra) + ">" + std::to_string(k.nhan) + ":" +
         std::to_string(k.soTien);
  return s;
}

// L lists the seats from first to last place, while hang is indexed by seat ID; mixing the two
// orders is the easy mistake when adding a case. Seat 0 is the person, and the last three fields
// concern that seat alone.
struct VeCase {
  const char* ten;
  std::int64_t cuoc;
  std::array<tlmn::GheKetThuc, 4> L;
  bool thangTrang;
  const char* khoan;
  std::array<tlmn::HangVan, 4> hang;  // by seat ID
  // What seat 0 receives. It stays 0 when seat 0 pays, and does not go negative.
  std::int64_t tienThang;
  // 1 for a first place and 0.34 for a second; a third or last place gives 0, and so does an
  // instant win.
  double vanThang;
  // 1 when seat 0 ends third, last or cóng in a game ended by play, otherwise 0.
  int vanThua;
};

using H = tlmn::HangVan;

// Amounts are the bet times a factor. In "two cong" seat 3 pays (6 + 1) x 100 = 700 and seat 2
// pays (2 + 0) x 100 = 200. In a game ended by play, thối counts only for a cóng seat: in "person
// first" seat 3 has thối 5 and still pays the plain 600. An instant win adds it without cóng, so
// seat 1 with thối 2 pays 800 in "instant person".
TEST(KetThuc, PayoutCases) {
  // clang-format off
  const VeCase cases[] = {
      // No cóng: the last pays 6 to the first, the third 2 to the second.
      {"computer first", 100, {G(2), G(1), G(3), G(0)}, false, "0>2:600 3>1:200",
       {H::BET, H::NHI, H::NHAT, H::BA}, 0, 0, 1},
      {"person first", 100, {G(0), G(1), G(2), G(3, false, 5)}, false, "3>0:600 2>1:200",
       {H::NHAT, H::NHI, H::BA, H::BET}, 600, 1, 0},
      {"person second", 100, {G(1), G(0), G(2), G(3)}, false, "3>1:600 2>0:200",
       {H::NHI, H::NHAT, H::BA, H::BET}, 200, 0.34, 0},
      {"person third", 50, {G(3), G(1), G(0), G(2)}, false, "2>3:300 0>1:100",
       {H::BA, H::NHI, H::BET, H::NHAT}, 0, 0, 1},
      // Three cóng: each pays 6 plus its thối.
      {"three cong", 100, {G(1), G(0, true), G(2, true, 2), G(3, true)}, false,
       "0>1:600 2>1:800 3>1:600", {H::BET, H::NHAT, H::BET, H::BET}, 0, 0, 1},
      {"three cong, person first", 100, {G(0), G(1, true), G(2, true), G(3, true)}, false,
       "1>0:600 2>0:600 3>0:600", {H::NHAT, H::BET, H::BET, H::BET}, 1800, 1, 0},
      // Two cóng, one holding a black 2: both pay with their thối.
      {"two cong", 100, {G(1), G(0), G(2, true), G(3, true, 1)}, false, "3>1:700 2>0:200",
       {H::NHI, H::NHAT, H::BA, H::BET}, 200, 0.34, 0},
      {"two cong, the 2 third", 100, {G(1), G(0), G(2, true, 1), G(3, true)}, false,
       "3>1:600 2>0:300", {H::NHI, H::NHAT, H::BA, H::BET}, 300, 0.34, 0},
      // One cóng: last with its thối; the third (not cóng) pays the plain 2.
      {"one cong", 100, {G(2), G(1), G(0, false, 4), G(3, true, 3)}, false, "3>2:900 0>1:200",
       {H::BA, H::NHI, H::NHAT, H::BET}, 0, 0, 1},
      // Instant wins: each other seat pays 6 plus its thối; no weights change.
      {"instant seat 2", 1000, {G(2), G(3), G(0), G(1)}, true, "3>2:6000 0>2:6000 1>2:6000",
       {H::BET, H::BET, H::THANG_TRANG, H::BET}, 0, 0, 0},
      {"instant person", 100, {G(0), G(1, false, 2), G(2), G(3, false, 4)}, true,
       "1>0:800 2>0:600 3>0:1000", {H::THANG_TRANG, H::BET, H::BET, H::BET}, 2400, 0, 0},
  };
  // clang-format on
  for (const VeCase& c : cases) {
    // Both functions take the bet and the finishing order but no chips, so the amounts checked
    // here are those before any clamp at 0.
    const tlmn::PhanXu px =
        c.thangTrang ? KetThucVan::phanXuThangTrang(c.cuoc, c.L) : KetThucVan::phanXuHetVan(c.cuoc, c.L);
    EXPECT_EQ(khoan(px), c.khoan) << c.ten;
    EXPECT_EQ(px.hang, c.hang) << c.ten;
    EXPECT_EQ(px.tienThang, c.tienThang) << c.ten;
    EXPECT_DOUBLE_EQ(px.vanThangCong, c.vanThang) << c.ten;
    EXPECT_EQ(px.vanThuaCong, c.vanThua) << c.ten;
    // In "computer first" the seats get -600, 200, 600 and -200, which add up to 0.
    std::int64_t tong = 0;
    for (std::int64_t s : px.soTien) tong += s;
    EXPECT_EQ(tong, 0) << c.ten << ": every label's amount moves from one seat to another";
  }
}

// apDung works on chips indexed by seat. Seat 0 owes 600 but has 150, so it drops to 0 while seat
// 1 still gains 600; seat 2 has nothing and seat 3 still goes from 5 to 205. The total therefore
// grows from 1155 to 1805, and a check that chips are conserved would fail here.
TEST(KetThuc, PayerStopsAt0AndTheReceiverGetsTheFullAmount) {
  std::array<std::int64_t, 4> chips{150, 1000, 0, 5};
  KetThucVan::apDung({{0, 1, 600}, {2, 3, 200}}, chips);
  EXPECT_EQ(chips, (std::array<std::int64_t, 4>{0, 1600, 0, 205}));
  // Adding 600 to INT64_MAX - 1 would overflow a signed integer, which is undefined in C++, so the
  // receiver must stop at the maximum.
  std::array<std::int64_t, 4> lon{INT64_MAX - 1, 0, 0, 0};
  KetThucVan::apDung({{1, 0, 600}}, lon);
  EXPECT_EQ(lon[0], INT64_MAX) << "no overflow";
}

// ---- the rules console ----

struct Console : ::testing::Test {
  console::Registry r;
  void SetUp() override { registerTienLenRules(r); }
  // Wraps the arguments in a full request and adds the "KetThucVanTlmn." prefix, so tests pass
  // only the short name. A refused request shows up as an "error" key in the answer.
  json hoi(const std::string& fn, const json& args) {
    return r.answer({{"game", "tienlen"}, {"fn", "KetThucVanTlmn." + fn}, {"args", args}});
  }
};

// A hand may be given as comma text or as a JSON array of cards. The same card twice is refused.
TEST_F(Console, ThoiOfAHand) {
  EXPECT_EQ(hoi("tinhThoi", {{"hand", "2c,6b,6t,7b,7t,8b,8t"}}), (json{{"thoi", 5}}));
  EXPECT_EQ(hoi("tinhThoi", {{"hand", json::array({"9b", "9t", "9r", "9c"})}}), (json{{"thoi", 4}}));
  EXPECT_TRUE(hoi("tinhThoi", {{"hand", "2c,2c"}}).contains("error"));
}

// The thối comes from the cards here, not from a number: seat 3 holds 2t, so it pays (6 + 1) x 100
// to seat 1, and cóng seat 2 pays 200 to seat 0.
TEST_F(Console, HetVanWithTwoCongAndAClamp) {
  const json a =
      hoi("HetVan", {{"bet", 100},
                     {"listHetBai", json::array({{{"seat", 1}, {"cong", false}, {"hand", ""}},
                                                 {{"seat", 0}, {"cong", false}, {"hand", "3b"}},
                                                 {{"seat", 2}, {"cong", true}, {"hand", "4b,5b"}},
                                                 {{"seat", 3}, {"cong", true}, {"hand", "2t,6b"}}})},
                     {"chips", {150, 1000, 2000, 3000}}});
  ASSERT_FALSE(a.contains("error")) << a.dump();
  EXPECT_EQ(a["amounts"], (json{{"0", 200}, {"1", 700}, {"2", -200}, {"3", -700}}));
  // Chips go in and come out by seat ID, although the list is in finishing order: seat 0 goes from
  // 150 to 350 and seat 1 from 1000 to 1700.
  EXPECT_EQ(a["chips"], (json{350, 1700, 1800, 2300}));
  EXPECT_EQ(a["badges"], (json{{"0", "nhi"}, {"1", "nhat"}, {"2", "ba"}, {"3", "bet"}}));
  EXPECT_EQ(a["tienThang"], 200);
  EXPECT_EQ(a["vanThangDelta"], 0.34);
  EXPECT_EQ(a["vanThuaDelta"], 0);

  // The cong key is left out, which is accepted. Seat 1 owes 200 with 150 and seat 3 owes 600 with
  // 0, so both end at 0 while seats 0 and 2 gain 200 and 600.
  const json b = hoi("HetVan", {{"bet", 100},
                                {"listHetBai", json::array({{{"seat", 2}, {"hand", ""}},
                                                            {{"seat", 0}, {"hand", "3b"}},
                                                            {{"seat", 1}, {"hand", "4b"}},
                                                            {{"seat", 3}, {"hand", "5b"}}})},
                                {"chips", {100, 150, 0, 0}}});
  EXPECT_EQ(b["chips"], (json{300, 0, 600, 0})) << "payers stop at 0, receivers get it all";
  EXPECT_EQ(b["vanThuaDelta"], 0);
}

// The winner comes first in the list. Seat 0 holds a red 2 and pays (6 + 2) x 1000, the others
// 6000 each, so seat 2 receives 20000.
TEST_F(Console, ThangTrang) {
  const json a = hoi("thangTrang", {{"bet", 1000},
                                    {"list", json::array({{{"seat", 2}, {"hand", ""}},
                                                          {{"seat", 3}, {"hand", "3b"}},
                                                          {{"seat", 0}, {"hand", "2r"}},
                                                          {{"seat", 1}, {"hand", "4b"}}})},
                                    {"chips", {100000, 100000, 100000, 100000}}});
  ASSERT_FALSE(a.contains("error")) << a.dump();
  EXPECT_EQ(a["amounts"], (json{{"0", -8000}, {"1", -6000}, {"2", 20000}, {"3", -6000}}));
  EXPECT_EQ(a["badges"]["2"], "thangTrang");
  EXPECT_EQ(a["badges"]["0"], "bet");
  EXPECT_EQ(a["tienThang"], 0);
  EXPECT_EQ(a["vanThangDelta"], 0);
  EXPECT_EQ(a["vanThuaDelta"], 0);
}

TEST_F(Console, BadInputIsAnError) {
  const json bon = json::array({{{"seat", 0}, {"hand", ""}},
                                {{"seat", 1}, {"hand", ""}},
                                {{"seat", 2}, {"hand", ""}},
                                {{"seat", 3}, {"hand", ""}}});
  const json tot = {{"bet", 100}, {"listHetBai", bon}, {"chips", {1, 2, 3, 4}}};
  // The unchanged request must pass, or the errors below would prove nothing about the one field
  // each of them changes.
  EXPECT_FALSE(hoi("HetVan", tot).contains("error"));
  // Copies the valid request and replaces a single key, so the cases don't affect one another.
  auto voi = [&](const char* k, const json& v) {
    json a = tot;
    a[k] = v;
    return hoi("HetVan", a);
  };
  EXPECT_TRUE(voi("bet", 0).contains("error"));
  EXPECT_TRUE(voi("bet", 1LL << 40).contains("error"));
  EXPECT_TRUE(voi("chips", {1, 2, 3}).contains("error"));
  EXPECT_TRUE(voi("chips", {1, 2, 3, -4}).contains("error"));
  EXPECT_TRUE(voi("chips", {1, 2, 3, "x"}).contains("error"));
  // Seat 2 appears twice and seat 3 is absent; the next line gives only three seats. All four
  // seats must be present, each once.
  EXPECT_TRUE(voi("listHetBai", json::array({bon[0], bon[1], bon[2], bon[2]})).contains("error"));
  EXPECT_TRUE(voi("listHetBai", json::array({bon[0], bon[1], bon[2]})).contains("error"));
  json hai = bon;
  hai[1]["hand"] = "3b";
  hai[2]["hand"] = "3b";
  EXPECT_TRUE(voi("listHetBai", hai).contains("error")) << "a card in two hands";
  json cong = bon;
  // Seat 1 is cóng but seats 2 and 3 after it are not, which breaks the order.
  cong[1]["cong"] = true;
  EXPECT_TRUE(voi("listHetBai", cong).contains("error")) << "cóng seats come last";
  json seat = bon;
  seat[3]["seat"] = 4;
  EXPECT_TRUE(voi("listHetBai", seat).contains("error"));
  // The list is required for an instant win as well.
  EXPECT_TRUE(hoi("thangTrang", {{"bet", 100}, {"chips", {1, 2, 3, 4}}}).contains("error"));
}

}  // namespace
}  // namespace tlmn_test
