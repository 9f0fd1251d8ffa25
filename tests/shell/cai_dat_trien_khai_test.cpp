// The deployment settings document.
#include <gtest/gtest.h>

#include "platform/localization.h"
#include "platform/log.h"
#include "shell/cai_dat_trien_khai.h"

namespace {

using shell::CaiDatTrienKhai;

// Checks how deployment settings are read, from a file through tai and from text through tuJson.
// Either way the caller gets an object of plain string fields, where a rejected value is left
// empty and reported as an error in the log. The tests therefore compare fields and error counts
// together, and each log capture has to exist before the read it observes.
TEST(CaiDatTrienKhai, TaiLieuCuaDuAnDayDu) {
  platform::log::Capture log;
  const CaiDatTrienKhai c = CaiDatTrienKhai::tai(std::string(VN_SOURCE_DIR) + "/assets/settings.json");
  // front() is evaluated only when the check fails, so it never runs on an empty error list.
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
  EXPECT_TRUE(CaiDatTrienKhai::laDiaChiWeb(c.storePage)) << c.storePage;
  EXPECT_TRUE(CaiDatTrienKhai::laDiaChiWeb(c.fanPage)) << c.fanPage;
  EXPECT_TRUE(CaiDatTrienKhai::laDiaChiMail(c.feedbackMail)) << c.feedbackMail;
  EXPECT_TRUE(CaiDatTrienKhai::laDiaChiWeb(c.remoteSettings)) << c.remoteSettings;
}

// The remote settings address is optional; when given it must be http(s).
TEST(CaiDatTrienKhai, DiaChiCaiDatTuXa) {
  // These four keys are present but empty, which logs nothing, so any error counted below comes
  // from remote_settings alone.
  const std::string coBan = R"("store_page": "", "fan_page": "", "feedback_mail": "", "ads_app_key": "")";
  struct Ca {
    std::string them;
    const char* diaChi;
    int soLoi;
  };
  const Ca cases[] = {
      {"", "", 0},
      {R"(, "remote_settings": "https://r.example.org/s.json")", "https://r.example.org/s.json", 0},
      {R"(, "remote_settings": "")", "", 0},
      {R"(, "remote_settings": "file:///etc/passwd")", "", 1},
      {R"(, "remote_settings": 7)", "", 1},
  };
  for (const Ca& c : cases) {
    platform::log::Capture log;
    // Each non-empty addition brings its own leading comma, so the row without one still forms
    // valid JSON.
    const CaiDatTrienKhai r = CaiDatTrienKhai::tuJson("{" + coBan + c.them + "}");
    EXPECT_EQ(r.remoteSettings, c.diaChi) << c.them;
    EXPECT_EQ(static_cast<int>(log.errors().size()), c.soLoi) << c.them;
  }
}

TEST(CaiDatTrienKhai, GiaTriKhongHopLeThanhRong) {
  struct Ca {
    const char* taiLieu;
    const char* store;
    const char* fan;
    const char* mail;
    const char* key;
    int soLoi;
  };
  const Ca cases[] = {
      {R"({"store_page": "https://s.example.org/x", "fan_page": "http://f.example.org",
           "feedback_mail": "a@b.org", "ads_app_key": "k1"})",
       "https://s.example.org/x", "http://f.example.org", "a@b.org", "k1", 0},
      {"{}", "", "", "", "", 4},
      {"[1, 2]", "", "", "", "", 1},
      {"not json", "", "", "", "", 1},
      {R"j({"store_page": "javascript:alert(1)", "fan_page": "file:///etc/passwd",
           "feedback_mail": "a@b.org?subject=x", "ads_app_key": 12})j",
       "", "", "", "", 4},
      {R"({"store_page": "https://", "fan_page": "https://a b", "feedback_mail": "@b.org",
           "ads_app_key": ""})",
       "", "", "", "", 3},
      {R"({"store_page": "", "fan_page": "", "feedback_mail": "", "ads_app_key": ""})", "", "", "", "", 0},
  };
  for (const auto& c : cases) {
    platform::log::Capture log;
    const CaiDatTrienKhai r = CaiDatTrienKhai::tuJson(c.taiLieu);
    EXPECT_EQ(r.storePage, c.store) << c.taiLieu;
    EXPECT_EQ(r.fanPage, c.fan) << c.taiLieu;
    EXPECT_EQ(r.feedbackMail, c.mail) << c.taiLieu;
    EXPECT_EQ(r.adsAppKey, c.key) << c.taiLieu;
    EXPECT_EQ(static_cast<int>(log.errors().size()), c.soLoi) << c.taiLieu;
  }
}

TEST(CaiDatTrienKhai, TepKhongCo) {
  platform::log::Capture log;
  const CaiDatTrienKhai c = CaiDatTrienKhai::tai("/nonexistent/settings.json");
  EXPECT_TRUE(c.storePage.empty());
  // Exactly one message is expected, so a missing file must not also be reported key by key.
  EXPECT_EQ(log.count("cannot read"), 1);
}

}  // namespace
