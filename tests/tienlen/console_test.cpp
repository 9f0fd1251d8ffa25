/*
 * Sends request lines to the rules console of the game and checks the JSON that comes back. A
 * request names the game, the function and its arguments in one line, and a registry filled with
 * the rules answers it. Good requests are held to the whole answer, while bad ones must return an
 * "error" text that names the fault. The last check walks the registry's own list of functions, so
 * it does not depend on the tables written here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/registry.h"
#include "tienlen/console/rules.h"

using console::json;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own freshly filled
// registry.
class TienLenConsole : public ::testing::Test {
 protected:
  TienLenConsole() { registerTienLenRules(registry); }
  // The arguments are pasted in unquoted, so they must already be the text of a JSON object. The
  // game name is fixed here, which is why a request with a wrong game has to be written out whole.
  json hoi(const std::string& fn, const std::string& args) {
    const std::string line = R"({"game":"tienlen","fn":")" + fn + R"(","args":)" + args + "}";
    return json::parse(registry.answerLine(line));
  }
  console::Registry registry;
};

}  // namespace

TEST_F(TienLenConsole, AnswersEachFunction) {
  struct Ca { const char* fn; const char* args; const char* answer; };
  // Hands may be given as an array of card texts or as one comma-separated text, and the rows use
  // both. The XepBo.xep row shows how a hand is split: 3b,3c,4t,4r,5b,5c go together as
  // consecutive pairs, 2r goes to the list of 2s, and 9t is left over as a single.
  const Ca bang[] = {
      {"KiemTra.Danh", R"({"listDanh":["5c","5b","5t","5r"],"listCu":["2c"]})",
       R"({"iKieuBo":7,"iKieuTrat":3})"},
      {"KiemTra.Danh", R"({"listDanh":"5c,4b,3t"})", R"({"iKieuBo":3,"iKieuTrat":1})"},
      {"KiemTra.Danh", R"({"listDanh":["4c"],"listCu":null})", R"({"iKieuBo":0,"iKieuTrat":1})"},
      {"KiemTra.Danh", R"({"listDanh":[],"listCu":[]})", R"({"iKieuBo":0,"iKieuTrat":0})"},
      {"XepBo.xep", R"({"hand":["9t","5c","3b","3c","4t","4r","5b","2r"]})",
       R"({"boBa":[],"boDoi":[],"doiThong":[["3b","3c","4t","4r","5b","5c"]],"quanHai":["2r"],)"
       R"("quanLe":["9t"],"sanhDay":[],"tuQuy":[]})"},
      {"BaiTay.baiKhoe", R"({"hand":"2b,2t,2r,2c"})", R"({"baiKhoe":2.5})"},
      {"TudongChon.TuDongChon", R"({"hand":["8b","8c","9t"],"tapped":"8c","selected":[],"table":["8t","8r"]})",
       R"({"cards":["8b","8c"]})"},
      {"TudongChon.TuDongChon", R"({"hand":"7b,7t,7c,9b","tapped":"7t"})", R"({"cards":["7b","7t","7c"]})"},
      {"KiemTraThangTrang.isThangTrang", R"({"hand":"3b,4t,5r,6c,7b,8t,9r,Tc,Jb,Qt,Kr,Ac,2b"})",
       R"({"dongMau":false,"namDoiThong":false,"result":true,"sanhRong":true,"sauDoi":false,"tuQuyHai":false})"},
      {"BaiDep.taoMangBai", R"({"text":"4c, 4t,4b,Jr"})", R"({"cards":["4c","4t","4b","Jr"]})"},
      {"BaiDep.taoMangBai", R"({"text":""})", R"({"cards":[]})"},
      {"BaiDep.taoMangBai", R"({})", R"({"cards":[]})"},  // an absent text is an empty list
      {"BaiDep.taoMangBai", R"({"text":null})", R"({"cards":[]})"},
  };
  // Both sides are compared as parsed values, so spacing in the expected text does not matter, but
  // a missing or additional key fails.
  for (const Ca& c : bang) EXPECT_EQ(hoi(c.fn, c.args), json::parse(c.answer)) << c.fn << " " << c.args;
  // Only the two wanted cards are known in advance. The third comes from the seeded shuffle, so
  // just the number of cards is checked for it.
  const json deal = hoi("BoBai.lBai", R"({"seed":5,"iSoBai":3,"fixBC":["Jc","2b"]})");
  ASSERT_EQ(deal["cards"].size(), 3u);
  EXPECT_EQ(deal["cards"][0], "Jc");
  EXPECT_EQ(deal["cards"][1], "2b");
}

// The card constructor reads "Xz" leniently as 3b, so a console that used it would answer for a
// card nobody wrote. These rows require the strict reading, with the offending text quoted in the
// error.
TEST_F(TienLenConsole, BadInputNamesWhatIsWrongAndNeverReadsA3OfSpades) {
  struct Ca { std::string line; const char* fragment; };
  // Several rows sit just past a limit: 53 cards from a deck of 52, and a seed of
  // 9223372036854775808, one more than the largest signed 64-bit number. Others hold cards that
  // are valid one by one but wrong together, such as the same 3b in the play and on the table.
  const Ca bang[] = {
      {R"({"game":"tienlen","fn":"KiemTra.Nope","args":{}})", "unknown function"},
      {R"({"game":"tienlenx","fn":"KiemTra.Danh","args":{}})", "unknown game"},
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":["Xz"]}})", "\"Xz\" is not a card"},
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":"3b,10c"}})", "\"10c\" is not a card"},
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":["3b","3b"]}})", "duplicate card 3b"},
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":["3b"],"listCu":["3b"]}})",
       "duplicate card 3b in \"listDanh\" and \"listCu\""},
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":[3]}})", "\"listDanh\"[0] must be a card text"},
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":7}})", "must be a list of card texts"},
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{}})", "missing argument \"listDanh\""},
      // a table that no seat could have played gets no verdict
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":"6b,6t","listCu":"3b,5c"}})",
       "\"listCu\" is not a play"},
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":"9b","listCu":"3b,3t,4b,4t,5b,5t,6b,6t,7b,7t,8b,8t"}})",
       "\"listCu\" is not a play"},
      {R"({"game":"tienlen","fn":"XepBo.xep","args":{"hand":["3b",""]}})", "\"\" is not a card"},
      {R"({"game":"tienlen","fn":"TudongChon.TuDongChon","args":{"hand":"3b,4b","tapped":"5b"}})",
       "\"tapped\": 5b is not in \"hand\""},
      {R"({"game":"tienlen","fn":"TudongChon.TuDongChon","args":{"hand":"3b,4b","tapped":"3b","selected":"9c"}})",
       "\"selected\": 9c is not in \"hand\""},
      {R"({"game":"tienlen","fn":"TudongChon.TuDongChon","args":{"hand":"3b,4b","tapped":"3b","table":"5b,9c"}})",
       "\"table\" is not a play"},
      {R"({"game":"tienlen","fn":"TudongChon.TuDongChon","args":{"hand":"3b,4b","tapped":3}})",
       "\"tapped\" must be a card text"},
      {R"({"game":"tienlen","fn":"BaiDep.taoMangBai","args":{"text":"4c,Xz"}})", "\"Xz\" is not a card"},
      {R"({"game":"tienlen","fn":"BoBai.lBai","args":{"seed":1,"iSoBai":53}})", "0..52"},
      // a misspelt name is refused, not read as a table left empty
      {R"({"game":"tienlen","fn":"KiemTra.Danh","args":{"listDanh":"4b","listcu":"9c"}})",
       "unknown argument \"listcu\" (this function takes: listDanh, listCu)"},
      {R"({"game":"tienlen","fn":"TudongChon.TuDongChon","args":{"hand":"3b,4b","tapped":"3b","tabel":"5b"}})",
       "unknown argument \"tabel\""},
      {R"({"game":"tienlen","fn":"TinhDanh.Danh","args":{"hand":"3b,4b","tiencuoc":500}})",
       "unknown argument \"tiencuoc\""},
      {R"({"game":"tienlen","fn":"KetThucVanTlmn.HetVan","args":{"bet":50,"chips":[0,0,0,0],"listHetBai":[)"
       R"({"seat":0},{"seat":1},{"seat":2},{"seat":3,"cnog":true}]}})",
       "unknown argument \"cnog\" (this function takes: seat, hand, cong)"},
      // a seed is a signed 64-bit number, never wrapped to a negative one
      {R"({"game":"tienlen","fn":"BoBai.lBai","args":{"seed":9223372036854775808,"iSoBai":3}})",
       "\"seed\" is out of range"},
  };
  for (const Ca& c : bang) {
    const json a = json::parse(registry.answerLine(c.line));
    // Stops the test here when a bad request gets a normal answer, because the next line reads
    // "error" and needs it to exist.
    ASSERT_TRUE(a.contains("error")) << c.line << " -> " << a.dump();
    // Only a fragment has to appear, so the wording around it may change without breaking the row.
    EXPECT_NE(a["error"].get<std::string>().find(c.fragment), std::string::npos) << c.line << " -> " << a.dump();
  }
}

// Every function refuses a name it does not take, naming the ones it does.
TEST_F(TienLenConsole, EveryFunctionRefusesAnUnknownArgument) {
  const std::vector<std::string> fns = registry.functions("tienlen");
  // A lower bound, since the loop below would pass without checking anything if the list came back
  // empty.
  EXPECT_GE(fns.size(), 13u);
  for (const std::string& fn : fns) {
    // The unknown name is the only argument sent, so required ones are absent too. KiemTra.Danh,
    // for one, answers "missing argument" to an empty object, yet here it must complain of the
    // unknown name first.
    const json a = hoi(fn, R"({"khong_co":1})");
    ASSERT_TRUE(a.contains("error")) << fn;
    // The match ends at "takes: " because the list of names after it differs from function to
    // function.
    EXPECT_NE(a["error"].get<std::string>().find("unknown argument \"khong_co\" (this function takes: "),
              std::string::npos)
        << fn << " -> " << a.dump();
  }
}
