/*
 * Runs one room as a loop around a table and its screen: start() builds the controls and begins
 * the first game, update() copies the table's state to the widgets each frame, and the button
 * handlers send the player's wishes back to the table. The two ad handlers added in start() are
 * taken out in onDestroy(). Chips change here in two places only, the charge for leaving and the
 * video's reward, and both keep the amount from going below 0.
 */
#include "rooms/phong_choi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "platform/log.h"
#include "platform/ui/art.h"
#include "shell/cai_dat_trien_khai.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "shell/remote_config.h"
#include "shell/sanh/luat_choi.h"
#include "shell/sanh/thong_bao.h"

namespace rooms {

namespace ui = platform::ui;
namespace art = platform::ui::art;
using shell::HangSo;

namespace {

// The sign of x picks the corner: 52 is measured from the top left, -52 from the top right. Depth
// 250 matches the bet plate and the deal-again button.
ui::Button& nutTron(ui::Node& cha, const std::string& ten, const char* chu, ui::Vec2 viTri, const char* hinh) {
  auto& b = cha.add<ui::Button>(ten, hinh, ui::Vec2{68, 68});
  b.anchor = viTri.x > 0 ? ui::anchor::kTopLeft : ui::anchor::kTopRight;
  b.position = viTri;
  b.depth = 250;
  b.label().setText(chu);
  b.label().fontSize = 30;
  b.label().bold = true;
  b.label().shadow = true;
  return b;
}

}  // namespace

// The screen is built on a reference to the table; moving the unique_ptrs leaves both objects
// where they are, so that reference stays good. The callbacks capture this, and the room owns the
// screen that holds them.
PhongChoi::PhongChoi(std::unique_ptr<table::BanChoi> ban, std::unique_ptr<table::ManHinhBan> manHinh,
                     std::string tenGame)
    : ban_(std::move(ban)), manHinh_(std::move(manHinh)), tenGame_(std::move(tenGame)) {
  manHinh_->khiVanMoi = [this] { onClickVanMoi(); };
  manHinh_->khiXemVideo = [this] { onXemVideo(); };
  manHinh_->khiGopY = [this] { onClickBaoLoi(); };
  manHinh_->khiDanhGia = [this] { onClick5Sao(); };
}

PhongChoi::~PhongChoi() = default;

// Both lists belong to the engine's ads service, not to this scene. The reward handler captures
// this, so leaving it there would let a later reward call a destroyed room.
void PhongChoi::onDestroy() {
  engine().ads().reward.remove(thuongId_);
  engine().ads().bannerLoaded.remove(bannerId_);
}

void PhongChoi::start() {
  platform::Engine& e = engine();
  shell::ThongBao::thongBao = nullptr;  // the table's own toast serves this scene
  boTri();
  // the side of the play and pass buttons
  manHinh_->datBenNut(e.store().getInt(HangSo::KEY_PLAY_BUTTON, 1) == 1);
  thuongId_ = e.ads().reward.add([this](const platform::AdReward&) { nhanThuong(); });
  // no banner over a table: one that finishes loading is hidden at once
  bannerId_ = e.ads().bannerLoaded.add([&e] { e.ads().hideBanner(); });
  e.ads().hideBanner();
  // Comes last, so that whatever the first game sets off finds the widgets and the ad handlers in
  // place.
  ban_->batDau();
}

// Fills the scene's root and keeps plain pointers to the nodes that other methods need later.
// Depth sets the layers: 250 for the bar, 500 for the settings panel, 600 for the pause screen,
// which must cover both.
void PhongChoi::boTri() {
  ui::Node& r = root();
  // the bar of buttons along the top
  goBack = &nutTron(r, "btBack", "←", {52, -50}, "nut_tron_do");
  goBack->onClick = [this] { onClickBack(); };
  goSetting = &nutTron(r, "btCaiDat", "⚙", {-52, -50}, "nut_tron_vang");
  goSetting->onClick = [this] { onClickSetUp(); };
  auto& sao = nutTron(r, "btDanhGia", "★", {-132, -50}, "nut_tron_vang");
  sao.onClick = [this] { onClick5Sao(); };
  auto& thu = nutTron(r, "btGopY", "✉", {-212, -50}, "nut_tron_vang");
  thu.onClick = [this] { onClickBaoLoi(); };
  auto& hoi = nutTron(r, "btLuat", "?", {352, -50}, "nut_tron_vang");
  luatChoi = &r.add<shell::LuatChoi>("LuatChoi");
  hoi.onClick = [this] { luatChoi->mo(tenGame_); };
  btChiaLai = &r.add<ui::Button>("btChiaLai", "nut_xanh", ui::Vec2{170, 60});
  btChiaLai->anchor = ui::anchor::kTopRight;
  btChiaLai->position = {-350, -50};
  btChiaLai->depth = 250;
  btChiaLai->label().setKey("Phong_ChiaLai");
  btChiaLai->label().fontSize = 22;
  btChiaLai->label().shadow = true;
  btChiaLai->onClick = [this] { onClickChialai(); };

  // the bet, beside the back button
  goCuoc = &r.add<ui::Sprite>("goCuoc", "bang_toi");
  goCuoc->size = {200, 56};
  goCuoc->anchor = ui::anchor::kTopLeft;
  goCuoc->position = {200, -50};
  goCuoc->depth = 250;
  auto& xu = goCuoc->add<ui::Sprite>("xu", "chip_do");
  xu.size = {38, 38};
  xu.position = {-68, 0};
  xu.depth = 1;
  auto& chuCuoc = goCuoc->add<ui::Label>("chuCuoc", "", 18);
  // The text's argument is left blank because the amount has its own label, mucCuoc, with its own
  // size and colour.
  chuCuoc.setKey("Phong_CuocBan", {""});
  chuCuoc.align = ui::Align::Left;
  chuCuoc.position = {-44, 12};
  chuCuoc.color = art::kCream;
  chuCuoc.depth = 1;
  mucCuoc = &goCuoc->add<ui::Label>("mucCuoc", "", 26);
  mucCuoc->position = {-44, -10};
  mucCuoc->align = ui::Align::Left;
  mucCuoc->bold = true;
  mucCuoc->color = art::kGoldLight;
  mucCuoc->depth = 1;

  caiDat = &r.add<shell::Settingtlmn>("CaiDat", engine());
  caiDat->depth = 500;
  // Takes effect during the game, by the same call that start() makes with the stored setting.
  caiDat->khiDoiBenNut = [this](bool trai) { manHinh_->datBenNut(trai); };

  manTamDung_ = &r.add<ui::Sprite>("TamDung", "pixel");
  manTamDung_->size = {ui::kDesignWidth, ui::kDesignHeight};
  manTamDung_->color = {0, 0, 0, 255};
  manTamDung_->alpha = 0.5f;
  manTamDung_->depth = 600;
  manTamDung_->active = false;
  auto& chuDung = manTamDung_->add<ui::Label>("chu", "", 54);
  chuDung.setKey("Phong_TamDung");
  chuDung.bold = true;
  chuDung.shadow = true;
  chuDung.color = art::kGoldLight;
  chuDung.alpha = 2.0f;  // stays bright on the dimmed screen
  chuDung.depth = 1;
}

void PhongChoi::update(double dt) {
  manHinh_->capNhat(dt);
  if (btChiaLai) btChiaLai->enabled = ban_->coTheChiaLai();
  // The overlay follows the table's own state, so the focus and pause handlers only have to tell
  // the table.
  if (manTamDung_) manTamDung_->active = ban_->dangTamDung();
  // cuocHien_ starts at -1, so a bet of 0 or more is written on the first frame; after that the
  // text is rebuilt only when the amount changes.
  if (const std::int64_t c = ban_->tienCuocBan(); c != cuocHien_) {
    cuocHien_ = c;
    mucCuoc->setText(shell::HamVeString::sTien(c));
  }
}

// ---- the buttons ----

bool PhongChoi::onBack() {
  // Back closes one thing at a time: the rules page, then the settings. Only with both closed does
  // it count as a press towards leaving.
  if (luatChoi && luatChoi->active) {
    luatChoi->dong();
    return true;
  }
  if (caiDat && caiDat->active) {
    caiDat->onClickClose();
    return true;
  }
  onClickBack();
  return true;
}

// The first press only warns and sets bThoat; a second one within 3 s pays and loads the lobby.
// After that huyThoat() clears the flag and the next press warns again.
void PhongChoi::onClickBack() {
  platform::Engine& e = engine();
  if (!bThoat) {
    if (ban_->ketThuc() || tienPhatThoat() == 0)
      manHinh_->hienThongBao(e.text().get("ThongBao_NhanLai"), 2);
    else
      manHinh_->hienThongBao(
          e.text().format("ThongBao_ThoatMatTienSo", {shell::HamVeString::sTien(tienPhatThoat(), true)}), 3);
    bThoat = true;
    // A timer still pending would clear the new flag before its own 3 s are over.
    cancelInvoke("huyThoat");
    invoke("huyThoat", 3, [this] { huyThoat(); });
    return;
  }
  // The charge is worked out again at this press. With 10000 chips and a charge of 4000, 6000 are
  // left; a balance already below 0 has a charge of 0 and is raised to 0.
  if (!ban_->ketThuc()) ban_->datTienNguoiChoi(std::max<std::int64_t>(ban_->tienNguoiChoi() - tienPhatThoat(), 0));
  scene().manager().load(HangSo::SCENE_SANH_CHO);
}

std::int64_t PhongChoi::tienPhatThoat() const {
  // leaving a game that is still on costs the table's charge (Tiến lên and
  // Phỏm four bets, Sâm ten, Chắn nothing), as far as the chips go
  return std::clamp<std::int64_t>(ban_->tienPhatThoat(), 0, std::max<std::int64_t>(ban_->tienNguoiChoi(), 0));
}

void PhongChoi::onClickVanMoi() {
  engine().audio().play("click");
  manHinh_->anKetThuc();
  ban_->vanMoi();
}

void PhongChoi::onClickChialai() {
  // The button's enabled state is only as fresh as the last update(), so the table is asked again
  // before the hand is thrown away.
  if (!ban_->coTheChiaLai()) return;
  manHinh_->anKetThuc();
  ban_->vanMoi();
}

void PhongChoi::onClickSetUp() { caiDat->mo(); }

void PhongChoi::onClick5Sao() {
  const std::string& trang = shell::CaiDatTrienKhai::hienTai().storePage;
  bool mo = false;
  if (trang.empty())
    platform::log::error("rating: no store page is configured");
  else
    mo = engine().urls().open(trang);
  // A missing store page and an opener that returned false end in the same message.
  if (!mo) manHinh_->hienThongBao(engine().text().get("ThongBao_KhongMoTrinhDuyet"), 3);
}

std::string PhongChoi::MyEscapeURL(std::string_view url) {
  std::string out;
  // Works byte by byte, so a UTF-8 letter gives several escapes: é becomes %C3%A9. The unsigned
  // type matters, as std::isalnum is undefined for negative values.
  for (unsigned char c : url) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the closing null.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;  // a blank is %20 already, never "+"
}

std::string PhongChoi::diaChiGopY(const std::string& mail, const std::string& tenGame, const std::string& nenTang,
                                  const std::string& phienBan) {
  std::string heDieuHanh = " " + nenTang + " v";
  if (nenTang == "Android")
    heDieuHanh = " Android v";
  else if (nenTang == "iPhone" || nenTang == "IOS")
    heDieuHanh = " IOS v";
  // the mail is written in the player's language
  const std::string tieuDe = platform::ui::Label::lookup("GopY_TieuDe", {tenGame + " " + heDieuHanh + phienBan});
  const std::string noiDung = platform::ui::Label::lookup("GopY_NoiDung", {});
  // Subject and body are escaped, so an & inside them cannot start another field. The recipient
  // goes in as it stands, which is why onClickBaoLoi checks it first.
  return "mailto:" + mail + "?subject=" + MyEscapeURL(tieuDe) + "&body=" + MyEscapeURL(noiDung);
}

void PhongChoi::onClickBaoLoi() {
  platform::Engine& e = engine();
  // the address is checked (name@host) so nothing can be added to the mail's fields
  std::string mail = shell::RemoteConfig::mail();
  if (!mail.empty() && !shell::CaiDatTrienKhai::laDiaChiMail(mail)) {
    platform::log::error("feedback: the mail address from the settings is refused");
    mail.clear();
  }
  // With an empty or refused address the mail still opens, as mailto:?subject=..., and has no
  // recipient.
  if (!e.urls().open(diaChiGopY(mail, tenGame_, e.system().platform, platform::appVersion())))
    manHinh_->hienThongBao(e.text().get("ThongBao_KhongMoThu"), 3);
}

void PhongChoi::onXemVideo() {
  platform::Engine& e = engine();
  // Hidden before the check, so the button goes even when no video is available. The chips are not
  // paid here but in nhanThuong(), when the ads service reports the reward.
  manHinh_->anNutVideo();
  if (e.ads().rewardedVideoAvailable()) e.ads().showRewardedVideo();
}

void PhongChoi::nhanThuong() {
  const std::int64_t thang = ban_->tienThangCuoi();
  const std::int64_t t = ban_->tienNguoiChoi();
  constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
  // Adds the last result once more: 2000 chips and a win of 500 give 2500. Comparing with MAX -
  // thang finds an overflow without causing one, and the sum is then not computed; a negative
  // result can take the chips down to 0 at most.
  ban_->datTienNguoiChoi(thang > 0 && t > MAX - thang ? MAX : std::max<std::int64_t>(t + thang, 0));
  manHinh_->hienThongBao(engine().text().format("ThongBao_NhanQua", {shell::HamVeString::sTien(thang, false)}), 5);
}

}  // namespace rooms
