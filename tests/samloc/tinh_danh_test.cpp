// The computer player's decisions: answers, leads, the guard against being
// left with only 2s, and the exchange between computer seats.
#include "samloc/tinh_danh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"
#include "samloc/kiem_tra.h"
#include "tests/samloc/bai_chu.h"

namespace {

using namespace SamLoc::Cards;
using namespace SamLoc::TuDong;
using namespace sam_test;

TayBai tay(const char* text) {
  TayBai t;
  t.lBaiTrenTay = B(text);
  t.xepLai();
  return t;
}

// Keeps the exchange's log lines out of the test output.
struct ImLog {
  ImLog() { platform::log::setEcho(false); }
  ~ImLog() { platform::log::setEcho(true); }
};

TrangThaiDanh kieu(const DanhSachBC& ban) { return ban.empty() ? TrangThaiDanh{} : KiemTra::Danh(ban); }

struct Ca {
  const char* hand;
  const char* table;  // "" to lead
  bool isCoBao;
  int H;              // the person's cards
  bool isNguoiChoi;
  int P;              // cards of the seat that made the play
  int cuoc;
  const char* expect;  // "" to pass
};

TEST(SamTinhDanh, DecisionsWithoutTheExchange) {
  const Ca bang[] = {
      // answering a single
      {"7b,Jb,Kb,2c", "6t", false, 13, false, 10, 100, "7b"},
      {"9b,2b", "8t", false, 13, false, 10, 100, "2b"},          // the 9 would leave only the 2
      {"5b,9c,Jr", "7t", false, 13, false, 10, 100, "9c"},
      {"5b,9c,Jr", "7t", false, 1, false, 10, 100, "Jr"},        // the person is down to one card
      {"5b,9c,Jr", "7t", false, 1, false, 10, 50, "9c"},         // ... but not at the lowest bet
      {"Tb,Qc,Ab", "9t", true, 13, false, 10, 100, "Ab"},        // some seat on one card: the highest
      {"Tb,Qc,2r", "9t", true, 13, false, 10, 100, "2r"},
      {"3b,5c", "9t", true, 13, false, 10, 100, ""},
      {"3b,4c,2t", "Kb", false, 13, false, 10, 100, ""},         // 2s kept while the player is far off
      {"3b,4c,2t", "Kb", false, 13, false, 9, 100, "2t"},
      {"3b,4c,2t", "Kb", false, 13, true, 10, 100, "2t"},        // a king from the person
      {"8c,9c,Tc,Jc", "Tb", false, 13, false, 3, 100, "Jc"},     // the top of a straight broken off
      {"8c,9c,Tc,Jc", "Tb", false, 13, false, 8, 100, ""},
      // a single 2 only falls to a four of a kind, whoever is on one card
      {"5b,5c,5r,5t,9b", "2c", false, 13, false, 10, 100, "5b,5t,5r,5c"},
      {"5b,5c,5r,5t,9b", "2c", true, 13, false, 1, 100, "5b,5t,5r,5c"},
      {"9b,Ab,Kc", "2c", true, 13, false, 1, 100, ""},
      // ... except when the chop would leave it only its 2s, to go out on a 2
      {"5b,5c,5r,5t,2b", "2c", false, 13, false, 10, 100, ""},
      // pairs, triples, fours
      {"Tb,Tc,2b,2c", "9r,9t", false, 13, false, 10, 100, "2b,2c"},
      {"Tb,Tc,4b,2c", "9r,9t", false, 13, false, 10, 100, "Tb,Tc"},
      {"9b,9c,9r,Kb", "6b,6c", false, 13, false, 10, 100, "9b,9r"},  // a triple broken for a pair
      {"5b,5c,5r,5t,9b,9c,9r,9t,3b", "2r,2t", false, 13, false, 10, 100, "5b,5t,5r,5c,9b,9t,9r,9c"},
      {"5b,5c,5r,5t,Kb,Kc,3b", "2r,2t", false, 13, false, 10, 100, ""},
      {"7b,7c,7r,4b", "6b,6c,6r", false, 13, false, 10, 100, "7b,7r,7c"},
      {"Jb,Jc,Jr,Jt,4b", "8b,8c,8r,8t", false, 13, false, 10, 100, "Jb,Jt,Jr,Jc"},
      // straights
      {"4b,5c,6r,2t", "3b,4c,5r", false, 13, false, 10, 100, ""},  // would leave only the 2
      {"4b,5c,6r,2t", "3b,4c,5r", true, 13, false, 10, 100, "4b,5c,6r"},
      {"5b,6c,7r,8t,Kb", "4c,5r,6t", false, 13, false, 5, 100, "5b,6c,7r"},
      {"5b,6c,7r,8t,Kb", "4c,5r,6t", false, 13, false, 10, 100, ""},
      {"5b,6c,7r,8t,Kb", "4c,5r,6t", false, 13, true, 10, 100, "5b,6c,7r"},
      {"5b,6c,7r,8t,Kb", "4c,5r,6t", true, 13, false, 10, 100, "5b,6c,7r"},
      {"4b,5c,6r,Kb", "Ab,2c,3r", false, 13, false, 10, 100, "4b,5c,6r"},  // A-2-3 tops at the 3
      // leading
      {"4b,7c,Jr", "", false, 13, false, 13, 100, "4b"},
      {"4b,7c,Jr", "", true, 13, false, 13, 100, "Jr"},
      {"4b,7c,Jr", "", false, 1, false, 13, 500, "Jr"},
      {"4b,7c,Jr", "", false, 1, false, 13, 100, "4b"},
      {"5c,5r,9t", "", false, 13, false, 13, 100, "5r,5c"},  // one single: a combination first
      {"5c,5r,9t", "", false, 13, false, 13, 50, "9t"},
      {"8b,8c,2b,2c", "", false, 13, false, 13, 100, "2b,2c"},  // the pair would leave only 2s
      {"7b,7c,7r,7t,2r", "", false, 13, false, 13, 100, "2r"},
      {"6b,6c,6r,6t", "", false, 13, false, 13, 100, "6b,6t,6r,6c"},
  };
  for (const Ca& c : bang) {
    TayBai t = tay(c.hand);
    const DanhSachBC ban = B(c.table);
    const BanTinhDanh khongDoi;
    const DanhSachBC kq = TinhDanh::Danh(khongDoi, t, ban, kieu(ban), c.isCoBao, c.H, c.isNguoiChoi, c.P, c.cuoc);
    EXPECT_EQ(T(kq), c.expect) << c.hand << " on [" << c.table << "] coBao=" << c.isCoBao << " H=" << c.H
                               << " P=" << c.P << " bet=" << c.cuoc;
  }
}

struct CaDoi {
  const char* hand;
  const char* may2;
  const char* may3;
  const char* table;
  int H;
  int cuoc;
  const char* expect;
  const char* handAfter;
  const char* may2After;
  const char* may3After;
};

TEST(SamTinhDanh, TheExchangeAmongComputerSeats) {
  const CaDoi bang[] = {
      // a lead of three cards brings in the 5 for a straight, giving the king
      {"3b,4t,Kc", "5r,9b,Jc", "Qt,Ab,2c", "", 13, 1000000, "3b,4t,5r", "3b,4t,5r", "9b,Jc,Kc", "Qt,Ab,2c"},
      {"3b,4t,Kc", "5r,9b,Jc", "Qt,Ab,2c", "", 13, 50, "3b", "3b,4t,Kc", "5r,9b,Jc", "Qt,Ab,2c"},
      {"3b,4t,Kc", "5r,9b,Jc", "Qt,Ab,2c", "", 0, 1000000, "3b", "3b,4t,Kc", "5r,9b,Jc", "Qt,Ab,2c"},
      // seven cards are too many to exchange at a lead
      {"3b,5c,7r,9t,Jb,Kc,Ab", "4c,6r", "8b,Tc", "", 13, 1000000, "3b", "3b,5c,7r,9t,Jb,Kc,Ab", "4c,6r",
       "8b,Tc"},
      // a seat that cannot beat the 9 takes the lowest higher card of the pool
      {"3b", "Jr,4c", "Tc,5b", "9b", 13, 1000000, "Tc", "Tc", "4c,Jr", "3b,5b"},
      {"3b", "Jr,4c", "Tc,5b", "9b", 13, 50, "", "3b", "4c,Jr", "5b,Tc"},
      {"3b", "Jr,4c", "Tc,5b", "9b", 0, 1000000, "", "3b", "4c,Jr", "5b,Tc"},
      // one card more than the play: a pair is brought in from the other seats
      {"3b,4b,Kt", "8c,9r", "8t,Qb", "6b,6c", 13, 1000000, "8t,8c", "8t,8c,Kt", "4b,9r", "3b,Qb"},
      // two cards more than the play: no exchange
      {"3b,4b,Kt,Jr", "8c,9r", "8t,Qb", "6b,6c", 13, 1000000, "", "3b,4b,Jr,Kt", "8c,9r", "8t,Qb"},
  };
  const ImLog im;
  for (const CaDoi& c : bang) {
    platform::log::Capture cap;
    TayBai t = tay(c.hand), a = tay(c.may2), b = tay(c.may3);
    platform::Random r(7);
    BanTinhDanh ban;
    ban.random = &r;
    ban.cacMay = {&a, &t, &b};  // the deciding seat sits between the other two
    const DanhSachBC listDanh = B(c.table);
    const DanhSachBC kq = TinhDanh::Danh(ban, t, listDanh, kieu(listDanh), false, c.H, false, 10, c.cuoc);
    const std::string ten = std::string(c.hand) + " on [" + c.table + "] bet " + std::to_string(c.cuoc);
    EXPECT_EQ(T(kq), c.expect) << ten;
    EXPECT_EQ(T(t.lBaiTrenTay), c.handAfter) << ten;
    EXPECT_EQ(T(a.lBaiTrenTay), c.may2After) << ten;
    EXPECT_EQ(T(b.lBaiTrenTay), c.may3After) << ten;
    const bool doi = T(t.lBaiTrenTay) != T(S(c.hand));
    EXPECT_EQ(cap.contains(*c.table ? "đổi bài trat" : "đổi bài danh"), doi) << ten;
  }
}

// Whatever the hands, a computer seat plays only what the rules accept, from
// its own hand, and leads whenever it holds cards; an exchange only moves
// cards between the computer hands.
TEST(SamTinhDanh, EveryAnswerIsAPlayOfTheSeatsOwnCards) {
  const ImLog im;
  platform::Random r(2026);
  const int cuocs[] = {50, 100, 500, 1000, 10000, 100000, 1000000};
  DanhSachBC bo;
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) bo.push_back(BC(so, chat));
  const auto khoa = [](const DanhSachBC& ds) {
    DanhSachBC s = ds;
    std::sort(s.begin(), s.end(), [](const BC& x, const BC& y) { return khoaSapXep(x) < khoaSapXep(y); });
    return T(s);
  };
  for (int v = 0; v < 3000; ++v) {
    for (std::size_t i = bo.size() - 1; i > 0; --i)
      std::swap(bo[i], bo[static_cast<std::size_t>(r.range(0, static_cast<int>(i) + 1))]);
    const auto chia = [&](int tu, int so) {
      TayBai t;
      t.lBaiTrenTay.assign(bo.begin() + tu, bo.begin() + tu + so);
      t.xepLai();
      return t;
    };
    TayBai nguoi = chia(0, r.range(1, 11));
    TayBai t = chia(10, r.range(1, 11)), a = chia(20, r.range(1, 11)), b = chia(30, r.range(1, 11));
    const int cuoc = cuocs[r.range(0, 7)];
    BanTinhDanh ban;
    ban.random = &r;
    ban.cacMay = {&t, &a, &b};
    // The play on the table: the person's lead, or nothing.
    const BanTinhDanh khongDoi;
    DanhSachBC listDanh;
    if (r.range(0, 4) > 0) listDanh = TinhDanh::Danh(khongDoi, nguoi, {}, {}, false, 13, false, 13, cuoc);
    const std::string truoc = khoa(t.lBaiTrenTay) + "|" + khoa(a.lBaiTrenTay) + "|" + khoa(b.lBaiTrenTay);
    DanhSachBC tatCa;
    for (const TayBai* x : {&t, &a, &b}) tatCa.insert(tatCa.end(), x->lBaiTrenTay.begin(), x->lBaiTrenTay.end());
    const std::size_t n = t.lBaiTrenTay.size();
    const DanhSachBC kq = TinhDanh::Danh(ban, t, listDanh, kieu(listDanh), r.range(0, 2) == 1, r.range(0, 11),
                                         r.range(0, 2) == 1, r.range(1, 11), cuoc);
    SCOPED_TRACE(truoc + " on [" + T(listDanh) + "] -> " + T(kq));
    if (listDanh.empty()) {
      ASSERT_FALSE(kq.empty());
    }
    if (!kq.empty()) {
      ASSERT_TRUE(KiemTra::Danh(kq, listDanh).hopLe());
      for (const BC& c : kq)
        ASSERT_TRUE(std::any_of(t.lBaiTrenTay.begin(), t.lBaiTrenTay.end(),
                                [&c](const BC& x) { return x.so == c.so && x.chat == c.chat; }));
    }
    DanhSachBC sau;
    for (const TayBai* x : {&t, &a, &b}) sau.insert(sau.end(), x->lBaiTrenTay.begin(), x->lBaiTrenTay.end());
    ASSERT_EQ(khoa(sau), khoa(tatCa));
    ASSERT_EQ(t.lBaiTrenTay.size(), n);
  }
}

}  // namespace
