#pragma once
// The pictures of the Sâm table: the card faces, backs and seat marks are the
// Tiến lên ones (tienlen/view/art_bai.h); Sâm adds, drawn by our own code,
// the báo-sâm badge "bao-sam" of a seat that has declared Sâm and the
// one-card badge "bao-1-cay" of a seat down to its last card.
#include "table/bai.h"

namespace SamLoc::View {

// Adds them (again: no harm), with the card faces.
void dangKyHinhSam();
// How the rows of the Sâm table name their cards' pictures.
const table::TenHinhBai& tenHinhBai();

}  // namespace SamLoc::View
