/*
 * Holds a table of winning hands, each with the score it should give, and the helpers that turn a
 * row into the state just before its win. A row lists the full hand including the winning card;
 * truocU takes that card out again, sorts the rest and copies the row's counters into a new
 * record. thatCua goes one step further, books the win with uBai and returns the finished record.
 * The counters are not worked out from the eaten cards, so each row has to state them to match.
 */
#pragma once
// Winning Chắn hands written as cards, with the cước each one scores.
#include <optional>
#include <string>
#include <vector>

#include "bai_test_util.h"
#include "chan/cuoc_sac.h"
#include "chan/kiem_tra_u.h"

namespace Chan::test {
using namespace CuocSac;

// Winning hands. tay: the hand with the winning card in it; an: eaten before the win.
// Seven chắn and three cạ, nothing special.
inline const std::string X_CHAN = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 9-sach 9-sach 3-van 3-van ";
// X_CHAN ends in a space so that more cards can be appended to the string. Its six chắn and the
// 7-sach pair make seven, which keeps Bạch thủ out of the score; B stops at six and earns it.
inline const std::string X = X_CHAN + "7-sach 7-sach 8-vanj 8-van 4-vanj 4-van 2-sach 2-van";
// Six chắn and four cạ.
inline const std::string B = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 3-van 3-van 7-sach 7-sach "
                      "8-vanj 8-van 4-vanj 4-van 2-sach 2-van 9-sach 9-van";

// The rows name their fields, and C++ requires those names in the order of declaration, so moving
// a field here breaks rows that use it. The defaults describe a plain win: 3-van from another
// seat, after a first discard, worth 2 points.
struct UCase {
  const char* ten;
  std::string tay;
  // Pairs here count towards the ten together with those in tay, so a row with eaten cards needs a
  // shorter hand: one chíu of four cards leaves sixteen.
  std::string an = "";
  // The same twenty cards score differently by this card. With four 6-vanj in hand, winning on
  // 6-vanj is a Chíu ù, while winning on 3-van leaves the four together and gives Thiên khai.
  const char* card = "3-van";  // "" for a win with the dealt hand
  // Passed to uBai separately, since truocU does not put it in the record; true adds Chì unless a
  // higher win such as Hoa rơi cửa phật takes its place.
  bool tuBoc = false;
  // False adds Địa ù to a win with a card, so it is true unless a row wants that. The Thiên ù row
  // sets it false to show that no Địa ù appears without a winning card.
  bool isDanh = true;
  bool isThong = false;
  // Counts the chíu made before the win only. The row where Chíu ù is the only chíu leaves it at
  // 0, and uBai adds the winning one.
  int iSoChiu = 0;
  // Like iSoChiu it leaves out the win: the Ù bòn rows keep 0, the row with four 5-van eaten
  // during play has 1.
  int iSoAnBon = 0;
  // One key for each chắn eaten, rank and suit number joined by an underscore. Four eaten 5-van
  // are two chắn and need "5_1" twice; the Ù bòn row has "3_1" once, and the winning 3-van
  // supplies the second.
  std::vector<std::string> listChan = {};
  DsCuoc ds = {};
  // Added cước raise the total by less than they score alone: Bạch thủ chi gives 6, and Thông, Chì
  // and Địa ù add 1 each to reach 9, though each of them alone is worth 3.
  int diem = 2;
  std::string text = "Xuông";
  // Can grow with the combination: Bạch thủ alone has 0 but 1 together with Chì, and Bạch thủ chi
  // has 1 alone but 2 with Thông, Chì and Địa ù.
  int ga = 0;
};

// The last row has six chắn and four cạ like B but keeps the default Xuông: without the winning
// 3-van the hand holds 3-van, 3-sach and 3-vanj, a ba đầu, and that rules out Bạch thủ. Names must
// be unique, because thatCua picks a row by its name and stops at the first match.
inline std::vector<UCase> cacVan() {
  return {
      {.ten = "Xuông", .tay = X},
      {.ten = "Thông", .tay = X, .isThong = true, .ds = {THONG}, .diem = 3, .text = "Thông"},
      {.ten = "Chì", .tay = X, .tuBoc = true, .ds = {CHI}, .diem = 3, .text = "Chì"},
      {.ten = "Thiên ù (never also Địa ù)", .tay = X, .card = "", .isDanh = false, .ds = {THIEN_U}, .diem = 3,
       .text = "Thiên ù"},
      {.ten = "Địa ù", .tay = X, .isDanh = false, .ds = {DIA_U}, .diem = 3, .text = "Địa ù"},
      {.ten = "Chíu made earlier",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 9-sach 9-sach 3-van 3-van 8-vanj 8-van 4-vanj 4-van "
              "2-sach 2-van",
       .an = "6-vanj 6-vanj 6-vanj 6-vanj", .iSoChiu = 1, .ds = {CHIU}, .diem = 3, .text = "Có Chíu"},
      {.ten = "Chíu ù alone (the only chíu is the winning one)",
       .tay = X_CHAN + "6-vanj 6-vanj 8-vanj 8-van 4-vanj 4-van 2-sach 2-van", .card = "6-vanj", .ds = {CHIU_U},
       .diem = 3, .text = "Chíu ù"},
      {.ten = "Chíu ù after an earlier chíu",
       .tay = "6-vanj 6-vanj 6-vanj 6-vanj 5-van 5-van 9-sach 9-sach 3-van 3-van 8-vanj 8-van 4-vanj 4-van "
              "2-sach 2-van",
       .an = "2-vanj 2-vanj 2-vanj 2-vanj", .card = "6-vanj", .iSoChiu = 1, .ds = {CHIU_U, CHIU}, .diem = 4,
       .text = "Chíu ù, Có Chíu"},
      {.ten = "Có bòn eaten during play",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 6-vanj 6-vanj 9-sach 9-sach 3-van 3-van 8-vanj 8-van 4-vanj 4-van "
              "2-sach 2-van",
       .an = "5-van 5-van 5-van 5-van", .iSoAnBon = 1, .listChan = {"5_1", "5_1"}, .ds = {BON}, .diem = 3,
       .text = "Có bòn"},
      {.ten = "Ù bòn (not also Có bòn)",
       .tay = X_CHAN + "8-vanj 8-van 4-vanj 4-van 2-sach 2-van", .an = "3-van 3-van", .listChan = {"3_1"},
       .ds = {U_BON}, .diem = 3, .text = "Ù bòn"},
      {.ten = "Thiên khai", .tay = X_CHAN + "6-vanj 6-vanj 8-vanj 8-van 4-vanj 4-van 2-sach 2-van",
       .ds = {THIEN_KHAI}, .diem = 3, .text = "Thiên khai"},
      {.ten = "Bạch thủ", .tay = B, .ds = {BACH_THU}, .diem = 4, .text = "Bạch thủ"},
      {.ten = "Bạch thủ chi (not also Bạch thủ)",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 10-van 10-van 7-sach 7-sach 8-vanj 8-van "
              "4-vanj 4-van 2-sach 2-van 9-sach 9-van",
       .card = "10-van", .ds = {BACH_THU_CHI}, .diem = 6, .text = "Bạch thủ chi", .ga = 1},
      {.ten = "Thập thành",
       .tay = "2-vanj 2-vanj 3-van 3-van 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 7-sach 7-sach 9-sach 9-sach "
              "8-van 8-van 2-sach 2-sach 4-van 4-van",
       .ds = {THAP_THANH}, .diem = 12, .text = "Thập thành", .ga = 1},
      {.ten = "Bạch định",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 7-sach 7-sach 9-van 9-van 3-van 3-van "
              "6-van 6-sach 4-vanj 4-van 2-sach 2-van",
       .ds = {BACH_DINH}, .diem = 7, .text = "Bạch định", .ga = 1},
      {.ten = "Tám đỏ",
       .tay = "9-sach 9-sach 8-vanj 8-vanj 9-vanj 9-vanj 8-sach 8-sach 5-van 5-van 3-van 3-van 7-sach 7-sach "
              "4-vanj 4-van 2-sach 2-van 6-van 6-sach",
       .ds = {TAM_DO}, .diem = 8, .text = "Tám đỏ", .ga = 1},
      {.ten = "Kính tứ chi",
       .tay = "10-van 10-van 5-van 5-van 3-van 3-van 7-sach 7-sach 2-vanj 2-vanj 4-sach 4-sach 4-vanj 4-van "
              "2-sach 2-van 6-van 6-sach",
       .an = "10-van 10-van", .listChan = {"10_1"}, .ds = {KIN_TU_CHI}, .diem = 12, .text = "Kính tứ chi", .ga = 1},
      {.ten = "Lèo",
       .tay = "10-van 10-van 5-van 5-van 3-van 3-van 7-sach 7-sach 2-vanj 2-vanj 4-sach 4-sach 6-vanj 6-vanj "
              "9-vanj 9-van 8-sach 8-van 2-sach 2-van",
       .ds = {LEO}, .diem = 5, .text = "Có Lèo"},
      {.ten = "Tám đỏ with two lèo",
       .tay = "10-van 10-van 9-vanj 9-vanj 8-sach 8-sach 9-sach 9-sach 3-van 3-van 7-sach 7-sach 5-van 5-van "
              "4-vanj 4-van 2-sach 2-van 6-van 6-sach",
       .ds = {TAM_DO, LEO}, .diem = 12, .text = "Tám đỏ 2 Lèo", .ga = 1},
      {.ten = "Tôm",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 7-van 7-van 9-sach 9-sach 3-van 3-van "
              "8-vanj 8-van 3-vanj 3-sach 2-sach 2-van",
       .ds = {TOM}, .diem = 4, .text = "Có Tôm"},
      {.ten = "Hoa rơi cửa phật (not also Chì, Bạch thủ)",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 7-sach 7-sach 3-van 3-van 8-vanj 8-van "
              "4-vanj 4-van 9-sach 9-van",
       .an = "5-vanj 5-sach", .card = "2-vanj", .tuBoc = true, .ds = {HOA_ROI_CUA_PHAT}, .diem = 20,
       .text = "Hoa rơi cửa phật", .ga = 1},
      {.ten = "Nhà lầu xe hơi",
       .tay = "2-vanj 2-vanj 5-vanj 5-vanj 4-vanj 4-vanj 6-vanj 6-vanj 7-sach 7-sach 3-van 3-van 8-vanj 8-van "
              "4-sach 4-van 9-sach 9-van 6-van 6-sach",
       .card = "2-vanj", .tuBoc = true, .ds = {NHA_LAU_XE_HOI}, .diem = 30, .text = "Nhà lầu xe hơi", .ga = 1},
      {.ten = "Cá lội sân đình",
       .tay = "8-vanj 8-vanj 2-vanj 2-vanj 4-sach 4-sach 6-vanj 6-vanj 7-sach 7-sach 3-van 3-van 4-vanj 4-van "
              "9-sach 9-van 6-van 6-sach",
       .an = "5-vanj 5-sach", .card = "8-vanj", .tuBoc = true, .ds = {CA_LOI_SAN_DINH}, .diem = 20,
       .text = "Cá lội sân đình", .ga = 1},
      {.ten = "Ngư ông bắt cá",
       .tay = "8-vanj 8-vanj 10-van 10-van 5-sach 5-sach 6-vanj 6-vanj 7-sach 7-sach 3-van 3-van 4-vanj 4-van "
              "9-sach 9-van 6-van 6-sach 2-sach 2-van",
       .card = "8-vanj", .tuBoc = true, .ds = {NGU_ONG_BAT_CA}, .diem = 20, .text = "Ngư ông bắt cá", .ga = 1},
      {.ten = "two chíu made earlier",
       .tay = "7-sach 7-sach 5-van 5-van 3-van 3-van 8-vanj 8-van 4-vanj 4-van 2-sach 2-van",
       .an = "6-vanj 6-vanj 6-vanj 6-vanj 2-vanj 2-vanj 2-vanj 2-vanj", .iSoChiu = 2, .ds = {CHIU}, .diem = 4,
       .text = "2 Chíu"},
      // combinations
      {.ten = "Chì and Bạch thủ", .tay = B, .tuBoc = true, .ds = {CHI, BACH_THU}, .diem = 5,
       .text = "Chì, Bạch thủ", .ga = 1},
      {.ten = "Ù bòn with Bạch thủ",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 3-van 3-van 8-vanj 8-van 4-vanj 4-van "
              "2-sach 2-van 9-sach 9-van",
       .an = "3-van 3-van", .listChan = {"3_1"}, .ds = {U_BON, BACH_THU}, .diem = 5, .text = "Ù bòn, Bạch thủ",
       .ga = 1},
      {.ten = "Bạch thủ chi won by oneself, Thông, Địa ù",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 10-van 10-van 7-sach 7-sach 8-vanj 8-van "
              "4-vanj 4-van 2-sach 2-van 9-sach 9-van",
       .card = "10-van", .tuBoc = true, .isDanh = false, .isThong = true, .ds = {THONG, CHI, BACH_THU_CHI, DIA_U},
       .diem = 9, .text = "Thông, Chì, Bạch thủ chi, Địa ù", .ga = 2},
      {.ten = "a ba đầu partner spoils Bạch thủ",
       .tay = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 3-van 3-van 7-sach 7-sach 8-vanj 8-van "
              "4-vanj 4-van 3-sach 3-vanj 9-sach 9-van"},
  };
}

// The hand before the win (analysed), its eaten list and the winning card of a fixture.
struct VanTruocU {
  DsBai tay;
  DsBai an;
  // Empty when the dealt hand itself wins; tay then keeps all its cards.
  std::optional<Card> card;
  // Holds only what happened before the win; the win flags are left for uBai to set.
  TongKeNguoiChoi tk;
};

inline VanTruocU truocU(const UCase& c) {
  VanTruocU v;
  v.tay = xep(c.tay);
  v.an = xep(c.an);
  // Looks at the first character, so "" means there is no winning card.
  if (*c.card) {
    v.card = mot(c.card);
    // The card must leave the hand because uBai receives it separately and would otherwise meet it
    // twice. The failure is reported without stopping the function.
    if (!HamVeMang::xoaCard(v.tay, *v.card)) ADD_FAILURE() << c.ten << ": the winning card is not in the hand";
    // Removing a card shifts the ones behind it by one, and the pair counters go by position, so
    // the hand has to be sorted again.
    KiemTra::sapXepTinhU(v.tay);
  }
  v.tk.isDanh = c.isDanh;
  v.tk.isThong = c.isThong;
  v.tk.iSoChiu = c.iSoChiu;
  v.tk.iSoAnBon = c.iSoAnBon;
  v.tk.listChan = c.listChan;
  return v;
}

// The winner's real statistics after the win of the fixture named ten.
inline TongKeNguoiChoi thatCua(const std::string& ten) {
  // The rows are built anew on each call and uBai works on a local copy, so no test can change the
  // hand another one sees.
  for (const UCase& c : cacVan()) {
    if (c.ten != ten) continue;
    VanTruocU v = truocU(c);
    uBai(v.tay, v.an, v.tk, v.card, c.tuBoc);
    return v.tk;
  }
  ADD_FAILURE() << "no winning-hand fixture named " << ten;
  // Reached only after the reported failure: the caller goes on with a blank record, and the test
  // is already marked as failed.
  return {};
}

}  // namespace Chan::test
