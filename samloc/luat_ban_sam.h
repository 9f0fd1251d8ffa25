#pragma once
// The Sâm table's own rules as pure functions: the chop points of a round,
// who plays next (with the lone 2 handed on), how a play ends the game, the
// instant-win look at the deal and when the deal favours a computer seat.
// The game state runs on them; the rules console answers with them.
#include <array>
#include <cstdint>
#include <vector>

#include "samloc/bai_tay.h"
#include "samloc/bc.h"

namespace SamLoc {

using Cards::BaiTay;
using Cards::BC;
using Cards::DanhSachBC;

// How a play ends the game.
enum class KieuKetThuc : std::uint8_t {
  KHONG,          // it does not
  HET_VAN,        // the seat went out: it collects from the others
  THOI_HAI,       // the seat went out with a 2 in its play: it pays the others
  SAM_THANH_CONG, // the declarer went out unbeaten
  SAM_THAT_BAI,   // another seat played while a Sâm was declared
};
const char* tenKetThuc(KieuKetThuc k);  // "none", "normal", "thoi2", "samThanhCong", "samThatBai"

struct LuatBanSam {
  // Chop points after a play of verdict iKieuTrat while diem points are
  // pending: a 2 chopped sets 15; a four of a kind chopped doubles what is
  // pending, or sets 10 when nothing is. 64 bits: a long chain doubles.
  static std::int64_t diemTrat(std::int64_t diem, int iKieuTrat);

  // A seat as the turn handover sees it.
  struct GheLuot {
    int soBai = 0;        // cards in hand
    bool motHai = false;  // all it holds is one 2
    bool isBoLuot = false;
    bool isCong = false;
    bool conBai() const { return soBai > 0; }
    static GheLuot cua(const DanhSachBC& hand, bool boLuot, bool cong) {
      return {static_cast<int>(hand.size()), hand.size() == 1 && hand[0].so == BC::HAI, boLuot, cong};
    }
  };
  struct LuotTiep {
    int nguoiDangDanh = -1;
    int nguoiDanhTruoc = -1;
    bool luotMoi = false;  // the round ends: the table is cleared and nguoiDangDanh leads
    bool khongAi = false;  // no seat could inherit the lead (logged by the caller)
  };
  // The next seat after current in play order (none current: the leader
  // cai). A seat that has passed in this round, holds no cards or is cóng is
  // passed over. When the turn comes back to the seat that made the last play
  // (everybody else passed) a new round starts with it leading, except that
  // a seat holding a lone 2 hands the lead on to the next seat with cards.
  static LuotTiep nguoiDanhTiep(int current, int cai, int nguoiDanhTruoc, const std::array<GheLuot, 4>& ghe);
  // The first seat after tu (in play order) that holds cards and is not cóng.
  static int timNguoiHuongSai(int tu, const std::array<GheLuot, 4>& ghe, bool& khongAi);

  // How seat `ghe`'s play ends the game, with chBaoSam the declarer (-1
  // none) and handAfter the seat's hand after the play. While a Sâm is
  // declared any play by another seat ends it as a failed Sâm, before
  // anything else; the declarer going out wins it. Otherwise a seat that
  // goes out ends a normal game, or a thối-2 one when its play holds a 2.
  static KieuKetThuc ketThuc(int ghe, const DanhSachBC& play, std::size_t handAfter, int chBaoSam);
  // The seats that are cóng when a game ends by play: still holding all 10
  // cards, in the order seat 1, 2, 3, then the person.
  static std::vector<int> cacGheCong(const std::array<int, 4>& soBai);

  // The instant winner looking round from the leader cai (-1 none), and the
  // finishing order it makes: the winner, then the next three in play order.
  static int thangTrang(int cai, const std::array<DanhSachBC, 4>& tay, std::vector<int>& listHetBai);

  // The preset deal at this bet for the draw a (0..29).
  static bool coBaiDep(std::int32_t cuoc, int a);
};

}  // namespace SamLoc
