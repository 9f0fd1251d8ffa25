/*
 * Keeps a fixed list of hands as card text and turns one, picked at random, into cards.
 * BanChoiSam::chiaBai asks for it before it deals the other seats.
 */
#include "samloc/bai_dep.h"

#include "cards/the_bai.h"

namespace SamLoc::Cards {

const std::vector<std::string>& BaiDep::danhSach() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> DS = {
      "6c,Kc,Kb,Kr,Ab,At,Ar,Qc,Jb,Tc", "Ac,Kt,Qb,Jr,Tb,9t,8t,7c,6t,4b",
      "Kc,Qb,Jr,Tb,9t,8t,7c,6t,Ab,Ar", "3b,4r,5b,6t,7b,8c,At,Ar,Ac,Qt",
      "3c,4t,5b,6t,7b,8t,Kb,Kr,Kc,Tr", "4c,5r,6b,7t,8b,Tc,9b,Qr,Qb,Qt",
      "4r,4c,4b,4t,5b,6b,7b,8b,9c,Tt", "5r,5c,5b,5t,Jb,Qb,7t,8b,9c,Tt",
      "Jr,Qc,Kb,At,2b,2t,9t,9b,9c,9r", "Ac,At,Kb,Kc,2c,2r,2b,6r,6b,6c",
      "Ac,Kt,Qb,Tc,9c,8r,7b,6r,5b,4c", "Ar,Kc,Qt,3c,9c,8r,7b,6r,5b,4c",
      "Kr,Kc,Kt,Tc,9b,8r,7b,6r,5b,4c", "Ab,At,Kr,Kc,2t,2r,2b,4r,4b,4c",
      "Jb,Qc,Kb,Ac,2b,2t,7t,7b,7c,7r", "6c,Kt,Kb,Kr,Ab,At,Ar,Qc,Jb,Tc",
      "Ac,Kt,Qb,Jr,Tb,9t,8t,7c,6t,4b", "Kr,Qb,Jr,Tb,9c,8t,7c,6t,Ab,Ar",
      "3t,4r,5b,6t,7b,8c,At,Ar,Ac,Tt", "3c,4t,5b,6t,7b,8t,Kb,Kr,Kc,4r",
      "4r,5r,6b,7c,8b,Tc,9b,Qr,Qb,Qt", "4r,4c,4b,4t,5r,6b,7b,8b,9b,Tt",
      "5r,5c,5b,5t,Jc,Qt,7t,8b,9r,Tc", "Jt,Qc,Kb,Ac,2r,2t,9t,9b,9c,9r",
      "Ar,At,Kb,Kt,2c,2t,2b,6r,6b,6c", "2c,Kt,Qb,Tc,9c,8r,7b,6r,5b,7c",
      "2r,Kc,Qt,4t,9c,8r,7b,6r,5b,4c", "Kr,Kc,Kt,Tb,9b,8r,7c,6r,5b,4t",
      "Ar,At,Kb,Kc,2t,2c,2b,4t,4b,4c", "Jr,Qc,Kb,At,2r,2c,7t,7b,7c,7r",
  };
  return DS;
}

DanhSachBC BaiDep::layBaiDep(platform::Random& random) {
  const auto& ds = danhSach();
  const int n = static_cast<int>(ds.size());
  // The upper bound of range() is not included: 30 entries make the call range(0, 29), which gives
  // 0 to 28.
  return taoMangBai(ds[static_cast<std::size_t>(random.range(0, n - 1))]);
}

// Hands set up for a game take another way, docDanhSachBai in chiaBai, which can report text it
// cannot read.
DanhSachBC BaiDep::taoMangBai(std::string_view text) { return cards::taoMangBai<BC>(text); }

}  // namespace SamLoc::Cards
