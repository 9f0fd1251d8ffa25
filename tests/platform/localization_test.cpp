/*
 * Checks how texts are looked up by key, filled with arguments and switched between languages.
 * Before each fixture test, small English and Vietnamese JSON tables are written to a temporary
 * folder, and a Localization built on that folder reads them. The last test skips the fixture and
 * compares the shipped tables in the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/localization.h"
#include "platform/log.h"
#include "tests/support/temp_dir.h"

using platform::Localization;

namespace {
void write(const std::string& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is written out before a
  // test reads it.
  std::ofstream(path) << text;
}

struct Lang : ::testing::Test {
  TempDir dir;
  void SetUp() override {
    // Forgets which messages were already logged once, so a count of 1 does not depend on earlier
    // tests.
    platform::log::resetOnce();
    write(dir.file("en.json"),
          R"({"ThongBao_NhanQua": "You got {0} chips", "Hai": "{1} and {0}, {1} again", "So": 5})");
    // Has no "Hai", which lets a test see that a key missing here is not looked up in English.
    write(dir.file("vi.json"), R"({"ThongBao_NhanQua": "Bạn nhận được {0} chip"})");
  }
};
}  // namespace

TEST_F(Lang, GetsByKeyAndAMissingKeyShowsTheKeyLoggedOnce) {
  platform::log::Capture cap;
  Localization text(dir.path.string());
  EXPECT_EQ(text.language(), "English");
  EXPECT_EQ(text.get("ThongBao_NhanQua"), "You got {0} chips");
  EXPECT_EQ(text.get("ThongBao_KhongCo"), "ThongBao_KhongCo");
  EXPECT_EQ(text.get("ThongBao_KhongCo"), "ThongBao_KhongCo");
  EXPECT_EQ(cap.count("'ThongBao_KhongCo'"), 1);
  EXPECT_EQ(text.get("So"), "So");  // a value that is not a text was skipped at load
  EXPECT_TRUE(cap.contains("'So' is not a text"));
}

TEST_F(Lang, FillsPlaceholders) {
  Localization text(dir.path.string());
  EXPECT_EQ(text.format("ThongBao_NhanQua", {"3000"}), "You got 3000 chips");
  EXPECT_EQ(text.format("Hai", {"A", "B"}), "B and A, B again");
  struct Case {
    const char* pattern;
    std::vector<std::string> args;
    const char* want;
  };
  // Filling is a single pass: "{0}" given "{1}" and "no" yields "{1}", not "no". "{10}" is index
  // ten, and a placeholder without an argument or a number stays as written.
  for (const Case& c : {Case{"{0}{0}", {"x"}, "xx"}, Case{"{2} left", {"a"}, "{2} left"},
                        Case{"{} {x} {0", {"a"}, "{} {x} {0"},
                        Case{"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
                        Case{"{0}", {"{1}", "no"}, "{1}"}, Case{"", {}, ""}}) {
    EXPECT_EQ(Localization::fill(c.pattern, c.args), c.want) << c.pattern;
  }
}

TEST_F(Lang, SetLanguageSwitchesTablesAndTellsTheListeners) {
  Localization text(dir.path.string());
  std::vector<std::string> heard;
  auto id = text.onLanguageChanged([&](const std::string& l) { heard.push_back(l); });
  EXPECT_TRUE(text.setLanguage("Vietnamese"));
  EXPECT_EQ(text.format("ThongBao_NhanQua", {"5"}), "Bạn nhận được 5 chip");
  EXPECT_EQ(text.get("Hai"), "Hai");  // not in this table
  EXPECT_TRUE(text.setLanguage("English"));
  text.removeListener(id);
  text.setLanguage("Vietnamese");
  EXPECT_EQ(heard, (std::vector<std::string>{"Vietnamese", "English"}));
}

TEST_F(Lang, ABadOrMissingFileFallsBackToEnglish) {
  platform::log::Capture cap;
  write(dir.file("vi.json"), "{\"ThongBao_NhanQua\": ");  // cut short
  Localization text(dir.path.string());
  EXPECT_FALSE(text.setLanguage("Vietnamese"));
  EXPECT_EQ(text.language(), "English");
  EXPECT_EQ(text.get("ThongBao_NhanQua"), "You got {0} chips");
  text.setLanguage("Klingon");
  EXPECT_EQ(text.language(), "English");
  EXPECT_TRUE(cap.contains("unknown language 'Klingon'"));

  Localization none(dir.file("nowhere"));
  EXPECT_EQ(none.get("ThongBao_NhanQua"), "ThongBao_NhanQua");
  EXPECT_TRUE(cap.contains("cannot read"));
}

TEST(LangAssets, ShippedTablesParseAndHaveTheSameKeys) {
  std::set<std::string> keys[2];
  int i = 0;
  for (const char* code : {"en", "vi"}) {
    std::ifstream in(std::string(VN_SOURCE_DIR) + "/assets/lang/" + code + ".json");
    ASSERT_TRUE(in) << code;
    // With exceptions off, malformed text gives a discarded value, which is no object, so the next
    // check fails with the language code.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << code;
    for (auto& [k, v] : doc.items()) {
      EXPECT_TRUE(v.is_string()) << code << ":" << k;
      keys[i].insert(k);
    }
    ++i;
  }
  EXPECT_EQ(keys[0], keys[1]);
  // Two empty tables would also compare equal.
  EXPECT_FALSE(keys[0].empty());
}
