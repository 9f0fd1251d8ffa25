#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/remote_settings.h"
#include "platform/services/web.h"
#include "tests/support/temp_dir.h"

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
  // A file read runs on a worker; its completion comes in the next poll().
  void fetchAndTake() {
    const std::size_t before = done.size();
    rs.fetch();
    EXPECT_EQ(done.size(), before) << "completed inside fetch()";
    ASSERT_TRUE(rs.waitForResult(10000));
    EXPECT_EQ(rs.poll(), 1);
  }
};
}  // namespace

TEST_F(Remote, TypedReadsFromAFileWithDefaultsForMissingKeysAndWrongTypes) {
  rs.setSource(file(R"({"config_game_moc_doi": 9, "ShareLink": "https://example.com/p",
                        "ti_le": 0.75, "bat": true, "config_game_doi_bai": "12", "so_lon": 18446744073709551615})"));
  platform::log::Capture cap;
  fetchAndTake();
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

  fetchAndTake();  // the same document again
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
  fetchAndTake();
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
  platform::log::Capture log;
  remote.fetch();
  EXPECT_TRUE(remote.busy());
  EXPECT_TRUE(results.empty());
  web.poll();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(log.errors().empty()) << "being offline is logged, not an error";
  EXPECT_TRUE(log.contains("download failed: offline"));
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

// A file source is never trusted: a huge file, a named pipe with no writer,
// a device, a folder or a document nested without end are refused from the
// worker, the lobby's thread never waits on them, and the values held stay.
TEST_F(Remote, AHostileFileIsRefusedOffTheMainThreadAndTheValuesHeldStay) {
  rs.load(R"({"config_game_rate_min": 3})");
  const std::size_t limit = RemoteSettings::maxFileBytes();
  ASSERT_EQ(limit, 256u * 1024);  // far more than a flat object of settings needs
  auto sized = [&](const std::string& name, std::size_t bytes) {
    const std::string p = dir.file(name);
    std::ofstream(p).close();
    std::filesystem::resize_file(p, bytes);  // sparse: nothing is written
    return p;
  };
  const std::string pipe = dir.file("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  struct Case {
    std::string what, source, error;
  };
  const Case cases[] = {
      {"a 50 MB file", sized("big.json", 50u << 20), "larger than the limit of " + std::to_string(limit)},
      {"one byte over the limit", sized("over.json", limit + 1), "larger than the limit"},
      {"exactly the limit: read, and found malformed", sized("at.json", limit), "malformed document"},
      {"a named pipe with no writer", pipe, "is not a regular file"},
      {"the zero device", "/dev/zero", "is not a regular file"},
      {"a folder", "file://" + dir.path.string(), "is not a regular file"},
      {"nested without end", file(deep), "malformed document"},
      {"missing", dir.file("missing.json"), "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::log::Capture cap;
    rs.setSource(c.source);
    const std::size_t before = done.size();
    rs.fetch();
    EXPECT_TRUE(rs.busy());
    ASSERT_TRUE(rs.waitForResult(10000));
    ASSERT_EQ(rs.poll(), 1);
    ASSERT_EQ(done.size(), before + 1);
    EXPECT_FALSE(done.back().updatedFromSource);
    EXPECT_NE(done.back().error.find(c.error), std::string::npos) << done.back().error;
    EXPECT_FALSE(rs.busy());
    EXPECT_EQ(rs.getInt("config_game_rate_min", 10), 3);
  }
  // and a good file after them is taken
  rs.setSource(file(R"({"config_game_rate_min": 4})"));
  fetchAndTake();
  EXPECT_EQ(rs.getInt("config_game_rate_min", 10), 4);
}

// The frame loop takes a file read's result: the lobby learns of it in a frame.
TEST(RemoteEngine, TheFrameLoopDeliversAFileRead) {
  TempDir dir;
  const std::string p = dir.file("remote.json");
  std::ofstream(p) << R"({"config_game_moc_doi": 9})";
  auto e = platform::makeHeadlessEngine();
  int completed = 0;
  e->remote().onCompleted([&](const RemoteSettingsResult& r) { completed += r.updatedFromSource ? 1 : 100; });
  e->remote().setSource(p);
  e->remote().fetch();
  EXPECT_EQ(completed, 0);
  ASSERT_TRUE(e->remote().waitForResult(10000));
  e->frame(0.016);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(e->remote().getInt("config_game_moc_doi", 6), 9);
}

// The last document taken is kept in the store and taken by the next service
// on it; a kept text that is not a JSON object is ignored; a failed read keeps it.
TEST(RemoteKept, TheLastDocumentTakenIsKeptAndTakenByTheNextRun) {
  platform::MemoryStore store;
  {
    RemoteSettings first;
    first.keepIn(&store);
    EXPECT_FALSE(store.hasKey(RemoteSettings::kStoreKey));
    first.load(R"({"config_game_chiaBai": 3})");
    first.load("not json");  // not taken, so not kept
  }
  RemoteSettings next;
  EXPECT_EQ(next.getInt("config_game_chiaBai", 22), 22);
  next.keepIn(&store);
  EXPECT_EQ(next.getInt("config_game_chiaBai", 22), 3);
  for (const char* bad : {"[1]", "{broken", ""}) {
    store.setString(RemoteSettings::kStoreKey, bad);
    platform::log::Capture cap;
    RemoteSettings other;
    other.keepIn(&store);
    EXPECT_EQ(other.getInt("config_game_chiaBai", 22), 22) << bad;
    EXPECT_TRUE(cap.contains("kept settings are not a JSON object")) << bad;
  }
}
