// Remote settings: built-in defaults, missing keys, wrong types, and the
// completion event refreshing every value.
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "platform/services/remote_settings.h"
#include "shell/cai_dat_trien_khai.h"
#include "shell/remote_config.h"

namespace {

using shell::RemoteConfig;

// The values under test sit behind static calls and outlive any RemoteConfig object, so each test
// starts from a fixed deployment with the defaults reloaded, and puts the real deployment back
// when it ends.
class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = shell::CaiDatTrienKhai::hienTai();
    shell::CaiDatTrienKhai c;
    c.fanPage = "https://fan.example.org/page";
    c.feedbackMail = "help@example.org";
    // The deployment goes in before datLai: the share link, the fan page and the mail have
    // defaults taken from it, and kMacDinh expects these two addresses.
    shell::CaiDatTrienKhai::dat(c);
    RemoteConfig::datLai();
  }
  void TearDown() override {
    // Same order on the way out, so that a later test in this process finds neither the example
    // addresses nor the last document's values.
    shell::CaiDatTrienKhai::dat(saved_);
    RemoteConfig::datLai();
  }
  shell::CaiDatTrienKhai saved_;
  platform::log::Capture log_;  // keeps the expected wrong-type lines out of the output
};

// Every value of a configuration, as text, in the order capnhat assigns them.
std::string tatCa() {
  // Five numbers, then ten texts, each closed by a bar. An empty text therefore still holds its
  // place, and one comparison of the whole string also catches a change in a value the test did
  // not mean to touch.
  const auto& g = RemoteConfig::giaTri();
  std::string s;
  for (auto i : {g.config_game_moc_doi, g.config_game_doi_bai, g.config_game_chiaBai, g.config_game_rate_min,
                 g.config_game_rate_max})
    s += std::to_string(i) + "|";
  for (const std::string* t : {&g.Binh_chon, &g.ShareLink, &g.likeFan, &g.quan_cao_link1, &g.quan_cao_link2,
                               &g.quan_cao_image1, &g.quan_cao_image2, &g.quan_cao_name1, &g.quan_cao_name2,
                               &g.mail})
    s += *t + "|";
  return s;
}

// The expected text for defaults alone. fanPage appears twice, for ShareLink and likeFan; the
// seven bars after it close likeFan and the six empty quan_cao texts.
const char* const kMacDinh =
    "6|12|22|10|100|Đánh Giá|https://fan.example.org/page|https://fan.example.org/page|||||||help@example.org|";

// Nothing is loaded here: the values must already be usable before any service has answered.
TEST_F(RemoteConfigTest, GiaTriMacDinhTruocKhiCapNhat) {
  EXPECT_EQ(tatCa(), kMacDinh);
  EXPECT_EQ(RemoteConfig::Default_ShareLink(), "https://fan.example.org/page");
  EXPECT_EQ(RemoteConfig::Default_mail(), "help@example.org");
  // the cross-promotion tiles are not configured by default
  for (const char* d : {RemoteConfig::Default_quan_cao_link1, RemoteConfig::Default_quan_cao_link2,
                        RemoteConfig::Default_quan_cao_image1, RemoteConfig::Default_quan_cao_image2,
                        RemoteConfig::Default_quan_cao_name1, RemoteConfig::Default_quan_cao_name2})
    EXPECT_STREQ(d, "");
}

TEST_F(RemoteConfigTest, CapNhatTuTaiLieu) {
  // ten only labels a failure, taiLieu is the document to load, and ra is the full text tatCa must
  // then give.
  struct Ca {
    const char* ten;
    const char* taiLieu;
    const char* ra;
  };
  // The 32-bit row is chosen so that a plain cut would show: 4294967296 is 2^32 and would become
  // 0, which is a legal config_game_moc_doi, and -2147483649 would wrap to a large positive
  // number. Both must give the default instead, while 1000000 beside them is taken. In the last
  // row only Binh_chon and the quan_cao texts may be empty; an empty ShareLink falls back to the
  // fan page.
  const Ca cases[] = {
      {"empty document: every default", "{}", kMacDinh},
      {"every key set",
       R"({"config_game_moc_doi": 4, "config_game_doi_bai": 20, "config_game_chiaBai": 30,
           "config_game_rate_min": 3, "config_game_rate_max": 50, "Binh_chon": "Vote",
           "ShareLink": "https://s.example.org", "likeFan": "https://l.example.org",
           "quan_cao_link1": "https://a1", "quan_cao_link2": "https://a2",
           "quan_cao_image1": "https://i1.png", "quan_cao_image2": "https://i2.png",
           "quan_cao_name1": "Sâm", "quan_cao_name2": "Phỏm", "mail": "x@y.z"})",
       "4|20|30|3|50|Vote|https://s.example.org|https://l.example.org|https://a1|https://a2|https://i1.png|"
       "https://i2.png|Sâm|Phỏm|x@y.z|"},
      {"some keys missing", R"({"config_game_doi_bai": 7, "quan_cao_name1": "Tiến lên"})",
       "6|7|22|10|100|Đánh Giá|https://fan.example.org/page|https://fan.example.org/page|||||Tiến lên||"
       "help@example.org|"},
      {"wrong types give the defaults",
       R"({"config_game_moc_doi": "8", "config_game_doi_bai": 12.5, "config_game_chiaBai": true,
           "config_game_rate_min": null, "config_game_rate_max": [1], "Binh_chon": 5,
           "ShareLink": {"a": 1}, "mail": false})",
       kMacDinh},
      {"integers beyond 32 bits give the defaults",
       R"({"config_game_moc_doi": 4294967296, "config_game_rate_max": -2147483649,
           "config_game_rate_min": 1000000})",
       "6|12|22|1000000|100|Đánh Giá|https://fan.example.org/page|https://fan.example.org/page|||||||"
       "help@example.org|"},
      {"an empty text is a value where it means not configured",
       R"({"ShareLink": "", "Binh_chon": "", "quan_cao_link1": "", "quan_cao_name2": ""})",
       "6|12|22|10|100||https://fan.example.org/page|https://fan.example.org/page|||||||help@example.org|"},
  };
  // the feedback address: only the plain name@host form is taken
  const std::string macDinhTruocMail =
      "6|12|22|10|100|Đánh Giá|https://fan.example.org/page|https://fan.example.org/page|||||||";
  // gui is the address sent and ra the one expected. They are std::string because two rows build
  // very long addresses at run time.
  struct Mail {
    std::string gui, ra;
  };
  // Just one row is accepted as sent; every other expects the deployment's address. The rows cover
  // escapes and extra header fields, characters that change the reading direction, excessive
  // length on either side of the @, misplaced dots and hyphens, and a missing or doubled part.
  const Mail mails[] = {
      {"góp.ý+tlmn@mail.example.org", "help@example.org"},  // not the plain letters
      {"gop.y+tlmn_1@mail-2.example.org", "gop.y+tlmn_1@mail-2.example.org"},
      {"a%40b@example.org", "help@example.org"},
      {"a@example.org%3Fcc=x@evil.org", "help@example.org"},
      {"a=b@example.org", "help@example.org"},
      {"x@y.z?cc=evil@example.org", "help@example.org"},
      {"help@example.org\u202Egro.live", "help@example.org"},  // right-to-left override
      {"\u202Ehelp@example.org", "help@example.org"},
      {std::string(100000, 'a') + "@example.org", "help@example.org"},
      {"a@" + std::string(300, 'b') + ".org", "help@example.org"},
      {"a b@example.org", "help@example.org"},
      {".a@example.org", "help@example.org"},
      {"a..b@example.org", "help@example.org"},
      {"a@-example.org", "help@example.org"},
      {"a@example..org", "help@example.org"},
      {"a@", "help@example.org"},
      {"@example.org", "help@example.org"},
      {"a@b@example.org", "help@example.org"},
  };
  for (const Mail& m : mails) {
    platform::RemoteSettings service;
    // The load itself must succeed, which shows that the refusal comes from capnhat and not from
    // the JSON parser.
    ASSERT_TRUE(service.load(R"({"mail": ")" + m.gui + R"("})").updatedFromSource) << m.gui.substr(0, 60);
    RemoteConfig::capnhat(service);
    EXPECT_EQ(tatCa(), macDinhTruocMail + m.ra + "|") << m.gui.substr(0, 60);
  }
  for (const auto& c : cases) {
    platform::RemoteSettings service;
    ASSERT_TRUE(service.load(c.taiLieu).updatedFromSource) << c.ten;
    // Starts each document from the defaults, so nothing left by the mail rows or by the previous
    // case can make a row pass.
    RemoteConfig::datLai();
    RemoteConfig::capnhat(service);
    EXPECT_EQ(tatCa(), c.ra) << c.ten;
  }
}

// Every value is checked as it is read: a value of the right type but outside
// its range, an address that is not http(s), a text too long or with control
// characters keeps its default, with a log line.
TEST_F(RemoteConfigTest, GiaTriNgoaiKhoangGiuMacDinh) {
  // giaTri is pasted into the document as it stands, so a text value has to bring its own quotes.
  struct Ca {
    std::string key, giaTri;  // the value as JSON
  };
  // One letter more than the 40 that the end of this test accepts for a quan_cao_name.
  const std::string dai(41, 'x');
  // The number rows sit just outside the bounds accepted below, for example 0 and 1001 around 1 to
  // 1000 for config_game_doi_bai. The javascript row needs the j delimiter because its text
  // contains a parenthesis followed by a quote, which would end a plain raw string.
  const Ca cases[] = {
      {"config_game_moc_doi", "-1"},
      {"config_game_moc_doi", "14"},
      {"config_game_doi_bai", "0"},
      {"config_game_doi_bai", "1001"},
      {"config_game_chiaBai", "0"},
      {"config_game_chiaBai", "-22"},
      {"config_game_rate_min", "-1"},
      {"config_game_rate_max", "1000001"},
      {"ShareLink", R"("file:///etc/passwd")"},
      {"ShareLink", R"j("javascript:alert(1)")j"},
      {"likeFan", R"("")"},
      {"likeFan", R"("https://a b")"},
      {"quan_cao_link1", R"("market://details?id=x")"},
      {"quan_cao_link2", R"("mailto:a@b.c")"},
      {"quan_cao_image1", R"("file:///tmp/x.png")"},
      {"quan_cao_image2", "\"https://x/" + std::string(2100, 'a') + "\""},
      {"quan_cao_name1", "\"" + dai + "\""},
      {"quan_cao_name2", R"("a\u0007b")"},
      {"Binh_chon", "\"" + std::string(65, 'b') + "\""},
      {"Binh_chon", R"("line\nbreak")"},
  };
  for (const Ca& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.giaTri.substr(0, 40));
    platform::RemoteSettings service;
    ASSERT_TRUE(service.load("{\"" + c.key + "\": " + c.giaTri + "}").updatedFromSource);
    // The capture opens after the load, so it counts only what capnhat logs. Keys come back in the
    // table (config_game_moc_doi with -1, then 14) and every row expects a line of its own, hence
    // resetOnce before each update.
    platform::log::Capture cap;
    platform::log::resetOnce();
    RemoteConfig::capnhat(service);
    EXPECT_EQ(tatCa(), kMacDinh);
    // Exactly one line must name the key in single quotes: silence would hide a bad setting, and a
    // repeat would flood the log.
    EXPECT_EQ(cap.count("'" + c.key + "'"), 1);
  }
  // the bounds themselves are taken, and 40 letters of Vietnamese are 40 letters
  platform::RemoteSettings service;
  // This letter takes more than one byte in UTF-8, so the text is well over 40 bytes long. A limit
  // counted in bytes would refuse it.
  const std::string bon_muoi = [] {
    std::string t;
    for (int i = 0; i < 40; ++i) t += "ỏ";
    return t;
  }();
  ASSERT_TRUE(service.load(R"({"config_game_moc_doi": 0, "config_game_doi_bai": 1000, "config_game_chiaBai": 1,
      "config_game_rate_min": 0, "config_game_rate_max": 1000000, "quan_cao_name1": ")" + bon_muoi + R"("})")
                  .updatedFromSource);
  RemoteConfig::capnhat(service);
  EXPECT_EQ(RemoteConfig::config_game_moc_doi(), 0);
  EXPECT_EQ(RemoteConfig::config_game_doi_bai(), 1000);
  EXPECT_EQ(RemoteConfig::config_game_chiaBai(), 1);
  EXPECT_EQ(RemoteConfig::config_game_rate_max(), 1000000);
  EXPECT_EQ(RemoteConfig::quan_cao_name1(), bon_muoi);
}

TEST_F(RemoteConfigTest, SuKienHoanTatLamMoiMoiGiaTri) {
  // Every value differs from its default and from the others, so a value that is skipped or
  // assigned to the wrong field shows up in the comparison.
  const std::string kDat = "1|2|3|4|5|b|http://s|http://l|http://l1|http://l2|http://i1|http://i2|n1|n2|m@n|";
  platform::RemoteSettings service;
  // Loaded before any RemoteConfig exists, so the completion event has passed by the time the
  // object below is built; its constructor has to read the service itself.
  service.load(R"({"config_game_chiaBai": 1})");
  {
    RemoteConfig config{service};  // reads what the service holds at once
    EXPECT_EQ(RemoteConfig::config_game_chiaBai(), 1);

    // From here on the test does not call capnhat: the values can change only through the
    // completion event that config listens to.
    service.load(R"({"config_game_moc_doi": 1, "config_game_doi_bai": 2, "config_game_chiaBai": 3,
        "config_game_rate_min": 4, "config_game_rate_max": 5, "Binh_chon": "b", "ShareLink": "http://s",
        "likeFan": "http://l", "quan_cao_link1": "http://l1", "quan_cao_link2": "http://l2",
        "quan_cao_image1": "http://i1", "quan_cao_image2": "http://i2", "quan_cao_name1": "n1",
        "quan_cao_name2": "n2", "mail": "m@n"})");
    EXPECT_EQ(tatCa(), kDat);
    EXPECT_EQ(RemoteConfig::quan_cao_link2(), "http://l2");
    EXPECT_EQ(RemoteConfig::config_game_rate_max(), 5);

    // a failed fetch still completes: the service keeps what it held, and so do we
    service.load("not json");
    // The service still holds the last good document, so refreshing from it after the failure
    // gives the same text again.
    EXPECT_EQ(tatCa(), kDat);
    service.fetch();  // no source configured: completes with an error
    EXPECT_EQ(tatCa(), kDat);

    // a new document without the keys brings every default back
    service.load("{}");
    EXPECT_EQ(tatCa(), kMacDinh);

    service.load(R"({"mail": "a@b.c"})");
    // datLai drops the mail first, so the address can only come back through the handler. The
    // arguments report a failure, yet the handler rereads the service regardless of them.
    RemoteConfig::datLai();
    config.HandleRemoteSettings(false, false, "whatever the arguments");
    EXPECT_EQ(RemoteConfig::mail(), "a@b.c");
  }
  // the configuration object has gone: no more refreshes
  service.load(R"({"mail": "late@b.c"})");
  EXPECT_EQ(RemoteConfig::mail(), "a@b.c");
}

}  // namespace
