/*
 * Builds a playing card as a node with child sprites for its face, a sideways suit mark and a
 * dimming layer, and handles taps on it. The atlas is given 52 faces named by sName, and init
 * shows one by putting the same name on matNgua, so both must go on using sName. A tap flips the
 * lift first, then tells the owning row if that row takes selections. The TaoBai functions name
 * separate pieces instead, which ghep adds under the face.
 */
#include "tienlen/bai_view.h"

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "tienlen/danh_sach_bai.h"

namespace tlmn {
namespace {
// face size in design units: the atlas's card size
constexpr float RONG = platform::ui::art::kCardWidth, CAO = platform::ui::art::kCardHeight;
}

void Bai::dangKyHinhBai() {
  static const char* CHU[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  static const platform::ui::Suit CHAT[] = {platform::ui::Suit::Spade, platform::ui::Suit::Club,
                                            platform::ui::Suit::Diamond, platform::ui::Suit::Heart};
  auto& atlas = platform::ui::Atlas::instance();
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) {
      // The drawing function captures its own copies of label and suit, so it does not depend on
      // these loop variables still existing when it runs.
      const std::string chu = CHU[so - 1];
      const platform::ui::Suit ch = CHAT[chat];
      atlas.add(sName(so, chat), platform::ui::art::kCardWidth, platform::ui::art::kCardHeight,
                [chu, ch](platform::ui::Canvas& c) { platform::ui::art::cardFace(c, chu, ch); });
    }
}

Bai::Bai() : Node("Bai") { taoHinh(); }

Bai::Bai(int so, int chat, DanhSachBai* row) : Node("Bai") {
  taoHinh();
  init(so, chat, row);
}

Bai::Bai(const BC& gt, DanhSachBai* row) : Bai(gt.so, gt.chat, row) {}

void Bai::taoHinh() {
  size = {RONG, CAO};
  matNgua = &add<platform::ui::Sprite>("Ngua");
  matNgua->size = {RONG, CAO};
  // The button is a child of matNgua, so it moves with the face when Chon lifts the card.
  nut = &matNgua->add<platform::ui::Button>("NutBai", std::string(), platform::ui::Vec2{RONG, CAO});
  nut->onClick = [this] { onClick(); };
  nut->active = false;
  ChatBeNgang = &add<platform::ui::Sprite>("ChatBeNgang");
  ChatBeNgang->active = false;
  // The played-earlier mark dims the card (a front end may give it a picture).
  DanhDau = &add<platform::ui::Sprite>("DanhDau", "pixel");
  DanhDau->size = {RONG, CAO};
  DanhDau->color = platform::ui::rgb(0x000000, 90);
  DanhDau->active = false;
  // Depth writes to all three sprites, so it must come after they are created.
  Depth(0);
}

// Ranks count up from the three: 1 gives "3" and 11 gives "13", but 12 (the ace) gives "1" and 13
// gives "2". Rank 12 with suit 0 is thus "1b". A part out of range is left out of the name.
std::string Bai::sName(int so, int chat) {
  std::string hang;
  if (so >= 1 && so <= 11) hang = std::to_string(so + 2);
  else if (so == 12) hang = "1";
  else if (so == 13) hang = "2";
  static const char* CHAT[] = {"b", "t", "r", "c"};
  return hang + (chat >= 0 && chat <= 3 ? CHAT[chat] : "");
}

std::string Bai::tenChat(int chat) {
  static const char* TEN[] = {"bich", "tep", "ro", "co"};
  return std::string("card-") + (chat >= 0 && chat <= 3 ? TEN[chat] : "") + "-b";
}

void Bai::init(int so, int chat, DanhSachBai* row) {
  init(so, chat);
  dsBai = row;
}

// Needs taoHinh to have run, since it writes to matNgua. Lift, selection and row stay as they
// were.
void Bai::init(int so, int chat) {
  this->so = so;
  this->chat = chat;
  matNgua->sprite = sName(so, chat);
  name = "Bai" + matNgua->sprite;
}

BC Bai::giaTri() const { return BC(so, chat); }

void Bai::Chon(bool on) {
  setNenY(on ? DO_NANG_CHON : 0);
  chon_ = on;
}

void Bai::Depth(int d) {
  matNgua->depth = d;
  ChatBeNgang->depth = d + 1;
  // With the card at depth 0 the mark gets 4, past the 1 to 3 that ghep gives its pieces.
  DanhDau->depth = d + 4;
  depth_ = d;
}

void Bai::setDanhDau(bool on) { DanhDau->active = on; }

void Bai::hienChatBe() {
  ChatBeNgang->sprite = tenChat(chat);
  // Rank 8 is the ten, the one label with two characters; other ranks leave the position
  // untouched.
  if (so == 8) ChatBeNgang->position = {12, 58};
  ChatBeNgang->active = true;
}

void Bai::enabledButton(bool on) {
  nut->active = on;
  nut->enabled = on;
}

bool Bai::clickable() const { return nut->active && nut->enabled; }

void Bai::onClick() {
  // Flipped first, so chon_ below is already the new state. The cast gives null for no row or a
  // row of another kind, and the tap then only moves the card.
  Chon(!chon_);
  auto* hang = dynamic_cast<DanhSachBaiNguoiChoi*>(dsBai);
  if (!hang) return;
  if (chon_) hang->Chon(*this);
  else hang->huyChon(*this);
}

std::string TaoBai::tenChat(int chat) {
  static const char* TEN[] = {"bich", "tep", "ro", "co"};
  return chat >= 0 && chat <= 3 ? TEN[chat] : "";
}

std::string TaoBai::chuSo(int so) {
  static const char* CHU[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  return so >= 1 && so <= 13 ? CHU[so - 1] : "";
}

std::string TaoBai::mau(int chat) { return chat == 2 || chat == 3 ? "o" : "d"; }

std::string TaoBai::chatNho(int chat) { return "card-" + tenChat(chat) + "-b"; }

std::string TaoBai::kyHieuSo(int so, int chat) { return chuSo(so) + mau(chat); }

std::string TaoBai::hinhGiua(int so, int chat) {
  // Jack, queen and king have pictures by rank and colour: rank 10 in suit 3 gives "card_Q_o".
  // Other ranks show the plain suit, here "card-co".
  if (so >= 9 && so <= 11) return "card_" + chuSo(so) + "_" + mau(chat);
  return "card-" + tenChat(chat);
}

void TaoBai::ghep(Bai& v) {
  // Pieces of an earlier call go first, so calling again after init replaces them instead of
  // stacking a second set.
  for (const char* ten : {"ChatNho", "So", "Giua"})
    if (auto* cu = v.matNgua->find(ten)) v.matNgua->destroyChild(*cu);
  auto& nho = v.matNgua->add<platform::ui::Sprite>("ChatNho", chatNho(v.chat));
  nho.depth = 1;
  auto& so = v.matNgua->add<platform::ui::Sprite>("So", kyHieuSo(v.so, v.chat));
  so.depth = 2;
  auto& giua = v.matNgua->add<platform::ui::Sprite>("Giua", hinhGiua(v.so, v.chat));
  giua.depth = 3;
}

void Bai::setNenY(float y) { matNgua->position.y = y; }

}  // namespace tlmn
