/*
 * Draws an avatar, then a name from the list that goes with it.
 */
#include "phom/danh_tinh.h"

namespace Phom {

// laNu goes by position, so the first three entries pair with TEN_NU and the last two with
// TEN_NAM.
const char* const DanhTinh::AVATA[SO_AVATA] = {"avatar1", "avatar4", "avatar5", "avatar2", "avatar3"};
const char* const DanhTinh::TEN_NU[9] = {"Lan", "Hoa", "Mai", "Thảo", "Ngọc", "Hương", "Linh", "Trang", "Yến"};
const char* const DanhTinh::TEN_NAM[9] = {"Hùng", "Dũng", "Minh", "Tuấn", "Nam", "Phong", "Quang", "Sơn", "Khoa"};

DanhTinh DanhTinh::capNhatDanhTinh(platform::Random& r) {
  DanhTinh d;
  d.avata = r.range(0, SO_AVATA);
  d.sTen = laNu(d.avata) ? TEN_NU[r.range(0, 9)] : TEN_NAM[r.range(0, 9)];
  return d;
}

}  // namespace Phom
