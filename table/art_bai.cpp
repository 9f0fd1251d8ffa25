/*
 * Draws the pack of cards and the table's markers in code and registers them as named pictures in
 * the atlas. dangKyHinhBai ties each name to a painter; matBai picks the face by rank code and
 * composes it from pips or a half figure, with the corner index on top. The name functions must
 * produce the same strings as were registered, since TaoBai::ghep refers to its pictures by name.
 * Rank codes run from 1 (the 3) to 13 (the 2) and suit codes from 0 to 3.
 */
#include "table/art_bai.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"

namespace table {

namespace {

namespace ui = platform::ui;
namespace art = platform::ui::art;
using ui::Canvas;
using ui::Color;
using ui::Paint;
using ui::rgb;
using ui::Suit;
using ui::Vec2;

constexpr Color kDo = rgb(0xc8102e), kDen = rgb(0x17171a);
constexpr Color kVang = rgb(0xe9b949), kVangDam = rgb(0x9c6b12), kDa = rgb(0xf4cfa8);

// From k = 1 up a channel moves towards white, below 1 it is scaled towards black: 100 becomes 123
// at k = 1.15 and 80 at k = 0.8. Alpha is kept.
Color sang(Color c, float k) {
  auto ch = [k](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(k >= 1 ? v + (255 - v) * (k - 1) : v * k, 0.0f, 255.0f));
  };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
Color trong(Color c, std::uint8_t a) {
  return {c.r, c.g, c.b, a};
}

// suit codes of the game: 0 spades, 1 clubs, 2 diamonds, 3 hearts
Suit chatVe(int chat) {
  static const Suit s[] = {Suit::Spade, Suit::Club, Suit::Diamond, Suit::Heart};
  // The clamp keeps the index inside the table: a code below 0 draws a spade, one above 3 a heart.
  return s[std::clamp(chat, 0, 3)];
}
bool laDo(int chat) {
  return chat == 2 || chat == 3;
}
Color mauChat(int chat) {
  return laDo(chat) ? kDo : kDen;
}

// draws src turned half a turn, its top-left at (x, y)
void veNguoc(Canvas& dst, const Canvas& src, int x, int y) {
  // The turned copy is made on its own canvas first, pixel (0, 0) landing at (width - 1, height -
  // 1), and dst then receives it in one draw.
  Canvas q(src.width(), src.height());
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      const Color p = src.at(i, j);
      if (p.a) q.blend(src.width() - 1 - i, src.height() - 1 - j, p, 1);
    }
  dst.draw(q, x, y);
}

// draws src turned a quarter turn clockwise, centred on (cx, cy)
Canvas xoay90(const Canvas& src) {
  // Width and height swap, and pixel (i, j) goes to (height - 1 - j, i): the top-left corner ends
  // up top right. The result is returned; the caller places it.
  Canvas q(src.height(), src.width());
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) {
      const Color p = src.at(i, j);
      if (p.a) q.blend(src.height() - 1 - j, i, p, 1);
    }
  return q;
}

// one pip, upside down when nguoc (as on the lower half of a real card)
void pip(Canvas& c, int chat, float cx, float cy, float h, bool nguoc) {
  if (!nguoc) {
    c.drawSuit(chatVe(chat), cx, cy, h, mauChat(chat));
    return;
  }
  // The scratch square leaves a margin around the suit, being 46 wide for h = 34. The suit sits at
  // its centre, which a half turn leaves in place.
  const int s = static_cast<int>(h * 1.3f) + 2;
  Canvas p(s, s);
  p.drawSuit(chatVe(chat), s / 2.0f, s / 2.0f, h, mauChat(chat));
  veNguoc(c, p, static_cast<int>(cx - s / 2.0f), static_cast<int>(cy - s / 2.0f));
}

std::string chuHang(int so) {
  return TaoBai::chuSo(so);
}

void nenBai(Canvas& c) {
  const float w = c.width(), h = c.height();
  c.fillRoundRect(0, 0, w, h, 14, Paint(rgb(0xffffff), rgb(0xf1ede4)));
  c.strokeRoundRect(0.5f, 0.5f, w - 1, h - 1, 14, 1.6f, rgb(0x9a968c));
}

// the rank and small suit in the top-left corner, and turned in the bottom-right
void goc(Canvas& c, int so, int chat) {
  const Color ink = mauChat(chat);
  const std::string chu = chuHang(so);
  // The index is drawn once and used twice. The turned copy's offsets are this canvas's size, 44
  // by 84, plus the margin of 4, which puts both 4 from their corners.
  Canvas g(44, 84);
  // The two characters of 10 get a smaller size to suit the 44 wide canvas.
  const float px = chu.size() > 1 ? 30.0f : 40.0f;
  g.text(chu, 22, 22, px, ink, true);
  g.drawSuit(chatVe(chat), 22, 56, 26, ink);
  c.draw(g, 4, 4);
  veNguoc(c, g, c.width() - 48, c.height() - 88);
}

// where the pips of 2..10 sit: x in thirds (-1 left, 0 middle, 1 right), y from 0 (top) to 1
struct ViTri {
  float x, y;
};
// n is the printed number, not the rank code; outside 2..10 the list is empty and no pip is drawn.
std::vector<ViTri> soDo(int n) {
  switch (n) {
    case 2:
      return {{0, 0}, {0, 1}};
    case 3:
      return {{0, 0}, {0, 0.5f}, {0, 1}};
    case 4:
      return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    case 5:
      return {{-1, 0}, {1, 0}, {0, 0.5f}, {-1, 1}, {1, 1}};
    case 6:
      return {{-1, 0}, {1, 0}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
    case 7:
      return {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
    case 8:
      return {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {0, 0.75f}, {-1, 1}, {1, 1}};
    case 9:
      return {{-1, 0},        {1, 0},        {-1, 1 / 3.0f}, {1, 1 / 3.0f}, {0, 0.5f},
              {-1, 2 / 3.0f}, {1, 2 / 3.0f}, {-1, 1},        {1, 1}};
    case 10:
      return {{-1, 0},        {1, 0},        {0, 1 / 6.0f}, {-1, 1 / 3.0f}, {1, 1 / 3.0f},
              {-1, 2 / 3.0f}, {1, 2 / 3.0f}, {0, 5 / 6.0f}, {-1, 1},        {1, 1}};
  }
  return {};
}

void matSo(Canvas& c, int giaTri, int chat) {
  const float w = c.width(), h = c.height();
  // the columns of 9 and 10 stay clear of the wider corner index
  const float x0 = w / 2, dx = w * (giaTri >= 9 ? 0.16f : 0.18f), y0 = h * 0.2f, y1 = h * 0.8f;
  // Nine and ten get smaller pips, as their side columns hold four each.
  const float cao = giaTri >= 9 ? 27 : 34;
  for (const ViTri& v : soDo(giaTri)) {
    // Maps 0..1 onto the band from 20% to 80% of the height: on a card 200 high, 0.25 gives 40 +
    // 120 * 0.25 = 70.
    const float y = y0 + (y1 - y0) * v.y;
    // The threshold lies just past the middle, so a pip at 0.5 stays upright and the rows from 2/3
    // on are turned.
    pip(c, chat, x0 + v.x * dx, y, cao, v.y > 0.55f);
  }
}

void matAt(Canvas& c, int chat) {
  const float w = c.width(), h = c.height();
  if (chat == 0) {  // the ace of spades gets its ornate frame
    c.fillCircle(w / 2, h / 2, 46, Paint(rgb(0xfbf3de), rgb(0xefe2c0)));
    c.strokeCircle(w / 2, h / 2, 46, 2.5f, kVangDam);
    c.strokeCircle(w / 2, h / 2, 41, 1, trong(kVangDam, 160));
  }
  c.drawSuit(chatVe(chat), w / 2, h / 2, chat == 0 ? 62 : 70, mauChat(chat));
}

void matHai(Canvas& c, int chat) {
  // the strongest rank of the game: two pips and a small gold medallion with
  // a star between them (round, so no 2 seems to hold a third, diamond pip)
  matSo(c, 2, chat);
  const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
  c.fillCircle(cx, cy, 15, Paint(rgb(0xffe29a), rgb(0xe2a72e)));
  c.strokeCircle(cx, cy, 15, 2, kVangDam);
  std::vector<ui::Vec2> sao;
  for (int i = 0; i < 10; ++i) {
    // Outer and inner points alternate at steps of 36 degrees; starting at -90 degrees puts the
    // first tip at the top, since y grows downwards.
    const float r = i % 2 == 0 ? 9.5f : 4.0f;
    const float g = static_cast<float>(i) * std::numbers::pi_v<float> / 5 - std::numbers::pi_v<float> / 2;
    sao.push_back({cx + r * std::cos(g), cy + r * std::sin(g)});
  }
  c.fillPolygon(sao, Paint(kVangDam, trong(kVangDam, 230)));
}

// ---- the court cards: a double-headed figure in a frame ----

// one half of the figure, drawn in a canvas of the half's size; the bottom edge is the card's middle
void nuaNguoi(Canvas& c, int so, int chat) {
  // Layers are painted back to front: robe, hair, face, then beard and headgear, so their order
  // matters. Codes 10 and 11 give the queen and the king; any other code gets the jack's cap.
  const float w = c.width(), h = c.height(), cx = w / 2;
  const bool red = laDo(chat);
  const Color ao = red ? rgb(0xc62828) : rgb(0x1f3a78);
  const Color ao2 = red ? rgb(0x1f3a78) : rgb(0xc62828);
  const Color toc = so == 10 ? rgb(0x5a2f14) : so == 11 ? rgb(0xd9d2c0) : rgb(0x2b1a0e);
  // robe: wide shoulders down to the middle, a contrasting sash and gold trim
  c.fillPolygon({{cx - 46, h},
                 {cx - 40, h * 0.62f},
                 {cx - 18, h * 0.52f},
                 {cx + 18, h * 0.52f},
                 {cx + 40, h * 0.62f},
                 {cx + 46, h}},
                Paint(sang(ao, 1.15f), sang(ao, 0.8f)));
  c.fillPolygon({{cx - 30, h}, {cx - 8, h * 0.55f}, {cx + 4, h * 0.55f}, {cx - 16, h}}, ao2);
  c.fillPolygon({{cx - 18, h * 0.52f},
                 {cx, h * 0.66f},
                 {cx + 18, h * 0.52f},
                 {cx + 12, h * 0.5f},
                 {cx, h * 0.58f},
                 {cx - 12, h * 0.5f}},
                kVang);
  for (int i = 0; i < 3; ++i) c.fillCircle(cx + 22, h * 0.7f + i * 9, 2.2f, kVang);
  // hair behind the head (the queen's falls to the shoulders)
  if (so == 10) c.fillEllipse(cx, h * 0.44f, 21, 26, toc);
  if (so == 9) c.fillEllipse(cx, h * 0.36f, 17, 14, toc);
  // the face
  c.fillEllipse(cx, h * 0.4f, 13, 15, Paint(sang(kDa, 1.05f), sang(kDa, 0.92f)));
  c.fillCircle(cx - 5, h * 0.39f, 1.6f, kDen);
  c.fillCircle(cx + 5, h * 0.39f, 1.6f, kDen);
  c.fillEllipse(cx, h * 0.47f, 4, 1.6f, rgb(0xb2453a));
  if (so == 11) {  // the king's beard
    c.fillPolygon({{cx - 13, h * 0.43f},
                   {cx + 13, h * 0.43f},
                   {cx + 9, h * 0.55f},
                   {cx, h * 0.6f},
                   {cx - 9, h * 0.55f}},
                  toc);
    // The beard has covered the mouth, so it is drawn again on top.
    c.fillEllipse(cx, h * 0.47f, 4, 1.6f, rgb(0x8a3a30));
  }
  // headgear
  if (so == 11) {  // a five-pointed crown
    // The outline runs from the lower left through five tips 8 apart, with a notch after each but
    // the last, then down to the lower right.
    std::vector<Vec2> v{{cx - 16, h * 0.3f}};
    for (int i = 0; i <= 4; ++i) {
      const float x = cx - 16 + i * 8;
      v.push_back({x, h * 0.14f});
      if (i < 4) v.push_back({x + 4, h * 0.24f});
    }
    v.push_back({cx + 16, h * 0.3f});
    c.fillPolygon(v, Paint(rgb(0xffe29a), kVangDam));
    c.fillCircle(cx, h * 0.26f, 2.5f, kDo);
  } else if (so == 10) {  // a tiara with three pearls
    c.fillEllipse(cx, h * 0.27f, 15, 5, Paint(rgb(0xffe29a), kVangDam));
    for (int i = -1; i <= 1; ++i) c.fillCircle(cx + i * 8, h * 0.22f - (i == 0 ? 3 : 0), 2.8f, rgb(0xffffff));
    // and a flower in her hand
    c.fillCircle(cx - 30, h * 0.68f, 6, red ? rgb(0xf2b632) : kDo);
    c.fillCircle(cx - 30, h * 0.68f, 2.5f, rgb(0xffffff));
  } else {  // the jack's cap with a feather
    c.fillEllipse(cx + 2, h * 0.27f, 18, 7, ao2);
    c.fillPolygon({{cx - 12, h * 0.25f}, {cx - 30, h * 0.06f}, {cx - 26, h * 0.16f}, {cx - 16, h * 0.28f}},
                  rgb(0x2e8b57));
  }
  // the suit beside the head, on the side away from the corner index
  c.drawSuit(chatVe(chat), w * 0.84f, h * 0.2f, 20, mauChat(chat));
}

void matNguoi(Canvas& c, int so, int chat) {
  const float w = c.width(), h = c.height();
  const float fx = 34, fy = 22, fw = w - 68, fh = h - 44;
  c.fillRoundRect(fx, fy, fw, fh, 6, Paint(rgb(0xfff6dc), rgb(0xf6e6bd)));
  // The half figure takes its proportions from this canvas, which gets half the frame's height so
  // that the turned copy below meets it at the card's middle.
  Canvas nua(static_cast<int>(fw), static_cast<int>(fh / 2));
  nuaNguoi(nua, so, chat);
  c.draw(nua, static_cast<int>(fx), static_cast<int>(fy));
  veNguoc(c, nua, static_cast<int>(fx), static_cast<int>(fy + fh / 2));
  // Drawn after both halves, over the seam where they meet.
  c.fillRect(fx + 4, fy + fh / 2 - 0.6f, fw - 8, 1.2f, trong(kVangDam, 170));
  c.strokeRoundRect(fx, fy, fw, fh, 6, 2, mauChat(chat));
}

// Rank codes 1..8 print as 3..10, hence so + 2: code 5 draws seven pips. The corner index goes on
// last, above the face.
void matBai(Canvas& c, int so, int chat) {
  nenBai(c);
  if (so >= 1 && so <= 8)
    matSo(c, so + 2, chat);
  else if (so >= 9 && so <= 11)
    matNguoi(c, so, chat);
  else if (so == 12)
    matAt(c, chat);
  else if (so == 13)
    matHai(c, chat);
  goc(c, so, chat);
}

void matSau(Canvas& c) {
  art::cardBack(c, rgb(0xb3261e), rgb(0xffd2c2));
}

// a small fanned pile of backs: the face-down hand of a computer seat
void tayUp(Canvas& c) {
  const float w = c.width(), h = c.height();
  // One back is painted and stamped three times, 14 apart with the outer two 3 lower; on the 120
  // by 124 picture they start at x = 6, 20 and 34.
  Canvas mot(80, 112);
  matSau(mot);
  for (int i = 0; i < 3; ++i) {
    const int x = static_cast<int>(w / 2 - 40 + (i - 1) * 14),
              y = static_cast<int>(h / 2 - 56 + std::abs(i - 1) * 3);
    c.fillRoundRect(x + 2, y + 4, 80, 112, 8, trong(rgb(0x000000), 60));
    c.draw(mot, x, y);
  }
}

void danhDau(Canvas& c) {
  const float w = c.width(), h = c.height();
  c.fillRoundRect(0, 0, w, h, 14, trong(rgb(0x1b1b22), 105));
}

void denLuot(Canvas& c) {
  const float w = c.width(), r = w / 2;
  c.radialGlow(r, r, r, trong(rgb(0xffe29a), 170));
  c.strokeCircle(r, r, r * 0.72f, 5, rgb(0xffd54a));
  c.strokeCircle(r, r, r * 0.72f + 4, 1.5f, trong(rgb(0xffffff), 200));
}

void conDau(Canvas& c, const std::string& chu, Color mau) {
  const float w = c.width(), h = c.height();
  c.fillRoundRect(3, 3, w - 6, h - 6, 12, trong(rgb(0xffffff), 200));
  c.strokeRoundRect(4, 4, w - 8, h - 8, 11, 4, mau);
  c.strokeRoundRect(10, 10, w - 20, h - 20, 7, 1.5f, mau);
  c.text(chu, w / 2, h / 2, h * 0.5f, mau, true);
}

// a round medal on a ribbon with the rank's digit (or a star for an instant win)
void huyChuong(Canvas& c, Color mau, const std::string& chu) {
  const float w = c.width(), h = c.height(), r = w * 0.36f, cx = w / 2, cy = h * 0.58f;
  // The ribbons come first, as the medal must cover their lower ends.
  c.fillPolygon({{cx - 26, 0}, {cx - 6, 0}, {cx + 8, cy}, {cx - 10, cy}}, rgb(0xb3261e));
  c.fillPolygon({{cx + 6, 0}, {cx + 26, 0}, {cx + 10, cy}, {cx - 8, cy}}, rgb(0x1d4f91));
  c.fillCircle(cx, cy + 3, r, trong(rgb(0x000000), 80));
  c.fillCircle(cx, cy, r, Paint(sang(mau, 1.35f), sang(mau, 0.7f)));
  c.strokeCircle(cx, cy, r - 5, 2, trong(sang(mau, 1.6f), 230));
  if (chu.empty()) {
    std::vector<Vec2> sao;
    for (int i = 0; i < 10; ++i) {
      const float a = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
      const float rr = i % 2 ? r * 0.3f : r * 0.68f;
      sao.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    c.fillPolygon(sao, Paint(rgb(0xfffbe6), rgb(0xffd54a)));
  } else {
    c.text(chu, cx, cy + 1, r * 1.1f, rgb(0xffffff), true);
  }
}

// a small suit mark turned a quarter, for cards seen from the side
void chatNgang(Canvas& c, int chat) {
  // Turning swaps the sides, so the mark fits its picture only while that is square.
  Canvas p(c.width(), c.height());
  p.drawSuit(chatVe(chat), c.width() / 2.0f, c.height() / 2.0f, c.height() * 0.8f, mauChat(chat));
  c.draw(xoay90(p), 0, 0);
}

}  // namespace

void dangKyHinhBai() {
  ui::Atlas& a = ui::Atlas::instance();
  // This picture is registered last, so its presence marks the whole set as registered and a
  // second call does nothing. Keep it the last one.
  if (a.has("thang-trang")) return;
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat < 4; ++chat) {
      a.add(sName(so, chat), RONG_HINH_BAI, CAO_HINH_BAI,
            [so, chat](Canvas& c) { matBai(c, so, chat); });
      // The name holds the rank and only the colour of the suit: rank code 8 gives "10d" for
      // spades and clubs alike, drawn the same both times.
      a.add(TaoBai::kyHieuSo(so, chat), 40, 40, [so, chat](Canvas& c) {
        c.text(chuHang(so), 20, 20, chuHang(so).size() > 1 ? 28 : 34, mauChat(chat), true);
      });
    }
  for (int chat = 0; chat < 4; ++chat) {
    a.add(tenChatNgang(chat), 26, 26, [chat](Canvas& c) { chatNgang(c, chat); });
    a.add("card-" + TaoBai::tenChat(chat), 60, 60,
          [chat](Canvas& c) { c.drawSuit(chatVe(chat), 30, 30, 52, mauChat(chat)); });
    for (int so = 9; so <= 11; ++so)
      if (!a.has(TaoBai::hinhGiua(so, chat)))
        a.add(TaoBai::hinhGiua(so, chat), 92, 176, [so, chat](Canvas& c) {
          // Two halves of 88 fill the height of 176, the turned one starting at y = 88.
          Canvas nua(92, 88);
          nuaNguoi(nua, so, chat);
          c.draw(nua, 0, 0);
          veNguoc(c, nua, 0, 88);
        });
  }
  a.add("card-back-1", RONG_HINH_BAI, CAO_HINH_BAI, matSau);
  a.add("card-back", 80, 112, matSau);
  a.add("card-back-tay", 120, 124, tayUp);
  a.add("card-danh-dau", RONG_HINH_BAI, CAO_HINH_BAI, danhDau);
  a.add("den-luot", 150, 150, denLuot);
  a.add("cong", 150, 64, [](Canvas& c) { conDau(c, std::string(), rgb(0xc62828)); });
  a.add("hang-nhat", 90, 110, [](Canvas& c) { huyChuong(c, rgb(0xe2a72e), "1"); });
  a.add("hang-nhi", 90, 110, [](Canvas& c) { huyChuong(c, rgb(0x9ea7b3), "2"); });
  a.add("hang-ba", 90, 110, [](Canvas& c) { huyChuong(c, rgb(0xb8733a), "3"); });
  a.add("hang-bet", 90, 110, [](Canvas& c) { huyChuong(c, rgb(0x5b5f66), "4"); });
  a.add("thang-trang", 90, 110, [](Canvas& c) { huyChuong(c, rgb(0xe2a72e), ""); });
}

// ---- the names of the pictures ----

namespace {
std::string tenHinh(int so, int chat) {
  std::string hang;
  // Codes 1..11 become 3..13, the ace 1 and the two 2: code 9 with suit 3 is "11c". A code out of
  // range leaves its part of the name empty.
  if (so >= 1 && so <= 11) hang = std::to_string(so + 2);
  else if (so == 12) hang = "1";
  else if (so == 13) hang = "2";
  static const char* CHAT[] = {"b", "t", "r", "c"};
  return hang + (chat >= 0 && chat <= 3 ? CHAT[chat] : "");
}
}  // namespace

std::string sName(int so, int chat) {
  // The 52 names, made once: views are named on every deal.
  static const auto ten = [] {
    std::array<std::string, 52> t;
    // i packs rank and suit as (so - 1) * 4 + chat, so the last entry, rank 13 and suit 3, is 51.
    for (int i = 0; i < 52; ++i) t[i] = tenHinh(i / 4 + 1, i % 4);
    return t;
  }();
  if (so >= 1 && so <= 13 && chat >= 0 && chat <= 3) return ten[(so - 1) * 4 + chat];
  // Codes outside the table must not index it; their partial name is built on each call.
  return tenHinh(so, chat);
}

// TaoBai::chatNho builds the same string for ghep, while the picture is registered under this one,
// so the two must stay alike.
std::string tenChatNgang(int chat) {
  static const char* TEN[] = {"bich", "tep", "ro", "co"};
  return std::string("card-") + (chat >= 0 && chat <= 3 ? TEN[chat] : "") + "-b";
}

const table::TenHinhBai& tenHinhBai() {
  static const table::TenHinhBai t{&sName, &tenChatNgang, 8};  // the 10's index is two characters
  return t;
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
  // The courts have a figure per rank and colour, such as "card_J_d"; other ranks show the large
  // suit, such as "card-co".
  if (so >= 9 && so <= 11) return "card_" + chuSo(so) + "_" + mau(chat);
  return "card-" + tenChat(chat);
}

void TaoBai::ghep(table::Bai& v) {
  // Old parts are removed first, so that a card given a new value does not keep the previous
  // pictures among the new ones. matNgua must not be null.
  for (const char* ten : {"ChatNho", "So", "Giua"})
    if (auto* cu = v.matNgua->find(ten)) v.matNgua->destroyChild(*cu);
  auto& nho = v.matNgua->add<platform::ui::Sprite>("ChatNho", chatNho(v.chat));
  nho.depth = 1;
  auto& so = v.matNgua->add<platform::ui::Sprite>("So", kyHieuSo(v.so, v.chat));
  so.depth = 2;
  auto& giua = v.matNgua->add<platform::ui::Sprite>("Giua", hinhGiua(v.so, v.chat));
  giua.depth = 3;
}

}  // namespace table
