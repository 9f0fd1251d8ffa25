/*
 * Shows a panel that pays chips for a daily claim, a watched video, a like and a share. A click
 * first tests the limit kept in the store, then pays at once or starts something in the
 * advertising or social service whose answer pays later. The four payouts go through congTien,
 * which changes the purse and tells khiDoiTien, and the outcome is told through the tooltip that
 * them attaches. show and close are a pair: between them the banner is hidden and the panel
 * listens for video rewards.
 */
#include "shell/freechip/free_chip.h"

#include "platform/log.h"
#include "platform/ui/art.h"
#include "shell/freechip/luat_free_chip.h"
#include "shell/ham_he_thong.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "shell/remote_config.h"
#include "shell/sanh/sanh_cho.h"
#include "shell/sanh/thong_tin.h"

namespace shell {

namespace ui = platform::ui;
namespace art = platform::ui::art;

namespace {
constexpr ui::Color kChuNau{90, 50, 10, 255};
}

FreeChip::FreeChip(std::string name, platform::Engine& engine, ui::Tweens& tweens)
    : ui::Node(std::move(name)), engine_(engine) {
  QuayTron::dangKyHinh();
  active = false;
  depth = 250;
  size = {ui::kDesignWidth, ui::kDesignHeight};
  auto& toi = add<ui::Sprite>("nen", "pixel");
  toi.size = size;
  toi.color = {0, 0, 0, 255};
  toi.alpha = 0.55f;
  toi.blocksInput = true;
  auto& bang = add<ui::Sprite>("bang", "bang");
  bang.size = {900, 580};
  bang.depth = 1;
  auto& noiDung = add<ui::Node>("noiDung");
  noiDung.depth = 2;

  // the title, with a pile of chips in a turning light
  auto& tia = noiDung.add<ui::Sprite>("tia", "tia_sang");
  tia.size = {150, 150};
  tia.position = {-300, 228};
  quay_ = std::make_unique<QuayTron>(tia, tweens);
  quay_->intTocdo = 8;
  // The centres fall at (-330, 226), (-300, 238) and (-270, 226): the red middle chip is offset by
  // 12, and the rising depths 1, 2, 3 give the overlapping chips a fixed order.
  for (int i = 0; i < 3; ++i) {
    auto& xu = noiDung.add<ui::Sprite>("xu" + std::to_string(i), i == 1 ? "chip_do" : "chip_vang");
    xu.size = {58, 58};
    xu.position = {-330.0f + i * 30, 226.0f + (i == 1 ? 12 : 0)};
    xu.depth = 1 + i;
  }
  auto& tieuDe = noiDung.add<ui::Label>("tieuDe", "", 40);
  tieuDe.setKey("FreeChip_TieuDe");
  tieuDe.bold = true;
  tieuDe.color = kChuNau;
  tieuDe.position = {0, 232};
  auto& dong = noiDung.add<ui::Button>("btDong", "nut_tron_do", ui::Vec2{64, 64});
  dong.position = {420, 262};
  dong.label().setText("X");
  dong.onClick = [this] { close(); };

  auto so = [](std::int64_t t) { return "+" + HamVeString::nhomSo(t); };
  // The tiles stand in columns 280 apart and rows 200 apart; at 250 by 176 each, that leaves gaps
  // of 30 and 24. An empty amount leaves out the sum line.
  o("btHangNgay", "FreeChip_HangNgay", "☀", so(LuatFreeChip::CHIP_HANG_NGAY), {-280, 72}).onClick = [this] {
    hangNgayClick();
  };
  o("btVideo", "FreeChip_Video", "▶", so(LuatFreeChip::CHIP_VIDEO), {0, 72}).onClick = [this] { videoClick(); };
  o("btLike", "FreeChip_Like", "♥", so(LuatFreeChip::CHIP_LIKE), {280, 72}).onClick = [this] { likeFB(); };
  o("btShare", "FreeChip_Share", "↗", so(LuatFreeChip::CHIP_SHARE), {-280, -128}).onClick = [this] {
    OnClickShareFB();
  };
  o("btChip5k", "FreeChip_DanhGia", "★", "", {0, -128}).onClick = [this] { Chip5kClick(); };
  o("btChip10k", "FreeChip_TroChoiKhac", "♣", "", {280, -128}).onClick = [this] { Chip10kClick(); };

  thongBao = &add<Popup>("thongBao");
  thongBao->depth = 60;
}

// The reward event belongs to the engine, which outlives the panel, so a listener left behind
// would call into a destroyed object. After close the flag is false and there is nothing to
// remove.
FreeChip::~FreeChip() {
  if (ngheThuong_) engine_.ads().reward.remove(thuongId_);
}

// Finds noiDung by name, so the constructor must add that node before the first tile. The caption
// sits at -30 on its own, but at -12 when the sum below it at -60 needs the room.
ui::Button& FreeChip::o(const std::string& ten, const char* key, const char* bieuTuong, const std::string& soTien,
                        ui::Vec2 pos) {
  auto& b = find("noiDung")->add<ui::Button>(ten, "bang_game", ui::Vec2{250, 176});
  b.position = pos;
  b.label().setKey(key);
  b.label().fontSize = 21;
  b.label().bold = true;
  b.label().shadow = true;
  b.label().color = art::kCream;
  b.label().wrapWidth = 232;
  b.label().position = {0, soTien.empty() ? -30.0f : -12.0f};
  auto& hinh = b.add<ui::Label>("bieuTuong", bieuTuong, 44);
  hinh.position = {0, 50};
  hinh.color = art::kGoldLight;
  hinh.shadow = true;
  hinh.depth = 1;
  if (!soTien.empty()) {
    auto& tien = b.add<ui::Label>("soTien", soTien, 26);
    tien.position = {0, -60};
    tien.bold = true;
    tien.shadow = true;
    tien.color = art::kGoldLight;
    tien.depth = 1;
  }
  return b;
}

// Adds the panel to a scene and ties it to what is already there. ThongTin and SanhCho are looked
// up once, here, so they must exist before this call; without ThongTin a payout still reaches the
// purse but refreshes no display. khiDoiTien holds a plain pointer to ThongTin, which must
// therefore live as long as the panel can pay.
FreeChip& FreeChip::them(ui::Scene& scene) {
  auto& p = scene.root().add<FreeChip>("FreeChip", scene.engine(), scene.tweens());
  p.tooltip = &ThongBao::tao(scene, p, {0, -250});
  p.tooltip->Nen->depth = 150;
  if (auto* tt = scene.root().findAs<ThongTin>("ThongTin")) {
    platform::Store& store = scene.engine().store();
    p.khiDoiTien = [tt, &store] { tt->updateGold(HamHeThong(store).tienNguoiChoi()); };
  }
  if (auto* sanh = scene.findBehaviour<SanhCho>()) sanh->bangFreeChip = &p;
  return p;
}

// ---- opening and closing ----

void FreeChip::show() {
  engine_.ads().hideBanner();
  // The flag keeps a second show without a close between from adding a second listener, which
  // would pay each video twice.
  if (!ngheThuong_) {
    thuongId_ = engine_.ads().reward.add([this](const platform::AdReward& t) { nhanThuongVideo(t); });
    ngheThuong_ = true;
  }
  active = true;
  quay_->start();
}

void FreeChip::close() {
  if (ngheThuong_) engine_.ads().reward.remove(thuongId_);
  ngheThuong_ = false;
  engine_.ads().showBanner();
  // The question popup is closed as well, so that it does not stand open at the next show.
  thongBao->close();
  quay_->stop();
  active = false;
}

// While a question is open, going back counts as a no to it; only without one does it close the
// panel.
void FreeChip::quayLai() {
  if (thongBao->active)
    thongBao->noClick();
  else
    close();
}

// ---- the rewards ----

void FreeChip::congTien(std::int64_t tien) {
  // The purse is changed first because the khiDoiTien set in them reads the new sum back from the
  // store.
  HamHeThong(engine_.store()).congTienNguoiChoi(tien);
  if (khiDoiTien) khiDoiTien();
}

void FreeChip::bao(const std::string& key, double giay, std::vector<std::string> args) {
  // The tooltip is null until them sets it; without it messages are dropped while the rewards
  // still work.
  if (tooltip) tooltip->hienThongBaoKey(key, giay, std::move(args));
}

void FreeChip::baoChu(const std::string& text, double giay) {
  if (tooltip) tooltip->hienThongBao(text, giay);
}

void FreeChip::hangNgayClick() {
  platform::Store& st = engine_.store();
  // The day is read once, so the day tested is the day stored even if midnight passes in between.
  const int d = engine_.calendar().now().dayOfYear;
  if (!LuatFreeChip::nhanHangNgayDuoc(st.getInt(HangSo::KEY_FREE_NGAY, 0), d)) {
    bao("FreeChip_ChipHangNgay", 3);
    return;
  }
  st.setInt(HangSo::KEY_FREE_NGAY, d);
  congTien(LuatFreeChip::CHIP_HANG_NGAY);
  bao("FreeChip_NhanCHipThanhCong", 5);
}

// Pays nothing itself: the chips come through nhanThuongVideo when the reward event fires. A
// positive cho is the wait still left, and it fills the number in the message.
void FreeChip::videoClick() {
  const int a = engine_.store().getInt(HangSo::KEY_VIDEO, 0);
  const int cho = LuatFreeChip::phutChoVideo(a, engine_.calendar().now().minuteOfDay);
  if (cho > 0) {
    bao("ThongBao_TimeVideo", 5, {std::to_string(cho)});
    return;
  }
  // no video to show (always so offline): said, and nothing is paid
  if (!engine_.ads().rewardedVideoAvailable() || !engine_.ads().showRewardedVideo())
    bao("FreeChip_KhongCoVideo", 3);
}

// The amount the service reports is only logged; the payout is the fixed sum printed on the tile.
void FreeChip::nhanThuongVideo(const platform::AdReward& thuong) {
  platform::log::info("FreeChip: video reward " + std::to_string(thuong.amount) + " " + thuong.placement);
  congTien(LuatFreeChip::CHIP_VIDEO);
  // The wait is counted from the payout, not the click, so a video that ends without a reward
  // starts none.
  engine_.store().setInt(HangSo::KEY_VIDEO, engine_.calendar().now().minuteOfDay);
  bao("ThongBao_NhanQua", 5, {std::to_string(LuatFreeChip::CHIP_VIDEO)});
}

// A like already paid only opens the page again; the first one asks, and the yes leads to
// DongYlikeFb, which pays.
void FreeChip::likeFB() {
  if (engine_.store().getInt(HangSo::KEY_LIKE_FB, 0) != 0) {
    const std::string& trang = RemoteConfig::likeFan();
    if (!trang.empty()) engine_.urls().open(trang);
    bao("FreeChip_Like_FaceBook_err", 6);
    return;
  }
  thongBao->lblMsg->setKey("FreeChip_Like_FaceBook");
  thongBao->lblTitle->setText("Thông báo ");
  thongBao->onStart();
  thongBao->onYesClick = [this](std::any&) { DongYlikeFb(); };
  thongBao->onNoClick = nullptr;
  thongBao->mo();
}

void FreeChip::DongYlikeFb() {
  // paid only when the page could be opened
  const std::string& trang = RemoteConfig::likeFan();
  if (trang.empty() || !engine_.urls().open(trang)) {
    platform::log::error("FreeChip: the fan page could not be opened; no like reward");
    bao("FreeChip_KhongMoDuocTrang", 4);
    return;
  }
  // Nothing in this panel sets the flag back to 0, so the like is paid once for as long as the key
  // is kept.
  engine_.store().setInt(HangSo::KEY_LIKE_FB, 1);
  congTien(LuatFreeChip::CHIP_LIKE);
  bao("ThongBao_NhanQua", 5, {std::to_string(LuatFreeChip::CHIP_LIKE)});
}

// The day is tested here but stored only in ShareCallback, so a cancelled share does not use up
// the day's reward.
void FreeChip::OnClickShareFB() {
  const int a = engine_.store().getInt(HangSo::KEY_SHARE_FB, 0);
  if (!LuatFreeChip::shareDuoc(a, engine_.calendar().now().dayOfYear)) {
    bao("FreeChip_ShareHangNgay", 3);
    return;
  }
  platform::SocialNetwork& mxh = engine_.social();
  if (mxh.initialized()) {
    mxh.activateApp();
    chiaSe();
    return;
  }
  // the answer may come after the panel has gone
  std::weak_ptr<void> song = lifeToken();
  mxh.init([this, song] {
    if (!song.expired()) InitCallback();
  });
}

void FreeChip::InitCallback() {
  // The callback of init carries no result, so success is learned by asking the network again.
  if (!engine_.social().initialized()) {
    platform::log::error("FreeChip: the social network did not initialise; nothing was shared");
    bao("FreeChip_KhongChiaSeDuoc", 4);
    return;
  }
  engine_.social().activateApp();
  chiaSe();
}

void FreeChip::chiaSe() {
  const std::string& link = RemoteConfig::ShareLink();
  if (link.empty()) {
    platform::log::error("FreeChip: no link to share is configured");
    bao("FreeChip_KhongChiaSeDuoc", 4);
    return;
  }
  // As with init, the token is tested before the panel is touched, because the answer can come
  // after its end.
  std::weak_ptr<void> song = lifeToken();
  engine_.social().shareLink(link, "", "", [this, song](const platform::ShareResult& r) {
    if (!song.expired()) ShareCallback(r);
  });
}

void FreeChip::ShareCallback(const platform::ShareResult& ketQua) {
  if (ketQua.cancelled || !ketQua.error.empty()) {
    baoChu("ShareLink Error ", 2);
    return;
  }
  bao("FreeChip_Share_FaceBook_Success", 2);
  // The day of the answer counts, not that of the click: a share begun on day 45 and finished
  // after midnight is stored as 46.
  engine_.store().setInt(HangSo::KEY_SHARE_FB, engine_.calendar().now().dayOfYear);
  congTien(LuatFreeChip::CHIP_SHARE);
}

// ---- the two buttons that only say something ----

void FreeChip::Chip5kClick() {
  hoi("FreeChip_Rate5");
}

void FreeChip::Chip10kClick() {
  hoi("FreeChip_Instal");
}

// The popup is shared with likeFB, so both handlers are cleared; a leftover yes would otherwise
// run DongYlikeFb and pay a like from this question.
void FreeChip::hoi(const std::string& key) {
  thongBao->lblMsg->setKey(key);
  thongBao->lblTitle->setText("");
  thongBao->onStart();
  thongBao->onYesClick = nullptr;
  thongBao->onNoClick = nullptr;
  thongBao->mo();
}

}  // namespace shell
