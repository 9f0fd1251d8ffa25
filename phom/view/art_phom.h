#pragma once
// The pictures only Phỏm needs, drawn by our own code into the atlas: the
// "card-gui" overlay of a card sent onto another seat's meld (a gold frame
// with an arrow), the eaten mark "card-an" (a red corner with a star), the ù
// badge "hang-u", the pot "phom-ga" and the pile "phom-noc". The card faces,
// backs and rank badges are the atlas's own, under the face names of BC
// ("1b" .. "13c").
#include "table/bai.h"

namespace Phom {

void dangKyHinhPhom();  // adds them (again: no harm)
// How the rows of the Phỏm table name their cards' pictures.
const table::TenHinhBai& tenHinhBai();

}  // namespace Phom
