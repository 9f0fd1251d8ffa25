// The rules console's Phỏm functions: face-picture names in, the rules' fields out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phom/console/rules.h"
#include "platform/random.h"

using console::json;

namespace {
json hoi(const std::string& fn, const json& args) {
  console::Registry r;
  registerPhomRules(r);
  return json::parse(r.answerLine(json{{"game", "phom"}, {"fn", fn}, {"args", args}}.dump()));
}
}  // namespace

// The eaten 5r decides the split: it needs 5b and 5c, so 5b is not free for the run 3b 4b 5b, and
// 3b 4b remain as a pair.
TEST(PhomConsole, SplitWithEatenAndDeadCards) {
  json a = hoi("SapXepPhomCa", {{"hand", {"5c", "4b", "3b", "5r", "5b", "9t", "9b", "12r"}},
                                {"eaten", {"5r"}},
                                {"dead", "9r,9c"},
                                {"isLoaiCaQue", true},
                                {"isMay", true}});
  EXPECT_EQ(a["phomAn"], json::parse(R"([["5b","5r","5c"]])"));
  EXPECT_EQ(a["phomBoc"], json::array());
  EXPECT_EQ(a["caNgang"], json::array());  // the nines have no live partner
  EXPECT_EQ(a["caDoc"], json::parse(R"([["3b","4b"]])"));
  EXPECT_EQ(a["que"], json::parse(R"(["9b","9t","12r"])"));
  // The returned hand is regrouped: melds first, then pairs, then loose cards.
  EXPECT_EQ(a["hand"], json::parse(R"(["5b","5r","5c","3b","4b","9b","9t","12r"])"));

  json b = hoi("SapXep.SapXepPhomCa", {{"hand", "5c 4b 3b 5r 5b 9t 9b 12r"}});  // no eaten card: the fives, found first
  EXPECT_EQ(b["phomBoc"], json::parse(R"([["5b","5r","5c"]])"));
  // Here 9r and 9c are not reported dead, so the nines can still become a meld and stay a pair.
  EXPECT_EQ(b["caNgang"], json::parse(R"([["9b","9t"]])"));
}

TEST(PhomConsole, EveryServedFunctionAnswers) {
  struct Case { const char* fn; json args; json want; };
  // Several rows rest on which cards could still complete a set. 12b 13b waits for 11b alone,
  // since the ace does not follow the king, so the count is 1, and 0 once 11b is dead. With 6b
  // dead, 7b is loose in 3b 5b 7b, while 3b 5b can still get 4b. In TimPhom the eaten 4b takes 3b
  // and 5b into its run, and the two fives left are too few for a meld.
  const Case cases[] = {
      {"TimTatCaPhomCoTheCo", {{"hand", {"6b", "3b", "5b", "4b"}}},
       json::parse(R"({"phom":[["3b","4b","5b","6b"],["3b","4b","5b"],["4b","5b","6b"]],
                       "hand":["3b","4b","5b","6b"]})")},
      {"TimPhom", {{"hand", {"3b", "4b", "5b", "5r", "5c"}}, {"eaten", {"4b"}}},
       json::parse(R"({"phomAn":[["3b","4b","5b"]],"phomBoc":[]})")},
      {"TimCa", {{"cards", {"7r", "5r", "2t", "2b"}}, {"isMay", true}},
       json::parse(R"({"caNgang":[["2b","2t"]],"caDoc":[["5r","7r"]]})")},
      {"KiemTraPhom.IsPhomDoc", {{"meld", {"1b", "2b", "3b"}}}, json{{"result", true}}},
      {"KiemTraPhom.IsPhomDoc", {{"meld", {"12b", "13b", "1b"}}}, json{{"result", false}}},
      {"KiemTraPhom.IsPhomNgang", {{"meld", {"7b", "7t", "7c"}}}, json{{"result", true}}},
      {"soCayCoTheAn", {{"set", {"12b", "13b"}}}, json{{"result", 1}}},
      {"soCayCoTheAn", {{"set", {"12b", "13b"}}, {"dead", {"11b"}}}, json{{"result", 0}}},
      {"soCayCoTheAnCaDoc", {{"card1", "3b"}, {"card2", "9b"}}, json{{"result", 0}}},
      {"cacCayQueTrongCa", {{"set", {"7b", "3b", "5b"}}, {"dead", {"6b"}}}, json{{"cards", {"7b"}}}},
      {"dsGui", {{"hand", {"9c", "4c", "8c"}}, {"meld", {"5c", "6c", "7c"}}}, json{{"cards", {"8c", "9c", "4c"}}}},
      {"TimCayGui.dsGui", {{"hand", {"7c", "2b"}}, {"meld", {"7b", "7t", "7r"}}}, json{{"cards", {"7c"}}}},
      {"TimCayGui.dsGui", {{"hand", {"6c", "8c"}}, {"meld", {"7b", "7t", "7r", "7c"}}}, json{{"cards", json::array()}}},
  };
  for (const Case& c : cases) EXPECT_EQ(hoi(c.fn, c.args), c.want) << c.fn << " " << c.args.dump();
}

TEST(PhomConsole, BadInputGetsAnErrorNamingIt) {
  // The fragment is only part of the expected message, so each row pins the words that name the
  // bad input and leaves the rest of the text open.
  struct Case { const char* fn; json args; const char* fragment; };
  // The names holding a zero byte are built with an explicit length, because a string made from
  // the bare literal would end at that byte. The seed in the last row is one more than the largest
  // signed 64-bit number.
  const Case cases[] = {
      {"TimPhom", {{"hand", {"14b"}}}, "\"14b\" is not a card"},
      {"TimPhom", {{"hand", {"0b"}}}, "\"0b\" is not a card"},
      {"TimPhom", {{"hand", {"3b", "3b"}}}, "given twice"},
      {"TimPhom", {{"hand", 5}}, "\"hand\" must be a list"},
      {"TimPhom", {{"hand", {1, 2}}}, "\"hand\" must be a list"},
      {"TimPhom", json::object(), "missing argument \"hand\""},
      {"SapXepPhomCa", {{"hand", {"3b"}}, {"isMay", "yes"}}, "\"isMay\" must be true or false"},
      {"SapXepPhomCa", {{"hand", {"3b"}}, {"dead", {"3x"}}}, "\"dead\": \"3x\""},
      {"dsGui", {{"hand", {"3b"}}}, "missing argument \"meld\""},
      {"soCayCoTheAnCaDoc", {{"card1", "3b"}, {"card2", "4b 5b"}}, "each be one card"},
      // One card cannot be in two places.
      {"soCayCoTheAnCaDoc", {{"card1", "3b"}, {"card2", "3b"}}, "the same card"},
      {"TimPhom", {{"hand", {"3b", "4b", "5b"}}, {"eaten", {"6b"}}}, "\"eaten\": 6b is not in the hand"},
      {"SapXepPhomCa", {{"hand", {"3b", "4b", "5b"}}, {"eaten", {"4b", "9c"}}}, "\"eaten\": 9c is not in the hand"},
      {"SapXepPhomCa", {{"hand", {"3b", "4b", "5b"}}, {"dead", {"5b"}}}, "\"dead\": 5b is in the hand"},
      {"TimCa", {{"cards", {"3b", "3t"}}, {"dead", "3r 3t"}}, "\"dead\": 3t is in the hand"},
      {"soCayCoTheAnCaNgang", {{"set", {"3b", "3t"}}, {"dead", {"3t"}}}, "\"dead\": 3t is in the set"},
      {"soCayCoTheAnCaDoc", {{"card1", "3b"}, {"card2", "4b"}, {"dead", {"4b"}}}, "\"dead\": 4b is in the set"},
      {"cacCayQueTrongCa", {{"set", {"3b", "5b", "7b"}}, {"dead", {"7b"}}}, "\"dead\": 7b is in the set"},
      {"dsGui", {{"hand", {"4c", "8c"}}, {"meld", {"5c", "6c", "7c", "8c"}}}, "\"meld\": 8c is also in the hand"},
      // A name that is no card is shown escaped, whatever it holds.
      {"TimPhom", {{"hand", {std::string("3b\0x", 4)}}}, "\"3b\\u0000x\" is not a card"},
      {"TimPhom", {{"hand", std::string("3b,\0", 4)}}, "\"\\u0000\" is not a card"},
      // a misspelt name is refused, not read as an argument left out
      {"TimPhom", {{"hand", {"3b", "4b", "5b"}}, {"eatne", {"4b"}}},
       "unknown argument \"eatne\" (this function takes: hand, eaten)"},
      {"SapXepPhomCa", {{"hand", {"3b"}}, {"Dead", {"9c"}}}, "unknown argument \"Dead\""},
      {"BoBai.traoBai", {{"seed", 9223372036854775808ULL}}, "\"seed\" is out of range"},
  };
  for (const Case& c : cases) {
    json a = hoi(c.fn, c.args);
    // A reply without an error is reported and skipped, since reading the absent text as a string
    // would throw and keep the remaining rows from running.
    if (!a.contains("error")) {
      ADD_FAILURE() << c.fn << " " << c.args.dump() << " -> " << a.dump();
      continue;
    }
    EXPECT_NE(a["error"].get<std::string>().find(c.fragment), std::string::npos) << a.dump();
  }
}

// Random queries of every served function: each answer is a JSON object, an
// answer or an error, and nothing crashes.
TEST(PhomConsole, RandomQueriesNeverBreakTheConsole) {
  // Unlike in hoi, one registry serves all the queries, so trouble left behind by an earlier query
  // can show in a later one.
  console::Registry r;
  registerPhomRules(r);
  platform::Random rng(9);
  // each function with the names it takes (a name it does not take is refused)
  struct Fn {
    const char* fn;
    // The order matters: the loop below looks for "eaten" at index 1 when it decides whether to
    // draw the eaten cards from the hand.
    std::vector<const char*> names;
  };
  // The table has eleven entries, and the loop picks one with q % 11; a new entry needs that
  // number changed too, or it is not reached.
  const Fn fns[] = {{"TimTatCaPhomCoTheCo", {"hand", "eaten"}},
                    {"TimPhom", {"hand", "eaten"}},
                    {"TimCa", {"cards", "hand", "isLoaiCaQue", "isMay", "dead"}},
                    {"SapXepPhomCa", {"hand", "eaten", "isLoaiCaQue", "isMay", "dead"}},
                    {"KiemTraPhom.IsPhomDoc", {"meld", "list"}},
                    {"KiemTraPhom.IsPhomNgang", {"meld", "list"}},
                    {"soCayCoTheAn", {"set", "cards", "dead"}},
                    {"soCayCoTheAnCaDoc", {"set", "cards", "card1", "card2", "dead"}},
                    {"cacCayQueTrongCa", {"set", "cards", "dead"}},
                    {"dsGui", {"hand", "meld"}},
                    {"SapXepTuNhoDenTo", {"hand"}}};
  auto the = [&]() -> std::string {  // now and then a name that is no card
    // Ranks 0 and 14 and the suit x are no cards, but this branch can also give a real card such
    // as 5b.
    if (rng.range(0, 40) == 0) return std::to_string(rng.range(0, 15)) + "btrcx"[rng.range(0, 5)];
    return std::to_string(rng.range(1, 14)) + "btrc"[rng.range(0, 4)];
  };
  int answered = 0;
  for (int q = 0; q < 1000; ++q) {
    const Fn& f = fns[q % 11];
    json args = json::object();
    for (const char* n : f.names) {
      // Leaving arguments out at random also exercises the defaults and the missing-argument
      // errors.
      if (rng.range(0, 3) == 0) continue;
      // Names beginning with "is" are the true-or-false arguments; now and then they get the
      // number 1 instead, which is the wrong type.
      if (std::string(n).rfind("is", 0) == 0) {
        args[n] = rng.range(0, 4) == 0 ? json(1) : json(rng.range(0, 2) == 1);
        continue;
      }
      json list = json::array();
      // Nothing keeps the cards distinct and the count may be zero, so lists with repeats and
      // empty lists are sent as well. Even card1 and card2, which want one card each, get such
      // lists.
      for (int k = rng.range(0, 11); k > 0; --k) list.push_back(the());
      // dump turns the list into one string with its brackets and quotes, so the reader of text
      // arguments meets malformed names.
      args[n] = rng.range(0, 10) == 0 ? json(list.dump()) : list;
    }
    // Mostly the eaten cards are hand cards, as at the table, so the searches are reached.
    const bool anDuoc = f.names.size() > 1 && f.names[1] == std::string("eaten");
    // The hand may have been left out or sent as a string, so both are ruled out before its cards
    // are walked. The new list replaces whatever was drawn for "eaten", or supplies it if it was
    // left out.
    if (anDuoc && args.contains("hand") && args["hand"].is_array() && rng.range(0, 4) != 0) {
      json an = json::array();
      for (const json& c : args["hand"])
        if (rng.range(0, 4) == 0) an.push_back(c);
      args["eaten"] = an;
    }
    // Parsing throws if the reply is not JSON, so a broken reply fails the test even before the
    // object check.
    const json a = json::parse(r.answerLine(json{{"game", "phom"}, {"fn", f.fn}, {"args", args}}.dump()));
    ASSERT_TRUE(a.is_object()) << args.dump();
    answered += !a.contains("error");
  }
  EXPECT_GT(answered, 200) << answered;  // not every query is refused
}

// Every function, under each of its names, refuses a name it does not take.
TEST(PhomConsole, EveryFunctionRefusesAnUnknownArgument) {
  console::Registry r;
  registerPhomRules(r);
  // The names come from the registry itself, so a newly registered function is covered without a
  // change here.
  const std::vector<std::string> fns = r.functions("phom");
  EXPECT_GE(fns.size(), 29u);
  for (const std::string& fn : fns) {
    // No other argument is given, so a function that needs a hand must report the unknown name
    // ahead of the missing one.
    const json a = hoi(fn, {{"khong_co", 1}});
    // The test must stop here if there is no error, because reading an absent key from a const
    // JSON object is undefined.
    ASSERT_TRUE(a.contains("error")) << fn;
    EXPECT_NE(a["error"].get<std::string>().find("unknown argument \"khong_co\" (this function takes: "),
              std::string::npos)
        << fn << " -> " << a.dump();
  }
}
