/*
 * Paints the Chắn pictures from shapes and text and registers them in the atlas by name.
 * dangKyHinhBaiChan gives the atlas one painter per picture; for a face that is veMat, which
 * builds everything from the value and suit. tenHinhBaiChan hands the card rows the same tenHinh
 * names, which is how a row finds its pictures.
 */
#include "chan/view/art_chan.h"

#include <string>

#include "chan/card.h"
#include "platform/ui/atlas.h"
#include "platform/ui/canvas.h"

namespace Chan {

namespace ui = platform::ui;

namespace {

constexpr int W = 80, H = 280;  // pixels: twice the design size
const ui::Color DO = ui::rgb(0xc0241a), MUC = ui::rgb(0x1f2a24), GIAY = ui::rgb(0xfff7e4), GIAY2 = ui::rgb(0xf1e2bf);

std::string tenMat(int so, int chat) { return Card(so, chat).tenHinh(); }
std::string khongNgang(int) { return {}; }

const char* chuSo(int so) {
  // Indexed by the value itself, so places 0 and 1 are fillers; the range test below keeps other
  // values out.
  static const char* const CHU[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "Chi"};
  return so >= 2 && so <= 10 ? CHU[so] : "";
}

// The suit's pattern, once, centred at (cx, cy).
void hoaVan(ui::Canvas& c, int chat, float cx, float cy, ui::Color m) {
  switch (chat) {
    case Giatri::VANJ:  // a coin with a square hole
      c.fillCircle(cx, cy, 9, m);
      c.fillRect(cx - 3, cy - 3, 6, 6, GIAY);
      break;
    case Giatri::VAWN:  // a diamond
      c.fillPolygon({{cx, cy - 10}, {cx + 9, cy}, {cx, cy + 10}, {cx - 9, cy}}, m);
      c.fillPolygon({{cx, cy - 4}, {cx + 3.5f, cy}, {cx, cy + 4}, {cx - 3.5f, cy}}, GIAY);
      break;
    default:  // a bamboo slip with its knot
      c.fillRoundRect(cx - 14, cy - 5, 28, 10, 3, m);
      c.fillRect(cx - 1, cy - 5, 2, 10, GIAY);
      break;
  }
}

void veMat(ui::Canvas& c, int so, int chat) {
  const Card card(so, chat);
  const bool doDo = card.quanDo();
  const ui::Color vien = doDo ? DO : ui::rgb(0x2f5e3a);
  const ui::Color mau = doDo ? DO : MUC;
  c.fillRoundRect(0, 0, W, H, 10, ui::Paint(GIAY, GIAY2));
  c.strokeRoundRect(4, 4, W - 8, H - 8, 7, 3, vien);
  c.text(chuSo(so), W / 2.0f, 30, so == 10 ? 24 : 34, mau, true, ui::Canvas::TextAlign::Center);
  c.text(HamVeMang::Chat(chat), W / 2.0f, 64, 17, mau, false, ui::Canvas::TextAlign::Center);
  if (so == Giatri::CHI_CHI) {
    // the Chi chi: a red sun with its ring
    c.fillCircle(W / 2.0f, 150, 20, DO);
    c.strokeCircle(W / 2.0f, 150, 27, 3, DO);
    c.fillCircle(W / 2.0f, 150, 7, GIAY);
  } else {
    // the pattern as many times as the value, in two columns from the top
    const int n = so;
    // The step divides 150 by one more than the number of rows. A 9 has 5 rows, so buoc is 25 and
    // the row centres run from 102.5 down to 202.5; a 2 has one row at 127.5.
    const float top = 90, buoc = 150.0f / static_cast<float>((n + 1) / 2 + 1);
    for (int i = 0; i < n; ++i) {
      const int hang = i / 2;
      // An odd value leaves its last pattern without a neighbour, so it goes in the middle: for a
      // 7 that is i = 6, alone in the fourth row.
      const bool le = n % 2 == 1 && i == n - 1;
      const float x = le ? W / 2.0f : (i % 2 == 0 ? W / 2.0f - 17 : W / 2.0f + 17);
      hoaVan(c, chat, x, top + buoc * static_cast<float>(hang + 1) - buoc / 2, mau);
    }
  }
  c.text(chuSo(so), W / 2.0f, H - 28, 24, mau, true, ui::Canvas::TextAlign::Center);
  if (doDo) c.fillCircle(W - 13, 13, 5, DO);  // the red mark
}

}  // namespace

const table::TenHinhBai& tenHinhBaiChan() {
  static const table::TenHinhBai ten{&tenMat, &khongNgang, -1};
  return ten;
}

void baiDai(table::Bai& v) {
  const ui::Vec2 co{RONG_BAI_CHAN, CAO_BAI_CHAN};
  // The view and its three parts are resized together; changing one alone would leave it out of
  // step with the picture.
  v.size = co;
  v.matNgua->size = co;
  v.nut->size = co;
  v.DanhDau->size = co;
}

void dangKyHinhBaiChan() {
  ui::Atlas& a = ui::Atlas::instance();
  // The back is added after the faces, so its presence shows that the faces are registered too.
  if (a.has("chan-lung")) return;
  for (int so = 2; so <= 10; ++so)
    for (int chat = 0; chat < 3; ++chat) {
      const Card card(so, chat);
      // Nine values in three suits give 27 pairs; a 10 is a card in one suit only, which leaves
      // 25.
      if (!card.hopLe()) continue;
      // so and chat are captured by value, so the painter does not depend on the loop variables
      // when the atlas runs it.
      a.add(card.tenHinh(), W, H, [so, chat](ui::Canvas& c) { veMat(c, so, chat); });
    }
  a.add("chan-lung", W, H, [](ui::Canvas& c) {
    c.fillRoundRect(0, 0, W, H, 10, ui::Paint(ui::rgb(0x8c1d18), ui::rgb(0x5e100c)));
    c.strokeRoundRect(5, 5, W - 10, H - 10, 7, 3, ui::rgb(0xe8b64a));
    for (int i = 0; i < 6; ++i) c.fillCircle(W / 2.0f, 40.0f + 40.0f * static_cast<float>(i), 8, ui::rgb(0xe8b64a));
  });
  a.add("chan-luot", 64, 64, [](ui::Canvas& c) {
    c.fillCircle(32, 32, 30, ui::rgb(0xffe29a, 200));
    c.fillCircle(32, 32, 22, ui::rgb(0xe8b64a));
  });
  a.add("chan-chon", W, H, [](ui::Canvas& c) {
    c.strokeRoundRect(2, 2, W - 4, H - 4, 9, 5, ui::rgb(0xffd23f));
  });
}

}  // namespace Chan
