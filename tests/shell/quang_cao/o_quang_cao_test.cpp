// The cross-promotion tile against a real HTTP server: a picture downloaded
// once, shared by two tiles, served from the store after a restart with no
// network; the store link opened through the URL opener; and every way a
// server can fail (slow, silent, dripping, a 500, too large, a redirect to
// file://, a body that is not a picture) ending with no picture, within its
// 5 attempts, nothing cached, and the game's frames going on throughout.
#include "mang_fixture.h"
#include "platform/ui/atlas.h"
#include "shell/quang_cao/ma_anh.h"

namespace quang_cao_test {
namespace {

using shell::loadAndCacheImage;

struct OQuangCao : Mang {
  std::string anhDo = vn_test::pictureFile(40, 20, 220, 30, 30);
  std::string anhXanh = vn_test::pictureFile(16, 16, 30, 30, 220, true);
  void SetUp() override {
    Mang::SetUp();
    ASSERT_FALSE(anhDo.empty());
    ASSERT_FALSE(anhXanh.empty());
    srv.route("/do.png", {200, anhDo});
    srv.route("/xanh.jpg", {200, anhXanh});
  }
};

TEST_F(OQuangCao, APictureIsDownloadedOnceAndServedFromTheStoreAfterARestart) {
  const std::string diaChi = srv.url("/do.png");
  auto& o1 = o("quancao1");
  auto& o2 = o("quancao2");
  o1.setInfo(diaChi, "https://store.example.org/sam", "Sâm lốc");
  o2.setInfo(diaChi, "https://store.example.org/phom", "Phỏm");
  // the first filling shows caption and link at once; the picture is on its way
  EXPECT_EQ(o1.text->text, "Sâm lốc");
  EXPECT_EQ(o1.linkapp, "https://store.example.org/sam");
  EXPECT_FALSE(o1.coAnh());
  EXPECT_TRUE(o1.dangTai());
  chay([&] { return o1.coAnh() && o2.coAnh(); });
  ASSERT_TRUE(o1.coAnh());
  ASSERT_TRUE(o2.coAnh());
  EXPECT_EQ(srv.hits("/do.png"), 1) << "two tiles with one address share one download";
  EXPECT_EQ(o1.sprite, o2.sprite);
  // the picture keeps its shape inside the box
  EXPECT_FLOAT_EQ(o1.size.x, loadAndCacheImage::KICH_THUOC);
  EXPECT_FLOAT_EQ(o1.size.y, loadAndCacheImage::KICH_THUOC / 2);
  const platform::ui::Canvas hinh = platform::ui::Atlas::instance().render(o1.sprite);
  EXPECT_EQ(hinh.at(3, 3).r, 220);
  // stored as the Base64 of the bytes exactly as downloaded
  EXPECT_EQ(shell::ma_anh::tuBase64(e->store().getString(o1.sKey, "")), anhDo);
  EXPECT_EQ(o1.sKey, loadAndCacheImage::getHashSha256(diaChi));

  // pressed: the store page through the URL opener
  ASSERT_TRUE(platform::ui::press(*root, "quancao2"));
  ASSERT_EQ(e->urls().opened().size(), 1u);
  EXPECT_EQ(e->urls().opened()[0], "https://store.example.org/phom");

  // a new run with no network: the picture comes from the store at once
  khoiDongLai(false);
  auto& moi = o("quancao1");
  moi.setInfo(diaChi, "https://store.example.org/sam", "Sâm lốc");
  EXPECT_TRUE(moi.coAnh());
  EXPECT_FALSE(moi.dangTai());
  EXPECT_EQ(moi.text->text, "Sâm lốc");
  EXPECT_EQ(srv.hits("/do.png"), 1);
}

TEST_F(OQuangCao, ATileFilledAgainTakesTheNewPictureAndCaptionOnceItShows) {
  auto& t = o("quancao1");
  t.setInfo(srv.url("/do.png"), "https://a.example.org", "A");
  chay([&] { return t.coAnh(); });
  const std::string truoc = t.sprite;
  t.setInfo(srv.url("/xanh.jpg"), "https://b.example.org", "B");
  // until the new picture is there, the tile keeps the last one's caption and link
  EXPECT_EQ(t.linkapp, "https://a.example.org");
  EXPECT_EQ(t.text->text, "A");
  chay([&] { return t.sprite != truoc; });
  EXPECT_EQ(t.linkapp, "https://b.example.org");
  EXPECT_EQ(t.text->text, "B");
  EXPECT_FLOAT_EQ(t.size.x, t.size.y);
  EXPECT_EQ(srv.hits("/xanh.jpg"), 1);
}

TEST_F(OQuangCao, AStoredCopyThatNoLongerDecodesIsRemovedAndDownloadedAgain) {
  const std::string diaChi = srv.url("/do.png");
  const std::string key = loadAndCacheImage::getHashSha256(diaChi);
  for (const std::string& hong : {std::string("!!not base64!!"), shell::ma_anh::base64("<html>hello</html>")}) {
    SCOPED_TRACE(hong);
    loadAndCacheImage::xoaBoNho();
    e->store().setString(key, hong);
    auto& t = o("t" + std::to_string(srv.hits("/do.png")));
    t.setInfo(diaChi, "https://a.example.org", "A");
    EXPECT_FALSE(t.coAnh());
    EXPECT_NE(e->store().getString(key, ""), hong);
    chay([&] { return t.coAnh(); });
    EXPECT_TRUE(t.coAnh());
    EXPECT_EQ(shell::ma_anh::tuBase64(e->store().getString(key, "")), anhDo);
    e->store().deleteKey(key);
  }
  EXPECT_EQ(srv.hits("/do.png"), 2);
}

TEST_F(OQuangCao, TheStoreKeepsThePicturesOfTheLastEightAddresses) {
  std::vector<loadAndCacheImage*> tiles;
  for (int i = 0; i < 9; ++i) {
    const std::string path = "/p" + std::to_string(i) + ".png";
    srv.route(path, {200, anhDo});
    tiles.push_back(&o("o" + std::to_string(i)));
    tiles.back()->setInfo(srv.url(path), "https://a.example.org", "A");
  }
  chay([&] {
    for (auto* t : tiles)
      if (!t->coAnh()) return false;
    return true;
  });
  int kept = 0;
  for (auto* t : tiles) kept += e->store().hasKey(t->sKey);
  EXPECT_EQ(kept, 8);
  const std::string ds = e->store().getString(loadAndCacheImage::KEY_DS_ANH, "");
  EXPECT_EQ(std::count(ds.begin(), ds.end(), ','), 7) << ds;
}

TEST_F(OQuangCao, AddressesThatAreNotHttpAreNeitherLoadedNorOpened) {
  auto& t = o("quancao1");
  t.setInfo("file:///etc/passwd", "javascript:alert(1)", "X");
  EXPECT_FALSE(t.dangTai());
  EXPECT_TRUE(t.linkapp.empty());
  t.OnClickMe();
  EXPECT_TRUE(e->urls().opened().empty());
  chay([] { return false; }, 200);
  EXPECT_FALSE(t.coAnh());
  EXPECT_EQ(e->web().pending(), 0u);
}

// Every hostile or broken server, all at once on one engine: each tile ends
// with no picture after exactly 5 attempts, nothing is cached or stored, and
// the game's calls ran on time in every frame while the downloads hung.
TEST_F(OQuangCao, EveryBrokenServerEndsWithNoPictureAndTheGameRunning) {
  vn_test::HttpReply cham{200, anhDo};
  cham.delayMs = 2500;  // answers long after the time limit
  vn_test::HttpReply imLang;
  imLang.silent = true;
  vn_test::HttpReply nhoGiot{200, std::string(200, 'x')};
  nhoGiot.dripMs = 50;
  vn_test::HttpReply qua{200, anhDo + std::string(100 * 1024, '\0')};
  struct Ca {
    const char* path;
    vn_test::HttpReply tra;
    const char* loi;
  };
  const Ca cases[] = {
      {"/slow.png", cham, "timed out"},
      {"/silent.png", imLang, "timed out"},
      {"/drip.png", nhoGiot, "timed out"},
      {"/error.png", {500, "oops"}, "500"},
      {"/huge.png", qua, "limit of 65536 bytes"},
      {"/tofile.png", {302, "", "Location: file:///etc/passwd\r\n"}, "file"},
      {"/page.png", {200, "<html><body>Sign in to the network</body></html>"}, "not a PNG or JPEG"},
  };
  std::vector<loadAndCacheImage*> tiles;
  for (const Ca& c : cases) {
    srv.route(c.path, c.tra);
    tiles.push_back(&o(c.path));
    tiles.back()->setInfo(srv.url(c.path), "https://a.example.org", "A");
  }
  int nhip = 0;
  e->scheduler().invokeRepeating(this, "nhip", 0.1, 0.1, [&] { ++nhip; });
  int khungKhiCho = 0;
  chay([&] {
    bool con = false;
    for (auto* t : tiles) con |= t->dangTai();
    khungKhiCho += e->web().pending() > 0;
    return !con;
  });
  EXPECT_GT(khungKhiCho, 30) << "frames ran while downloads were out";
  EXPECT_NEAR(nhip, static_cast<int>(e->scheduler().now() / 0.1), 1) << "the game's calls kept their time";
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Ca& c = cases[i];
    SCOPED_TRACE(c.path);
    const loadAndCacheImage& t = *tiles[i];
    EXPECT_FALSE(t.coAnh());
    EXPECT_FALSE(t.dangTai());
    EXPECT_EQ(t.demReload, loadAndCacheImage::SO_LAN_TAI);
    EXPECT_EQ(srv.hits(c.path), loadAndCacheImage::SO_LAN_TAI);
    EXPECT_EQ(loadAndCacheImage::getTexture(t.sKey), nullptr);
    EXPECT_FALSE(e->store().hasKey(t.sKey));
    EXPECT_EQ(t.text->text, "A");  // the caption and link of the filling stay
    EXPECT_EQ(t.linkapp, "https://a.example.org");
    int loi = 0;
    for (const std::string& l : log.lines())
      if (l.find("load image error:") != std::string::npos && l.find(c.path) != std::string::npos) {
        ++loi;
        EXPECT_NE(l.find(c.loi), std::string::npos) << l;
      }
    EXPECT_EQ(loi, loadAndCacheImage::SO_LAN_TAI);
  }
  EXPECT_FALSE(e->store().hasKey(loadAndCacheImage::KEY_DS_ANH));
}

}  // namespace
}  // namespace quang_cao_test
