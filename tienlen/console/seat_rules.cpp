// The person's card selection and the computer player behind the rules
// console. The computer player's exchange runs only when the query gives the
// other computer seats' hands ("cacMay", in table order); without them it
// never runs.
#include "tienlen/console/seat_rules.h"

#include <string>

#include "platform/random.h"
#include "tienlen/console/the_bai_json.h"
#include "tienlen/chon_bai.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/tinh_danh.h"
#include "tienlen/tinh_kha_nang_chan.h"
#include "tienlen/xep_bo.h"

namespace {

using console::BadInput;
using console::json;
using namespace tlmn;
using namespace tlmn::json_io;

// An argument sent as null counts as absent, so it takes the default just like one left out.
bool co(const json& args, const char* ten) { return args.contains(ten) && !args.at(ten).is_null(); }

// The default covers only an absent or null argument; a value that is present goes to
// console::argInt. No range is applied here.
int soNguyen(const json& args, const char* ten, int macDinh) {
  return co(args, ten) ? console::argInt(args, ten) : macDinh;
}

// The shape of the play on the table: given, or its classification as a lead.
TrangThaiDanh kieuBan(const json& args, const char* tenKieu, const DanhSachBC& table) {
  TrangThaiDanh tt;
  // With no cards on the table the default verdict is returned at once, and a shape given under
  // tenKieu is neither used nor checked.
  if (table.empty()) return tt;
  tt = KiemTra::Danh(table);
  // A given shape replaces the classified one, and the cards need not form a play then. Without
  // it, cards that are no play are an error.
  if (co(args, tenKieu)) {
    const int k = console::argInt(args, tenKieu);
    if (k < TrangThaiDanh::CAY_QUE || k > TrangThaiDanh::TU_QUY)
      throw BadInput(std::string("\"") + tenKieu + "\" must be a shape code 0..7");
    // Only the shape is overridden. The chop verdict stays the classified one when the cards are a
    // play, and falls back to HOP_LE when they are not.
    tt = TrangThaiDanh(tt.hopLe() ? tt.iKieuTrat : TrangThaiDanh::HOP_LE, k);
  } else if (!tt.hopLe()) {
    throw BadInput("the play on the table is not a play");
  }
  return tt;
}

json chon(const json& args) {
  const DanhSachBC hand = docDanhSach(args, "hand");
  const BC tapped = docMotLa(args, "tapped");
  const DanhSachBC selected = docDanhSach(args, "selected", TuyChon::CO_THE_VANG);
  const DanhSachBC table = docDanhSach(args, "table", TuyChon::CO_THE_VANG);
  if (!coTrong(hand, tapped)) throw BadInput("\"tapped\": " + vietTheBai(tapped) + " is not in \"hand\"");
  // ChonBai::chonVao expects a card that is not selected yet, so this query covers only the tap
  // that adds. Taking a card back is handled in DieuKhienTlmn::cham without that call.
  if (coTrong(selected, tapped))
    throw BadInput("\"tapped\": " + vietTheBai(tapped) + " is already selected");
  for (const BC& c : selected)
    if (!coTrong(hand, c)) throw BadInput("\"selected\": " + vietTheBai(c) + " is not in \"hand\"");
  khongChung(hand, "hand", table, "table");
  const TrangThaiDanh tt = kieuBan(args, "tableShape", table);
  const BaiTay bt = XepBo::xepBai(hand);
  // chon receives the new selection; truoc is only the working room chonVao asks for and is not
  // reported.
  DanhSachBC chon, truoc;
  ChonBai::chonVao(bt, hand, tapped, selected, table, tt, chon, truoc);
  // playEnabled is judged on the selection after the tap, not on the one sent in; an empty table
  // means the person leads.
  return {{"selection", vietJson(chon)}, {"playEnabled", ChonBai::choiDuoc(chon, table)}};
}

// Runs the blocking estimate for one hand against the cards already played.
json khaNang(const json& args) {
  TayBai t;
  t.lBaiTrenTay = docDanhSach(args, "hand");
  const DanhSachBC played = docDanhSach(args, "played", TuyChon::CO_THE_VANG);
  khongChung(t.lBaiTrenTay, "hand", played, "played");
  // Must follow the filling of lBaiTrenTay and come before the estimate, which takes both the card
  // list and its grouping.
  t.xepLai();
  // Starts zeroed, so only the played cards get marked; the hand reaches the estimate separately.
  MangBai m{};
  HamVeMang::danhDau(m, played);
  const KhaNangChan k = TinhKhaNangChan::TinhKhaNang(t.baiTrenTay, t.lBaiTrenTay, m);
  return {{"Cayle", k.Cayle()}, {"BoDoi", k.BoDoi()}, {"BoBa", k.BoBa()},
          {"Sanh", k.Sanh()},   {"Hai", k.Hai()},     {"KhaNang", k.KhaNang()}};
}

// Rebuilds a table around one computer seat from the query, asks for its decision and returns the
// cards chosen. An empty listDanh means that the seat leads.
json danh(const json& args) {
  TayBai t;
  t.lBaiTrenTay = docDanhSach(args, "hand");
  const DanhSachBC played = docDanhSach(args, "played", TuyChon::CO_THE_VANG);
  const DanhSachBC listDanh = docDanhSach(args, "listDanh", TuyChon::CO_THE_VANG);
  khongChung(t.lBaiTrenTay, "hand", played, "played");
  khongChung(t.lBaiTrenTay, "hand", listDanh, "listDanh");
  const TrangThaiDanh tt = kieuBan(args, "iKieuBo", listDanh);
  // The three card counts default to 13, a full hand, so an omitted count never makes a seat look
  // close to going out.
  const int sobaiNguoiChoi = soNguyen(args, "sobaiNguoiChoi", 13);
  const bool isNguoiChoi = co(args, "isNguoiChoi") && console::argBool(args, "isNguoiChoi");
  const int soBaiNGuoivuaDanh = soNguyen(args, "soBaiNGuoivuaDanh", 13);
  const long long tienCuoc = co(args, "tienCuoc") ? console::argInt64(args, "tienCuoc") : 50;
  const int soBaiConLaiItNhat = soNguyen(args, "soBaiConLaiItNhat", 13);
  // The draw of a chop decision; a seat's answer replays from this seed.
  platform::Random r(static_cast<std::uint64_t>(co(args, "seed") ? console::argInt64(args, "seed") : 1));
  // The other computer seats' hands, when the exchange may run.
  std::vector<TayBai> khac;
  // Being present is what counts: an empty list still puts the deciding seat into ban.cacMay and
  // adds the hands to the answer.
  if (co(args, "cacMay")) {
    const json& ds = args.at("cacMay");
    // The deciding seat is itself one of the three computer seats, which leaves at most two
    // others.
    if (!ds.is_array() || ds.size() > 2)
      throw BadInput("\"cacMay\" must be a list of at most two card lists");
    for (size_t i = 0; i < ds.size(); ++i) {
      const std::string ten = "cacMay[" + std::to_string(i) + "]";
      TayBai k;
      // docDanhSach reads a named field of an object, so the bare list is wrapped in an object
      // with one field. The key, such as "cacMay[1]", also serves as the name in error messages.
      k.lBaiTrenTay = docDanhSach(json{{ten, ds[i]}}, ten.c_str());
      khongChung(t.lBaiTrenTay, "hand", k.lBaiTrenTay, ten.c_str());
      khongChung(played, "played", k.lBaiTrenTay, ten.c_str());
      khongChung(listDanh, "listDanh", k.lBaiTrenTay, ten.c_str());
      // khac holds only the hands read before this one, so each pair of hands is compared once.
      for (const TayBai& truoc : khac) khongChung(truoc.lBaiTrenTay, "cacMay", k.lBaiTrenTay, ten.c_str());
      k.xepLai();
      // k is moved from here, so this has to stay its last use. Pointers into khac are taken only
      // after the loop, because push_back may move the elements.
      khac.push_back(std::move(k));
    }
  }
  t.xepLai();
  MangBai m{};
  HamVeMang::danhDau(m, played);
  HamVeMang::danhDau(m, listDanh);  // the table marks a play as it lays it down
  BanTinhDanh ban;
  // ban only points to the marks and the random source; both are locals here and outlive the
  // decision below.
  ban.mangCacBaiDaDanh = &m;
  ban.random = &r;
  // When absent, the field keeps the starting value BanTinhDanh gives it, unlike vanThua below,
  // which is set to 1.
  if (co(args, "vanThang")) {
    const json& v = args.at("vanThang");
    if (!v.is_number()) throw BadInput("\"vanThang\" must be a number");
    ban.vanThang = v.get<float>();
  }
  ban.vanThua = soNguyen(args, "vanThua", 1);
  ban.config_game_moc_doi = soNguyen(args, "config_game_moc_doi", 6);
  ban.config_game_doi_bai = soNguyen(args, "config_game_doi_bai", 12);
  if (co(args, "cacMay")) {
    // The seats are linked by address, and t is the same object that is passed to Danh, so an
    // exchange alters the very hands written out at the end.
    ban.cacMay.push_back(&t);
    for (TayBai& k : khac) ban.cacMay.push_back(&k);
  }
  const DanhSachBC kq = TinhDanh::Danh(ban, t, listDanh, tt, sobaiNguoiChoi, isNguoiChoi,
                                       soBaiNGuoivuaDanh, tienCuoc, soBaiConLaiItNhat);
  json out = {{"cards", vietJson(kq)}};
  // The hands are returned only when the query supplied the other seats, since only then can the
  // exchange have changed them.
  if (co(args, "cacMay")) {
    out["hand"] = vietJson(t.lBaiTrenTay);
    json a = json::array();
    for (const TayBai& k : khac) a.push_back(vietJson(k.lBaiTrenTay));
    out["cacMay"] = a;
  }
  return out;
}

}  // namespace

// The argument names must match the ones the handlers look up; those of danh include every
// optional setting it has a default for.
void registerTienLenSeatRules(console::Registry& r) {
  const std::string g = "tienlen";
  r.add(g, "DanhSachBaiNguoiChoi.Chon", {"hand", "tapped", "selected", "table", "tableShape"}, chon);
  r.add(g, "TinhKhaNangChan.TinhKhaNang", {"hand", "played"}, khaNang);
  r.add(g, "TinhDanh.Danh",
        {"hand", "played", "listDanh", "iKieuBo", "sobaiNguoiChoi", "isNguoiChoi", "soBaiNGuoivuaDanh",
         "tienCuoc", "soBaiConLaiItNhat", "seed", "cacMay", "vanThang", "vanThua", "config_game_moc_doi",
         "config_game_doi_bai"},
        danh);
}
