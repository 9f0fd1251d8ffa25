// The layer check on small trees: which includes and link lines it refuses,
// and that its messages name the file, the line and the arrow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/arrows/arrows.h"

namespace {

using arrows::Library;
using arrows::Rules;
using arrows::Tree;

// The block most tests here share. The names on the games line stand in for <game>, so <game>/view
// gives red/view an arrow to red but none to blue, while the rooms line, with no game on its left,
// reaches the views of both. The star opens the other layers but not test folders: app may not
// include tests/red.
const char* kDoc =
    "# Layers\n"
    "```arrows\n"
    "games: red blue     # the games\n"
    "platform:\n"
    "cards: platform\n"
    "shell: platform\n"
    "<game>: cards shell platform\n"
    "<game>/view: <game> shell platform\n"
    "rooms: <game> <game>/view platform\n"
    "app: *\n"
    "tests/*: *\n"
    "```\n";

Rules rules() { return Rules::parse(kDoc); }

// With no libraries passed the link check has nothing to compare, so a test about includes sees
// only include faults.
std::vector<std::string> faultsOf(const Tree& tree, const std::vector<Library>& libs = {}) {
  return arrows::check(rules(), tree, libs);
}

TEST(ArrowRules, FilesBelongToTheLongestDeclaredFolder) {
  struct Case {
    const char* path;
    const char* unit;
  } cases[] = {
      {"red/rules.cpp", "red"},       {"red/view/card.h", "red/view"}, {"red/ai/x.cpp", "red"},
      {"tests/red/a_test.cpp", "tests/red"}, {"tests/red/sub/b.h", "tests/red"}, {"tests/x.cpp", ""},
      {"platform/ui/node.h", "platform"}, {"redder/a.h", ""},          {"tools/a.cpp", ""},
  };
  Rules r = rules();
  for (const auto& c : cases) EXPECT_EQ(r.unitOf(c.path), c.unit) << c.path;
}

TEST(ArrowRules, AllowsTheWrittenArrowsAndNoOthers) {
  // An arrow inside one unit needs no line of its own (red to red). Arrows do not chain: rooms may
  // include red and red may include cards, yet rooms to cards is refused. An unknown name such as
  // nowhere gives false, not an exception.
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"red", "red", true},           {"red", "cards", true},         {"red", "blue", false},
      {"red", "red/view", false},     {"red/view", "red", true},      {"red/view", "blue", false},
      {"platform", "red", false},     {"shell", "red", false},        {"shell", "platform", true},
      {"rooms", "blue/view", true},   {"rooms", "cards", false},      {"app", "blue/view", true},
      {"tests/red", "red", true},     {"tests/red", "tests/blue", false}, {"tests/red", "app", false},
      {"app", "tests/red", false},    {"red", "nowhere", false},
  };
  Rules r = rules();
  for (const auto& c : cases) EXPECT_EQ(r.allows(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(ArrowRules, RefusesAMalformedBlock) {
  const char* bad[] = {
      "no block at all\n",
      "```arrows\nplatform:\n",                     // never closed
      "```arrows\nplatform\n```\n",                 // no colon
      "```arrows\nplatform:\nplatform: cards\n```\n",  // twice
      "```arrows\ncards: platfrom\n```\n",          // a folder never declared
      "```arrows\na b: platform\nplatform:\n```\n",  // two folders before the colon
  };
  for (const char* doc : bad) EXPECT_THROW(Rules::parse(doc), std::runtime_error) << doc;
}

TEST(ArrowIncludes, ReadsEveryIncludeWithItsLine) {
  auto incs = arrows::includesOf(
      "// #include \"in/a/comment.h\"\n"
      "#include \"red/rules.h\"\n"
      "  #  include <vector>\n"
      "#include_next <x.h>\n"
      "#define X 1\n"
      "#include \"blue/ai.h\"  // why\n");
  // An ASSERT, because the lines below index incs and would read past its end if an include were
  // missed.
  ASSERT_EQ(incs.size(), 3u);
  EXPECT_EQ(incs[0].line, 2);
  EXPECT_EQ(incs[0].name, "red/rules.h");
  EXPECT_FALSE(incs[0].angled);
  EXPECT_EQ(incs[1].line, 3);
  EXPECT_EQ(incs[1].name, "vector");
  EXPECT_TRUE(incs[1].angled);
  EXPECT_EQ(incs[2].line, 6);
  EXPECT_EQ(incs[2].name, "blue/ai.h");
}

TEST(ArrowCheck, AWrongIncludeNamesFileLineAndArrow) {
  Tree tree = {
      {"red/rules.cpp", "#include <vector>\n#include \"red/rules.h\"\n\n#include \"blue/ai.h\"\n"},
      {"red/rules.h", "#pragma once\n"},
      {"blue/ai.h", "#pragma once\n"},
  };
  auto faults = faultsOf(tree);
  ASSERT_EQ(faults.size(), 1u);
  // rfind with position 0 can match only at the start, so this checks a prefix and leaves the rest
  // of the message free.
  EXPECT_EQ(faults[0].rfind("red/rules.cpp:4: error: the arrow red -> blue is not allowed (#include \"blue/ai.h\")", 0), 0u)
      << faults[0];
  EXPECT_NE(faults[0].find("red may include cards shell platform"), std::string::npos) << faults[0];
}

TEST(ArrowCheck, TheLayersNamedInTheBuildAreRefused) {
  struct Case {
    const char* file;
    const char* include;
    const char* arrow;
  } cases[] = {
      {"platform/ui/node.cpp", "red/rules.h", "platform -> red"},
      {"shell/purse.cpp", "blue/view/card.h", "shell -> blue/view"},
      {"red/view/card.cpp", "blue/rules.h", "red/view -> blue"},
      {"cards/deck.h", "shell/purse.h", "cards -> shell"},
      {"red/rules.cpp", "app/main.h", "red -> app"},
  };
  for (const auto& c : cases) {
    // The included file is in the tree too, with empty text, so that the include resolves; a name
    // that resolves to no file raises no fault, as fixture.h from red/x.cpp shows below.
    Tree tree = {{c.file, std::string("#include \"") + c.include + "\"\n"}, {c.include, ""}};
    auto faults = faultsOf(tree);
    ASSERT_EQ(faults.size(), 1u) << c.file;
    EXPECT_NE(faults[0].find(std::string("the arrow ") + c.arrow + " is not allowed"), std::string::npos) << faults[0];
  }
}

TEST(ArrowCheck, ResolvesQuotedIncludesNextToTheFileFirst) {
  Tree tree = {
      {"tests/red/a_test.cpp", "#include \"fixture.h\"\n#include \"../blue/b.h\"\n"},
      {"tests/red/fixture.h", "#include \"red/rules.h\"\n"},
      {"tests/blue/b.h", ""},
      {"red/rules.h", ""},
      {"red/x.cpp", "#include \"fixture.h\"\n"},  // no red/fixture.h: the root's, which does not exist either
  };
  auto faults = faultsOf(tree);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].rfind("tests/red/a_test.cpp:2: error: the arrow tests/red -> tests/blue", 0), 0u) << faults[0];
}

TEST(ArrowCheck, AFileOutsideTheDeclaredFoldersIsAFault) {
  auto faults = faultsOf({{"tools/gen.cpp", ""}, {"red/a.cpp", "#include \"misc/b.h\"\n"}, {"misc/b.h", ""}});
  // Two stray files give three faults, since misc/b.h is reported once for itself and once where
  // red/a.cpp includes it. Faults come in path order, although the tree lists tools/gen.cpp first.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0], "misc/b.h:1: error: misc/b.h is in no folder of the arrows in docs/ARCHITECTURE.md");
  EXPECT_EQ(faults[1], "red/a.cpp:1: error: #include \"misc/b.h\" names a file in no declared folder");
  EXPECT_EQ(faults[2], "tools/gen.cpp:1: error: tools/gen.cpp is in no folder of the arrows in docs/ARCHITECTURE.md");
}

TEST(ArrowCheck, EachLibraryLinksWhatItIncludesAndNothingElse) {
  // tests/red includes shell, but that counts neither for red nor as a fault, since no library is
  // listed for the test folder.
  Tree tree = {
      {"red/a.cpp", "#include \"cards/deck.h\"\n#include \"platform/log.h\"\n"},
      {"cards/deck.h", "#include \"platform/log.h\"\n"},
      {"platform/log.h", ""},
      {"tests/red/t.cpp", "#include \"shell/purse.h\"\n"},
      {"shell/purse.h", ""},
  };
  // Links must be direct: vn_cards already links vn_platform, yet vn_red still needs it because
  // red/a.cpp includes platform/log.h itself. Names that are not in this list, such as fmt::fmt
  // and Threads::Threads, are passed over.
  std::vector<Library> libs = {
      {"vn_red", "red", {"vn_cards", "vn_shell", "fmt::fmt"}},  // platform missing, shell extra
      {"vn_cards", "cards", {"vn_platform"}},
      {"vn_platform", "platform", {"Threads::Threads"}},
      {"vn_shell", "shell", {"vn_platform"}},  // includes no platform
  };
  auto faults = faultsOf(tree, libs);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0], "red/CMakeLists.txt:1: error: vn_red links vn_shell but includes nothing of shell/");
  EXPECT_EQ(faults[1],
            "red/CMakeLists.txt:1: error: vn_red does not link vn_platform but red/a.cpp:2 includes platform/");
  EXPECT_EQ(faults[2], "shell/CMakeLists.txt:1: error: vn_shell links vn_platform but includes nothing of platform/");
}

TEST(ArrowCheck, ALibraryInAnUndeclaredFolderIsAFault) {
  // The source file alone would pass as part of red. The fault is the library's: its own folder
  // must be declared, and lying inside a declared one is not enough.
  auto faults = faultsOf({{"red/ai/a.cpp", ""}}, {{"vn_red_ai", "red/ai", {}}});
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].rfind("red/ai/CMakeLists.txt:1: error: vn_red_ai is a library in red/ai/", 0), 0u) << faults[0];
}

TEST(ArrowLibraries, ReadsTheBuildsList) {
  // One library per line: target, folder and links, parted by tabs, with semicolons between the
  // links. An empty last field gives an empty list, not one empty name, and the blank line at the
  // end adds no library.
  auto libs = arrows::parseLibraries("vn_a\ta\tvn_b;X::Y\nvn_b\tb\t\n\n");
  ASSERT_EQ(libs.size(), 2u);
  EXPECT_EQ(libs[0].target, "vn_a");
  EXPECT_EQ(libs[0].folder, "a");
  EXPECT_EQ(libs[0].deps, (std::vector<std::string>{"vn_b", "X::Y"}));
  EXPECT_TRUE(libs[1].deps.empty());
}

// The project's own arrows parse, and declare every folder the build has.
TEST(ArrowRules, TheProjectsOwnArrowsParse) {
  // VN_SOURCE_DIR has to come from the build. If the file cannot be opened, doc stays empty, and a
  // text without an arrows block makes parse throw, so the test fails instead of passing on
  // nothing.
  std::ifstream in(std::filesystem::path(VN_SOURCE_DIR) / "docs/ARCHITECTURE.md");
  std::stringstream doc;
  doc << in.rdbuf();
  Rules r = Rules::parse(doc.str());
  for (const char* unit : {"platform", "platform/sdl", "cards", "table", "shell", "shell/sanh", "tienlen",
                           "tienlen/view", "samloc/view", "phom/console", "chan", "rooms", "app", "tests/table"})
    EXPECT_TRUE(r.declared(unit)) << unit;
  EXPECT_FALSE(r.allows("tienlen", "samloc"));
  // allows also answers false for an undeclared name, so the checks above that platform, shell and
  // tienlen are declared give these last two refusals their meaning.
  EXPECT_FALSE(r.allows("platform", "shell"));
  EXPECT_FALSE(r.allows("shell", "tienlen"));
}

}  // namespace
