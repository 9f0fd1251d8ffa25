/*
 * Builds the node tree of one card view and lets a used view be turned into a fresh one without
 * rebuilding that tree. Both constructors build the parts through taoHinh, and init then ties the
 * view to a card, its picture names and its row. Reuse goes through lamMoi, which lets datLai
 * reset the fields only if nguyenBan finds the original parts in place. A tap travels from the
 * button through onClick to the row's khiCham.
 */
#include "table/bai.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <typeinfo>

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "table/danh_sach_bai.h"

namespace table {
namespace {
// face size in design units: the atlas's card size
constexpr float RONG = platform::ui::art::kCardWidth, CAO = platform::ui::art::kCardHeight;
}

Bai::Bai() : Node("Bai") { taoHinh(); }

Bai::Bai(int so, int chat, const TenHinhBai& ten, DanhSachBai* row) : Node("Bai") {
  taoHinh();
  init(so, chat, ten, row);
}

// The button hangs under the face, so it rises with a selected card. nguyenBan expects the parts
// in this order, and datLai repeats these values, so a change here belongs there too.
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
  Depth(0);
}

namespace {
// A node's own fields as a new node has them.
void macDinh(platform::ui::Node& n) {
  // Name, sprite and children are left alone, so datLai sets those itself.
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
  // N counts the closing zero: for "Ngua" N is 5 and n is 4. Comparing sizes first keeps memcmp
  // within the string.
  constexpr std::size_t n = N - 1;
  if (s.size() != n || std::memcmp(s.data(), chu, n) != 0) s.assign(chu, n);
}
}  // namespace

bool Bai::nguyenBan() const {
  namespace ui = platform::ui;
  // A derived class is refused, since datLai would not reset its extra fields.
  if (typeid(*this) != typeid(Bai) || !nut) return false;
  const auto& con = children();
  if (con.size() != 3 || con[0].get() != matNgua || con[1].get() != ChatBeNgang ||
      con[2].get() != DanhDau || !khongCon(*ChatBeNgang) || !khongCon(*DanhDau))
    return false;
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

// The check comes first, so a refusal leaves the view untouched.
bool Bai::lamMoi(int s, int c, const TenHinhBai& t, DanhSachBai* row) {
  if (!nguyenBan()) return false;
  expireLifeTokens();
  datLai(s, c, t, row);
  return true;
}

void Bai::datLai(int s, int c, const TenHinhBai& t, DanhSachBai* row) {
  namespace ui = platform::ui;
  // as taoHinh() builds them
  macDinh(*this);
  size = {RONG, CAO};
  // macDinh clears size and switches the node on, so sizes and inactive flags must be set after
  // it.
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
  // With a card height of 110 the product is 46.2, which the limits bring down to 34.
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
  chon_ = false;
  // Needed after macDinh zeroed the depths: it puts the suit back at 1 and the mark at 4.
  Depth(0);
  // as the constructor goes on
  init(s, c, t, row);
}

void Bai::init(int s, int c, const TenHinhBai& t, DanhSachBai* row) {
  so = s;
  chat = c;
  // Only the address is kept, so the name table must outlive the view.
  ten = &t;
  dsBai = row;
  matNgua->sprite = t.mat ? t.mat(s, c) : std::string();
  name = "Bai" + matNgua->sprite;
}

void Bai::setDanhDau(bool on) { DanhDau->active = on; }

void Bai::hienChatBe() {
  ChatBeNgang->sprite = ten && ten->chatNgang ? ten->chatNgang(chat) : std::string();
  // Other ranks keep the position they have.
  if (ten && so == ten->soHaiChu) ChatBeNgang->position = {12, 58};
  ChatBeNgang->active = true;
}

void Bai::enabledButton(bool on) {
  nut->active = on;
  nut->enabled = on;
}

bool Bai::clickable() const { return nut->active && nut->enabled; }

void Bai::onClick() {
  // Without a row or a handler the tap does nothing.
  if (dsBai && dsBai->khiCham) dsBai->khiCham(*this);
}

}  // namespace table
