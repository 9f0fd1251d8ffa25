/*
 * Builds the bet panel once, hidden, and fills it at each opening: capNhatMucCuoc settles the
 * stored bet against the purse, greys the rungs the purse does not cover and frames the chosen
 * one. The bet travels only through the store under KEY_TIEN_CUOC; play just loads the scene of
 * the game kind remembered at opening. So capNhatMucCuoc has to run before a press on play can
 * mean the right game.
 */
#include "shell/chon_cuoc.h"

#include <limits>

#include "platform/log.h"
#include "shell/ham_he_thong.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "shell/hinh_shell.h"

namespace shell {

namespace ui = platform::ui;

namespace {
// Entry i names the rung BAC[i], whose button is nut_[i], so the order must follow the ladder; a
// rung added to BAC without a name here would make the constructor read past the end.
constexpr const char* kTenNut[] = {"C50", "C100", "C500", "C1k", "C10k", "C100k", "C1m"};
constexpr ui::Color kMucKhongDu{150, 150, 150, 255};  // a rung the purse does not cover, greyed
}  // namespace

std::string ChonCuoc::tenNut(std::int32_t cuoc) {
  const int i = viTriBac(cuoc);
  return i < 0 ? std::string() : kTenNut[i];
}

// CHAN, like a value outside the enumeration, ends in the empty name, which onClickPlay takes as
// nothing to load.
std::string ChonCuoc::tenCanh(LoaiGame loaiGame) {
  switch (loaiGame) {
    case LoaiGame::PHOM: return HangSo::SCENE_PHOM;
    case LoaiGame::TIENLEN: return HangSo::SCENE_TIEN_LEN;
    case LoaiGame::SAMLOC: return HangSo::SCENE_SAM_LOC;
    case LoaiGame::CHAN: break;
  }
  return {};
}

ChonCuoc::ChonCuoc(std::string name, platform::Engine& engine, ui::SceneManager& canh)
    : ui::Node(std::move(name)), engine_(engine), canh_(canh) {
  dangKyHinh();
  active = false;
  depth = 100;
  size = {ui::kDesignWidth, ui::kDesignHeight};

  auto& nen = add<ui::Sprite>("nen", "pixel");  // dims the lobby and takes its clicks
  nen.size = size;
  nen.color = {0, 0, 0, 255};
  nen.alpha = 0.55f;
  nen.blocksInput = true;

  auto& bang = add<ui::Sprite>("bang", "bang");
  bang.size = {980, 460};
  bang.depth = 1;

  auto& tieuDe = add<ui::Label>("tieuDe", "", 40);
  tieuDe.bold = true;
  tieuDe.color = {90, 50, 10, 255};
  tieuDe.position = {0, 170};
  tieuDe.depth = 2;
  tieuDe.setKey("ChonCuoc_TieuDe");

  tien_ = &add<ui::Label>("tien", "", 28);
  tien_->color = {60, 40, 20, 255};
  tien_->position = {0, 115};
  tien_->depth = 2;

  auto& hang = add<ui::Grid>("cacMuc", 130, 100);
  hang.centred = true;
  hang.position = {0, 10};
  hang.depth = 2;
  for (std::size_t i = 0; i < BAC.size(); ++i) {
    const std::int32_t cuoc = BAC[i];
    auto& nut = hang.add<ui::Button>(kTenNut[i], "nut_xanh", ui::Vec2{120, 80});
    nut.label().setText(HamVeString::sTien(cuoc, true));
    nut.label().fontSize = 28;
    // The bet is captured by value because the loop's copy is gone by the time of a press.
    nut.onClick = [this, &nut, cuoc] { onClickChon(nut, cuoc); };
    nut_[i] = &nut;
  }

  auto& choi = add<ui::Button>("btChoi", "nut_vang", ui::Vec2{260, 84});
  choi.position = {0, -150};
  choi.depth = 2;
  choi.label().setKey("ChonCuoc_Choi");
  choi.onClick = [this] { onClickPlay(); };

  auto& dong = add<ui::Button>("btDong", "nut_tron_do", ui::Vec2{64, 64});
  dong.position = {460, 200};
  dong.depth = 3;
  dong.label().setText("X");
  dong.onClick = [this] { onClickClose(); };
}

ui::Button* ChonCuoc::nutMuc(std::int32_t cuoc) {
  const int i = viTriBac(cuoc);
  return i < 0 ? nullptr : nut_[i];
}

void ChonCuoc::capNhatNhan(std::int64_t tien) {
  tien_->setKey("ChonCuoc_TienCuaBan", {HamVeString::sTien(tien, true)});
  for (std::size_t i = 0; i < BAC.size(); ++i) {
    // The rung is only tinted, not disabled: a press on a grey one must still reach onClickChon,
    // which reports the missing money.
    nut_[i]->color = duocCuoc(BAC[i], tien) ? ui::Color{} : kMucKhongDu;
  }
}

// The frame is a child of the button it marks, so it is destroyed through its parent, and danhDau_
// is cleared because it would otherwise point at a destroyed node.
void ChonCuoc::huyChon() {
  if (!danhDau_) return;
  if (ui::Node* cha = danhDau_->parent()) cha->destroyChild(*danhDau_);
  danhDau_ = nullptr;
}

void ChonCuoc::datDanhDau(ui::Button& nut) {
  huyChon();
  danhDau_ = &nut.add<ui::Sprite>("chon", "khung_chon");
  danhDau_->size = {134, 94};
  danhDau_->depth = 2;
}

void ChonCuoc::showChon(std::int32_t cuoc) {
  if (ui::Button* nut = nutMuc(cuoc)) datDanhDau(*nut);
}

void ChonCuoc::capNhatMucCuoc(LoaiGame loaiGame) {
  engine_.ads().showBanner();
  loaiGame_ = loaiGame;
  active = true;
  huyChon();

  const std::int64_t tien = HamHeThong(engine_.store()).tienNguoiChoi();
  std::int64_t daLuu = engine_.store().getInt(HangSo::KEY_TIEN_CUOC, C100);
  // The range is tested before the narrowing cast: a stored 4294967396 (2^32 + 100) would
  // otherwise wrap to 100 and pass for a real bet.
  if (daLuu < std::numeric_limits<std::int32_t>::min() || daLuu > std::numeric_limits<std::int32_t>::max()) {
    platform::log::errorOnce("bet-range", "stored bet does not fit 32 bits: " + std::to_string(daLuu));
    daLuu = C50;
  }
  std::int32_t cuoc = static_cast<std::int32_t>(daLuu);
  // The fallback is not tested against the purse, so even an empty purse ends with 50 stored.
  if (!duocCuoc(cuoc, tien)) cuoc = C50;
  engine_.store().setInt(HangSo::KEY_TIEN_CUOC, cuoc);
  capNhatNhan(tien);
  showChon(cuoc);
}

void ChonCuoc::onClickChon(ui::Button& button, std::int32_t cuoc) {
  const std::int64_t tien = HamHeThong(engine_.store()).tienNguoiChoi();
  if (!duocCuoc(cuoc, tien)) {
    // A refused bet of 100 reports 800; widening before the multiplication keeps a large bet from
    // overflowing 32 bits.
    if (khiKhongDuTien) khiKhongDuTien(cuoc, 8 * static_cast<std::int64_t>(cuoc));
    return;
  }
  datDanhDau(button);
  engine_.store().setInt(HangSo::KEY_TIEN_CUOC, cuoc);
}

// Nothing is undone on closing: an accepted bet was stored when its rung was pressed.
void ChonCuoc::onClickClose() { active = false; }

void ChonCuoc::onClickPlay() {
  const std::string canh = tenCanh(loaiGame_);
  if (canh.empty()) {
    platform::log::error("bet chooser: no table scene for game kind " + std::to_string(static_cast<int>(loaiGame_)));
  } else {
    canh_.load(canh);
  }
  engine_.ads().hideBanner();
}

}  // namespace shell
