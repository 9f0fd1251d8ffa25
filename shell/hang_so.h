#pragma once
// Constants shared by every game: the start purse, the table pauses, the seat
// turn states, the seat names, and the name of every key of the saved profile.
#include <cstdint>

namespace shell {

struct HangSo {
  // Purse of a first start (and of a damaged purse, see HamHeThong).
  static constexpr std::int64_t SO_TIEN_LUC_DAU = 5000;
  // Phỏm: a seat lays down its melds once it has discarded this many cards.
  static constexpr int SO_CAY_HA = 4;

  // Pauses, in seconds of game time.
  static constexpr double DOI_LUOT_MOI = 2.0;          // before a seat's turn after a new lead (Phỏm)
  static constexpr double DOI_DANH = 1.0;              // before a computer seat acts
  static constexpr double DO_TRE_DANH_LA_BAI = 0.035;  // between the cards of one play (Tiến lên)

  // Turn states of a seat.
  static constexpr int CHUA_DEN_LUOT = 0;  // not its turn
  static constexpr int DEN_LUOT = 1;       // its turn
  static constexpr int AN = 2;             // has eaten
  static constexpr int BOC_BAI = 3;        // has drawn
  static constexpr int DA_DANH = 4;        // has discarded

  // Seat names: the person, then the computer seats 1..3.
  static constexpr const char* NGUOI_CHOI = "Bạn";
  static constexpr const char* TEN_1 = "May 1";
  static constexpr const char* TEN_2 = "May 2";
  static constexpr const char* TEN_3 = "May 3";

  // Keys of the saved profile.
  static constexpr const char* KEY_TIEN_NGUOI_CHOI = "key_tien_nguoi_choi_moi";  // purse, decimal text
  static constexpr const char* KEY_TIEN_NGUOI_CHOI_CU = "key_tien_nguoi_choi";   // purse of an earlier release (integer)
  static constexpr const char* KEY_TIEN_CUOC = "key_tien_cuoc";                  // bet level
  static constexpr const char* KEY_SO_VAN = "key_so_van";                        // games finished
  static constexpr const char* KEY_AVATA = "key_avata";                          // avatar 1..5
  static constexpr const char* KEY_VAN_THANG_NGUOI_CHOI = "key_van_thang_nguoi_choi";
  static constexpr const char* KEY_VAN_THUA_NGUOI_CHOI = "key_van_thua_nguoi_choi";
  static constexpr const char* KEY_THANG_LON_NHAT = "key_thang_lon_nhat";  // the person's biggest win of a game
  static constexpr const char* KEY_DIEM_NGUOI_CHOI = "key_diem_nguoi_choi";  // Chắn running scores
  static constexpr const char* KEY_DIEM_MAY1 = "key_diem_may1";
  static constexpr const char* KEY_DIEM_MAY2 = "key_diem_may2";
  static constexpr const char* KEY_DIEM_MAY3 = "key_diem_may3";
  static constexpr const char* KEY_DUNG = "key_dung";                // vibration on
  static constexpr const char* KEY_TIENG = "key_tieng";              // sound on
  static constexpr const char* KEY_PLAY_BUTTON = "key_play_button";  // 1: play button left, pass right
  static constexpr const char* KEY_GUI_BAI = "key_gui_bai";          // Phỏm: sending cards allowed
  static constexpr const char* KEY_CONG_BANG = "key_choi_cong_bang";  // fair play (1), off by default
  static constexpr const char* KEY_NGON_NGU = "key_ngon_ngu";        // "English" or "Vietnamese"
  static constexpr const char* KEY_NGHI_NHANH = "key_nghi_nhanh";    // Chắn options
  static constexpr const char* KEY_GA = "key_ga";
  static constexpr const char* KEY_U_4_11 = "key_U_4_11";
  static constexpr const char* KEY_NANG_CAO = "key_nang_cao";
  static constexpr const char* KEY_FREE_NGAY = "key_free_ngay";  // free-chip bookkeeping
  static constexpr const char* KEY_VIDEO = "key_video";
  static constexpr const char* KEY_LIKE_FB = "key_like_fb";
  static constexpr const char* KEY_SHARE_FB = "key_Share _fb";  // the blank is part of the stored key
  static constexpr const char* KEY_BAT_DAU_CHOI = "bat_dau_choi_game";  // day of the year of the first start
  static constexpr const char* KEY_DAT_RATE = "dat_rate";               // the rating prompt is done

  // Scene names.
  static constexpr const char* SCENE_SANH_CHO = "SanhCho";
  static constexpr const char* SCENE_TIEN_LEN = "TienLenMienNam";
  static constexpr const char* SCENE_SAM_LOC = "SamLoc";
  static constexpr const char* SCENE_PHOM = "Phom";
  static constexpr const char* SCENE_CHAN = "Chan";

  // The interface languages, as stored under KEY_NGON_NGU.
  static constexpr const char* ENGLISH = "English";
  static constexpr const char* VIETNAMESE = "Vietnamese";
};

}  // namespace shell
