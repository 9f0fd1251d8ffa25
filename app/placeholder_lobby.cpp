// The main lobby "SanhCho" as it stands until the shell's lobby replaces it:
// the felt, the player's purse, the title, the four game tiles, the language
// switch and the exit button, with a toast for messages.
#include <string>
#include <vector>

#include "app/scenes.h"
#include "platform/ui/art.h"
#include "platform/ui/atlas.h"

namespace app {

namespace {
namespace ui = platform::ui;
namespace art = platform::ui::art;

// A message line on dark glass that shows for a number of seconds; a second
// message replaces the first and restarts the time.
class ThongBao : public ui::Behaviour {
 public:
  explicit ThongBao(ui::Node& panel, ui::Label& msg) : panel_(panel), msg_(msg) {}

  // Fades and scales the panel in, then schedules anThongBao() after the given seconds. The key
  // goes to the label, which looks its text up.
  void hienThongBao(const std::string& key, double seconds) {
    msg_.setKey(key);
    panel_.active = true;
    // A fade-out left from the previous message ends by switching the panel off, so it must be
    // stopped before the new fade-in starts.
    tweens().stopAll(panel_);
    panel_.alpha = 0;
    panel_.scale = {0.92f, 0.92f};
    tweens().fadeTo(panel_, 1, 0.15);
    tweens().scaleTo(panel_, {1, 1}, 0.2, ui::TweenOptions().easing(ui::Ease::OutBack));
    // Without this, a message shown 1.5 s into an earlier 2 s one would be hidden after only 0.5
    // s.
    cancelInvoke("anThongBao");
    invoke("anThongBao", seconds, [this] { anThongBao(); });
  }
  // The panel stays active until the fade has finished; switching it off at once would cut the
  // fade.
  void anThongBao() {
    tweens().fadeTo(panel_, 0, 0.2, ui::TweenOptions().then([this] { panel_.active = false; }));
  }

 private:
  // Both nodes belong to the scene's tree and must outlive this behaviour.
  ui::Node& panel_;
  ui::Label& msg_;
};

// Controls the lobby that buildLobby() lays out. It finds the nodes by name, so a node renamed
// there must be renamed here too. The purse is read once at the start, while language changes are
// written to the store at once.
class SanhCho : public ui::Behaviour {
 public:
  void start() override {
    chonNgonNgu();
    // buildLobby() adds the toast to this same scene; the pointer is still tested before each use.
    thongBao_ = scene().findBehaviour<ThongBao>();
    capNhatTien();
    // the tiles come in one after the other; the suit line breathes slowly
    int i = 0;
    // Each child of the grid is treated as a tile, so anything else added to the grid would be
    // animated too.
    for (auto& tile : root().find("DanhSachGame")->children()) {
      tile->scale = {0.82f, 0.82f};
      tile->alpha = 0;
      // The delay grows by 0.06 s a tile: the fourth (i = 3) starts at 0.18 s and reaches full
      // size at 0.53 s.
      tweens().scaleTo(*tile, {1, 1}, 0.35, ui::TweenOptions().easing(ui::Ease::OutBack).after(0.06 * i));
      tweens().fadeTo(*tile, 1, 0.25, ui::TweenOptions().after(0.06 * i));
      ++i;
    }
    if (ui::Node* chat = root().find("ChuoiChat"))
      tweens().scaleTo(*chat, {1.06f, 1.06f}, 1.4, ui::TweenOptions().easing(ui::Ease::InOutQuad).pingPong());

    for (const char* game : {"TienLen", "SamLoc", "Phom", "Chan"})
      if (auto* b = root().findAs<ui::Button>(game)) b->onClick = [this, b] { onClickGame(*b); };
    root().findAs<ui::Button>("Thoat")->onClick = [this] { onClickThoat(); };
    root().findAs<ui::Button>("NgonNgu")->onClick = [this] { NgonNguClick(); };
  }

  // Shares the exit button's state, so one back press followed by one click on the button also
  // quits.
  bool onBack() override {
    onClickThoat();
    return true;
  }

  // Opens no game: the tile bounces and the toast shows a message.
  void onClickGame(ui::Button& tile) {
    engine().audio().play("click");
    tweens().stopAll(tile);
    // A click during the entrance or an earlier bounce stops the tile at a partial scale, so the
    // size is reset before the new bounce.
    tile.scale = {1, 1};
    tweens().scaleTo(tile, {1.05f, 1.05f}, 0.09, ui::TweenOptions().pingPong(2));
    if (thongBao_) thongBao_->hienThongBao("ThongBao_SapRaMat", 2);
  }

  // A first press warns; a second one within 3 s quits.
  void onClickThoat() {
    if (bThoat_) {
      scene().manager().quit();
      return;
    }
    if (thongBao_) thongBao_->hienThongBao("ThongBao_NhanLai", 2);
    bThoat_ = true;
    // The warning starts to fade after 2 s but the flag holds for 3 s, so a press in the last
    // second still quits. While the flag is set no second timer is started.
    invoke("huyThoat", 3, [this] { bThoat_ = false; });
  }

  void NgonNguClick() {
    engine().audio().play("click");
    const std::string next = engine().text().language() == "English" ? "Vietnamese" : "English";
    // Stored under the key that chonNgonNgu() reads, so the choice is kept for the next start.
    engine().store().setString("key_ngon_ngu", next);
    engine().text().setLanguage(next);
  }

 private:
  // The language: the stored one, else the device's; only English and Vietnamese exist.
  void chonNgonNgu() {
    std::string lang = engine().store().getString("key_ngon_ngu", engine().system().language);
    if (lang != "English" && lang != "Vietnamese") lang = "English";
    // Written back even when it came from the device, so the device's language counts only while
    // nothing is stored. An unsupported one, such as "French", is stored as "English".
    engine().store().setString("key_ngon_ngu", lang);
    engine().text().setLanguage(lang);
  }

  // Formats the stored purse as text, without converting it to a number, so a long value cannot
  // overflow.
  void capNhatTien() {
    const std::string raw = engine().store().getString("key_tien_nguoi_choi_moi", "5000");
    std::string digits;
    for (char c : raw)
      if (c >= '0' && c <= '9') digits += c;
    // A stored text without a digit shows as 0 instead of an empty label.
    if (digits.empty()) digits = "0";
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      // A comma goes in wherever a multiple of three digits remains: "5000" gets one at i = 1,
      // giving "5,000". The test of i keeps "500" from becoming ",500".
      if (i && (digits.size() - i) % 3 == 0) out += ',';
      out += digits[i];
    }
    root().findAs<ui::Label>("Tien")->setText(out);
  }

  ThongBao* thongBao_ = nullptr;
  bool bThoat_ = false;
};

void registerLobbyArt() {
  ui::Atlas& a = ui::Atlas::instance();
  // The atlas is shared and outlasts a scene, so a later visit to the lobby stops here. This one
  // name stands for the whole set registered below.
  if (a.has("sanh_A_co")) return;
  struct Face {
    const char* name;
    const char* rank;
    ui::Suit suit;
  };
  const Face faces[] = {{"sanh_A_co", "A", ui::Suit::Heart},   {"sanh_2_bich", "2", ui::Suit::Spade},
                        {"sanh_K_ro", "K", ui::Suit::Diamond}, {"sanh_Q_tep", "Q", ui::Suit::Club},
                        {"sanh_7_co", "7", ui::Suit::Heart},   {"sanh_9_bich", "9", ui::Suit::Spade}};
  // The painter may run long after this function has returned, so it captures its own copies of
  // rank and suit instead of a reference into `faces`.
  for (const Face& f : faces)
    a.add(f.name, art::kCardWidth, art::kCardHeight,
          [rank = std::string(f.rank), suit = f.suit](ui::Canvas& c) { art::cardFace(c, rank, suit); });
  // a long narrow Chắn card: cream, red frame, red marks
  a.add("sanh_la_chan", 40, 150, [](ui::Canvas& c) {
    c.fillRoundRect(0, 0, 40, 150, 5, ui::Paint(ui::rgb(0xfff6e0), ui::rgb(0xf0e2c0)));
    c.strokeRoundRect(3, 3, 34, 144, 3, 2, ui::rgb(0xb3261e));
    // The marks share the card's centre line x = 20: the bar between the circles starts at 17 and
    // is 6 wide.
    c.fillCircle(20, 28, 8, ui::rgb(0xb3261e));
    c.fillRect(17, 44, 6, 62, ui::rgb(0x1d1d1f));
    c.fillCircle(20, 122, 8, ui::rgb(0xb3261e));
  });
}

// Builds one tile with its title, description and fan of cards. `title` is shown as written in
// either language, while `moTa` is a text key. `name` must be in the list in SanhCho::start(), or
// the tile gets no click handler.
ui::Button& gameTile(ui::Node& grid, const std::string& name, const std::string& title, const std::string& moTa,
                     const std::vector<std::string>& cards, float spread) {
  auto& tile = grid.add<ui::Button>(name, "bang_game", ui::Vec2{270, 330});
  tile.label().setText(title);
  tile.label().position = {0, -100};
  // size() counts UTF-8 bytes, so an accented letter counts more than once. Of the four titles
  // only "Tiến lên miền Nam" exceeds 16 and gets the smaller font.
  tile.label().fontSize = title.size() > 16 ? 24 : 28;
  tile.label().color = art::kGoldLight;
  auto& mo = tile.add<ui::Label>("MoTa", "", 16);
  mo.setKey(moTa);
  mo.position = {0, -133};
  mo.color = art::kCream;
  mo.alpha = 0.85f;
  mo.depth = 1;
  auto& fan = tile.add<ui::Node>("QuatBai");
  fan.position = {0, 40};
  fan.depth = 1;
  const int n = static_cast<int>(cards.size());
  for (int i = 0; i < n; ++i) {
    // Signed distance from the middle of the fan: -1, 0, 1 for three cards and -1.5 to 1.5 for
    // four.
    const float k = i - (n - 1) / 2.0f;
    auto& card = fan.add<ui::Sprite>("La" + std::to_string(i), cards[i]);
    card.rotation = -k * spread;
    // With three cards and a spread of 16, the rotations are 16, 0, -16, the x offsets -34, 0, 34,
    // and the outer cards sit 7 lower than the middle one.
    card.position = {k * 34, -std::abs(k) * 7};
    card.depth = i;
  }
  return tile;
}

// Creates the art first, then the nodes, and the behaviours last, because these take or look up
// the nodes made here.
void buildLobby(ui::Scene& s) {
  registerLobbyArt();
  ui::Node& root = s.root();
  root.add<ui::Sprite>("Nen", "nen_ban");

  // the top bar: the player and the purse on the left, language and exit on the right
  auto& bar = root.add<ui::Sprite>("ThanhTren", "thanh_tren");
  bar.size = {ui::kDesignWidth, 96};
  bar.anchor = ui::anchor::kTop;
  // Half the height of 96 below the top edge, which puts the bar flush with it.
  bar.position = {0, -48};
  bar.depth = 10;
  auto& av = bar.add<ui::Sprite>("Avata", "avata1");
  av.anchor = ui::anchor::kLeft;
  av.position = {62, 2};
  av.scale = {0.64f, 0.64f};
  auto& ten = bar.add<ui::Label>("Ten", "Bạn", 26);
  ten.anchor = ui::anchor::kLeft;
  ten.align = ui::Align::Left;
  ten.position = {112, 16};
  ten.bold = true;
  ten.color = art::kCream;
  auto& chip = bar.add<ui::Sprite>("Chip", "chip_vang");
  chip.anchor = ui::anchor::kLeft;
  chip.position = {126, -18};
  chip.scale = {0.42f, 0.42f};
  // Left empty here; capNhatTien() fills it when the lobby starts.
  auto& tien = bar.add<ui::Label>("Tien", "", 24);
  tien.anchor = ui::anchor::kLeft;
  tien.align = ui::Align::Left;
  tien.position = {146, -18};
  tien.bold = true;
  tien.color = art::kGoldLight;

  auto& lang = bar.add<ui::Button>("NgonNgu", "nut_xanh", ui::Vec2{180, 60});
  lang.anchor = ui::anchor::kRight;
  lang.position = {-290, 2};
  lang.label().setKey("SanhCho_NgonNgu");
  lang.label().fontSize = 22;
  auto& thoat = bar.add<ui::Button>("Thoat", "nut_do", ui::Vec2{160, 60});
  thoat.anchor = ui::anchor::kRight;
  // Measured from the right edge, this button spans -185 to -25 and the language button -380 to
  // -200, which leaves a gap of 15 between them.
  thoat.position = {-105, 2};
  thoat.label().setKey("SanhCho_Thoat");
  thoat.label().fontSize = 22;

  // the title with a line of suits
  auto& title = root.add<ui::Label>("TieuDe", "", 62);
  title.setKey("SanhCho_TieuDe");
  title.position = {0, 214};
  title.bold = true;
  title.shadow = true;
  title.color = art::kGoldLight;
  auto& chat = root.add<ui::Label>("ChuoiChat", "♠   ♥   ♣   ♦", 26);
  chat.position = {0, 158};
  chat.color = art::kGold;
  chat.shadow = true;
  auto& chon = root.add<ui::Label>("ChonGame", "", 22);
  chon.setKey("SanhCho_ChonGame");
  chon.position = {0, 124};
  chon.color = art::kCream;
  chon.alpha = 0.85f;

  auto& grid = root.add<ui::Grid>("DanhSachGame", 294, 0);
  grid.centred = true;
  grid.position = {0, -72};
  grid.depth = 5;
  gameTile(grid, "TienLen", "Tiến lên miền Nam", "SanhCho_MoTa_TienLen", {"sanh_A_co", "sanh_2_bich", "sanh_K_ro"}, 16);
  gameTile(grid, "SamLoc", "Sâm lốc", "SanhCho_MoTa_SamLoc", {"sanh_9_bich", "sanh_Q_tep", "sanh_7_co"}, 16);
  gameTile(grid, "Phom", "Phỏm", "SanhCho_MoTa_Phom", {"sanh_7_co", "sanh_K_ro", "sanh_Q_tep", "sanh_2_bich"}, 12);
  gameTile(grid, "Chan", "Chắn", "SanhCho_MoTa_Chan",
           {"sanh_la_chan", "sanh_la_chan", "sanh_la_chan", "sanh_la_chan", "sanh_la_chan"}, 9);

  // VNCARDS_VERSION must be a string literal, since it is joined to the text at compile time.
  auto& ver = root.add<ui::Label>("PhienBan", "vncards " VNCARDS_VERSION, 15);
  ver.anchor = ui::anchor::kBottomRight;
  ver.align = ui::Align::Right;
  ver.position = {-16, 16};
  ver.color = art::kCream;
  ver.alpha = 0.5f;

  // the toast
  auto& toast = root.add<ui::Sprite>("ThongBao", "bang_toi");
  toast.size = {620, 66};
  toast.position = {0, -292};
  toast.depth = 50;
  // Hidden until hienThongBao() switches it on.
  toast.active = false;
  auto& msg = toast.add<ui::Label>("Msg", "", 24);
  msg.color = art::kCream;
  msg.depth = 1;

  s.addBehaviour<ThongBao>(toast, msg);
  s.addBehaviour<SanhCho>();
}
}  // namespace

void registerPlaceholderLobby(ui::SceneManager& scenes) { scenes.add("SanhCho", buildLobby); }

}  // namespace app
