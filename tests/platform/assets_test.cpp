/*
 * Checks how the assets folder is found, against real folders made in a temp directory. A lookup
 * walks a list of candidate folders, takes the first one with a lang/en.json file and keeps the
 * list for the error text. The candidates depend on VN_ASSETS, so tests that need a given value
 * hold an AssetsEnv for just that scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/log.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Sets VN_ASSETS (or unsets it, for nullopt) for one test and puts it back.
class AssetsEnv {
 public:
  // The old value is copied into a string before the change, because setenv and unsetenv may
  // invalidate the pointer getenv returned.
  explicit AssetsEnv(const std::optional<std::string>& value) {
    if (const char* old = std::getenv("VN_ASSETS")) old_ = old;
    if (value)
      setenv("VN_ASSETS", value->c_str(), 1);
    else
      unsetenv("VN_ASSETS");
  }
  ~AssetsEnv() {
    if (old_)
      setenv("VN_ASSETS", old_->c_str(), 1);
    else
      unsetenv("VN_ASSETS");
  }

 private:
  // nullopt means the variable was not set at all, so the destructor removes it instead of leaving
  // an empty value.
  std::optional<std::string> old_;
};

// Folders under one temp folder: "full" holds the assets, "empty" is empty,
// "noEnglish" has lang/ without en.json, "langIsFolder" has lang/en.json as a folder.
struct AssetsFolders : ::testing::Test {
  TempDir root;
  // These initialisers call root.file, so root must stay declared above them. "missing" is only a
  // path: SetUp never creates it.
  std::string full = root.file("full"), empty = root.file("empty"), noEnglish = root.file("noEnglish"),
              langIsFolder = root.file("langIsFolder"), missing = root.file("missing");
  void SetUp() override {
    fs::create_directories(fs::path(full) / "lang");
    std::ofstream(fs::path(full) / "lang" / "en.json") << "{}";
    fs::create_directories(empty);
    fs::create_directories(fs::path(noEnglish) / "lang");
    std::ofstream(fs::path(noEnglish) / "lang" / "vi.json") << "{}";
    // Here en.json itself becomes a directory, so a test for mere existence would wrongly accept
    // this folder.
    fs::create_directories(fs::path(langIsFolder) / "lang" / "en.json");
  }
};

}  // namespace

TEST_F(AssetsFolders, TheFirstFolderHoldingTheAssetsIsChosenAndEveryFolderLookedInIsKept) {
  struct Case {
    std::vector<std::string> folders;
    std::string chosen;  // empty: none holds them
  };
  const std::vector<Case> cases = {
      {{full}, full},
      {{empty, full}, full},
      {{missing, noEnglish, full, empty}, full},
      {{langIsFolder, full}, full},
      {{empty, noEnglish, langIsFolder, missing}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    platform::AssetsLookup r = platform::findAssets(c.folders);
    EXPECT_EQ(r.dir, c.chosen) << ::testing::PrintToString(c.folders);
    EXPECT_EQ(r.found(), !c.chosen.empty());
    // The whole list is kept, even past the chosen folder: with {missing, noEnglish, full, empty}
    // the third wins, yet tried holds all four.
    EXPECT_EQ(r.tried, c.folders);
  }
}

TEST_F(AssetsFolders, TheErrorNamesEveryFolderTried) {
  const std::string text = platform::assetsMissing(platform::findAssets({empty, missing}));
  EXPECT_NE(text.find(empty + ", " + missing), std::string::npos) << text;
  EXPECT_NE(text.find("VN_ASSETS"), std::string::npos) << text;
}

TEST(AssetsCandidates, BesideTheProgramThenTheEnvironmentThenTheBuildTree) {
  const std::string buildTree = std::string(VN_BINARY_DIR) + "/assets";
  {
    AssetsEnv env("/some/where");
    const std::vector<std::string> c = platform::assetsCandidates();
    ASSERT_EQ(c.size(), 3u);
    // A program at /a/bin/x gives exeDir /a/bin, so the first candidate is /a/share/vncards.
    const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(c[0], (exeDir.parent_path() / "share" / "vncards").string());
    EXPECT_EQ(c[1], "/some/where");
    EXPECT_EQ(c[2], buildTree);
  }
  // Without the variable its entry is dropped, not left blank, so the build tree moves from index
  // 2 to 1.
  AssetsEnv unset(std::nullopt);
  const std::vector<std::string> c = platform::assetsCandidates();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[1], buildTree);
}

TEST_F(AssetsFolders, AssetsDirTakesTheEnvironmentOnlyWhenItHoldsTheAssets) {
  // a test program has no installed folder beside it
  {
    AssetsEnv env(full);
    EXPECT_EQ(platform::assetsDir(), full);
  }
  {
    AssetsEnv env(empty);
    EXPECT_EQ(platform::assetsDir(), std::string(VN_BINARY_DIR) + "/assets");
  }
  // the build tree's assets are the source tree's
  EXPECT_TRUE(fs::equivalent(std::string(VN_BINARY_DIR) + "/assets", std::string(VN_SOURCE_DIR) + "/assets"));
}
