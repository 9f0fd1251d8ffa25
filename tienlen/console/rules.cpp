// The Tiến lên rules behind the rules console: card lists arrive as arrays of
// card texts (or one comma-separated text) and are sorted as the game sorts
// them before a rule sees them.
#include "tienlen/console/rules.h"

#include <string>

#include "tienlen/bai_dep.h"
#include "tienlen/bai_tay.h"
#include "tienlen/bo_bai.h"
#include "tienlen/console/ban_rules.h"
#include "tienlen/console/seat_rules.h"
#include "tienlen/console/table_rules.h"
#include "tienlen/console/the_bai_json.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/thang_trang.h"
#include "tienlen/tu_dong_chon.h"
#include "tienlen/xep_bo.h"

namespace {

using console::BadInput;
using console::json;
using namespace tlmn;
using namespace tlmn::json_io;

json xep(const json& args) { return console::the_bai::vietBaiTay(XepBo::xepBai(docDanhSach(args, "hand"))); }

json danh(const json& args) {
  const DanhSachBC listDanh = docDanhSach(args, "listDanh");
  const DanhSachBC listCu = docDanhSach(args, "listCu", TuyChon::CO_THE_VANG);
  khongChung(listDanh, "listDanh", listCu, "listCu");
  // The cards on the table are always a play some seat made: anything else
  // would be judged as if it were one (two odd cards "beaten" by a pair).
  if (!listCu.empty() && !KiemTra::Danh(listCu).hopLe()) throw BadInput("\"listCu\" is not a play");
  const TrangThaiDanh tt = KiemTra::Danh(listDanh, listCu);
  return {{"iKieuTrat", tt.iKieuTrat}, {"iKieuBo", tt.iKieuBo}};
}

json baiKhoe(const json& args) {
  return {{"baiKhoe", XepBo::xepBai(docDanhSach(args, "hand")).baiKhoe()}};
}

json tuDongChon(const json& args) {
  const DanhSachBC hand = docDanhSach(args, "hand");
  const BC tapped = docMotLa(args, "tapped");
  const DanhSachBC selected = docDanhSach(args, "selected", TuyChon::CO_THE_VANG);
  const DanhSachBC table = docDanhSach(args, "table", TuyChon::CO_THE_VANG);
  if (!coTrong(hand, tapped)) throw BadInput("\"tapped\": " + vietTheBai(tapped) + " is not in \"hand\"");
  for (const BC& c : selected)
    if (!coTrong(hand, c)) throw BadInput("\"selected\": " + vietTheBai(c) + " is not in \"hand\"");
  khongChung(hand, "hand", table, "table");
  TrangThaiDanh tt;
  if (!table.empty()) {
    tt = KiemTra::Danh(table);
    if (!tt.hopLe()) throw BadInput("\"table\" is not a play");
  }
  const BaiTay bt = XepBo::xepBai(hand);
  return {{"cards", vietJson(TudongChon::TuDongChon(bt, hand, tapped, selected, table, tt))}};
}

json thangTrang(const json& args) {
  const DanhSachBC hand = docDanhSach(args, "hand");
  const BaiTay bt = XepBo::xepBai(hand);
  return {{"result", KiemTraThangTrang::isThangTrang(bt, hand)},
          {"tuQuyHai", KiemTraThangTrang::tuQuyHai(bt)},
          {"namDoiThong", KiemTraThangTrang::namDoiThong(bt)},
          {"sauDoi", KiemTraThangTrang::sauDoi(bt)},
          {"sanhRong", KiemTraThangTrang::sanhRong(bt)},
          {"dongMau", KiemTraThangTrang::dongMau(hand)}};
}

json taoMangBai(const json& args) {
  // Read strictly: a preset text with a bad item is an error, not a 3 of spades.
  // An empty or absent text is an empty list.
  return {{"cards", vietJson(docDanhSachTheoThuTu(args, "text", TuyChon::CO_THE_VANG))}};
}

// A fresh deck with the given seed, shuffled, dealing one hand.
json lBai(const json& args) {
  const long long seed = console::argInt64(args, "seed");
  const int iSoBai = console::argInt(args, "iSoBai");
  if (iSoBai < 0 || iSoBai > BoBai::SO_LA) throw BadInput("\"iSoBai\" must be 0..52");
  const DanhSachBC fixBC = docDanhSachTheoThuTu(args, "fixBC", TuyChon::CO_THE_VANG);
  BoBai bo(static_cast<std::uint64_t>(seed));
  bo.traoBai();
  return {{"cards", vietJson(bo.lBai(iSoBai, fixBC))}};
}

}  // namespace

void registerTienLenRules(console::Registry& r) {
  const std::string g = "tienlen";
  r.add(g, "KiemTra.Danh", {"listDanh", "listCu"}, danh);
  r.add(g, "XepBo.xep", {"hand"}, xep);
  r.add(g, "BaiTay.baiKhoe", {"hand"}, baiKhoe);
  r.add(g, "TudongChon.TuDongChon", {"hand", "tapped", "selected", "table"}, tuDongChon);
  r.add(g, "KiemTraThangTrang.isThangTrang", {"hand"}, thangTrang);
  r.add(g, "BaiDep.taoMangBai", {"text"}, taoMangBai);
  r.add(g, "BoBai.lBai", {"seed", "iSoBai", "fixBC"}, lBai);
  registerTienLenSeatRules(r);
  registerTienLenTableRules(r);
  registerTienLenBanRules(r);
}
