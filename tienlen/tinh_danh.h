#pragma once
// The computer player's choice of play. Everything reads the seat's grouped
// hand, the cards already played in this game and a few numbers from the
// table; only the secret card exchange between computer seats writes, into the
// computer seats' hands (never the person's).
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"
#include "tienlen/tinh_kha_nang_chan.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

// A seat's hand as the strategy sees it: the sorted card list and its grouping.
struct TayBai {
  std::vector<BC> lBaiTrenTay;
  BaiTay baiTrenTay;

  // Sorts the hand ascending, clears the grouping marks and groups it again.
  void xepLai(std::int64_t cuoc = 0, bool isMay = true);
  int soBai() const { return static_cast<int>(lBaiTrenTay.size()); }
};

// What the strategy reads from the table for one decision.
struct BanTinhDanh {
  const MangBai* mangCacBaiDaDanh = nullptr;  // cards played in this game; none = nothing played
  float vanThang = 1.0f;                      // the person's win weight (program lifetime)
  std::int32_t vanThua = 1;                   // the computers' win weight
  std::int32_t config_game_moc_doi = 6;       // remote setting: hand size under which seats exchange
  std::int32_t config_game_doi_bai = 12;      // remote setting: bound of the exchange draw
  platform::Random* random = nullptr;         // draws of the exchange and of the chop; none = 0
  // The computer seats' hands in table order (seat 1, 2, 3), the deciding seat
  // among them. Empty: no exchange is ever attempted.
  std::vector<TayBai*> cacMay;

  int rand(int lo, int hi) const { return random ? random->range(lo, hi) : lo; }
};

using DsBai = std::vector<BC>;

struct TinhDanh {
  // Entry point: the cards the seat plays, empty to pass. listDanh is the play
  // on the table (empty when leading), trangThaiDanh its verdict.
  static DsBai Danh(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                    const TrangThaiDanh& trangThaiDanh, int sobaiNguoiChoi, bool isNguoiChoi,
                    int soBaiNGuoivuaDanh, std::int64_t tienCuoc, int soBaiConLaiItNhat);

  // ---- leading ----
  static DsBai TimBaiDanhMoi(const BanTinhDanh& ban, TayBai& may, int sobaiNguoiChoi,
                             std::int64_t cuoc, int soBaiConLaiItNhat);
  static DsBai TimBaiDanhKhongMatCai(const BanTinhDanh& ban, const TayBai& may,
                                     int soBaiNguoiChoi);
  static DsBai TimBaiDanhMoiDacBiet(const BaiTay& baiTrenTay, int Socay, int sobaiNguoiChoi);
  static DsBai TimBaiNhoDanh(const TayBai& may);

  // ---- answering ----
  static DsBai TimBaiTrat(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                          const TrangThaiDanh& trangThaiDanh, bool isNguoiChoi,
                          int soBaiNGuoivuaDanh, int sobaiNguoiChoi, std::int64_t cuoc,
                          int soBaiConLaiItNhat);
  static DsBai timCayQue(const BanTinhDanh& ban, const BC& cayDanhCu, const BaiTay& baiTay,
                         int soBaiMay, bool isNguoiChoi, int soBaiNGuoivuaDanh,
                         int sobaiNguoiChoi, std::int64_t cuoc);
  static DsBai tratHai(const BanTinhDanh& ban, const BC& quanDanhCu, const BaiTay& baiTay,
                       bool isNguoiChoi, int soBaiNGuoivuaDanh);
  // The seat's lowest 2 that beats the given 2; rank and suit -1 when none.
  static BC tratDe2(const BC& quanDanhCu, const BaiTay& baiTay);
  static int soHaiChuaDanh(const BanTinhDanh& ban);
  static DsBai timDoi(const DsBai& boCu, const BaiTay& baiTay);
  static DsBai timBoBa(const DsBai& boCu, const BaiTay& baiTay);
  static DsBai timSanh(const DsBai& boCu, const BaiTay& baiTay);
  static DsBai tratDoiThong3(const DsBai& boCu, const BaiTay& baiTay);
  static DsBai tratDoiThong4(const DsBai& boCu, const BaiTay& baiTay);
  static DsBai tratTuQuy(const DsBai& boCu, const BaiTay& baiTay);

  // ---- breaking a combination ----
  static DsBai PhaBoTrat(const TayBai& may, const DsBai& listDanh,
                         const TrangThaiDanh& trangThaiDanh, bool isNguoiChoi,
                         int soBaiNGuoivuaDanh);
  static DsBai phaBoTratQue(const TayBai& may, const DsBai& listDanh, bool isNguoiChoi,
                            int soBaiNGuoivuaDanh);
  static DsBai phaBoTratDoi(const TayBai& may, const DsBai& listDanh, bool isNguoiChoi,
                            int soBaiNGuoivuaDanh);
  static DsBai phaBoTratBoBa(const TayBai& may, const DsBai& listDanh, bool isNguoiChoi,
                             int soBaiNGuoivuaDanh);
  static DsBai phaSanhChatSanh(const TayBai& may, const DsBai& listDanh, bool isNguoiChoi,
                               int soBaiNGuoivuaDanh);

  // ---- the secret exchange between computer seats ----
  // The exchange draw: smaller means an exchange is more likely; the better the
  // person has been doing, the smaller it gets.
  static int rutCoHoiDoi(const BanTinhDanh& ban);
  static DsBai doiBaiDanh(const BanTinhDanh& ban, TayBai& may);
  static DsBai doiBaiTrat(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                          const TrangThaiDanh& trangThaiDanh);
};

}  // namespace tlmn
