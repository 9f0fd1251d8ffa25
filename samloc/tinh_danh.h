#pragma once
// The computer player's choice of play. Everything reads the seat's grouped
// hand and a few numbers from the table; only the secret card exchange
// between computer seats writes, into the computer seats' hands (never the
// person's). The strategy keeps nothing between calls.
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "samloc/bai_tay.h"
#include "samloc/bc.h"
#include "samloc/trang_thai_danh.h"

namespace SamLoc::TuDong {

using Cards::BaiTay;
using Cards::BC;
using Cards::DanhSachBC;
using Cards::MangBai;
using Cards::TrangThaiDanh;

// A seat's hand as the strategy sees it: the sorted card list and its grouping.
struct TayBai {
  DanhSachBC lBaiTrenTay;
  BaiTay baiTrenTay;

  // Sorts the hand ascending and groups it again.
  void xepLai();
  // Takes played cards out of the hand and its grouping: a play of one whole
  // combination of the grouping (or of singles or 2s) leaves the rest grouped
  // as it was, since the grouping's greedy steps never share a card; any
  // other play regroups the hand.
  void boBai(const DanhSachBC& bai);
  int soBai() const { return static_cast<int>(lBaiTrenTay.size()); }
};

// What the strategy reads from the table for one decision.
struct BanTinhDanh {
  // Cards played in this game; none = nothing played. No choice reads it
  // yet: the Sâm seats do not count the cards still out.
  const MangBai* mangCacBaiDaDanh = nullptr;
  platform::Random* random = nullptr;         // the exchange draws; none = always 0
  int draw = -1;  // a given exchange draw (0..9) instead of the generator's; -1: none given
  // The computer seats' hands in table order (seat 1, 2, 3), the deciding seat
  // among them. Empty: no exchange is ever attempted.
  std::vector<TayBai*> cacMay;

  int rand(int lo, int hi) const {
    if (draw >= 0) return draw;
    return random ? random->range(lo, hi) : lo;
  }
};

using DsBai = DanhSachBC;

struct TinhDanh {
  // Entry point: the cards the seat plays, empty to pass. listDanh is the play
  // on the table in the order played (empty when leading), trangThaiDanh its
  // verdict. isCoBao: some seat still in the round holds exactly one card.
  // sobaiNguoiChoi: the person's card count (13 once the person has passed);
  // isNguoiChoi: the person made the play on the table; soBaiNGuoivuaDanh: the
  // card count of the seat that made it. The answer is always a play the
  // rules accept, of cards the seat holds.
  static DsBai Danh(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                    const TrangThaiDanh& trangThaiDanh, bool isCoBao, int sobaiNguoiChoi,
                    bool isNguoiChoi, int soBaiNGuoivuaDanh, std::int32_t tienCuoc);

  // Every card of the list is a 2 (true for an empty list).
  static bool boHai(const DsBai& list);

  // ---- leading ----
  static DsBai TimBaiDanhMoi(const BanTinhDanh& ban, TayBai& may, bool isCoBao,
                             int soBainguoichoi, std::int32_t cuoc);
  static DsBai TimBaiDanhMoiDacBiet(const BaiTay& baiTrenTay, int Socay, int sobaiNguoichoi,
                                    std::int32_t cuoc);

  // ---- answering ----
  static DsBai TimBaiTrat(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                          const TrangThaiDanh& trangThaiDanh, bool isCoBao, bool isNguoiChoi,
                          int soBaiNGuoivuaDanh, int sobaiNguoiChoi, std::int32_t cuoc);
  static DsBai timCayQue(const BC& cayDanhCu, const BaiTay& baiTay, bool isCoBao,
                         bool isNguoiChoi, int soBaiNGuoivuaDanh, int sobaiNguoiChoi,
                         std::int32_t cuoc);
  // A single 2 is only ever beaten by a four of a kind.
  static DsBai tratHai(const BC& quanDanhCu, const BaiTay& baiTay);
  static DsBai timDoi(const DsBai& boCu, const BaiTay& baiTay);
  static DsBai timBoBa(const DsBai& boCu, const BaiTay& baiTay);
  static DsBai tratTuQuy(const DsBai& boCu, const BaiTay& baiTay);
  static DsBai timSanh(const DsBai& boCu, const BaiTay& baiTay, const TayBai& may);

  // ---- breaking a combination ----
  static DsBai PhaBoTrat(const TayBai& may, const DsBai& listDanh,
                         const TrangThaiDanh& trangThaiDanh, bool isCoBao, bool isNguoiChoi,
                         int soBaiNGuoivuaDanh);
  static DsBai phaBoTratQue(const TayBai& may, const DsBai& listDanh, bool isCoBao,
                            bool isNguoiChoi, int soBaiNGuoivuaDanh);
  static DsBai phaBoTratDoi(const TayBai& may, const DsBai& listDanh, bool isCoBao,
                            bool isNguoiChoi, int soBaiNGuoivuaDanh);
  static DsBai phaBoTratBoBa(const TayBai& may, const DsBai& listDanh, bool isCoBao,
                             bool isNguoiChoi, int soBaiNGuoivuaDanh);
  static DsBai phaSanhChatSanh(const TayBai& may, const DsBai& listDanh, bool isCoBao,
                               bool isNguoiChoi, int soBaiNGuoivuaDanh);

  // ---- the secret exchange between computer seats ----
  // Both pool the computer seats' cards, pick a combination and swap into this
  // seat the cards it lacks; empty, changing no hand, when none fits.
  static DsBai doiBaiDanh(const BanTinhDanh& ban, TayBai& may);
  static DsBai doiBaiTrat(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                          const TrangThaiDanh& trangThaiDanh);
};

}  // namespace SamLoc::TuDong
