/*
 * Keeps a fixed table of short card texts and turns one, picked at random, into cards that the
 * table deals first to a favoured computer seat.
 */
#include "tienlen/bai_dep.h"

#include "cards/the_bai.h"

namespace tlmn {

const std::vector<std::string>& BaiDep::danhSach() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Presets hold 2 to 9 cards, fewer than a hand of 13, so chiaBai passes them through
  // BoBai::lBai. Draws go by index: reordering the list changes what a given seed deals.
  static const std::vector<std::string> DS = {
      "4c,4t,4b,Jr,Jb,Jt,Ab",    "7c,7t,7b,9r,9b,9t,Kt",     "5b,6r,6b,7t,7b,8c,At",
      "7b,8r,8b,9t,9b,Tc,Kb",    "3r,4r,4b,5t,5b,6b,Tt,Ab",  "5c,5t,5b,7r,7b,7t,At",
      "8c,8t,8b,Tr,Tb,Tt,Kc",    "6c,6b,7c,7t,8c,At",        "7r,8c,8b,9c,9b,Tc,Ab",
      "4c,4t,5c,5b,6r,Tt,At",    "2t,2b,6r,6b,Kt,Kb",        "2t,Ab,Jr,Qb,Kt,Tb",
      "2r,2b,Kr,Kb,Tt,Tb",       "2c,2b,7r,6b,Qr,Qc",        "2b,Ac,Jc,Qt,Kr,Tt",
      "2c,2b,Kr,Kb,Tt,Tb",       "Ac,At,Ab,Qr,Qb,Qt",        "3b,3t,3c,Ac,At,Kc,Kb,2c",
      "3b,4r,5r,6c,7r,8t,9b,2r", "Ac,At,Qb,Jc,Tc,9b,8r,7b",  "3c,4t,5b,8c,9c,Tr,Jb,Ac",
      "3t,4c,5r,6t,Qc,9c,Tr,Jb", "4c,4t,5b,8c,9c,Tr,Jb,Ac,Ar", "3t,4c,5r,6t,Qc,Qr,8r,8b,8t",
      "Ac,At,Ab",                "Ar,At,Ab",                 "2r,2b",
      "2c,2t",                   "2t,2b",                    "4c,4t,4b,4r",
      "5c,5t,5b,5r",             "6c,6t,6b,6r",              "7c,7t,7b,7r",
      "8c,8t,8b,8r",             "9c,9t,9b,9r",              "Tc,Tt,Tb,Tr",
      "Qc,Qt,Qb,Qr",             "Jc,Jt,Jb,Jr",
  };
  return DS;
}

DanhSachBC BaiDep::layBaiDep(platform::Random& random) {
  const auto& ds = danhSach();
  return taoMangBai(ds[random.range(0, static_cast<int>(ds.size()) - 1)]);
}

DanhSachBC BaiDep::taoMangBai(std::string_view text) { return cards::taoMangBai<BC>(text); }

}  // namespace tlmn
