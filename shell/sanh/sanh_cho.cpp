/*
 * Lays out the lobby and runs it. dung() builds the node tree and adds the SanhCho behaviour at
 * the end; start() finds those nodes again by name, applies the stored settings, wires the buttons
 * and may open the rating prompt. Tapping the tile of Tiến lên, Sâm lốc or Phỏm goes through
 * moChonCuoc() to the bet chooser, while Chắn loads its scene directly. Purse, settings and the
 * rating answer live in the engine's store, which the methods read again when they need them.
 */
#include "shell/sanh/sanh_cho.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/ui/art.h"
#include "shell/cai_dat_trien_khai.h"
#include "shell/ham_he_thong.h"
#include "shell/ham_ve_string.h"
#include "shell/hang_so.h"
#include "shell/muc_cuoc.h"
#include "shell/ngon_ngu.h"
#include "shell/sanh/hinh_phong.h"

namespace shell {

namespace ui = platform::ui;
namespace art = platform::ui::art;

namespace {

// The position is the button's centre, measured from the right edge of the bar, so x is negative.
// The callers space the row by hand: the exit button at -92, 150 wide, reaches -167, and the
// settings button at -262, 170 wide, begins at -177, a gap of 10.
ui::Button& nutTren(ui::Node& thanh, const std::string& ten, const char* hinh, const char* key, float x,
                    float rong) {
  auto& b = thanh.add<ui::Button>(ten, hinh, ui::Vec2{rong, 62});
  b.anchor = ui::anchor::kRight;
  b.position = {x, 2};
  b.label().setKey(key);
  b.label().fontSize = 22;
  b.label().shadow = true;
  return b;
}

ui::Button& oGame(ui::Node& luoi, const std::string& ten, const std::string& tieuDe, const char* moTa,
                  const std::vector<std::string>& la, float xoe) {
  auto& o = luoi.add<ui::Button>(ten, "bang_game", ui::Vec2{270, 330});
  o.label().setText(tieuDe);
  o.label().position = {0, -100};
  // size() counts UTF-8 bytes, not letters: "Tiến lên miền Nam" has 17 characters but 22 bytes,
  // and is the one name here above 16.
  o.label().fontSize = tieuDe.size() > 16 ? 23 : 30;  // a long name keeps a margin inside the tile
  o.label().bold = true;
  o.label().shadow = true;
  o.label().color = art::kGoldLight;
  auto& mt = o.add<ui::Label>("MoTa", "", 17);
  mt.setKey(moTa);
  mt.position = {0, -133};
  mt.color = art::kCream;
  mt.alpha = 0.85f;
  mt.depth = 1;
  auto& quat = o.add<ui::Node>("QuatBai");
  quat.position = {0, 36};
  quat.depth = 1;
  const int n = static_cast<int>(la.size());
  for (int i = 0; i < n; ++i) {
    // k counts cards from the middle of the fan. Three cards give k = -1, 0, 1; with xoe 16 they
    // turn by 16, 0 and -16, sit at x = -36, 0 and 36, and the outer two drop by 8 to form an arc.
    // An even count has no middle card: four give -1.5, -0.5, 0.5 and 1.5.
    const float k = i - (n - 1) / 2.0f;
    auto& c = quat.add<ui::Sprite>("La" + std::to_string(i), la[i]);
    c.size = la[i] == "sanh_la_chan" ? ui::Vec2{36, 140} : ui::Vec2{92, 128};
    c.rotation = -k * xoe;
    c.position = {k * 36, -std::abs(k) * 8};
    c.depth = i;
  }
  auto& luat = o.add<ui::Button>("btLuat", "nut_tron_vang", ui::Vec2{46, 46});
  luat.position = {108, 138};
  luat.depth = 25;
  luat.label().setText("?");
  luat.label().fontSize = 24;
  // Hidden here; batNutGame() finds this strip by its name and shows it when the tile's scene is
  // not in the build. Its depth keeps it above the fan.
  auto& sap = o.add<ui::Sprite>("SapRaMat", "bang_toi");
  sap.size = {210, 44};
  sap.position = {0, 36};
  sap.depth = 20;
  sap.active = false;
  auto& chu = sap.add<ui::Label>("chu", "", 20);
  chu.setKey("ThongBao_SapRaMat");
  chu.color = art::kGoldLight;
  chu.depth = 1;
  return o;
}

}  // namespace

void SanhCho::dung(ui::Scene& s) {
  // Comes first because the Chắn tile below uses "sanh_la_chan", which this call adds to the
  // atlas.
  dangKyHinhPhong();
  platform::Engine& engine = s.engine();
  ui::Node& root = s.root();
  root.add<ui::Sprite>("Nen", "nen_ban");

  auto& thanh = root.add<ui::Sprite>("ThanhTren", "thanh_tren");
  thanh.size = {ui::kDesignWidth, 96};
  thanh.anchor = ui::anchor::kTop;
  thanh.position = {0, -48};
  thanh.depth = 10;
  auto& tt = thanh.add<ThongTin>("ThongTin");
  tt.anchor = ui::anchor::kLeft;
  tt.position = {150, 0};
  nutTren(thanh, "btThoat", "nut_do", "SanhCho_Thoat", -92, 150);
  nutTren(thanh, "btCaiDat", "nut_xanh", "SanhCho_CaiDat", -262, 170);
  nutTren(thanh, "btXoaDuLieu", "nut_xam", "SanhCho_XoaDuLieu", -462, 210);
  nutTren(thanh, "btFreeChip", "nut_vang", "SanhCho_FreeChip", -682, 210).enabled = false;

  auto& tieuDe = root.add<ui::Label>("TieuDe", "", 64);
  tieuDe.setKey("SanhCho_TieuDe");
  tieuDe.position = {0, 200};
  tieuDe.bold = true;
  tieuDe.shadow = true;
  tieuDe.color = art::kGoldLight;
  auto& chat = root.add<ui::Label>("ChuoiChat", "♠   ♥   ♣   ♦", 26);
  chat.position = {0, 146};
  chat.color = art::kGold;
  chat.shadow = true;
  auto& chon = root.add<ui::Label>("ChonGame", "", 22);
  chon.setKey("SanhCho_ChonGame");
  chon.position = {0, 112};
  chon.color = art::kCream;
  chon.alpha = 0.85f;

  auto& luoi = root.add<ui::Grid>("DanhSachGame", 294, 0);
  luoi.centred = true;
  luoi.position = {0, -84};
  luoi.depth = 5;
  oGame(luoi, "btTienLen", "Tiến lên miền Nam", "SanhCho_MoTa_TienLen", {"1c", "2b", "13r"}, 16);
  oGame(luoi, "btSamLoc", "Sâm lốc", "SanhCho_MoTa_SamLoc", {"9b", "12t", "7c"}, 16);
  oGame(luoi, "btPhom", "Phỏm", "SanhCho_MoTa_Phom", {"7c", "13r", "12t", "2b"}, 12);
  oGame(luoi, "btChan", "Chắn", "SanhCho_MoTa_Chan",
        {"sanh_la_chan", "sanh_la_chan", "sanh_la_chan", "sanh_la_chan", "sanh_la_chan"}, 9);

  auto& ngay = root.add<ui::Button>("btChoiNgay", "nut_vang", ui::Vec2{300, 72});
  ngay.position = {0, -290};
  ngay.depth = 5;
  ngay.label().setKey("SanhCho_ChoiNgay");
  ngay.label().fontSize = 26;
  ngay.label().bold = true;

  auto& ver = root.add<ui::Label>("PhienBan", "vncards " + platform::appVersion(), 15);
  ver.anchor = ui::anchor::kBottomRight;
  ver.align = ui::Align::Right;
  ver.position = {-16, 16};
  ver.color = art::kCream;
  ver.alpha = 0.5f;

  root.add<ChonCuoc>("ChonCuoc", engine, s.manager());
  root.add<Setting>("CaiDat", engine, true, &tt);
  auto& rate = root.add<Popup>("PopupRate");
  // Above the 300 set by Popup's constructor. The erase popup gets 320 and the rules page has 520,
  // so onBack() closes these three from the topmost down.
  rate.depth = 310;
  root.add<Popup>("PopupXoa").depth = 320;
  root.add<LuatChoi>("LuatChoi");
  ThongBao::tao(s, root, {0, -200});
  s.addBehaviour<SanhCho>();
}

void SanhCho::start() {
  ui::Node& r = root();
  chonCuoc = r.findAs<ChonCuoc>("ChonCuoc");
  caiDat = r.findAs<Setting>("CaiDat");
  thongTin = r.findAs<ThongTin>("ThongTin");
  freeChip = r.findAs<ui::Button>("btFreeChip");
  popup = r.findAs<Popup>("PopupRate");
  popupXoa = r.findAs<Popup>("PopupXoa");
  thongBao = scene().findBehaviour<ThongBao>();

  platform::Engine& e = engine();
  // 1-2: language and sound volume
  apDungNgonNgu(e);
  e.audio().setVolume(e.store().getInt(HangSo::KEY_TIENG, 1) == 1 ? 1 : 0);
  // 3: the day of the first start
  if (e.store().getInt(HangSo::KEY_BAT_DAU_CHOI, 0) == 0)
    e.store().setInt(HangSo::KEY_BAT_DAU_CHOI, e.calendar().now().dayOfYear);
  // 4: this scene's toast is the program's
  if (thongBao) thongBao->lamThongBaoChung();
  // a profile that cannot be written: the player goes on, and is told that nothing is kept
  if (thongBao && e.store().savingFailed()) thongBao->hienThongBaoKey("ThongBao_KhongLuuDuoc", 6);
  // remote values: refreshed now and after every fetch while the lobby is up
  config_ = std::make_unique<RemoteConfig>(e.remote());
  // Static, so it outlives the scene: coming back from a table builds a new config_ but does not
  // fetch again. config_ is created before the fetch, so it is in place when the values arrive.
  static bool daLay = false;  // fetched once a run
  if (!daLay) {
    daLay = true;
    RemoteConfig::layCaiDat(e.remote());
  }
  // 5: advertising (offline here: initialisation reports that nothing is there)
  e.ads().init(CaiDatTrienKhai::hienTai().adsAppKey);
  e.ads().loadBanner();

  HamHeThong heThong(e.store());
  thongTin->batDau(heThong);
  batNutGame();
  caiDat->thongtin = thongTin;

  r.findAs<ui::Button>("btTienLen")->onClick = [this] { onClickTienLen(); };
  r.findAs<ui::Button>("btSamLoc")->onClick = [this] { onClickSamLoc(); };
  r.findAs<ui::Button>("btPhom")->onClick = [this] { onClickPhom(); };
  r.findAs<ui::Button>("btChan")->onClick = [this] { onClickChan(); };
  r.findAs<ui::Button>("btChoiNgay")->onClick = [this] { onClickPlayNow(); };
  r.findAs<ui::Button>("btCaiDat")->onClick = [this] { onClickSetting(); };
  r.findAs<ui::Button>("btXoaDuLieu")->onClick = [this] { onClickXoaDulieu(); };
  r.findAs<ui::Button>("btThoat")->onClick = [this] { onClickThoat(); };
  freeChip->onClick = [this] { onClickFreeChip(); };
  // bangFreeChip is read once here, so a panel set after start() does not enable the button by
  // itself.
  freeChip->enabled = bangFreeChip != nullptr;
  luatChoi = r.findAs<LuatChoi>("LuatChoi");
  // All four tiles have a child called btLuat, so the search starts from the tile and not from the
  // root. Each lambda owns a copy of the code as a string.
  for (const auto& [nut, ma] : {std::pair{"btTienLen", "tlmn"}, {"btSamLoc", "samloc"}, {"btPhom", "phom"}, {"btChan", "chan"}})
    r.find(nut)->findAs<ui::Button>("btLuat")->onClick = [this, m = std::string(ma)] { luatChoi->mo(m); };
  thongTin->btHoSo->onClick = [this] {
    HamHeThong h(engine().store());
    thongTin->moThongKe(h);
  };
  chonCuoc->khiKhongDuTien = [this](std::int32_t cuoc, std::int64_t canHon) {
    if (thongBao)
      thongBao->hienThongBaoKey("ThongBao_CuocKhongDuTien", 3,
                                {HamVeString::sTien(cuoc, true), HamVeString::sTien(canHon, true)});
  };

  // the tiles come in one after the other
  int i = 0;
  // Each tile starts 0.06 s after the one before: with four tiles the last waits 0.18 s and
  // reaches full size at 0.53 s. A tap can come earlier, which moChonCuoc() handles.
  for (auto& o : r.find("DanhSachGame")->children()) {
    o->scale = {0.82f, 0.82f};
    o->alpha = 0;
    tweens().scaleTo(*o, {1, 1}, 0.35, ui::TweenOptions().easing(ui::Ease::OutBack).after(0.06 * i));
    tweens().fadeTo(*o, 1, 0.25, ui::TweenOptions().after(0.06 * i));
    ++i;
  }
  // 6: the rating prompt
  hienRate();
}

void SanhCho::batNutGame() {
  // a game is playable when its table is part of this build
  auto bat = [this](const char* nut, const char* canh) {
    auto* b = root().findAs<ui::Button>(nut);
    b->enabled = scene().manager().has(canh);
    b->find("SapRaMat")->active = !b->enabled;
    b->onRefused = [this] {
      if (thongBao) thongBao->hienThongBaoKey("ThongBao_SapRaMat", 2);
    };
  };
  bat("btTienLen", HangSo::SCENE_TIEN_LEN);
  bat("btSamLoc", HangSo::SCENE_SAM_LOC);
  bat("btPhom", HangSo::SCENE_PHOM);
  bat("btChan", HangSo::SCENE_CHAN);
  // play now opens Phỏm's chooser: shown only when Phỏm's table is in the build
  root().findAs<ui::Button>("btChoiNgay")->active = scene().manager().has(HangSo::SCENE_PHOM);
}

// Popups are closed through noClick(), so their No listener runs too: the back key on the rating
// prompt counts as "do not show again" and is stored by Notshow(). The erase popup is given no
// such listener here, so back just closes it. One press closes one panel.
bool SanhCho::onBack() {
  // an open panel closes first; the lobby itself takes the back key as exit
  if (luatChoi && luatChoi->active)
    luatChoi->dong();
  else if (popupXoa->active)
    popupXoa->noClick();
  else if (popup->active)
    popup->noClick();
  else if (bangFreeChip && bangFreeChip->dangMo())
    bangFreeChip->quayLai();
  else if (caiDat->active)
    caiDat->onClickClose();
  else if (chonCuoc->active)
    chonCuoc->onClickClose();
  else
    onClickThoat();
  return true;
}

void SanhCho::moChonCuoc(LoaiGame loai) {
  engine().audio().play("click");
  // Indexed by the numeric value of LoaiGame, so the order here must follow the enum or the wrong
  // tile nods.
  static const char* NUT[] = {"", "btPhom", "btTienLen", "btChan", "btSamLoc"};
  if (auto* o = root().find(NUT[static_cast<int>(loai)])) {  // the tile nods
    // The tile may still be in its entrance from start(). Stopping that midway would leave it
    // small and half transparent, so scale and alpha are set to their final values before the nod.
    tweens().stopAll(*o);
    o->scale = {1, 1};
    o->alpha = 1;
    tweens().scaleTo(*o, {1.05f, 1.05f}, 0.09, ui::TweenOptions().pingPong(2));
  }
  chonCuoc->capNhatMucCuoc(loai);
  // a rung the purse cannot cover reads greyed, not only its button darker
  const std::int64_t tien = HamHeThong(engine().store()).tienNguoiChoi();
  // Both colours are written each time, so a rung greyed on an earlier visit turns back to the
  // default once the purse covers it. A rung without a button is skipped.
  for (const std::int32_t muc : MucCuoc::BAC)
    if (ui::Button* nut = chonCuoc->nutMuc(muc))
      nut->label().color = MucCuoc::duocCuoc(muc, tien) ? ui::Color{} : ui::rgb(0x9fb5a6);
}

void SanhCho::onClickTienLen() {
  moChonCuoc(LoaiGame::TIENLEN);
}
void SanhCho::onClickSamLoc() {
  moChonCuoc(LoaiGame::SAMLOC);
}
void SanhCho::onClickPhom() {
  moChonCuoc(LoaiGame::PHOM);
}
void SanhCho::onClickPlayNow() {
  moChonCuoc(LoaiGame::PHOM);
}

void SanhCho::onClickChan() {
  engine().ads().hideBanner();
  scene().manager().load(HangSo::SCENE_CHAN);
}

void SanhCho::onClickFreeChip() {
  if (bangFreeChip)
    bangFreeChip->show();
  else if (thongBao)  // a lobby without the panel (its button is disabled)
    thongBao->hienThongBaoKey("ThongBao_SapRaMat", 2);
}

void SanhCho::onClickSetting() {
  engine().ads().showBanner();
  caiDat->mo();
}

void SanhCho::onClickXoaDulieu() {
  popupXoa->addInfoKey("Popup_xoa_msg", "Popup_xoa_title");
  popupXoa->addinfoButtomKey("Popup_xoa_ok", "Popup_no");
  popupXoa->onYesClick = [this](std::any&) { xoaDuLieu(); };
  popupXoa->mo();
}

// The erase must come before the language is written back, or it could remove it again. Volume,
// settings panel and profile bar are then reloaded, because they would otherwise keep the values
// from before the erase.
void SanhCho::xoaDuLieu() {
  platform::Engine& e = engine();
  HamHeThong heThong(e.store());
  heThong.xoaDuLieu();
  // the language in use stays; the sound and the settings panel are as the empty store says
  e.store().setString(HangSo::KEY_NGON_NGU, e.text().language());
  e.audio().setVolume(e.store().getInt(HangSo::KEY_TIENG, 1) == 1 ? 1 : 0);
  caiDat->docLai();
  thongTin->batDau(heThong);
  if (thongBao) thongBao->hienThongBaoKey("ThongBao_DaXoaDuLieu", 2);
}

void SanhCho::onClickThoat() {
  if (bThoat) {
    scene().manager().quit();
    return;
  }
  if (thongBao) thongBao->hienThongBaoKey("ThongBao_NhanLai", 2);
  bThoat = true;
  // Restarts the 3 s window so that one timer is pending. A second tap at 2 s quits; one at 4 s
  // comes after huyThoat() has cleared the flag, so it shows the hint again and opens a new window
  // until 7 s.
  cancelInvoke("huyThoat");
  invoke("huyThoat", 3, [this] { huyThoat(); });
}

void SanhCho::hienRate() {
  platform::Store& st = engine().store();
  if (st.getInt(HangSo::KEY_DAT_RATE, 0) != 0) return;
  HamHeThong heThong(st);
  const std::int32_t soVan = heThong.sovan();
  // a player who came with chips from an earlier release is never asked
  if (soVan == 0 && heThong.tienNguoiChoi() > 10000) {
    st.setInt(HangSo::KEY_DAT_RATE, 1);
    return;
  }
  // Both limits are exclusive: with 5 and 20, say, the prompt appears from 6 to 19 games. Until it
  // is answered KEY_DAT_RATE stays 0, so it opens again at each start of the lobby in that range.
  if (RemoteConfig::config_game_rate_min() < soVan && soVan < RemoteConfig::config_game_rate_max()) {
    popup->addInfoKey("Popup_rate_msg", "Popup_rate_title");
    popup->addinfoButtomKey("Popup_rate_now", "popup_not_show");
    popup->onYesClick = [this](std::any&) { rategame(); };
    popup->onNoClick = [this](std::any&) { Notshow(); };
    popup->mo();
  }
}

void SanhCho::rategame() {
  const std::string& trang = CaiDatTrienKhai::hienTai().storePage;
  bool mo = false;
  if (trang.empty())
    platform::log::error("rating: no store page is configured");
  else
    mo = engine().urls().open(trang);
  if (!mo && thongBao) thongBao->hienThongBaoKey("ThongBao_KhongMoTrinhDuyet", 3);
  // Stored even when no page could be opened, so a failed attempt also ends the prompt.
  engine().store().setInt(HangSo::KEY_DAT_RATE, 1);
}

void SanhCho::Notshow() {
  engine().store().setInt(HangSo::KEY_DAT_RATE, 1);
}

}  // namespace shell
