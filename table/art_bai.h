#pragma once
// The pictures of the tables played with the 52-card deck (Tiến lên, Sâm lốc,
// Phỏm), drawn by our own code into the atlas:
// the 52 card faces under the names of sName ("3b" .. "13c", "1b" for the
// ace of spades, "2c" for the two of hearts), the parts a face can be composed
// from (TaoBai: "card-bich-b" small suits, which are also the sideways suit
// marks of revealed hands, rank symbols "3d" .. "2o", centre symbols
// "card-bich" .. and court pictures "card_J_d" .. "card_K_o"), the card back
// "card-back-1" (and "card-back" at the size it is drawn on the table), the
// face-down hand of a computer seat "card-back-tay", the played-earlier mark
// "card-danh-dau", the turn marker "den-luot", the cóng stamp "cong" and the
// rank badges "hang-nhat", "hang-nhi", "hang-ba", "hang-bet" and "thang-trang"
// (an instant win).
#include <string>

#include "table/bai.h"

namespace table {

// Face picture of a card: "3".."13" for the 3 to the king, "1" for the ace,
// "2" for the two, then the suit letter b, t, r, c.
std::string sName(int so, int chat);
// Sideways suit picture: "card-" + bich/tep/ro/co + "-b".
std::string tenChatNgang(int chat);
// How the rows of these tables name their cards' pictures.
const TenHinhBai& tenHinhBai();

// Composing a face from parts, for card art that is drawn from pieces rather
// than one picture per card: the small suit, the rank symbol, and the centre
// symbol (3 to 10, ace, two) or the court picture (jack, queen, king).
struct TaoBai {
  static std::string tenChat(int chat);          // "bich", "tep", "ro", "co"
  static std::string chuSo(int so);              // "3".."10", "J", "Q", "K", "A", "2"
  static std::string mau(int chat);              // "d" spades and clubs, "o" diamonds and hearts
  static std::string chatNho(int chat);          // "card-" + suit + "-b"
  static std::string kyHieuSo(int so, int chat); // rank text + colour letter: "Qo"
  static std::string hinhGiua(int so, int chat); // "card-co" or "card_Q_o"
  // Adds the parts under the view's face: small suit at +1, rank symbol at +2,
  // centre symbol or picture at +3 above the face (the mark stays at +4).
  static void ghep(Bai& view);
};

// Adds them (again: no harm).
void dangKyHinhBai();

// Pixel size of a face picture (the view draws it at 80 x 110 design units).
inline constexpr int RONG_HINH_BAI = 160, CAO_HINH_BAI = 220;

}  // namespace table
