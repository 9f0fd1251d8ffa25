#include <gtest/gtest.h>

#include "console/registry.h"

using console::json;

TEST(Registry, AnswersRegisteredFunctionAndErrorsOtherwise) {
  console::Registry r;
  r.add("g", "twice", [](const json& a) { return json{{"v", 2 * console::argInt(a, "x")}}; });
  EXPECT_EQ(json::parse(r.answerLine(R"({"game":"g","fn":"twice","args":{"x":21}})"))["v"], 42);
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

TEST(Registry, DeeplyNestedLineIsRefusedNotACrash) {
  console::Registry r;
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
