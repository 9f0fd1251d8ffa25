#include "tienlen/bai_tay.h"

namespace tlmn {

float BaiTay::baiKhoe() const {
  float s = 2.5f * static_cast<float>(quanHai.size()) + 6.0f * static_cast<float>(tuQuy.soBo());
  if (doiThong.soBo() > 0) s += doiThong.soBai() == 8 ? 11.0f : 8.0f;
  s += static_cast<float>(boBa.soBai());
  for (const auto& sanh : sanhDay.boBai) {
    const float dai = static_cast<float>(sanh.size());
    // Long straights and straights up to the king or ace count in full.
    s += sanh.size() > 4 || sanh.back().so > 10 ? dai : dai / 2.0f;
  }
  for (const auto& doi : boDoi.boBai) s += doi[0].so < BC::J ? 1.0f : 2.0f;
  for (const BC& c : quanLe) {
    if (c.so > BC::J) s += 1.0f;
    else if (c.so >= BC::CHIN) s += 0.5f;  // 9, 10, jack
  }
  const int tong = soBai();
  return tong == 0 ? 0.0f : s / static_cast<float>(tong);
}

}  // namespace tlmn
