#pragma once
// Reading and writing the console's cards: face names ("1b" … "13c") in
// arrays or one text, hands with their eaten cards, the dead-card matrix.
#include <initializer_list>
#include <string>

#include "console/registry.h"
#include "phom/bc.h"
#include "phom/cac_bo.h"
#include "phom/ham_ve_mang.h"

namespace Phom::console_io {

using console::json;

std::string trich(const std::string& text);
DanhSach docDanhSach(const json& v, const std::string& name);
const json& docArg(const json& args, std::initializer_list<const char*> names);
std::string tenArg(const json& args, std::initializer_list<const char*> names);
DanhSach docBai(const json& args, std::initializer_list<const char*> names);
DanhSach docBaiTuyChon(const json& args, const char* name);
bool docCo(const json& args, const char* name, bool macDinh);
MangBai docMang(const json& args, const DanhSach& song, const char* tenSong);

// The hand with its eaten cards flagged, and the eaten list in the given order.
struct TayAn {
  DanhSach hand;
  DanhSach eaten;
};
TayAn docTayAn(const json& args);

json ten(const DanhSach& cards);
json ten(const CaBoBai& groups);
DanhSach sapXep(DanhSach cards);

}  // namespace Phom::console_io
