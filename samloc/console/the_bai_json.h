#pragma once
// Card lists in and out of the rules console's JSON.
#include "console/registry.h"
#include "samloc/bc.h"

namespace SamLoc::Cards::json_io {

enum class TuyChon { BAT_BUOC, CO_THE_VANG };  // required, or may be absent/null (= empty)

// A card list argument: an array of card texts or one comma-separated text.
// Bad cards, duplicates and wrong types are BadInput naming the argument.
// docDanhSach sorts ascending; docDanhSachTheoThuTu keeps the given order.
DanhSachBC docDanhSach(const console::json& args, const char* ten, TuyChon tc = TuyChon::BAT_BUOC);
DanhSachBC docDanhSachTheoThuTu(const console::json& args, const char* ten,
                                TuyChon tc = TuyChon::BAT_BUOC);
// One card argument (a card text).
BC docMotLa(const console::json& args, const char* ten);
console::json vietJson(const DanhSachBC& ds);
bool coTrong(const DanhSachBC& ds, const BC& c);
// BadInput when a card is in both lists.
void khongChung(const DanhSachBC& a, const char* tenA, const DanhSachBC& b, const char* tenB);

}  // namespace SamLoc::Cards::json_io
