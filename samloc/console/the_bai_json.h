#pragma once
// Card lists in and out of the rules console's JSON, for this game's cards.
#include "console/the_bai_json.h"
#include "samloc/bc.h"

namespace SamLoc::Cards::json_io {

using console::the_bai::TuyChon;

// docDanhSach sorts ascending; docDanhSachTheoThuTu keeps the given order.
inline DanhSachBC docDanhSach(const console::json& args, const char* ten, TuyChon tc = TuyChon::BAT_BUOC) {
  return console::the_bai::docDanhSach<BC>(args, ten, tc);
}
inline DanhSachBC docDanhSachTheoThuTu(const console::json& args, const char* ten,
                                       TuyChon tc = TuyChon::BAT_BUOC) {
  return console::the_bai::docDanhSachTheoThuTu<BC>(args, ten, tc);
}
inline BC docMotLa(const console::json& args, const char* ten) {
  return console::the_bai::docMotLa<BC>(args, ten);
}
using console::the_bai::coTrong;
using console::the_bai::khongChung;
using console::the_bai::vietJson;

}  // namespace SamLoc::Cards::json_io
