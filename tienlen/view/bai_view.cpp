/*
 * Builds a card view from a face, a hit button, a small suit and a mark, and can bring a used view
 * back to its newly built state. taoHinh makes the parts, and init sets the card and picks its
 * picture by name. lamMoi first has nguyenBan confirm that the parts are intact, then expires the
 * life tokens and lets datLai reset the fields. datLai must give the same result as taoHinh
 * followed by init, so a change to one belongs in the other. TaoBai works apart from this, naming
 * the pieces of a composed face and hanging them under it.
 */
#include "tienlen/bai_view.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <typeinfo>

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "tienlen/danh_sach_bai.h"

namespace tlmn {
namespace {
// face size in design units: the atlas's card size
constexpr float RONG = platform::ui::art::kCardWidth, CAO = platform::ui::art::kCardHeight;
}

// The order of CHAT must match the suit letters of tenHinh, since the picture is drawn from one
// and named by the other: so 12, chat 3 draws the ace of hearts under the name "1c". The painter
// captures its rank and suit by value, so it does not depend on the loop's locals.
void Bai::dangKyHinhBai() {
  static const char* CHU[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  static const platform::ui::Suit CHAT[] = {platform::ui::Suit::Spade, platform::ui::Suit::Club,
                                            platform::ui::Suit::Diamond, platform::ui::Suit::Heart};
  auto& atlas = platform::ui::Atlas::instance();
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) {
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

// The node tree owns the parts; the members only point at them. nguyenBan checks the children by
// position, so the order in which they are added here matters. The button hangs under the face and
// so rises with it when the card is selected.
void Bai::taoHinh() {
  size = {RONG, CAO};
  matNgua = &add<platform::ui::Sprite>("Ngua");
  matNgua->size = {RONG, CAO};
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
  // Must come last, because it writes to the face, the small suit and the mark.
  Depth(0);
}

namespace {
// A rank or suit out of range leaves its part of the name blank instead of reading past the table:
// so 11, chat 0 gives "13b", and so 0, chat 1 gives just "t".
std::string tenHinh(int so, int chat) {
  std::string hang;
  if (so >= 1 && so <= 11) hang = std::to_string(so + 2);
  else if (so == 12) hang = "1";
  else if (so == 13) hang = "2";
  static const char* CHAT[] = {"b", "t", "r", "c"};
  return hang + (chat >= 0 && chat <= 3 ? CHAT[chat] : "");
}

// The 52 face names and view names, made once: views are named on every deal.
struct TenBai {
  std::string hinh[13][4], view[13][4];
  TenBai() {
    for (int so = 1; so <= 13; ++so)
      for (int chat = 0; chat < 4; ++chat) {
        hinh[so - 1][chat] = tenHinh(so, chat);
        view[so - 1][chat] = "Bai" + hinh[so - 1][chat];
      }
  }
};
// Built on the first call and kept until the program ends, so the reference stays valid.
const TenBai& tenBai() {
  static const TenBai t;
  return t;
}
bool trongBo(int so, int chat) { return so >= 1 && so <= 13 && chat >= 0 && chat <= 3; }
}  // namespace

std::string Bai::sName(int so, int chat) {
  if (trongBo(so, chat)) return tenBai().hinh[so - 1][chat];
  return tenHinh(so, chat);
}

std::string Bai::tenChat(int chat) {
  static const char* TEN[] = {"bich", "tep", "ro", "co"};
  return std::string("card-") + (chat >= 0 && chat <= 3 ? TEN[chat] : "") + "-b";
}

namespace {
// A node's own fields as a new node has them.
void macDinh(platform::ui::Node& n) {
  // Leaves the name, the children and the fields of derived types alone; the caller has to reset
  // those itself.
  n.position = {};
  n.scale = {1, 1};
  n.rotation = 0;
  n.active = true;
  n.depth = 0;
  n.color = platform::ui::Color{};
  n.alpha = 1;
  n.size = {};
  n.anchor = platform::ui::anchor::kCenter;
  n.blocksInput = false;
}
bool khongCon(const platform::ui::Node& n) { return n.children().empty(); }
// Sets a text only where it differs: a view used again mostly has its part
// names already, and comparing is cheaper than writing.
template <std::size_t N>
void datChu(std::string& s, const char (&chu)[N]) {
  // N counts the literal's closing zero, which is not part of the text.
  constexpr std::size_t n = N - 1;
  if (s.size() != n || std::memcmp(s.data(), chu, n) != 0) s.assign(chu, n);
}
}  // namespace

bool Bai::nguyenBan() const {
  namespace ui = platform::ui;
  // An exact type test: a derived view may hold state that datLai knows nothing about.
  if (typeid(*this) != typeid(Bai) || !nut) return false;
  const auto& con = children();
  // Compares the parts by identity and place, so a child added, removed or moved makes the view
  // unfit for reuse.
  if (con.size() != 3 || con[0].get() != matNgua || con[1].get() != ChatBeNgang ||
      con[2].get() != DanhDau || !khongCon(*ChatBeNgang) || !khongCon(*DanhDau))
    return false;
  // A face composed by TaoBai::ghep has more children than the button and is turned down here.
  if (matNgua->children().size() != 1 || matNgua->children()[0].get() != nut ||
      typeid(*matNgua) != typeid(ui::Sprite) || typeid(*ChatBeNgang) != typeid(ui::Sprite) ||
      typeid(*DanhDau) != typeid(ui::Sprite) || typeid(*nut) != typeid(ui::Button))
    return false;
  const ui::Label& chu = nut->label();
  if (nut->children().size() != 1 || nut->children()[0].get() != &chu || !khongCon(chu) ||
      typeid(chu) != typeid(ui::Label))
    return false;
  return true;
}

bool Bai::lamMoi(int so, int chat, DanhSachBai* row) {
  if (!nguyenBan()) return false;
  // Holders of a token from the card's earlier use must see that card as gone, or they would act
  // on the new one. This waits until the check has passed, because a refusal must change nothing.
  expireLifeTokens();
  datLai(so, chat, row);
  return true;
}

// Relies on nguyenBan having held: it follows the part pointers without testing them. macDinh
// makes a node active and zeroes its size and depth, so sizes, depths and hidden flags are set
// after it, not before.
void Bai::datLai(int so, int chat, DanhSachBai* row) {
  namespace ui = platform::ui;
  // as taoHinh() builds them
  macDinh(*this);
  size = {RONG, CAO};
  macDinh(*matNgua);
  datChu(matNgua->name, "Ngua");
  matNgua->size = {RONG, CAO};
  macDinh(*nut);
  datChu(nut->name, "NutBai");
  nut->size = {RONG, CAO};
  nut->sprite.clear();
  nut->enabled = true;
  nut->pressedDown = false;
  nut->hovered = false;
  nut->onClick = [this] { onClick(); };
  nut->active = false;
  ui::Label& nhan = nut->label();
  macDinh(nhan);
  datChu(nhan.name, "Label");
  if (!nhan.text.empty() || !nhan.key().empty() || !nhan.args().empty()) nhan.setText(std::string());
  // 42% of the card's height held between 16 and 34, so a height above about 81 gives 34.
  nhan.fontSize = std::max(16.0f, std::min(34.0f, CAO * 0.42f));
  nhan.bold = true;
  nhan.shadow = true;
  nhan.align = ui::Align::Center;
  nhan.wrapWidth = 0;
  nhan.depth = 1;
  macDinh(*ChatBeNgang);
  datChu(ChatBeNgang->name, "ChatBeNgang");
  ChatBeNgang->sprite.clear();
  ChatBeNgang->active = false;
  macDinh(*DanhDau);
  datChu(DanhDau->name, "DanhDau");
  datChu(DanhDau->sprite, "pixel");
  DanhDau->size = {RONG, CAO};
  DanhDau->color = ui::rgb(0x000000, 90);
  DanhDau->active = false;
  // Set directly, as resetting matNgua has already lowered a raised face.
  chon_ = false;
  // Restores the offsets of the small suit (+1) and the mark (+4), which macDinh set to zero.
  Depth(0);
  // as the constructor goes on
  static_cast<BC&>(*this) = BC(so, chat);
  init(so, chat, row);
}

// The row is set only here; the shorter init changes the card and keeps the row it has.
void Bai::init(int so, int chat, DanhSachBai* row) {
  init(so, chat);
  dsBai = row;
}

// Selection, depth and marks are left as they are. Names come from the table made once, and a card
// outside the deck gets a composed name instead.
void Bai::init(int so, int chat) {
  this->so = so;
  this->chat = chat;
  if (trongBo(so, chat)) {
    const TenBai& ten = tenBai();
    matNgua->sprite = ten.hinh[so - 1][chat];
    name = ten.view[so - 1][chat];
  } else {
    matNgua->sprite = sName(so, chat);
    name = "Bai" + matNgua->sprite;
  }
}

void Bai::setDanhDau(bool on) { DanhDau->active = on; }

void Bai::hienChatBe() {
  ChatBeNgang->sprite = tenChat(chat);
  // Rank 8 is the ten. Other ranks keep whatever position the small suit already has.
  if (so == 8) ChatBeNgang->position = {12, 58};
  ChatBeNgang->active = true;
}

// Sets both flags because clickable needs both.
void Bai::enabledButton(bool on) {
  nut->active = on;
  nut->enabled = on;
}

bool Bai::clickable() const { return nut->active && nut->enabled; }

// Flips first, so chon_ is already the new state when the row is told. A card with no row, or in a
// row that is not the person's hand, only flips.
void Bai::onClick() {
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

// Ranks 9 to 11 are the jack, queen and king: (10, 3) gives "card_Q_o", while the ace (12, 3)
// gives "card-co".
std::string TaoBai::hinhGiua(int so, int chat) {
  if (so >= 9 && so <= 11) return "card_" + chuSo(so) + "_" + mau(chat);
  return "card-" + tenChat(chat);
}

void TaoBai::ghep(Bai& v) {
  // Takes out the parts of an earlier call, so a view whose card has changed can be composed again
  // without doubling them.
  for (const char* ten : {"ChatNho", "So", "Giua"})
    if (auto* cu = v.matNgua->find(ten)) v.matNgua->destroyChild(*cu);
  auto& nho = v.matNgua->add<platform::ui::Sprite>("ChatNho", chatNho(v.chat));
  nho.depth = 1;
  auto& so = v.matNgua->add<platform::ui::Sprite>("So", kyHieuSo(v.so, v.chat));
  so.depth = 2;
  auto& giua = v.matNgua->add<platform::ui::Sprite>("Giua", hinhGiua(v.so, v.chat));
  giua.depth = 3;
}

}  // namespace tlmn
