/*
 * Runs the gift box that fills as games are played and pays chips when opened. themVan raises a
 * count kept per game kind, and hien redraws the button from it, with the light and the shake. A
 * tap on a full box goes through onclick, which empties the count and calls nhanQUa to draw the
 * amount, add it to the person's chips and announce it. The counts are static, so they outlive a
 * Qua object and are shared by those of the same kind.
 */
#include "table/qua.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "shell/ham_he_thong.h"
#include "shell/ham_ve_string.h"
#include "shell/quay_tron.h"

namespace table {

namespace ui = platform::ui;

namespace {

// The upper end of each row of the amount tables (r runs 0..999).
constexpr std::array<int, 13> HANG = {50, 150, 250, 400, 450, 550, 700, 830, 900, 930, 950, 997, 999};
// Column i pays for the draws up to HANG[i], so the tables must keep the same length and order.
// The last column covers 998 and 999 only, two draws in a thousand.
constexpr std::array<std::int64_t, 13> PHOM = {200, 200, 200, 200, 500, 500, 500, 1000, 2000, 2000, 5000, 5000, 10000};
constexpr std::array<std::int64_t, 13> SAM = {100, 200, 500, 500, 500, 1000, 1000, 2000, 2000, 5000, 5000, 5000, 10000};
// Tiến lên: halves of the bet (1 is half the bet, 20 ten times it).
constexpr std::array<std::int64_t, 13> TIEN_LEN_NUA_CUOC = {2, 1, 1, 2, 2, 2, 4, 4, 4, 4, 4, 10, 20};

// Later shapes cover earlier ones, so the order runs from shadow to bow. Apart from the shadow's
// height and the corner radii, sizes are fractions of the canvas.
void veHop(ui::Canvas& c) {
  namespace art = platform::ui::art;
  const float w = c.width(), h = c.height();
  c.fillEllipse(w / 2, h - 8, w * 0.42f, 7, ui::rgb(0x000000, 70));
  // the box and its lid
  c.fillRoundRect(w * 0.14f, h * 0.42f, w * 0.72f, h * 0.5f, 6, ui::Paint(ui::rgb(0xe0483c), ui::rgb(0x9c1f18)));
  c.fillRoundRect(w * 0.08f, h * 0.30f, w * 0.84f, h * 0.16f, 6, ui::Paint(ui::rgb(0xf06a5c), ui::rgb(0xb82a20)));
  // the ribbon, down and across
  c.fillRect(w * 0.44f, h * 0.30f, w * 0.12f, h * 0.62f, ui::Paint(art::kGoldLight, art::kGoldDark));
  // the bow
  c.fillEllipse(w * 0.36f, h * 0.22f, w * 0.14f, h * 0.09f, ui::Paint(art::kGoldLight, art::kGold));
  c.fillEllipse(w * 0.64f, h * 0.22f, w * 0.14f, h * 0.09f, ui::Paint(art::kGoldLight, art::kGold));
  c.fillCircle(w * 0.5f, h * 0.27f, w * 0.07f, ui::Paint(art::kGold, art::kGoldDark));
}

}  // namespace

int& Qua::iSoVan(LoaiQua loai) {
  static std::array<int, 3> dem{};
  // The enum value is the index, so the kinds must stay within 0 to 2.
  return dem[static_cast<int>(loai)];
}

std::int64_t Qua::soTienQua(LoaiQua loai, int r, std::int32_t cuoc) {
  // Finds the first row whose upper end is not below r: 50 gives row 0 and 51 gives row 1. The
  // clamp keeps the index inside the tables.
  const int i = static_cast<int>(std::lower_bound(HANG.begin(), HANG.end(), std::clamp(r, 0, 999)) - HANG.begin());
  switch (loai) {
    case LoaiQua::PHOM:
      return PHOM[i];
    case LoaiQua::SAM_LOC:
      return SAM[i];
    case LoaiQua::TIEN_LEN:
      break;
  }
  // the product rounded to the nearest chip (a half away from zero)
  const std::int64_t nua = static_cast<std::int64_t>(cuoc) * TIEN_LEN_NUA_CUOC[i];
  const std::int64_t tien = nua >= 0 ? (nua + 1) / 2 : -((-nua + 1) / 2);
  return std::max(tien, QUA_TOI_THIEU_TIEN_LEN);
}

Qua::Qua(LoaiQua l, BanChoi& ban, platform::Engine& engine)
    : loai(l), nguoiChoi(ban), engine_(engine), random_(engine.nextSeed()) {
  rutNgauNhien = [this](int lo, int hi) { return random_.range(lo, hi); };
}

// The shake's completion callback holds this object, so the shake must not outlive it.
Qua::~Qua() {
  // the nodes may be gone already (a scene unloading); the tweens are not
  if (tweens_) tweens_->stop(rung_);
}

void Qua::taoNut(ui::Node& parent, ui::Vec2 pos, ui::Tweens& tweens) {
  auto& atlas = ui::Atlas::instance();
  if (!atlas.has("hop_qua")) atlas.add("hop_qua", 96, 96, veHop);
  shell::QuayTron::dangKyHinh();
  tweens_ = &tweens;
  auto& goc = parent.add<ui::Node>("Qua");
  goc.position = pos;
  goc.depth = 240;
  tia_ = &goc.add<ui::Sprite>("tia", "tia_sang");
  tia_->size = {160, 160};
  tia_->position = {0, 12};
  nutQUa = &goc.add<ui::Button>("nutQUa", "hop_qua", ui::Vec2{88, 88});
  nutQUa->position = {0, 12};
  nutQUa->depth = 1;
  nutQUa->onClick = [this] { onclick(); };
  labelQua = &goc.add<ui::Label>("labelQua", "", 20);
  labelQua->position = {0, -46};
  labelQua->bold = true;
  labelQua->shadow = true;
  labelQua->color = platform::ui::art::kGoldLight;
  labelQua->depth = 2;
  quay_ = std::make_unique<shell::QuayTron>(*tia_, tweens);
  quay_->intTocdo = 6;
  // Comes last because hien uses the label, the light and quay_ once nutQUa is set.
  hien();
}

void Qua::themVan() {
  int& n = iSoVan(loai);
  // The count stops at the full mark, so games played beyond it earn nothing towards the next box.
  if (n < iSoVanPhaiChoi) ++n;
  hien();
}

void Qua::onclick() {
  if (!daDay()) return;
  iSoVan(loai) = 0;
  hien();
  nhanQUa();
}

std::int64_t Qua::nhanQUa() {
  // The upper bound is exclusive, which gives the 0 to 999 the tables expect.
  const int r = rutNgauNhien(0, 1000);
  const std::int64_t tien = soTienQua(loai, r, shell::HamHeThong(engine_.store()).mucCuoc());
  const std::int64_t co = nguoiChoi.tienNguoiChoi();
  constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
  // Compares before adding, since the sum itself could overflow; a balance too near the limit
  // stays at the limit.
  nguoiChoi.datTienNguoiChoi(co > MAX - tien ? MAX : co + tien);
  const std::string so =
      loai == LoaiQua::TIEN_LEN ? shell::HamVeString::sTien(tien, true) : std::to_string(tien);
  nguoiChoi.thongBao(engine_.text().format("ThongBao_NhanQua", {so}), 5);
  return tien;
}

void Qua::hien() {
  if (!nutQUa) return;
  const bool day = daDay();
  labelQua->setText(std::to_string(iSoVan(loai)) + "/" + std::to_string(iSoVanPhaiChoi));
  nutQUa->enabled = day;
  // a box still filling is drawn greyed; a full one glows behind
  tia_->active = day;
  if (day)
    quay_->start();
  else
    quay_->stop();
  const bool rungDuoc = day && loai == LoaiQua::TIEN_LEN;
  // Without a change the running shake is left alone; otherwise it is stopped and the box put back
  // at its resting place, as a shake cut short may leave it displaced.
  if (rungDuoc == dangRung_) return;
  dangRung_ = rungDuoc;
  tweens_->stop(rung_);
  nutQUa->position = {0, 12};
  if (rungDuoc) rung();
}

void Qua::rung() {
  // a shake of a second, again and again until the box is opened
  rung_ = tweens_->shake(*nutQUa, 3, 1, ui::TweenOptions().then([this] {
    // Each repeat stores its new handle in rung_, so hien and the destructor stop the current
    // shake.
    if (dangRung_) rung();
  }));
}

}  // namespace table
