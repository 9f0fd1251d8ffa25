/*
 * Builds the settings panels and carries changes made on them to the store, the text service, the
 * sound volume and the profile panel. The shared base makes the frame and the language row, hidden
 * at first; a derived constructor then adds its toggles and calls Start last, which binds them.
 * Opening rereads the store before the panel shows, and a language change passes through the
 * virtual showNgonNgu so that each panel re-labels its own toggles.
 */
#include "shell/sanh/setting.h"

#include <algorithm>

#include "platform/ui/art.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "shell/sanh/thong_bao.h"
#include "shell/sanh/thong_tin.h"

namespace shell {

namespace ui = platform::ui;
namespace art = platform::ui::art;

namespace {
constexpr ui::Color kChuNau{90, 50, 10, 255};
}

// Heights follow from cao, the height of the frame: for 560 the title sits at 228 and the language
// row at -210, for 420 at 158 and -140.
BangCaiDat::BangCaiDat(std::string name, platform::Engine& engine, float cao)
    : ui::Node(std::move(name)), engine_(engine) {
  active = false;
  depth = 200;
  size = {ui::kDesignWidth, ui::kDesignHeight};
  auto& toi = add<ui::Sprite>("nen", "pixel");
  toi.size = size;
  toi.color = {0, 0, 0, 255};
  toi.alpha = 0.55f;
  toi.blocksInput = true;
  auto& bang = add<ui::Sprite>("bang", "bang");
  bang.size = {860, cao};
  bang.depth = 1;
  noiDung_ = &add<ui::Node>("noiDung");
  noiDung_->depth = 2;
  auto& tieuDe = noiDung_->add<ui::Label>("tieuDe", "", 40);
  tieuDe.setKey("CaiDat_TieuDe");
  tieuDe.bold = true;
  tieuDe.color = kChuNau;
  tieuDe.position = {0, cao / 2 - 52};
  auto& dong = noiDung_->add<ui::Button>("btDong", "nut_tron_do", ui::Vec2{64, 64});
  dong.position = {400, cao / 2 - 22};
  dong.label().setText("X");
  // The call goes through the virtual onClickClose, so a panel's own closing steps run.
  dong.onClick = [this] { onClickClose(); };

  // the language row: two flags, the one in use is marked
  const float yNN = -cao / 2 + 70;
  auto& chu = noiDung_->add<ui::Label>("chuNgonNgu", "", 26);
  chu.setKey("CaiDat_NgonNgu");
  chu.color = kChuNau;
  chu.align = ui::Align::Left;
  chu.position = {-380, yNN};
  auto nutNN = [&](const char* ten, const char* key, float x, const char* lang) -> ui::Sprite& {
    auto& b = noiDung_->add<ui::Button>(ten, "nut_xanh", ui::Vec2{220, 70});
    b.position = {x, yNN};
    b.label().setKey(key);
    b.label().fontSize = 24;
    b.onClick = [this, lang] {
      // NgonNguClick swaps the two languages whichever flag was pressed, so a press on the one in
      // use must be dropped here or it would switch away from it.
      if (ngonngu != lang) NgonNguClick();
    };
    auto& dau = b.add<ui::Sprite>("dau", "khung_chon");
    dau.size = {236, 86};
    dau.depth = 2;
    return dau;
  };
  // Vn and En point at the marks inside the buttons, not at the buttons: switching one off hides
  // only the mark and leaves the flag in place.
  Vn = &nutNN("btVn", "CaiDat_TiengViet", 20, HangSo::VIETNAMESE);
  En = &nutNN("btEn", "CaiDat_TiengAnh", 270, HangSo::ENGLISH);
}

CheckBox& BangCaiDat::themO(const std::string& ten, ui::Vec2 pos) {
  auto& o = noiDung_->add<CheckBox>(ten, engine_.store(), ui::Vec2{380, 64});
  o.position = pos;
  o.label().color = kChuNau;
  o.label().shadow = false;
  o.label().fontSize = 25;
  return o;
}

// Needs the toggles to exist, so the derived constructors call it and the base constructor cannot:
// a toggle still null here is skipped and gets no key or text.
void BangCaiDat::Start() {
  if (chbTieng) chbTieng->callBack.add([this](bool bat) { amThanh(bat); });
  if (chbPlaybutton) {
    chbPlaybutton->callBack.add([this](bool bat) { playButtom(bat); });
    chbPlaybutton->addInfo(HangSo::KEY_PLAY_BUTTON, engine_.text().get("Poupup_PlayButton"), 1);
  }
  if (chbDung) chbDung->addInfo(HangSo::KEY_DUNG, engine_.text().get("Poupup_Dung"), 1);
  if (chbTieng) chbTieng->addInfo(HangSo::KEY_TIENG, engine_.text().get("Poupup_Tieng"), 1);
  ngonngu = engine_.store().getString(HangSo::KEY_NGON_NGU, HangSo::ENGLISH);
  showNgonNgu();
}

void BangCaiDat::mo() {
  // the store may have been changed elsewhere since the panel was made
  docLai();
  active = true;
}

void BangCaiDat::docLai() {
  for (CheckBox* o : {chbDung, chbTieng, chbPlaybutton})
    if (o) o->docLai();
  ngonngu = engine_.store().getString(HangSo::KEY_NGON_NGU, HangSo::ENGLISH);
  showNgonNgu();
}

void BangCaiDat::onClickClose() {
  active = false;
}

// Any stored value other than ENGLISH marks Vietnamese. The toggles are given fetched text rather
// than a key, so it has to be fetched again here.
void BangCaiDat::showNgonNgu() {
  const bool en = ngonngu == HangSo::ENGLISH;
  En->active = en;
  Vn->active = !en;
  if (chbDung) chbDung->updateText(engine_.text().get("Poupup_Dung"));
  if (chbTieng) chbTieng->updateText(engine_.text().get("Poupup_Tieng"));
  if (chbPlaybutton) chbPlaybutton->updateText(engine_.text().get("Poupup_PlayButton"));
}

void BangCaiDat::NgonNguClick() {
  ngonngu = ngonngu == HangSo::ENGLISH ? HangSo::VIETNAMESE : HangSo::ENGLISH;
  engine_.store().setString(HangSo::KEY_NGON_NGU, ngonngu);
  // The language must be switched before showNgonNgu, which fetches the toggle texts in the
  // language then in force.
  engine_.text().setLanguage(ngonngu);
  showNgonNgu();
}

// Mirrors the pair about the middle and leaves their heights alone: for trai the play button goes
// to x = -168 and the pass button to 168. Either may be null.
void BangCaiDat::datViTriNut(ui::Node* danh, ui::Node* bo, bool trai) {
  if (danh) danh->position = {trai ? -168.0f : 168.0f, danh->position.y};
  if (bo) bo->position = {trai ? 168.0f : -168.0f, bo->position.y};
}

void BangCaiDat::playButtom(bool show) {
  // Calling an empty std::function throws, and a panel may have no listener set.
  if (khiDoiBenNut) khiDoiBenNut(show);
}

void BangCaiDat::amThanh(bool show) {
  engine_.audio().setVolume(show ? 1 : 0);
}

// ---- the lobby's panel ----

Setting::Setting(std::string name, platform::Engine& engine, bool sanhCho, ThongTin* tt)
    : BangCaiDat(std::move(name), engine, 560), isSanhCho(sanhCho), thongtin(tt) {
  chbDung = &themO("chbDung", {-190, 172});
  chbTieng = &themO("chbTieng", {210, 172});
  chbGuiBai = &themO("chbGuiBai", {-190, 104});
  chbPlaybutton = &themO("chbPlaybutton", {-190, 36});
  chbGuiBai->callBack.add([this](bool bat) { guibai(bat); });
  chbGuiBai->addInfo(HangSo::KEY_GUI_BAI, engine_.text().get("Poupup_GuiBai"), 1);
  chbCongBang = &themO("chbCongBang", {210, 36});
  chbCongBang->callBack.add([this](bool bat) { guibai(bat); });
  chbCongBang->addInfo(HangSo::KEY_CONG_BANG, engine_.text().get("CaiDat_CongBang"), 0);

  auto& chu = noiDung_->add<ui::Label>("chuAvata", "", 26);
  chu.setKey("CaiDat_Avata");
  chu.color = kChuNau;
  chu.align = ui::Align::Left;
  chu.position = {-380, -80};
  for (int n = 1; n <= 5; ++n) {
    auto& b =
        noiDung_->add<ui::Button>("avata" + std::to_string(n), "avata" + std::to_string(n), ui::Vec2{92, 92});
    // Centres run from -110 for n = 1 to 338 for n = 5; danhDauAvata repeats this formula and must
    // change with it.
    b.position = {-110.0f + (n - 1) * 112.0f, -80};
    b.onClick = [this, n] { avataClick(n); };
  }
  dauAvata_ = &noiDung_->add<ui::Sprite>("dauAvata", "khung_chon");
  dauAvata_->size = {112, 112};
  dauAvata_->depth = 3;
  danhDauAvata(HamHeThong(engine_.store()).avataNguoiChoi());
  Start();
}

void Setting::showNgonNgu() {
  BangCaiDat::showNgonNgu();
  if (chbGuiBai) chbGuiBai->updateText(engine_.text().get("Poupup_GuiBai"));
  if (chbCongBang) chbCongBang->updateText(engine_.text().get("CaiDat_CongBang"));
}

void Setting::docLai() {
  BangCaiDat::docLai();
  for (CheckBox* o : {chbGuiBai, chbCongBang})
    if (o) o->docLai();
  danhDauAvata(HamHeThong(engine_.store()).avataNguoiChoi());
}

void Setting::onClickClose() {
  active = false;
  if (!isSanhCho) engine_.ads().hideBanner();
}

// The new state is not used: both toggles bound to this give the same notice.
void Setting::guibai(bool) {
  if (ThongBao::thongBao) ThongBao::thongBao->hienThongBaoKey("ThongBao_VanMoiApDung", 2);
}

void Setting::avataClick(std::int32_t n) {
  HamHeThong(engine_.store()).capNhatAvataNguoiChoi(n);
  if (thongtin) thongtin->chonAvata(n);
  danhDauAvata(n);
}

void Setting::danhDauAvata(std::int32_t n) {
  // A number outside 1..5 hides the mark; the clamp then only keeps its position inside the row.
  // For n = 3 it sits at x = 114.
  dauAvata_->active = n >= 1 && n <= 5;
  dauAvata_->position = {-110.0f + (std::clamp(n, 1, 5) - 1) * 112.0f, -80};
}

// ---- the table's panel ----

Settingtlmn::Settingtlmn(std::string name, platform::Engine& engine)
    : BangCaiDat(std::move(name), engine, 420) {
  chbDung = &themO("chbDung", {-200, 80});
  chbTieng = &themO("chbTieng", {200, 80});
  chbPlaybutton = &themO("chbPlaybutton", {0, 0});
  Start();
}

}  // namespace shell
