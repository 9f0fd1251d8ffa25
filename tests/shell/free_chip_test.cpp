// The free-chip panel from the lobby, on a calendar set by hand: the daily
// claim, the rewarded video and its cool-down, the like and the share, the two
// popup-only buttons, the services offline (a message, no reward), and the
// purse kept across a restart of the program on the same profile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/scene.h"
#include "shell/freechip/free_chip.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "shell/remote_config.h"
#include "shell/sanh/sanh_cho.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;

// An advertising service that has a video ready and reports it watched at once.
class AdsCoVideo : public platform::OfflineAds {
 public:
  bool rewardedVideoAvailable() const override { return true; }
  bool showRewardedVideo() override {
    ++daXem;
    reward.fire({"FreeChipVideo", 25});
    return true;
  }
  int daXem = 0;
};

// A social network that initialises and answers a share with a set result.
class MangXaHoi : public platform::SocialNetwork {
 public:
  void init(std::function<void()> onDone) override {
    ++khoiTao;
    san = true;
    onDone();
  }
  bool initialized() const override { return san; }
  void activateApp() override { ++kichHoat; }
  void shareLink(std::string_view url, std::string_view, std::string_view,
                 std::function<void(const platform::ShareResult&)> onResult) override {
    daChiaSe.emplace_back(url);
    onResult(ketQua);
  }
  bool san = false;
  int khoiTao = 0, kichHoat = 0;
  std::vector<std::string> daChiaSe;
  platform::ShareResult ketQua;
};

struct Phan {
  std::unique_ptr<platform::Store> store;
  std::unique_ptr<platform::Ads> ads;
  std::unique_ptr<platform::SocialNetwork> social;
  std::unique_ptr<platform::UrlOpener> urls;
};

// The lobby with its free-chip panel, on a calendar the test sets.
struct Sanh {
  explicit Sanh(Phan p = {}) {
    platform::EngineParts parts;
    parts.store = p.store ? std::move(p.store) : std::make_unique<platform::MemoryStore>();
    parts.ads = std::move(p.ads);
    parts.social = std::move(p.social);
    parts.urls = p.urls ? std::move(p.urls)
                        : std::make_unique<platform::UrlOpener>(platform::UrlOpener::recordingLauncher());
    auto lich = std::make_unique<platform::FixedCalendar>(platform::LocalTime{2027, 120, 600});
    ngay = lich.get();
    parts.calendar = std::move(lich);
    engine = std::make_unique<platform::Engine>(std::move(parts));
    ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    canh = std::make_unique<ui::SceneManager>(*engine);
    canh->add(HangSo::SCENE_SANH_CHO, [](ui::Scene& s) {
      shell::SanhCho::dung(s);
      shell::FreeChip::them(s);
    });
    canh->load(HangSo::SCENE_SANH_CHO);
    canh->applyPending();
    canh->frame(0.016);
  }
  ~Sanh() { ui::Label::setLookup({}); }

  ui::Node& root() { return canh->current()->root(); }
  shell::SanhCho& sanh() { return *canh->current()->findBehaviour<shell::SanhCho>(); }
  shell::FreeChip& bang() { return *root().findAs<shell::FreeChip>("FreeChip"); }
  bool bam(const std::string& ten) { return ui::press(root(), ten); }
  bool moBang() { return bam("btFreeChip") && bang().active; }
  std::int64_t tui() { return shell::HamHeThong(engine->store()).tienNguoiChoi(); }
  int so(const char* key) { return engine->store().getInt(key, 0); }
  // the panel's toast: its key, or its text when it shows a plain text
  std::string loiBao() {
    shell::ThongBao& t = *bang().tooltip;
    if (!t.dangHien()) return "";
    return t.Msg->key().empty() ? t.Msg->text : t.Msg->key();
  }
  void luc(int ngay_, int phut) { ngay->set(ngay_, phut); }

  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<ui::SceneManager> canh;
  platform::FixedCalendar* ngay = nullptr;
};

TEST(FreeChip, NutCuaSanhMoBangVaAnBanner) {
  Sanh s;
  auto& ads = static_cast<platform::OfflineAds&>(s.engine->ads());
  ads.showBanner();
  ASSERT_TRUE(s.root().findAs<ui::Button>("btFreeChip")->enabled);
  EXPECT_FALSE(s.bang().active);
  ASSERT_TRUE(s.moBang());
  EXPECT_FALSE(ads.bannerWanted());
  EXPECT_EQ(ads.reward.size(), 1u);  // listening while shown
  ui::Node& tia = *s.root().find("FreeChip/noiDung/tia");
  s.engine->scheduler().runUntil(s.engine->scheduler().now() + 2);
  EXPECT_GT(tia.rotation, 10.0f);  // the light turns while the panel is up
  EXPECT_TRUE(s.bam("FreeChip/noiDung/btDong"));
  EXPECT_EQ(tia.rotation, 0.0f);
  EXPECT_FALSE(s.bang().active);
  EXPECT_TRUE(ads.bannerWanted());
  EXPECT_EQ(ads.reward.size(), 0u);
  s.moBang();
  s.moBang();  // shown twice: still one listener
  EXPECT_EQ(ads.reward.size(), 1u);
  // the back key closes the panel before anything else
  s.canh->back();
  EXPECT_FALSE(s.bang().active);
  EXPECT_FALSE(s.sanh().bThoat);
}

TEST(FreeChip, NhanChipHangNgay) {
  struct Ca {
    int daLuu;  // -1: nothing stored
    int homNay;
    bool duoc;
    const char* vi;
  } cases[] = {{-1, 120, true, "first claim"},
               {120, 120, false, "second claim the same day"},
               {365, 1, true, "across the new year"},
               {119, 120, true, "the next day"}};
  for (const Ca& c : cases) {
    SCOPED_TRACE(c.vi);
    Sanh s;
    if (c.daLuu >= 0) s.engine->store().setInt(HangSo::KEY_FREE_NGAY, c.daLuu);
    s.luc(c.homNay, 600);
    ASSERT_TRUE(s.moBang());
    EXPECT_TRUE(s.bam("btHangNgay"));
    EXPECT_EQ(s.tui(), c.duoc ? 7000 : 5000);
    EXPECT_EQ(s.so(HangSo::KEY_FREE_NGAY), c.duoc ? c.homNay : c.daLuu);
    EXPECT_EQ(s.loiBao(), c.duoc ? "FreeChip_NhanCHipThanhCong" : "FreeChip_ChipHangNgay");
    EXPECT_EQ(s.sanh().thongTin->gold->text, c.duoc ? "7000" : "5000");  // the lobby's purse follows
  }
}

TEST(FreeChip, NhanHaiLanCungNgayChiDuocMotLan) {
  Sanh s;
  s.moBang();
  s.bam("btHangNgay");
  s.bam("btHangNgay");
  EXPECT_EQ(s.tui(), 7000);
  EXPECT_EQ(s.loiBao(), "FreeChip_ChipHangNgay");
  s.luc(121, 0);  // midnight has passed
  s.bam("btHangNgay");
  EXPECT_EQ(s.tui(), 9000);
}

TEST(FreeChip, VideoKhongCoThiBaoVaKhongTra) {
  Sanh s;
  platform::log::Capture log;
  s.moBang();
  EXPECT_TRUE(s.bam("btVideo"));
  EXPECT_EQ(s.loiBao(), "FreeChip_KhongCoVideo");
  EXPECT_EQ(s.tui(), 5000);
  EXPECT_FALSE(s.engine->store().hasKey(HangSo::KEY_VIDEO));
}

TEST(FreeChip, VideoTraBaNghinRoiChoMuoiLamPhut) {
  Phan p;
  auto ads = std::make_unique<AdsCoVideo>();
  AdsCoVideo* quangCao = ads.get();
  p.ads = std::move(ads);
  Sanh s(std::move(p));
  s.luc(120, 1435);  // 23:55
  s.moBang();
  s.bam("btVideo");
  EXPECT_EQ(quangCao->daXem, 1);
  EXPECT_EQ(s.tui(), 8000);
  EXPECT_EQ(s.so(HangSo::KEY_VIDEO), 1435);
  EXPECT_EQ(s.bang().tooltip->Msg->key(), "ThongBao_NhanQua");
  EXPECT_EQ(s.bang().tooltip->Msg->args(), std::vector<std::string>{"3000"});
  s.luc(120, 1439);  // 23:59: waiting
  s.bam("btVideo");
  EXPECT_EQ(quangCao->daXem, 1);
  EXPECT_EQ(s.loiBao(), "ThongBao_TimeVideo");
  EXPECT_EQ(s.bang().tooltip->Msg->args(), std::vector<std::string>{"11"});
  EXPECT_EQ(s.tui(), 8000);
  s.luc(121, 5);  // 00:05 the next day: the earlier minute does not block
  s.bam("btVideo");
  EXPECT_EQ(quangCao->daXem, 2);
  EXPECT_EQ(s.tui(), 11000);
  EXPECT_EQ(s.so(HangSo::KEY_VIDEO), 5);
  // a reward while the panel is closed is not the panel's
  s.bam("FreeChip/noiDung/btDong");
  quangCao->reward.fire({"khac", 1});
  EXPECT_EQ(s.tui(), 11000);
}

TEST(FreeChip, ThichTrangChiTraMotLan) {
  Sanh s;
  const std::string trang = shell::RemoteConfig::likeFan();
  ASSERT_FALSE(trang.empty());
  s.moBang();
  EXPECT_TRUE(s.bam("btLike"));
  shell::Popup& hoi = *s.bang().thongBao;
  ASSERT_TRUE(hoi.active);
  EXPECT_EQ(hoi.lblMsg->key(), "FreeChip_Like_FaceBook");
  EXPECT_EQ(hoi.lblTitle->text, "Thông báo ");
  EXPECT_TRUE(s.bam("FreeChip/thongBao/btNo"));  // no: nothing
  EXPECT_EQ(s.tui(), 5000);
  EXPECT_TRUE(s.engine->urls().opened().empty());
  s.bam("btLike");
  EXPECT_TRUE(s.bam("FreeChip/thongBao/btYes"));
  EXPECT_EQ(s.tui(), 15000);
  EXPECT_EQ(s.so(HangSo::KEY_LIKE_FB), 1);
  ASSERT_EQ(s.engine->urls().opened().size(), 1u);
  EXPECT_EQ(s.engine->urls().opened()[0], trang);
  // the second time: the page opens, a message, no chips
  s.bam("btLike");
  EXPECT_FALSE(hoi.active);
  EXPECT_EQ(s.loiBao(), "FreeChip_Like_FaceBook_err");
  EXPECT_EQ(s.engine->urls().opened().size(), 2u);
  EXPECT_EQ(s.tui(), 15000);
}

TEST(FreeChip, ThichTrangKhongMoDuocThiKhongTra) {
  Phan p;
  p.urls = std::make_unique<platform::UrlOpener>([](const std::vector<std::string>&) { return false; });
  Sanh s(std::move(p));
  platform::log::Capture log;
  s.moBang();
  s.bam("btLike");
  s.bam("FreeChip/thongBao/btYes");
  EXPECT_EQ(s.tui(), 5000);
  EXPECT_EQ(s.so(HangSo::KEY_LIKE_FB), 0);
  EXPECT_EQ(s.loiBao(), "FreeChip_KhongMoDuocTrang");
  EXPECT_TRUE(log.contains("no like reward"));
}

TEST(FreeChip, ChiaSeKhongCoMangXaHoiThiBaoVaKhongTra) {
  Sanh s;
  platform::log::Capture log;
  s.moBang();
  EXPECT_TRUE(s.bam("btShare"));
  EXPECT_EQ(s.loiBao(), "FreeChip_KhongChiaSeDuoc");
  EXPECT_EQ(s.tui(), 5000);
  EXPECT_FALSE(s.engine->store().hasKey(HangSo::KEY_SHARE_FB));
  EXPECT_TRUE(log.contains("did not initialise"));
}

TEST(FreeChip, ChiaSeMoiNgayMotLan) {
  struct Ca {
    bool huy;
    const char* loi;
    const char* postId;
    bool tra;
  } cases[] = {{false, "", "", true},
               {false, "", "12345_678", true},  // a post id is a share that went through
               {true, "", "", false},
               {false, "network down", "", false}};
  for (const Ca& c : cases) {
    SCOPED_TRACE(std::string("cancelled ") + (c.huy ? "yes" : "no") + ", error '" + c.loi + "'");
    Phan p;
    auto mxh = std::make_unique<MangXaHoi>();
    MangXaHoi* m = mxh.get();
    m->ketQua = {c.huy, c.loi, c.postId};
    p.social = std::move(mxh);
    Sanh s(std::move(p));
    s.moBang();
    s.bam("btShare");
    EXPECT_EQ(m->khoiTao, 1);
    ASSERT_EQ(m->daChiaSe.size(), 1u);
    EXPECT_EQ(m->daChiaSe[0], shell::RemoteConfig::ShareLink());
    EXPECT_EQ(s.tui(), c.tra ? 10000 : 5000);
    EXPECT_EQ(s.so(HangSo::KEY_SHARE_FB), c.tra ? 120 : 0);
    EXPECT_EQ(s.loiBao(), c.tra ? "FreeChip_Share_FaceBook_Success" : "ShareLink Error ");
    if (!c.tra) continue;
    // again the same day: refused, nothing shared
    s.bam("btShare");
    EXPECT_EQ(m->daChiaSe.size(), 1u);
    EXPECT_EQ(s.loiBao(), "FreeChip_ShareHangNgay");
    // the next day, the network already up: shared at once
    s.luc(121, 600);
    s.bam("btShare");
    EXPECT_EQ(m->khoiTao, 1);
    EXPECT_EQ(m->kichHoat, 2);
    EXPECT_EQ(m->daChiaSe.size(), 2u);
    EXPECT_EQ(s.tui(), 15000);
  }
}

TEST(FreeChip, HaiNutChiHienLoiNhan) {
  for (const auto& [nut, key] : {std::pair{"btChip5k", "FreeChip_Rate5"}, std::pair{"btChip10k", "FreeChip_Instal"}}) {
    Sanh s;
    s.moBang();
    EXPECT_TRUE(s.bam(nut));
    shell::Popup& hoi = *s.bang().thongBao;
    ASSERT_TRUE(hoi.active) << nut;
    EXPECT_EQ(hoi.lblMsg->key(), key);
    EXPECT_EQ(hoi.lblTitle->text, "");
    EXPECT_TRUE(s.bam("FreeChip/thongBao/btYes"));
    EXPECT_FALSE(hoi.active);
    EXPECT_EQ(s.tui(), 5000);
    EXPECT_TRUE(s.engine->urls().opened().empty());
    // the back key closes the popup first, then the panel
    s.bam(nut);
    s.canh->back();
    EXPECT_FALSE(hoi.active);
    EXPECT_TRUE(s.bang().active);
    s.canh->back();
    EXPECT_FALSE(s.bang().active);
  }
}

// From the lobby: open the panel, claim, and the purse stays risen when the
// program starts again on the same profile (and the claim stays taken).
TEST(FreeChip, TienNhanDuocConSauKhiMoLaiChuongTrinh) {
  namespace fs = std::filesystem;
  const fs::path thuMuc = fs::temp_directory_path() / ("vncards-freechip-" + std::to_string(::getpid()));
  fs::create_directories(thuMuc);
  const std::string tep = (thuMuc / "profile.db").string();
  {
    Phan p;
    p.store = std::make_unique<platform::SqliteStore>(tep);
    Sanh s(std::move(p));
    ASSERT_TRUE(s.moBang());
    s.bam("btHangNgay");
    EXPECT_EQ(s.tui(), 7000);
    EXPECT_EQ(s.sanh().thongTin->gold->text, "7000");
  }
  {
    Phan p;
    p.store = std::make_unique<platform::SqliteStore>(tep);
    Sanh s(std::move(p));
    EXPECT_EQ(s.sanh().thongTin->gold->text, "7000");
    EXPECT_EQ(s.tui(), 7000);
    s.moBang();
    s.bam("btHangNgay");  // the same day
    EXPECT_EQ(s.tui(), 7000);
    EXPECT_EQ(s.loiBao(), "FreeChip_ChipHangNgay");
  }
  fs::remove_all(thuMuc);
}

}  // namespace
