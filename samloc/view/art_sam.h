#pragma once
// The pictures of the Sâm table: the card faces, backs and seat marks are the
// 52-card deck's (table/art_bai.h); Sâm adds, drawn by our own code,
// the ribbons of the báo-sâm badge "bao-sam" of a seat that has declared Sâm
// and of the one-card badge "bao-1-cay" of a seat down to its last card (the
// table writes their words on them, in the player's language, in the rim's
// colour).
#include "platform/ui/node.h"
#include "table/bai.h"

namespace SamLoc::View {

inline constexpr platform::ui::Color MAU_BAO_SAM = platform::ui::rgb(0xffd54a);
inline constexpr platform::ui::Color MAU_BAO_1_CAY = platform::ui::rgb(0xff8a65);

// Adds them (again: no harm), with the card faces.
void dangKyHinhSam();
// How the rows of the Sâm table name their cards' pictures.
const table::TenHinhBai& tenHinhBai();

}  // namespace SamLoc::View
