#include <gtest/gtest.h>

#include <fstream>

#include "platform/log.h"
#include "platform/services/remote_settings.h"
#include "platform/services/web.h"
#include "temp_dir.h"

using platform::RemoteSettings;
using platform::RemoteSettingsResult;

namespace {
struct Remote : ::testing::Test {
  TempDir dir;
  std::vector<RemoteSettingsResult> done;
  RemoteSettings rs;
  void SetUp() override {
    platform::log::resetOnce();
    rs.onCompleted([this](const RemoteSettingsResult& r) { done.push_back(r); });
  }
  std::string file(const std::string& text) {
    std::string p = dir.file("remote.json");
    std::ofstream(p) << text;
    return p;
  }
};
}  // namespace

TEST_F(Remote, TypedReadsFromAFileWithDefaultsForMissingKeysAndWrongTypes) {
  rs.setSource(file(R"({"config_game_moc_doi": 9, "ShareLink": "https://example.com/p",
                        "ti_le": 0.75, "bat": true, "config_game_doi_bai": "12", "so_lon": 18446744073709551615})"));
  platform::log::Capture cap;
  rs.fetch();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0].updatedFromSource);
  EXPECT_TRUE(done[0].settingsChanged);
  EXPECT_EQ(rs.getInt("config_game_moc_doi", 6), 9);
  EXPECT_EQ(rs.getString("ShareLink", ""), "https://example.com/p");
  EXPECT_DOUBLE_EQ(rs.getDouble("ti_le", 0), 0.75);
  EXPECT_DOUBLE_EQ(rs.getDouble("config_game_moc_doi", 0), 9.0);
  EXPECT_TRUE(rs.getBool("bat", false));
  // missing: the default, quietly
  EXPECT_EQ(rs.getInt("config_game_chiaBai", 22), 22);
  EXPECT_EQ(rs.getString("quan_cao_link1", ""), "");
  EXPECT_EQ(cap.lines().size(), 0u);
  // wrong type: the default, logged once
  EXPECT_EQ(rs.getInt("config_game_doi_bai", 12), 12);
  EXPECT_EQ(rs.getInt("config_game_doi_bai", 12), 12);
  EXPECT_EQ(rs.getInt("ti_le", 1), 1);
  EXPECT_EQ(rs.getInt("so_lon", 3), 3);
  EXPECT_EQ(rs.getString("config_game_moc_doi", "x"), "x");
  EXPECT_FALSE(rs.getBool("config_game_moc_doi", false));
  EXPECT_EQ(cap.count("'config_game_doi_bai'"), 1);

  rs.fetch();  // the same document again
  ASSERT_EQ(done.size(), 2u);
  EXPECT_TRUE(done[1].updatedFromSource);
  EXPECT_FALSE(done[1].settingsChanged);
}

TEST_F(Remote, AMalformedOrMissingDocumentKeepsTheValuesHeldAndStillCompletes) {
  rs.load(R"({"config_game_rate_min": 3})");
  for (const char* bad : {"{\"config_game_rate_min\": 4", "[1, 2]", "\"text\"", "", "null"}) {
    platform::log::Capture cap;
    RemoteSettingsResult r = rs.load(bad);
    EXPECT_FALSE(r.updatedFromSource) << bad;
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(rs.getInt("config_game_rate_min", 10), 3) << bad;
    EXPECT_TRUE(cap.contains("not a JSON object")) << bad;
  }
  rs.setSource(dir.file("missing.json"));
  rs.fetch();
  EXPECT_FALSE(done.back().updatedFromSource);
  EXPECT_EQ(rs.getInt("config_game_rate_min", 10), 3);
  rs.setSource("");
  rs.fetch();
  EXPECT_FALSE(done.back().error.empty());
  EXPECT_EQ(done.size(), 8u);  // every attempt completes
}

TEST_F(Remote, AnAddressGoesThroughTheDownloaderAndCompletesOnItsPoll) {
  platform::OfflineWeb web;
  RemoteSettings remote(&web);
  std::vector<RemoteSettingsResult> results;
  auto id = remote.onCompleted([&](const RemoteSettingsResult& r) { results.push_back(r); });
  remote.setSource("https://example.com/settings.json");
  remote.fetch();
  EXPECT_TRUE(remote.busy());
  EXPECT_TRUE(results.empty());
  web.poll();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].updatedFromSource);
  EXPECT_NE(results[0].error.find("offline"), std::string::npos);
  EXPECT_FALSE(remote.busy());
  remote.removeListener(id);
  remote.load("{}");
  EXPECT_EQ(results.size(), 1u);
  {
    RemoteSettings gone(&web);  // destroyed with its download still pending
    gone.setSource("https://example.com/x");
    gone.fetch();
  }
  EXPECT_EQ(web.pending(), 0u);
  web.poll();
}
