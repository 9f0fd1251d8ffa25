#pragma once
// Blocking estimate of a computer seat's hand: for each kind of combination in
// its grouping, how many of them could still be beaten by cards the seat has
// not seen. A count of 0 means every combination of that kind is a master.
#include <array>
#include <cstdint>
#include <vector>

#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"

namespace tlmn {

struct KhaNangChan {
  std::int32_t cayle = 0;  // singles
  std::int32_t boDoi = 0;  // pairs
  std::int32_t boBa = 0;   // triples
  std::int32_t sanh = 0;   // straights
  std::int32_t hai = 0;    // twos

  std::int32_t Cayle() const { return cayle; }
  std::int32_t BoDoi() const { return boDoi; }
  std::int32_t BoBa() const { return boBa; }
  std::int32_t Sanh() const { return sanh; }
  std::int32_t Hai() const { return hai; }
  void Cayle(std::int32_t v) { cayle = v; }
  void BoDoi(std::int32_t v) { boDoi = v; }
  void BoBa(std::int32_t v) { boBa = v; }
  void Sanh(std::int32_t v) { sanh = v; }
  void Hai(std::int32_t v) { hai = v; }
  std::int32_t KhaNang() const { return cayle + boDoi + boBa + sanh + hai; }
};

// The cards a seat has not seen: 0 = held by another seat, otherwise played
// or in the seat's own hand. Indexed [rank code - 1][suit code].
using MangChuaThay = std::array<std::array<int, 4>, 13>;

struct TinhKhaNangChan {
  // daDanh: the table's count array of cards played in this game.
  static KhaNangChan TinhKhaNang(const BaiTay& baiTrenTay, const std::vector<BC>& lBaiTrenTay,
                                 const MangBai& daDanh);

  static MangChuaThay taoMangChuaThay(const std::vector<BC>& lBaiTrenTay, const MangBai& daDanh);
  // Whether some unseen card could still beat each kind of combination.
  static bool chanDuocQue(const MangChuaThay& m, const BC& c);
  static bool chanDuocDoi(const MangChuaThay& m, const std::vector<BC>& doi);
  static bool chanDuocBoBa(const MangChuaThay& m, const std::vector<BC>& ba);
  static bool chanDuocSanh(const MangChuaThay& m, const std::vector<BC>& sanh);
};

}  // namespace tlmn
