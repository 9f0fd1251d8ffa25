#pragma once
// The pictures of the Chắn table, drawn by our own code into the atlas: the
// 25 long card faces under their cards' picture names ("2-vanj" .. "9-sach",
// "10-van" for the Chi chi), the card back "chan-lung", the turn mark
// "chan-luot" and the selection glow "chan-chon". A face shows its value in
// large figures at both ends, the suit's name, and the suit's own pattern as
// many times as the value (Vạn coins, Văn diamonds, Sách bamboo slips); red
// cards have a red frame and red figures.
#include <string>

#include "table/bai.h"

namespace Chan {

// How the rows of the Chắn table name their cards' pictures.
const table::TenHinhBai& tenHinhBaiChan();
// The size a face is shown at, in design units.
inline constexpr float RONG_BAI_CHAN = 40, CAO_BAI_CHAN = 140;
// Gives a card view the long face of a Chắn card.
void baiDai(table::Bai& v);
// Adds them (again: no harm).
void dangKyHinhBaiChan();

}  // namespace Chan
