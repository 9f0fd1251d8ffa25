#pragma once
// The table's own rules as pure functions: the chop points of a round, who
// plays next, the four consecutive pairs coming back into a round, the
// smallest hand the computer player weighs, and the low-purse check. The game
// state runs on them; the rules console answers with them.
#include <array>
#include <cstdint>
#include <vector>

#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"

namespace tlmn {

struct LuatBan {
  // Chop points after a play of verdict iKieuTrat while diem points are
  // pending: a black 2 sets 2, a red 2 sets 4; a bomb (three or four
  // consecutive pairs, a four of a kind) sets 4, or doubles pending points,
  // so in a chain of chops the last chopper is paid at the doubled rate.
  static int diemTrat(int diem, int iKieuTrat);

  // A seat as the turn handover sees it.
  struct GheLuot {
    int soBai = 0;
    bool isBoLuot = false;
    bool isCong = false;
    bool boThong4 = false;  // passed, but may come back with four consecutive pairs
  };
  struct LuotTiep {
    int nguoiDangDanh = -1;
    bool luotMoi = false;  // the round ends: the table is cleared and the seat leads
    bool khongAi = false;  // no seat could take the lead (the state that should not arise)
  };
  // The next seat after current (0..3) in play order: the first that holds
  // cards, is not cóng and has not passed (or may come back). Reaching the
  // last player starts a new round; when nobody can play, the lead goes to
  // the seat after the last player that holds cards, or stays with current.
  static LuotTiep nguoiDanhTiep(int current, int nguoiDanhTruoc, const std::array<GheLuot, 4>& ghe) {
    return nguoiDanhTiep(
        current, nguoiDanhTruoc,
        [&ghe](int g) {
          const GheLuot& x = ghe[g];
          return x.soBai == 0 || x.isCong || (x.isBoLuot && !x.boThong4);
        },
        [&ghe](int g) { return ghe[g].soBai > 0 && !ghe[g].isCong; }, [&ghe](int g) { return ghe[g].soBai == 0; });
  }
  // The same on any seats: boQua(g) the seat is passed over this turn,
  // conChoi(g) it holds cards and is not cóng, hetBai(g) it holds none.
  template <class BoQua, class ConChoi, class HetBai>
  static LuotTiep nguoiDanhTiep(int current, int truoc, BoQua boQua, ConChoi conChoi, HetBai hetBai) {
    LuotTiep kq;
    int g = current;
    for (int k = 0; k < 3; ++k) {
      g = (g + 1) % 4;
      if (boQua(g)) continue;
      kq.nguoiDangDanh = g;
      kq.luotMoi = truoc >= 0 && g == truoc;
      return kq;
    }
    kq.nguoiDangDanh = current;
    if (truoc >= 0 && hetBai(truoc)) {
      // the lead goes to the seat after the one that went out
      g = truoc;
      kq.khongAi = true;
      for (int k = 0; k < 3 && kq.khongAi; ++k) {
        g = (g + 1) % 4;
        if (conChoi(g)) kq.khongAi = false;
      }
      kq.nguoiDangDanh = g;
    }
    kq.luotMoi = true;
    return kq;
  }

  // A passed seat holding four consecutive pairs comes back to chop a four
  // of a kind, three or four consecutive pairs, or a single or pair of 2s.
  static bool isBoThong4(const BaiTay& baiTrenTay, const DanhSachBC& table, int iKieuBo);

  // The smallest hand among the seats still in the round: the person's counts
  // from 1 to 12 cards, a computer seat's from 1; 13 when none.
  static int soBaiConLaiNhoNhat(const std::array<int, 4>& soBai, const std::array<bool, 4>& boLuot);

  // Every card of a play is in the hand, and none is played twice.
  static bool trongTay(const DanhSachBC& cards, const DanhSachBC& tay);

  // After a game: a person who can no longer cover the bet (above the
  // lowest) is lowered to the bet the chips allow, with the toast.
  struct KiemTraTien {
    std::int32_t cuoc = 0;
    bool thongBao = false;
  };
  static KiemTraTien kiemTraTien(std::int32_t cuoc, std::int64_t tien);

  // The exchange chance: the decile of the person's win ratio,
  // r = 10 w / (vanThua + w) with w = vanThang truncated (0 for a ratio
  // that does not exist), and the draw lowered by it (4 → 1 lower, 5 → 2, 6
  // → 3, 7 → 4, 8 → 5, 9 or 10 → 6): the smaller, the likelier an exchange.
  static int tiLeThang(float vanThang, std::int32_t vanThua);
  static int coHoiDoi(int rut, int tiLe);
};

}  // namespace tlmn
