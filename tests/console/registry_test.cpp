/*
 * Checks the line protocol of console::Registry: answerLine takes one line of JSON naming a game,
 * a function and its args, and gives back one line, either what the registered function returned
 * or an object with "error". A function may be registered with a list of its argument names, and
 * then other names are refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/registry.h"

using console::json;

TEST(Registry, AnswersRegisteredFunctionAndErrorsOtherwise) {
  console::Registry r;
  r.add("g", "twice", [](const json& a) { return json{{"v", 2 * console::argInt(a, "x")}}; });
  EXPECT_EQ(json::parse(r.answerLine(R"({"game":"g","fn":"twice","args":{"x":21}})"))["v"], 42);
  // Only a fragment of each error is compared, so the rest of the wording may change.
  struct Case { const char* line; const char* fragment; };
  for (const Case& c : {Case{"nonsense", "not a JSON line"},
                        Case{"[1,2]", "JSON object"},
                        Case{R"({"fn":"twice"})", "\"game\""},
                        Case{R"({"game":"h","fn":"twice"})", "unknown game"},
                        Case{R"({"game":"g","fn":"thrice"})", "unknown function"},
                        Case{R"({"game":"g","fn":"twice","args":{}})", "missing argument \"x\""},
                        Case{R"({"game":"g","fn":"twice","args":{"x":"a"}})", "must be an integer"},
                        Case{R"({"game":"g","fn":"twice","args":[1]})", "must be an object"},
                        Case{R"({"game":"g","fn":"twice","args":{"x":"[[[[\"}"}})", "must be an integer"}}) {
    json a = json::parse(r.answerLine(c.line));
    ASSERT_TRUE(a.contains("error")) << c.line;
    EXPECT_NE(a["error"].get<std::string>().find(c.fragment), std::string::npos) << c.line << " -> " << a.dump();
  }
}

// Names are matched by case, so "Seed" is not "seed", and a listed name may be left out: the first
// rows pass without n. The refused number is one above the largest 64-bit signed integer.
TEST(Registry, AFunctionWithItsNamesRefusesAnyOtherAndABigNumberIsNotWrapped) {
  console::Registry r;
  r.add("g", "seed", {"seed", "n"}, [](const json& a) { return json{{"seed", console::argInt64(a, "seed")}}; });
  EXPECT_EQ(r.functions("g"), std::vector<std::string>{"seed"});
  struct Case { const char* args; const char* answer; };
  for (const Case& c : {
           Case{R"({"seed":-5})", R"({"seed":-5})"},
           Case{R"({"seed":9223372036854775807})", R"({"seed":9223372036854775807})"},
           Case{R"({"seed":9223372036854775808})",
                R"j({"error":"\"seed\" is out of range (at most 9223372036854775807)"})j"},
           Case{R"({"seed":1,"Seed":2})", R"j({"error":"unknown argument \"Seed\" (this function takes: seed, n)"})j"},
           Case{R"({"seed":1,"\u202e":2})",
                R"j({"error":"unknown argument \"\u202e\" (this function takes: seed, n)"})j"},
       }) {
    // The args are spliced in as raw text, so that the big number and the escape reach the parser
    // exactly as written.
    const std::string line = std::string(R"({"game":"g","fn":"seed","args":)") + c.args + "}";
    // Both sides are parsed first, so spacing and the way a character is escaped make no
    // difference.
    EXPECT_EQ(json::parse(r.answerLine(line)), json::parse(c.answer)) << c.args;
  }
}

TEST(Registry, DeeplyNestedLineIsRefusedNotACrash) {
  console::Registry r;
  // The function gives its arguments back, so a line let through by mistake would have no "error".
  r.add("g", "f", [](const json& a) { return a; });
  const std::string deep = R"({"game":"g","fn":"f","args":{"x":)" + std::string(200000, '[') +
                           std::string(200000, ']') + "}}";
  json a = json::parse(r.answerLine(deep));
  ASSERT_TRUE(a.contains("error"));
  EXPECT_NE(a["error"].get<std::string>().find("nested too deeply"), std::string::npos);
  // brackets inside a text do not count
  const std::string inText = R"({"game":"g","fn":"f","args":{"x":")" + std::string(100, '[') + R"("}})";
  EXPECT_EQ(json::parse(r.answerLine(inText))["x"].get<std::string>(), std::string(100, '['));
}
