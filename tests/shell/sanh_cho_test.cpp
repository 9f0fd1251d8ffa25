// The main lobby and its panels: the start steps (language, first-start day,
// rating prompt), exit, the settings panel, the avatar, delete-data, the toast.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "shell/sanh/sanh_cho.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;

// An engine with an empty in-memory store and a chosen phone language, which is what a first start
// on that phone looks like.
std::unique_ptr<platform::Engine> dongCo(const std::string& ngonNguMay) {
  platform::EngineParts p;
  p.store = std::make_unique<platform::MemoryStore>();
  p.system.language = ngonNguMay;
  return std::make_unique<platform::Engine>(std::move(p));
}

// The lobby knows no game: it is registered with empty stand-ins for the
// tables of the build (by default Tiến lên's, as the program has).
struct Sanh {
  // Takes over the engine; without an argument it runs on a headless one.
  explicit Sanh(std::unique_ptr<platform::Engine> e = platform::makeHeadlessEngine())
      : engine(std::move(e)) {}
  // The label lookup is global and its lambda holds a bare pointer to this engine, so it must be
  // cleared before the engine goes.
  ~Sanh() { ui::Label::setLookup({}); }
  // Stands for a program start. Calling it again builds a new scene manager on the same engine, so
  // the store carries over as it would between runs. cacBan names the tables that count as built.
  void mo(const std::vector<std::string>& cacBan = {HangSo::SCENE_TIEN_LEN}) {
    // Set before the scene is built, since labels turn their keys into text through it.
    ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    canh = std::make_unique<ui::SceneManager>(*engine);
    canh->add(HangSo::SCENE_SANH_CHO, shell::SanhCho::dung);
    for (const std::string& ban : cacBan) canh->add(ban, [](ui::Scene&) {});
    canh->load(HangSo::SCENE_SANH_CHO);
    // The scene change is carried out here, and the one frame after it lets the lobby run its
    // start steps before a test looks at it.
    canh->applyPending();
    canh->frame(0.016);
  }
  ui::Node& root() { return canh->current()->root(); }
  // The behaviour belongs to the current scene, so a reference to it or its panels must not be
  // used after another mo().
  shell::SanhCho& sanh() { return *canh->current()->findBehaviour<shell::SanhCho>(); }
  // Moves the scheduler's virtual clock forward by giay seconds, so timed behaviour is tested
  // without waiting.
  void cho(double giay) { engine->scheduler().runUntil(engine->scheduler().now() + giay); }
  platform::Store& store() { return engine->store(); }

  // Declared before canh, so it is destroyed after it: the scene manager works on this engine
  // until its own end.
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<ui::SceneManager> canh;
};

TEST(RoomsSanhCho, NgonNguLanDauTheoMayVaChiCoHaiThuTieng) {
  struct Ca {
    const char* may;
    const char* daLuu;  // nullptr: nothing stored
    // A phone language the game does not have falls back to English, and a stored choice wins over
    // the phone. The Klingon row shows that an unknown stored language also gives English, and not
    // the phone's Vietnamese.
    const char* ketQua;
  } cases[] = {{"French", nullptr, "English"},
               {"Vietnamese", nullptr, "Vietnamese"},
               {"English", "Vietnamese", "Vietnamese"},
               {"Vietnamese", "Klingon", "English"}};
  for (const Ca& c : cases) {
    Sanh s(dongCo(c.may));
    if (c.daLuu) s.store().setString(HangSo::KEY_NGON_NGU, c.daLuu);
    s.mo();
    EXPECT_EQ(s.store().getString(HangSo::KEY_NGON_NGU), c.ketQua) << c.may;
    EXPECT_EQ(s.engine->text().language(), c.ketQua);
    EXPECT_GT(s.store().getInt(HangSo::KEY_BAT_DAU_CHOI, 0), 0);
  }
}

TEST(RoomsSanhCho, NgayBatDauChoiGhiMotLan) {
  Sanh s;
  // Any day already stored must survive the start; only a store without one gets a new value.
  s.store().setInt(HangSo::KEY_BAT_DAU_CHOI, 400);
  s.mo();
  EXPECT_EQ(s.store().getInt(HangSo::KEY_BAT_DAU_CHOI, 0), 400);
}

TEST(RoomsSanhCho, LoiMoiDanhGiaChiHienTrongKhoangSoVan) {
  // soVan is the number of games played, tien the purse, hien whether the prompt shows, and
  // datRate the flag stored afterwards.
  struct Ca {
    int soVan;
    std::int64_t tien;
    bool hien;
    // Both ends are excluded: 10 and 100 games give no prompt, 11 and 99 do. With 0 games the flag
    // is set at a purse of 20000 but not at 5000. Showing the prompt leaves the flag at 0, as only
    // an answer sets it.
    int datRate;
  } cases[] = {{0, 20000, false, 1}, {0, 5000, false, 0}, {10, 5000, false, 0},
               {11, 5000, true, 0},  {99, 5000, true, 0}, {100, 5000, false, 0}};
  for (const Ca& c : cases) {
    Sanh s;
    s.store().setInt(HangSo::KEY_SO_VAN, c.soVan);
    shell::HamHeThong(s.store()).capNhatTienNguoiChoi(c.tien);
    s.mo();
    EXPECT_EQ(s.sanh().popup->active, c.hien) << c.soVan << " " << c.tien;
    EXPECT_EQ(s.store().getInt(HangSo::KEY_DAT_RATE, 0), c.datRate) << c.soVan;
  }
}

TEST(RoomsSanhCho, DanhGiaNgayMoTrangCuaHangVaKhongHoiLai) {
  Sanh s;
  // 20 games lie inside the range that asks, so the prompt is up at the start.
  s.store().setInt(HangSo::KEY_SO_VAN, 20);
  s.mo();
  ASSERT_TRUE(s.sanh().popup->active);
  EXPECT_EQ(s.sanh().popup->lblTitle->key(), "Popup_rate_title");
  EXPECT_TRUE(ui::press(s.root(), "PopupRate/btYes"));
  EXPECT_FALSE(s.sanh().popup->active);
  ASSERT_EQ(s.engine->urls().opened().size(), 1u);
  // rfind with position 0 can match only at the beginning, so this checks the prefix of the
  // address.
  EXPECT_EQ(s.engine->urls().opened()[0].rfind("https://", 0), 0u);
  EXPECT_EQ(s.store().getInt(HangSo::KEY_DAT_RATE, 0), 1);
  // The number of games is still 20, so only the stored flag can keep the prompt away.
  s.mo();  // the next start does not ask
  EXPECT_FALSE(s.sanh().popup->active);

  // Refusing counts as an answer too: no page is opened, but the flag is set just the same. A
  // fresh lobby is needed because the first one has already answered.
  Sanh t;
  t.store().setInt(HangSo::KEY_SO_VAN, 20);
  t.mo();
  EXPECT_TRUE(ui::press(t.root(), "PopupRate/btNo"));
  EXPECT_TRUE(t.engine->urls().opened().empty());
  EXPECT_EQ(t.store().getInt(HangSo::KEY_DAT_RATE, 0), 1);
}

// Rating now with no browser to open the store page: the lobby says so.
TEST(RoomsSanhCho, DanhGiaKhongMoDuocTrinhDuyetThiBaoLai) {
  platform::EngineParts p;
  p.store = std::make_unique<platform::MemoryStore>();
  // This launcher reports failure for every command, as on a machine with no browser.
  p.urls = std::make_unique<platform::UrlOpener>([](const std::vector<std::string>&) { return false; });
  Sanh s(std::make_unique<platform::Engine>(std::move(p)));
  s.store().setInt(HangSo::KEY_SO_VAN, 20);
  s.mo();
  ASSERT_TRUE(s.sanh().popup->active);
  EXPECT_TRUE(ui::press(s.root(), "PopupRate/btYes"));
  EXPECT_TRUE(s.sanh().thongBao->dangHien());
  EXPECT_EQ(s.sanh().thongBao->Msg->key(), "ThongBao_KhongMoTrinhDuyet");
}

TEST(RoomsSanhCho, ThoatKhiNhanHaiLanTrongBaGiay) {
  Sanh s;
  s.mo();
  EXPECT_TRUE(ui::press(s.root(), "btThoat"));
  EXPECT_TRUE(s.sanh().thongBao->dangHien());
  EXPECT_EQ(s.sanh().thongBao->Msg->key(), "ThongBao_NhanLai");
  // Four seconds outlast both the toast and the time allowed for the second press, so the next
  // press counts as a first one.
  s.cho(4);
  EXPECT_FALSE(s.sanh().thongBao->dangHien());
  EXPECT_TRUE(ui::press(s.root(), "btThoat"));  // 4 s later: warned again
  EXPECT_FALSE(s.canh->quitRequested());
  EXPECT_TRUE(s.sanh().thongBao->dangHien());
  // 2.5 s after the second warning is inside the three seconds, although 6.5 s have passed since
  // the very first press: the time runs from the latest warning.
  s.cho(2.5);
  EXPECT_TRUE(ui::press(s.root(), "btThoat"));
  EXPECT_TRUE(s.canh->quitRequested());
}

TEST(RoomsSanhCho, DoiNgonNguDoiChuNgayVaLuuLai) {
  Sanh s;
  s.mo();
  EXPECT_TRUE(ui::press(s.root(), "btCaiDat"));
  shell::Setting& cd = *s.sanh().caiDat;
  ASSERT_TRUE(cd.active);
  EXPECT_TRUE(cd.En->active);
  EXPECT_EQ(cd.chbTieng->label().text, s.engine->text().get("Poupup_Tieng"));
  // A copy of the English text, kept so that the check after the switch can tell that the label
  // really changed.
  const std::string tiengAnh = cd.chbTieng->label().text;
  EXPECT_TRUE(ui::press(s.root(), "CaiDat/noiDung/btVn"));
  EXPECT_EQ(s.store().getString(HangSo::KEY_NGON_NGU), "Vietnamese");
  EXPECT_EQ(s.engine->text().language(), "Vietnamese");
  EXPECT_TRUE(cd.Vn->active);
  EXPECT_FALSE(cd.En->active);
  EXPECT_NE(cd.chbTieng->label().text, tiengAnh);
  EXPECT_EQ(cd.chbDung->label().text, s.engine->text().get("Poupup_Dung"));
  // a label of the lobby follows at once
  EXPECT_EQ(s.root().findAs<ui::Label>("TieuDe")->text, s.engine->text().get("SanhCho_TieuDe"));
  // The press itself is accepted, but it must not toggle back to the other language.
  EXPECT_TRUE(ui::press(s.root(), "CaiDat/noiDung/btVn"));  // the language in use: nothing changes
  EXPECT_EQ(s.engine->text().language(), "Vietnamese");
  s.mo();
  EXPECT_EQ(s.engine->text().language(), "Vietnamese");
}

TEST(RoomsSanhCho, CacNutGatLuuNgayVaAmThanhTheoNut) {
  Sanh s;
  s.mo();
  ui::press(s.root(), "btCaiDat");
  EXPECT_DOUBLE_EQ(s.engine->audio().volume(), 1.0);
  EXPECT_TRUE(ui::press(s.root(), "CaiDat/noiDung/chbTieng"));
  // The fallback of -1 tells a stored 0 from a key that was never written, so this proves that the
  // press saved at once, before the panel is closed.
  EXPECT_EQ(s.store().getInt(HangSo::KEY_TIENG, -1), 0);
  EXPECT_DOUBLE_EQ(s.engine->audio().volume(), 0.0);
  EXPECT_TRUE(ui::press(s.root(), "CaiDat/noiDung/chbGuiBai"));
  EXPECT_EQ(s.store().getInt(HangSo::KEY_GUI_BAI, -1), 0);
  EXPECT_EQ(s.sanh().thongBao->Msg->key(), "ThongBao_VanMoiApDung");
  EXPECT_TRUE(ui::press(s.root(), "CaiDat/noiDung/chbDung"));
  EXPECT_EQ(s.store().getInt(HangSo::KEY_DUNG, -1), 0);
  EXPECT_TRUE(ui::press(s.root(), "CaiDat/noiDung/btDong"));
  EXPECT_FALSE(s.sanh().caiDat->active);
  // The new lobby must apply the stored 0 and not put the volume back to 1.
  s.mo();  // the next start keeps the sound off
  EXPECT_DOUBLE_EQ(s.engine->audio().volume(), 0.0);
}

TEST(RoomsSanhCho, ChonAvataHienNgayTrenHoSo) {
  Sanh s;
  s.mo();
  shell::ThongTin& tt = *s.sanh().thongTin;
  // With nothing stored the first avatar is shown. Avatars are stored from 1 but indexed from 0,
  // so choosing avata4 stores 4 and shows index 3.
  EXPECT_TRUE(tt.avata[0]->active);
  ui::press(s.root(), "btCaiDat");
  EXPECT_TRUE(ui::press(s.root(), "CaiDat/noiDung/avata4"));
  EXPECT_EQ(s.store().getInt(HangSo::KEY_AVATA, 0), 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tt.avata[i]->active, i == 3);
  tt.chonAvata(9);  // outside 1..5: none shown
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(tt.avata[i]->active);
}

TEST(RoomsSanhCho, XoaDuLieuSauKhiHoiLai) {
  Sanh s;
  shell::HamHeThong(s.store()).capNhatTienNguoiChoi(1234567);
  s.store().setInt(HangSo::KEY_AVATA, 3);
  s.mo();
  // Thousands are cut, not rounded: 1234567 gives 1234k, where rounding would give 1235k.
  EXPECT_EQ(s.sanh().thongTin->gold->text, "1234k");  // sTienM form
  EXPECT_TRUE(ui::press(s.root(), "btXoaDuLieu"));
  // Answering no must leave the store untouched, so the avatar is still 3.
  EXPECT_TRUE(ui::press(s.root(), "PopupXoa/btNo"));
  EXPECT_EQ(s.store().getInt(HangSo::KEY_AVATA, 0), 3);
  EXPECT_TRUE(ui::press(s.root(), "btXoaDuLieu"));
  EXPECT_TRUE(ui::press(s.root(), "PopupXoa/btYes"));
  // The keys are really gone and not rewritten with defaults. The profile on screen follows
  // without a new start: 5000 is what an empty store gives for the purse, and the first avatar
  // returns.
  EXPECT_FALSE(s.store().hasKey(HangSo::KEY_AVATA));
  EXPECT_FALSE(s.store().hasKey(HangSo::KEY_TIEN_NGUOI_CHOI));
  EXPECT_EQ(s.sanh().thongTin->gold->text, "5000");
  EXPECT_TRUE(s.sanh().thongTin->avata[0]->active);
}

// After Delete data the settings panel shows what the empty store holds (the
// toggles on, the first avatar), and a press on a toggle flips that state.
TEST(RoomsSanhCho, BangCaiDatSauXoaDuLieuTheoKhoTrong) {
  Sanh s;
  s.mo();
  shell::Setting& cd = *s.sanh().caiDat;
  ASSERT_TRUE(ui::press(s.root(), "btCaiDat"));
  // Each toggle starts on, so one press turns it off; together with the fourth avatar, every
  // setting now differs from what an empty store gives.
  for (const char* o : {"chbTieng", "chbDung", "chbGuiBai"})
    ASSERT_TRUE(ui::press(s.root(), std::string("CaiDat/noiDung/") + o));
  ASSERT_TRUE(ui::press(s.root(), "CaiDat/noiDung/avata4"));
  ASSERT_TRUE(ui::press(s.root(), "CaiDat/noiDung/btDong"));
  EXPECT_FALSE(cd.chbTieng->isOn());
  ASSERT_TRUE(ui::press(s.root(), "btXoaDuLieu"));
  ASSERT_TRUE(ui::press(s.root(), "PopupXoa/btYes"));
  EXPECT_DOUBLE_EQ(s.engine->audio().volume(), 1.0) << "the sound is on again, as the toggle says";
  ASSERT_TRUE(ui::press(s.root(), "btCaiDat"));
  EXPECT_TRUE(cd.chbTieng->isOn());
  EXPECT_TRUE(cd.chbDung->isOn());
  EXPECT_TRUE(cd.chbGuiBai->isOn());
  // dauAvata marks the chosen avatar, so it must stand at the first one's place again.
  EXPECT_FLOAT_EQ(cd.find("noiDung/dauAvata")->position.x, s.root().find("CaiDat/noiDung/avata1")->position.x);
  // Unlike the other settings, the language is in the store again after the deletion, and it
  // matches the one in use.
  EXPECT_EQ(s.store().getString(HangSo::KEY_NGON_NGU), s.engine->text().language());
  // The stored value must agree with what the toggle shows: a toggle still off inside would turn
  // on here and store 1.
  ASSERT_TRUE(ui::press(s.root(), "CaiDat/noiDung/chbTieng"));
  EXPECT_EQ(s.store().getInt(HangSo::KEY_TIENG, -1), 0) << "the press turns the sound off";
  EXPECT_FALSE(cd.chbTieng->isOn());
}

// A press the lobby cannot follow says why: a game whose table is not built
// yet, a bet the purse cannot cover (with what the purse must exceed).
TEST(RoomsSanhCho, BamKhongDuocThiThongBaoLyDo) {
  Sanh s;
  shell::HamHeThong(s.store()).capNhatTienNguoiChoi(300);
  s.mo({HangSo::SCENE_TIEN_LEN});
  shell::ThongBao& tb = *s.sanh().thongBao;
  // The press is refused because the button is disabled, yet the lobby still explains why.
  EXPECT_FALSE(ui::press(s.root(), "btSamLoc"));
  EXPECT_TRUE(tb.dangHien());
  EXPECT_EQ(tb.Msg->key(), "ThongBao_SapRaMat");
  // Hides the first toast, so the check below can only be met by a new one.
  tb.anThongBao();
  ASSERT_TRUE(ui::press(s.root(), "btTienLen"));
  ASSERT_TRUE(ui::press(*s.root().find("ChonCuoc"), "C100"));
  EXPECT_TRUE(tb.dangHien());
  EXPECT_EQ(tb.Msg->key(), "ThongBao_CuocKhongDuTien");
  // The arguments are the bet and the amount the purse must exceed: a bet of 100 asks for more
  // than 800, and this purse holds 300.
  EXPECT_EQ(tb.Msg->args(), (std::vector<std::string>{"$100", "$800"}));
  EXPECT_EQ(s.store().getInt(HangSo::KEY_TIEN_CUOC, 0), 50) << "the bet stays at what the purse covers";
}

TEST(RoomsSanhCho, ThongBaoSauThayThongBaoTruocVaTinhLaiGio) {
  Sanh s;
  s.mo();
  shell::ThongBao& tb = *s.sanh().thongBao;
  // This toast would last until second 5. The one that replaces it at second 1 lasts 2 s, so it is
  // still up at 2.9 and gone at 3.1; the first one's time limit no longer counts.
  tb.hienThongBao("mot", 5);
  s.cho(1);
  tb.hienThongBao("hai", 2);
  EXPECT_EQ(tb.text(), "hai");
  s.cho(1.9);
  EXPECT_TRUE(tb.dangHien());
  s.cho(0.2);
  EXPECT_FALSE(tb.dangHien());
  s.cho(5);
  EXPECT_FALSE(tb.dangHien());
  tb.hienThongBao("ba ", 1);
  // The debug form appends to the text on show instead of replacing it.
  tb.hienThongBaoDebug("bon", 1);
  EXPECT_EQ(tb.text(), "ba bon");
}

TEST(RoomsSanhCho, TroChoiChuaCoBanThiBiKhoa) {
  // a game's tile is enabled exactly when its table is in the build (this
  // build: Tiến lên only); play-now goes to Phỏm and shows with its table
  const std::vector<std::string> tatCa = {HangSo::SCENE_TIEN_LEN, HangSo::SCENE_SAM_LOC, HangSo::SCENE_PHOM,
                                          HangSo::SCENE_CHAN};
  // One table, none, two, and all four, so that each button is seen both enabled and locked.
  const std::vector<std::vector<std::string>> cases = {
      {HangSo::SCENE_TIEN_LEN}, {}, {HangSo::SCENE_PHOM, HangSo::SCENE_CHAN}, tatCa};
  // Same order as tatCa: the two lists are read with one index, so a game must be added to both at
  // the same position.
  const char* const NUT[] = {"btTienLen", "btSamLoc", "btPhom", "btChan"};
  for (const std::vector<std::string>& cacBan : cases) {
    Sanh s;
    s.mo(cacBan);
    for (std::size_t i = 0; i < tatCa.size(); ++i) {
      auto* b = s.root().findAs<ui::Button>(NUT[i]);
      ASSERT_NE(b, nullptr) << NUT[i];
      const bool co = std::find(cacBan.begin(), cacBan.end(), tatCa[i]) != cacBan.end();
      EXPECT_EQ(b->enabled, co) << NUT[i] << " with " << cacBan.size() << " tables";
      // The SapRaMat mark is the exact opposite of enabled, so a locked tile is never left without
      // its reason.
      EXPECT_EQ(b->find("SapRaMat")->active, !co) << NUT[i];
    }
    EXPECT_EQ(s.root().findAs<ui::Button>("btChoiNgay")->active, s.canh->has(HangSo::SCENE_PHOM));
    EXPECT_FALSE(s.root().findAs<ui::Button>("btFreeChip")->enabled);
  }
}

// A profile that can be read but not written (here a table that refuses our
// writes; the store's own tests cover read-only files and a full disk): the
// lobby shows the saved purse, not a new one, and tells the player that
// progress cannot be saved. A profile that saves says nothing.
TEST(RoomsSanhCho, HoSoKhongGhiDuocVanDocTienVaBaoNguoiChoi) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's directory.
  const fs::path thuMuc = fs::temp_directory_path() / ("vncards-sanh-" + std::to_string(::getpid()));
  fs::create_directories(thuMuc);
  const std::string tep = (thuMuc / "profile.db").string();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(tep.c_str(), &db), SQLITE_OK);
  // The value column has no type, so SQLite keeps each value as it was inserted: the purse as
  // text, the day as a number. Both must be readable.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE kv(key TEXT, value);"
                         "INSERT INTO kv VALUES('key_tien_nguoi_choi_moi', '123456'), ('bat_dau_choi_game', 3)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // The same purse in two profiles, so only the ability to save differs. The file already holds
  // the 123456, while the memory store has to be given it before the lobby opens.
  for (const bool ghiDuoc : {false, true}) {
    SCOPED_TRACE(ghiDuoc ? "a profile that saves" : "a profile that cannot be written");
    platform::EngineParts p;
    if (ghiDuoc)
      p.store = std::make_unique<platform::MemoryStore>();
    else
      p.store = std::make_unique<platform::SqliteStore>(tep);
    Sanh s(std::make_unique<platform::Engine>(std::move(p)));
    if (ghiDuoc) shell::HamHeThong(s.store()).capNhatTienNguoiChoi(123456);
    s.mo();
    EXPECT_EQ(s.sanh().thongTin->gold->text, "123456");
    EXPECT_EQ(s.sanh().thongBao->dangHien(), !ghiDuoc);
    if (!ghiDuoc) {
      EXPECT_EQ(s.sanh().thongBao->Msg->key(), "ThongBao_KhongLuuDuoc");
      // the game goes on in memory: a change is read back for the run
      shell::HamHeThong(s.store()).congTienNguoiChoi(-4000);
      // 123456 - 4000 = 119456. A second HamHeThong does the reading, so the change has to come
      // back from the store and not from the object that made it.
      EXPECT_EQ(shell::HamHeThong(s.store()).tienNguoiChoi(), 119456);
    }
  }
  // Each lobby and its engine end with their turn of the loop, so the store is gone before its
  // directory is removed.
  fs::remove_all(thuMuc);
}

}  // namespace
