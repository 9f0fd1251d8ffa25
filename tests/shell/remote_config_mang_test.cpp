// Remote settings over the network, against a real HTTP server: fetched from
// the deployment settings' address and applied, then kept in the store so a
// run with no network starts with them; and every way a server can fail
// leaves the values held, within the time limit, while the frames go on.
#include "quang_cao/mang_fixture.h"
#include "shell/cai_dat_trien_khai.h"

namespace quang_cao_test {
namespace {

using shell::RemoteConfig;

const char* const kTaiLieu = R"({"config_game_chiaBai": 30, "config_game_moc_doi": 4,
    "quan_cao_link1": "https://store.example.org/sam", "quan_cao_link2": "https://store.example.org/phom",
    "quan_cao_image1": "https://img.example.org/sam.png", "quan_cao_image2": "https://img.example.org/phom.png",
    "quan_cao_name1": "Sâm lốc", "quan_cao_name2": "Phỏm", "config_game_rate_max": -5})";

struct CaiDatTuXa : Mang {
  shell::CaiDatTrienKhai saved = shell::CaiDatTrienKhai::hienTai();
  void TearDown() override {
    shell::CaiDatTrienKhai::dat(saved);
    Mang::TearDown();
  }
  void diaChiTrienKhai(const std::string& url) {
    shell::CaiDatTrienKhai c = saved;
    c.remoteSettings = url;
    shell::CaiDatTrienKhai::dat(c);
  }
};

TEST_F(CaiDatTuXa, FetchedFromTheDeploymentAddressAppliedAndKeptForARunWithNoNetwork) {
  srv.route("/remote.json", {200, kTaiLieu});
  diaChiTrienKhai(srv.url("/remote.json"));
  {
    RemoteConfig config{e->remote()};
    EXPECT_TRUE(RemoteConfig::quan_cao_link1().empty());
    int xong = 0;
    e->remote().onCompleted([&](const platform::RemoteSettingsResult& r) { xong += r.updatedFromSource; });
    RemoteConfig::layCaiDat(e->remote());
    EXPECT_EQ(e->remote().source(), srv.url("/remote.json"));
    chay([&] { return xong > 0; });
    EXPECT_EQ(xong, 1);
  }
  EXPECT_EQ(srv.hits("/remote.json"), 1);
  EXPECT_EQ(RemoteConfig::config_game_chiaBai(), 30);
  EXPECT_EQ(RemoteConfig::config_game_moc_doi(), 4);
  EXPECT_EQ(RemoteConfig::quan_cao_image2(), "https://img.example.org/phom.png");
  EXPECT_EQ(RemoteConfig::quan_cao_name1(), "Sâm lốc");
  EXPECT_EQ(RemoteConfig::config_game_rate_max(), 100) << "a value out of range keeps its default";

  // the next run has no network: the kept settings hold from its start, and a failed fetch keeps them
  khoiDongLai(false);
  RemoteConfig::datLai();
  RemoteConfig config{e->remote()};
  EXPECT_EQ(RemoteConfig::config_game_chiaBai(), 30);
  EXPECT_EQ(RemoteConfig::quan_cao_link2(), "https://store.example.org/phom");
  RemoteConfig::layCaiDat(e->remote());
  chay([&] { return !e->remote().busy(); });
  EXPECT_TRUE(log.contains("offline"));
  EXPECT_EQ(RemoteConfig::config_game_chiaBai(), 30);
  EXPECT_EQ(RemoteConfig::quan_cao_name2(), "Phỏm");
}

// Each failure at once, one service each on the same downloader: every fetch
// completes with its reason, the values held (the defaults) stay, and the
// game's calls keep their time.
TEST_F(CaiDatTuXa, EveryBrokenServerLeavesTheValuesHeld) {
  vn_test::HttpReply cham{200, kTaiLieu};
  cham.delayMs = 2500;
  vn_test::HttpReply imLang;
  imLang.silent = true;
  vn_test::HttpReply nhoGiot{200, kTaiLieu};
  nhoGiot.dripMs = 50;
  struct Ca {
    const char* path;
    vn_test::HttpReply tra;
    const char* loi;
  };
  const Ca cases[] = {
      {"/slow.json", cham, "timed out"},
      {"/silent.json", imLang, "timed out"},
      {"/drip.json", nhoGiot, "timed out"},
      {"/error.json", {500, kTaiLieu}, "500"},
      {"/huge.json", {200, std::string(300 * 1024, ' ') + kTaiLieu}, "larger than the limit"},
      {"/tofile.json", {302, "", "Location: file:///etc/passwd\r\n"}, "file"},
      {"/page.json", {200, "<html>Sign in to the network</html>"}, "malformed document"},
  };
  std::vector<std::unique_ptr<platform::RemoteSettings>> dichVu;
  std::vector<platform::RemoteSettingsResult> ketQua(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    srv.route(cases[i].path, cases[i].tra);
    dichVu.push_back(std::make_unique<platform::RemoteSettings>(&e->web()));
    dichVu.back()->onCompleted([&ketQua, i](const platform::RemoteSettingsResult& r) { ketQua[i] = r; });
    dichVu.back()->setSource(srv.url(cases[i].path));
    dichVu.back()->fetch();
  }
  int nhip = 0;
  e->scheduler().invokeRepeating(this, "nhip", 0.1, 0.1, [&] { ++nhip; });
  chay([&] {
    for (auto& d : dichVu)
      if (d->busy()) return false;
    return true;
  });
  EXPECT_NEAR(nhip, static_cast<int>(e->scheduler().now() / 0.1), 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_FALSE(dichVu[i]->busy());
    EXPECT_FALSE(ketQua[i].updatedFromSource);
    EXPECT_NE(ketQua[i].error.find(cases[i].loi), std::string::npos) << ketQua[i].error;
    RemoteConfig::capnhat(*dichVu[i]);
    EXPECT_EQ(RemoteConfig::config_game_chiaBai(), RemoteConfig::Default_config_game_chiaBai);
    EXPECT_TRUE(RemoteConfig::quan_cao_link1().empty());
  }
  EXPECT_FALSE(e->store().hasKey(platform::RemoteSettings::kStoreKey));
}

}  // namespace
}  // namespace quang_cao_test
