#pragma once
// The turn log of a game: who did what, at which virtual time. A game's views
// or a test fill it from the game's events; the table tests are stated on it.
#include <string>
#include <vector>

namespace table {

struct DongNhatKy {
  double luc = 0;    // virtual seconds since the game began
  int ghe = -1;      // seat ID; -1 for the table itself
  std::string viec;  // what happened, in the game's own notation ("danh 3b,3c", "bo")
};

struct NhatKy {
  std::vector<DongNhatKy> dong;
  void ghi(double luc, int ghe, std::string viec) { dong.push_back({luc, ghe, std::move(viec)}); }
  void xoa() { dong.clear(); }
  // The lines of one seat, or of every seat for -2.
  std::vector<std::string> cuaGhe(int ghe) const {
    std::vector<std::string> v;
    for (const DongNhatKy& d : dong)
      if (ghe == -2 || d.ghe == ghe) v.push_back(d.viec);
    return v;
  }
};

}  // namespace table
