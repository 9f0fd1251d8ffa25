// The table's own rules through the rules console: the chop points of a
// round and who pays, who plays next, the four consecutive pairs coming back,
// the smallest hand, the low-purse check, and the exchange's chance and lead.
#include <gtest/gtest.h>

#include <string>

#include "console/registry.h"
#include "tienlen/console/rules.h"

using console::json;

namespace {

json hoi(const std::string& fn, const std::string& args) {
  static console::Registry r = [] {
    console::Registry x;
    registerTienLenRules(x);
    return x;
  }();
  return json::parse(r.answerLine(R"({"game":"tienlen","fn":")" + fn + R"(","args":)" + args + "}"));
}

struct Ca {
  const char* fn;
  const char* args;
  const char* answer;  // the whole answer, or the start of the error text
};

TEST(TienLenBanConsole, AnswersTheTablesRules) {
  const Ca bang[] = {
      // a black 2 chopped by three pairs (2 points) doubled by a four of a kind: the pairs' seat pays 8 bets
      {"BanChoiTlmn.iDiemTrat",
       R"({"bet":100,"plays":[{"seat":0,"iKieuTrat":1},{"seat":1,"iKieuTrat":2},{"seat":2,"iKieuTrat":4},{"seat":3,"iKieuTrat":5}],"cardsLeft":[5,6,7,8]})",
       R"({"biTrat":2,"iDiemTrat":8,"nguoiTrat":3,"payment":{"amount":800,"from":2,"to":3}})"},
      // the chopped seat went out: nothing is paid
      {"BanChoiTlmn.iDiemTrat", R"({"bet":100,"plays":[{"seat":0,"iKieuTrat":1},{"seat":1,"iKieuTrat":3}],"cardsLeft":[0,6,7,8]})",
       R"({"biTrat":0,"iDiemTrat":4,"nguoiTrat":1,"payment":null})"},
      // a round without a chop
      {"BanChoiTlmn.iDiemTrat", R"({"bet":50,"plays":[{"seat":2,"iKieuTrat":1}],"cardsLeft":[1,1,1,1]})",
       R"({"biTrat":null,"iDiemTrat":0,"nguoiTrat":null,"payment":null})"},
      // everybody else passed: the last player leads a new round
      {"BanChoiTlmn.nguoiDanhTiep",
       R"({"current":0,"nguoiDanhTruoc":0,"seats":[{"cards":3},{"cards":5,"passed":true},{"cards":4,"passed":true},{"cards":6,"passed":true}]})",
       R"({"luotMoi":true,"nguoiDangDanh":0})"},
      // the next seat still in the round answers
      {"BanChoiTlmn.nguoiDanhTiep",
       R"({"current":0,"nguoiDanhTruoc":0,"seats":[{"cards":3},{"cards":5,"passed":true},{"cards":4},{"cards":6}]})",
       R"({"luotMoi":false,"nguoiDangDanh":2})"},
      // the last player went out: the lead goes to the seat after it that holds cards
      {"BanChoiTlmn.nguoiDanhTiep",
       R"({"current":3,"nguoiDanhTruoc":0,"seats":[{"cards":0},{"cards":5,"passed":true},{"cards":4,"passed":true},{"cards":6,"passed":true}]})",
       R"({"luotMoi":true,"nguoiDangDanh":1})"},
      // a passed seat with four consecutive pairs comes back; a cóng seat never plays
      {"BanChoiTlmn.nguoiDanhTiep",
       R"({"current":0,"nguoiDanhTruoc":0,"seats":[{"cards":3},{"cards":13,"cong":true},{"cards":9,"passed":true,"boThong4":true},{"cards":6,"passed":true}]})",
       R"({"luotMoi":false,"nguoiDangDanh":2})"},
      {"BanChoiTlmn.isBoThong4", R"({"hand":"5b,5t,6b,6t,7b,7t,8b,8t,Kb","table":"2c"})", R"({"result":true})"},
      {"BanChoiTlmn.isBoThong4", R"({"hand":"5b,5t,6b,6t,7b,7t,8b,8t,Kb","table":"Ac"})", R"({"result":false})"},
      {"BanChoiTlmn.isBoThong4", R"({"hand":"5b,5t,6b,6t,7b,7t,8b,8t","table":"9b,9t,Tb,Tt,Jb,Jt"})",
       R"({"result":true})"},
      {"BanChoiTlmn.isBoThong4", R"({"hand":"5b,5t,6b,6t,7b,7t","table":"2c"})", R"({"result":false})"},
      {"BanChoiTlmn.soBaiConLaiNhoNhat", R"({"seats":[{"cards":3,"passed":true},{"cards":1},{"cards":4},{"cards":2}]})",
       R"({"result":1})"},
      {"BanChoiTlmn.soBaiConLaiNhoNhat", R"({"seats":[{"cards":13},{"cards":13},{"cards":0},{"cards":2,"passed":true}]})",
       R"({"result":13})"},
      {"BanChoiTlmn.kiemTraTien", R"({"bet":1000,"chips":700})", R"({"bet":50,"toast":true})"},
      {"BanChoiTlmn.kiemTraTien", R"({"bet":1000,"chips":1000})", R"({"bet":1000,"toast":false})"},
      {"BanChoiTlmn.kiemTraTien", R"({"bet":50,"chips":0})", R"({"bet":50,"toast":false})"},
      {"TinhDanh.exchangeChance", R"({"vanThang":9,"vanThua":1,"draw":7})", R"({"r":9,"x":1})"},
      {"TinhDanh.exchangeChance", R"({"vanThang":1,"vanThua":1,"draw":7})", R"({"r":5,"x":5})"},
      {"TinhDanh.exchangeChance", R"({"vanThang":1,"vanThua":9,"draw":7})", R"({"r":1,"x":7})"},
      // seat 2 leads with three cards: it brings in 5r from seat 1 for a straight, giving its king
      {"TinhDanh.doiBaiDanh",
       R"({"seats":[{"seat":2,"hand":"3b,4t,Kc"},{"seat":1,"hand":"5r,9b,Jc"},{"seat":3,"hand":"2c,Ab,Qt"}]})",
       R"({"combination":["3b","4t","5r"],"hands":[{"hand":["3b","4t","5r"],"seat":2},{"hand":["9b","Jc","Kc"],"seat":1},{"hand":["Qt","Ab","2c"],"seat":3}]})"},
      // errors
      {"BanChoiTlmn.iDiemTrat", R"({"bet":100,"plays":[{"seat":4,"iKieuTrat":1}],"cardsLeft":[1,1,1,1]})",
       "\"plays[0].seat\" must be 0..3"},
      {"BanChoiTlmn.iDiemTrat", R"({"bet":100,"plays":[{"seat":1,"iKieuTrat":0}],"cardsLeft":[1,1,1,1]})",
       "\"plays[0].iKieuTrat\" must be 1..6"},
      {"BanChoiTlmn.iDiemTrat", R"({"bet":0,"plays":[],"cardsLeft":[1,1,1,1]})", "\"bet\" must be"},
      {"BanChoiTlmn.nguoiDanhTiep", R"({"current":1,"seats":[{"cards":3}]})", "\"seats\" must be an array of 4"},
      {"BanChoiTlmn.kiemTraTien", R"({"bet":100,"chips":-1})", "\"chips\" must be"},
      {"TinhDanh.doiBaiDanh", R"({"seats":[{"seat":0,"hand":"3b"}]})", "\"seats[0].seat\" must be 1..3"},
      {"BanChoiTlmn.kiemTraTien", R"({"bet":100,"chip":5})", "unknown argument \"chip\""},
      {"BanChoiTlmn.soBaiConLaiNhoNhat", R"({"seats":[{"cards":1,"pass":true},{"cards":1},{"cards":1},{"cards":1}]})",
       "unknown argument \"pass\""},
      {"TinhDanh.doiBaiDanh", R"({"seats":[{"seat":1,"hand":"3b"},{"seat":2,"hand":"3b"}]})", "duplicate card 3b"},
  };
  for (const Ca& c : bang) {
    const json a = hoi(c.fn, c.args);
    if (c.answer[0] == '{') {
      EXPECT_EQ(a, json::parse(c.answer)) << c.fn << " " << c.args;
    } else {
      ASSERT_TRUE(a.contains("error")) << c.fn << " " << c.args << " -> " << a.dump();
      EXPECT_EQ(a["error"].get<std::string>().rfind(c.answer, 0), 0u) << a["error"] << " for " << c.args;
    }
  }
}

}  // namespace
