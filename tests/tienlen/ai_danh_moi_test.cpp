// The computer player's leads: plays that keep the lead, the special and the
// lowest leads, and the fallbacks. No exchange context here (no other hands).
#include "ai_fixture.h"

using namespace ai_test;
using tlmn::TinhDanh;

namespace {

struct Ca {
  const char* ten;
  std::string hand, played;
  int H;            // the person's card count
  int itNhat;       // smallest hand still in the round
  std::string lead;  // expected lead
};

class DanhMoi : public ::testing::TestWithParam<Ca> {};

TEST_P(DanhMoi, Lead) {
  const Ca& c = GetParam();
  tlmn::TayBai t = tay(c.hand);
  const tlmn::MangBai m = daDanh(c.played);
  tlmn::BanTinhDanh ban;
  ban.mangCacBaiDaDanh = &m;
  const DsBai kq = TinhDanh::Danh(ban, t, {}, {}, c.H, false, 13, 1000, c.itNhat);
  EXPECT_EQ(viet(kq), c.lead) << c.ten;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DanhMoi,
    ::testing::Values(
        // Masters only: the lowest single goes first.
        Ca{"all masters: lowest single", "5b,9t,Kb", tatCaTru("5b,9t,Kb"), 13, 13, "5b"},
        // One beatable single (the 4); the ace of hearts is a master: play it, keep the 4.
        Ca{"one beatable single: the second lowest", "4b,Ac", tatCaTru("4b,Ac,5b"), 13, 13, "Ac"},
        Ca{"one beatable pair: the second pair", "4b,4t,Ab,Ac", tatCaTru("4b,4t,Ab,Ac,5b,5t"), 13,
           13, "Ab,Ac"},
        Ca{"master 2s go together", "2r,2c", tatCaTru("2r,2c"), 13, 13, "2r,2c"},
        // Several beatable: a master single exists (the ace of hearts), lead the lowest single.
        Ca{"a master single: lowest single", "4b,7t,Ac", tatCaTru("4b,7t,Ac,5b,8b"), 13, 13, "4b"},
        // The person holds one card: no single first; a pair instead.
        Ca{"person on one card: first pair", "4b,6b,9b,9t", "", 1, 1, "9b,9t"},
        // One single among more than two cards: the first pair.
        Ca{"exactly one single: first pair", "3b,7b,7t,9b,9t", "", 13, 13, "7b,7t"},
        // Person on one card, one single, 2s: all the 2s together.
        Ca{"person on one card: the 2s", "3b,2b,2t", "", 1, 1, "2b,2t"},
        // Lowest lead by rank: the 3 below the pair of 5s and the straight.
        Ca{"lowest lead: single", "3b,5b,5t,7b,8t,9r,Kc", "", 13, 13, "3b"},
        Ca{"lowest lead: pair below the singles", "5b,5t,7b,8t,9r,Qc,Kc", "", 13, 13, "5b,5t"},
        // A straight of five is not a low lead; with nothing else it is led as it stands.
        Ca{"long straight alone", "3b,4b,5b,6b,7b", "", 13, 13, "3b,4b,5b,6b,7b"}));

TEST(DanhMoiKhongMatCai, NothingWhenSeveralBeatableAndNoMaster) {
  tlmn::TayBai t = tay("3b,6t,9r,Jc,Kb");
  tlmn::BanTinhDanh ban;
  EXPECT_TRUE(TinhDanh::TimBaiDanhKhongMatCai(ban, t, 13).empty());
  EXPECT_EQ(viet(TinhDanh::TimBaiNhoDanh(t)), "3b");
  EXPECT_TRUE(TinhDanh::TimBaiDanhMoiDacBiet(t.baiTrenTay, 5, 13).empty());
}

TEST(DanhMoi, NeverEmptyWhileHoldingCards) {
  // Random hands of every size: the lead is a playable combination of the hand.
  platform::Random r(7);
  for (int lan = 0; lan < 400; ++lan) {
    std::vector<BC> bo;
    for (int so = 1; so <= 13; ++so)
      for (int chat = 0; chat < 4; ++chat) bo.emplace_back(so, chat);
    for (int i = 51; i > 0; --i) std::swap(bo[i], bo[r.range(0, i + 1)]);
    tlmn::TayBai t;
    t.lBaiTrenTay.assign(bo.begin(), bo.begin() + 1 + lan % 13);
    t.xepLai();
    tlmn::MangBai m{};
    tlmn::HamVeMang::danhDau(m, DsBai(bo.begin() + 13, bo.begin() + 13 + lan % 30));
    tlmn::BanTinhDanh ban;
    ban.mangCacBaiDaDanh = &m;
    const DsBai kq = TinhDanh::Danh(ban, t, {}, {}, 1 + lan % 13, false, 13, 100, 1 + lan % 13);
    ASSERT_FALSE(kq.empty());
    EXPECT_TRUE(tlmn::KiemTra::Danh(kq, DsBai{}).hopLe()) << viet(kq);
  }
}

}  // namespace
