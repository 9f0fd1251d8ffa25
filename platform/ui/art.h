#pragma once
// The built-in pictures of the atlas, drawn by our own code, and the helpers
// games use to draw more (card faces and backs in the same style).
//
// Names: "pixel" (white, for plain coloured rectangles), "nen_ban" (the green
// felt that fills the screen), "ban_choi" (an oval table with a wooden rim),
// buttons "nut_vang" (gold), "nut_xanh" (green), "nut_do" (red), "nut_xam"
// (grey), "nut_tron_vang", "nut_tron_do" (round), panels "bang" (cream with a
// gold frame), "bang_toi" (dark glass, toasts), "bang_game" (a lobby tile),
// "thanh_tren" (the top bar), avatars "avata1".."avata5", chips "chip_do",
// "chip_xanh", "chip_den", "chip_vang", card backs "mat_sau" (red) and
// "mat_sau_xanh" (blue), the window icon "bieu_tuong".
#include <string>

#include "platform/ui/canvas.h"

namespace platform::ui::art {

// Colours of the house style.
inline constexpr Color kFelt = rgb(0x14673a), kFeltDark = rgb(0x07341c), kGold = rgb(0xe8b64a),
                       kGoldLight = rgb(0xffe29a), kGoldDark = rgb(0x9a6a1c), kCream = rgb(0xfbf1d9),
                       kRed = rgb(0xc0392b), kInk = rgb(0x1d1d1f), kWood = rgb(0x5a3418);

// The standard card size of the atlas.
inline constexpr int kCardWidth = 100, kCardHeight = 140;

// Adds every built-in picture to Atlas::instance() (again: no harm).
void registerBuiltIns();

// A card face: white rounded card, the rank text (e.g. "10", "A") with a small
// pip in the top-left and bottom-right corners, a large pip in the middle.
// Hearts and diamonds are red. Text needs the window's text rasterizer.
void cardFace(Canvas& c, const std::string& rank, Suit suit);
// A card back: white border, a patterned panel of the given colours.
void cardBack(Canvas& c, Color main, Color accent);
// A rounded button: gradient body, darker rim, glossy top highlight.
void button(Canvas& c, Color top, Color bottom, Color rim);
// A round button of the same make.
void roundButton(Canvas& c, Color top, Color bottom, Color rim);
// A casino chip of the given colour.
void chip(Canvas& c, Color main);

}  // namespace platform::ui::art
