#pragma once
// The pictures of the Tiến lên table, drawn by our own code into the atlas:
// the 52 card faces under the names of Bai::sName ("3b" .. "13c", "1b" for the
// ace of spades, "2c" for the two of hearts), the parts a face can be composed
// from (TaoBai: "card-bich-b" small suits, which are also the sideways suit
// marks of revealed hands, rank symbols "3d" .. "2o", centre symbols
// "card-bich" .. and court pictures "card_J_d" .. "card_K_o"), the card back
// "card-back-1" (and "card-back" at the size it is drawn on the table), the
// face-down hand of a computer seat "card-back-tay", the played-earlier mark
// "card-danh-dau", the turn marker "den-luot", the cóng stamp "cong" and the
// rank badges "hang-nhat", "hang-nhi", "hang-ba", "hang-bet" and "thang-trang"
// (an instant win).
namespace tlmn {

// Adds them (again: no harm).
void dangKyHinhBai();

// Pixel size of a face picture (the view draws it at 80 x 110 design units).
inline constexpr int RONG_HINH_BAI = 160, CAO_HINH_BAI = 220;

}  // namespace tlmn
