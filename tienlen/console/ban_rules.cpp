// The Tiến lên table's own rules behind the rules console, by the table's
// names: BanChoiTlmn.iDiemTrat, .nguoiDanhTiep, .isBoThong4,
// .soBaiConLaiNhoNhat, .kiemTraTien, and the exchange's TinhDanh.exchangeChance
// and TinhDanh.doiBaiDanh. Seats are IDs 0 (the person) to 3.
#include "tienlen/console/ban_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tienlen/console/the_bai_json.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/luat_ban.h"
#include "tienlen/tinh_danh.h"
#include "tienlen/xep_bo.h"

namespace {

using console::BadInput;
using console::json;
using namespace tlmn;
using namespace tlmn::json_io;

// Builds the path of a field inside an array element so that an error names the exact spot:
// ten("plays", 2, "seat") gives "plays[2].seat".
std::string ten(const std::string& cha, std::size_t i, const char* truong) {
  return cha + "[" + std::to_string(i) + "]." + truong;
}

// Reads an integer from tu to den, both ends included, and throws BadInput for anything else. A
// number written with a fraction, even 3.0, is refused rather than rounded. tenTruong serves only
// the error text.
int soTrong(const json& v, const std::string& tenTruong, int tu, int den) {
  if (!v.is_number_integer()) throw BadInput("\"" + tenTruong + "\" must be an integer");
  const long long x = v.get<long long>();
  // A value above the signed 64-bit range wraps in x (18446744073709551615 becomes -1), so the
  // unsigned value is compared as it stands first. The cast of den relies on den not being
  // negative.
  if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(den))
    throw BadInput("\"" + tenTruong + "\" must be " + std::to_string(tu) + ".." + std::to_string(den));
  if (x < tu || x > den)
    throw BadInput("\"" + tenTruong + "\" must be " + std::to_string(tu) + ".." + std::to_string(den));
  return static_cast<int>(x);
}

// An optional field sent as null counts as absent, the same as one left out.
bool coGi(const json& g, const char* truong) { return g.contains(truong) && !g.at(truong).is_null(); }

// An absent or null flag reads as false. A value of another type, such as 0 or 1, throws instead
// of being converted.
bool docCo(const json& g, const std::string& cha, const char* truong) {
  if (!coGi(g, truong)) return false;
  if (!g.at(truong).is_boolean()) throw BadInput("\"" + cha + "." + truong + "\" must be true or false");
  return g.at(truong).get<bool>();
}

// soPhanTu is the exact length wanted; 0 means that any length will do, the empty array included,
// so a caller that needs at least one element has to check that itself.
const json& mang(const json& args, const char* truong, std::size_t soPhanTu) {
  const json& v = console::arg(args, truong);
  if (!v.is_array() || (soPhanTu && v.size() != soPhanTu))
    throw BadInput(std::string("\"") + truong + "\" must be an array" +
                   (soPhanTu ? " of " + std::to_string(soPhanTu) : std::string()));
  return v;
}

// The checks run left to right and depend on it: the type is settled before any get, and an
// unsigned value too large for long long is refused before it is read as one. What passes fits the
// 32-bit result.
std::int32_t docCuoc(const json& args) {
  const json& v = console::arg(args, "bet");
  if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<unsigned long long>() > 2147483647ull) ||
      v.get<long long>() < 1 || v.get<long long>() > std::numeric_limits<std::int32_t>::max())
    throw BadInput("\"bet\" must be a bet level of 1..2147483647");
  return static_cast<std::int32_t>(v.get<long long>());
}

// One round's plays in order: each play's chop verdict books points, and the
// round's end pays them when the chopped seat still holds cards.
json iDiemTrat(const json& args) {
  const std::int32_t cuoc = docCuoc(args);
  const json& plays = mang(args, "plays", 0);
  // Indexed by seat ID, not by the order of the plays: conLai[biTrat] below looks up the chopped
  // seat directly.
  const json& left = mang(args, "cardsLeft", 4);
  std::array<int, 4> conLai{};
  for (std::size_t i = 0; i < 4; ++i) conLai[i] = soTrong(left[i], "cardsLeft[" + std::to_string(i) + "]", 0, 13);
  // -1 stands for "no seat yet", since 0 is a real seat. truoc is the seat of the play just before
  // the current one.
  int diem = 0, biTrat = -1, nguoiTrat = -1, truoc = -1;
  for (std::size_t k = 0; k < plays.size(); ++k) {
    const json& p = plays[k];
    if (!p.is_object()) throw BadInput("\"plays[" + std::to_string(k) + "]\" must be an object");
    console::onlyArgs(p, {"seat", "iKieuTrat"});
    const int ghe = soTrong(console::arg(p, "seat"), ten("plays", k, "seat"), 0, 3);
    const int kieu = soTrong(console::arg(p, "iKieuTrat"), ten("plays", k, "iKieuTrat"),
                             TrangThaiDanh::HOP_LE, TrangThaiDanh::TRAT_BO_DAY_4);
    // The running points go in together with this play's verdict and the result replaces them, so
    // the plays must be walked in the order they were made.
    diem = LuatBan::diemTrat(diem, kieu);
    // The pair of seats is rewritten at each play that leaves points standing, so the last one
    // decides who pays. If seats 0, 1 and 2 play and points stand after the second and third
    // plays, the pair goes from 0 and 1 to 1 and 2, and seat 1 owes seat 2 the whole total.
    if (diem != 0) {
      // On the round's first play truoc is still -1, so no seat is recorded as chopped and no
      // payment can follow from it.
      biTrat = truoc;
      nguoiTrat = ghe;
    }
    // Moved on only after the verdict is booked; any earlier and a seat would be recorded as
    // chopped by itself.
    truoc = ghe;
  }
  // Missing seats go out as null, because -1 would look like a seat number to the reader of the
  // answer.
  json out = {{"iDiemTrat", diem},
              {"biTrat", biTrat >= 0 ? json(biTrat) : json(nullptr)},
              {"nguoiTrat", nguoiTrat >= 0 ? json(nguoiTrat) : json(nullptr)},
              {"payment", nullptr}};
  // biTrat is tested before it is used as an index. The bet is widened before the multiplication,
  // since a bet of 2147483647 with 2 points already exceeds 32 bits.
  if (diem > 0 && biTrat >= 0 && nguoiTrat >= 0 && conLai[biTrat] > 0)
    out["payment"] = {{"from", biTrat}, {"to", nguoiTrat}, {"amount", static_cast<std::int64_t>(cuoc) * diem}};
  return out;
}

// Answers whose turn comes next. An absent nguoiDanhTruoc reaches the rule as -1; the four seats
// are passed by position, so the list must run from seat 0 to seat 3.
json nguoiDanhTiep(const json& args) {
  const int current = soTrong(console::arg(args, "current"), "current", 0, 3);
  int truoc = -1;
  if (coGi(args, "nguoiDanhTruoc")) truoc = soTrong(args.at("nguoiDanhTruoc"), "nguoiDanhTruoc", 0, 3);
  const json& seats = mang(args, "seats", 4);
  std::array<LuatBan::GheLuot, 4> g;
  for (std::size_t i = 0; i < 4; ++i) {
    const json& s = seats[i];
    if (!s.is_object()) throw BadInput("\"seats[" + std::to_string(i) + "]\" must be an object");
    const std::string cha = "seats[" + std::to_string(i) + "]";
    console::onlyArgs(s, {"cards", "passed", "cong", "boThong4"});
    // The card count is required, while the three flags after it may be left out and then read as
    // false.
    g[i].soBai = soTrong(console::arg(s, "cards"), ten("seats", i, "cards"), 0, 13);
    g[i].isBoLuot = docCo(s, cha, "passed");
    g[i].isCong = docCo(s, cha, "cong");
    g[i].boThong4 = docCo(s, cha, "boThong4");
  }
  const LuatBan::LuotTiep t = LuatBan::nguoiDanhTiep(current, truoc, g);
  return {{"nguoiDangDanh", t.nguoiDangDanh}, {"luotMoi", t.luotMoi}};
}

json isBoThong4(const json& args) {
  const DanhSachBC hand = docDanhSach(args, "hand");
  const DanhSachBC table = docDanhSach(args, "table", TuyChon::CO_THE_VANG);
  khongChung(hand, "hand", table, "table");
  // The shape used when neither a tableShape nor any table cards are given.
  int bo = TrangThaiDanh::CAY_QUE;
  // A given tableShape wins over the cards: they are then not classified, so they need not form a
  // play. Only without it must the table pass KiemTra::Danh.
  if (coGi(args, "tableShape")) {
    bo = soTrong(args.at("tableShape"), "tableShape", TrangThaiDanh::CAY_QUE, TrangThaiDanh::TU_QUY);
  } else if (!table.empty()) {
    const TrangThaiDanh tt = KiemTra::Danh(table);
    if (!tt.hopLe()) throw BadInput("the play on the table is not a play");
    bo = tt.iKieuBo;
  }
  return {{"result", LuatBan::isBoThong4(XepBo::xepBai(hand), table, bo)}};
}

// Splits the seats into two parallel arrays, card counts and passed flags, where the same index
// means the same seat.
json soBaiConLaiNhoNhat(const json& args) {
  const json& seats = mang(args, "seats", 4);
  std::array<int, 4> n{};
  std::array<bool, 4> bo{};
  for (std::size_t i = 0; i < 4; ++i) {
    const json& s = seats[i];
    if (!s.is_object()) throw BadInput("\"seats[" + std::to_string(i) + "]\" must be an object");
    console::onlyArgs(s, {"cards", "passed"});
    n[i] = soTrong(console::arg(s, "cards"), ten("seats", i, "cards"), 0, 13);
    bo[i] = docCo(s, "seats[" + std::to_string(i) + "]", "passed");
  }
  return {{"result", LuatBan::soBaiConLaiNhoNhat(n, bo)}};
}

json kiemTraTien(const json& args) {
  const std::int32_t cuoc = docCuoc(args);
  const json& v = console::arg(args, "chips");
  // 9223372036854775807 is the largest signed 64-bit value; a larger unsigned number is refused
  // before the signed read could turn it negative. A purse of 0 is accepted.
  if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<unsigned long long>() > 9223372036854775807ull) ||
      v.get<long long>() < 0)
    throw BadInput("\"chips\" must be a whole number of chips, not negative");
  const LuatBan::KiemTraTien k = LuatBan::kiemTraTien(cuoc, v.get<long long>());
  return {{"bet", k.cuoc}, {"toast", k.thongBao}};
}

json exchangeChance(const json& args) {
  const json& vt = console::arg(args, "vanThang");
  if (!vt.is_number()) throw BadInput("\"vanThang\" must be a number");
  const double thang = vt.get<double>();
  // Written as a negated comparison so that NaN fails too. The upper bound stays below the largest
  // float, about 3.4e38, so the cast to float further down remains finite.
  if (!(thang >= 0) || thang > 3.0e38) throw BadInput("\"vanThang\" must be a number of 0 or more");
  const int thua = soTrong(console::arg(args, "vanThua"), "vanThua", 0, std::numeric_limits<std::int32_t>::max());
  const int rut = soTrong(console::arg(args, "draw"), "draw", 0, std::numeric_limits<std::int32_t>::max());
  // The rate from the wins and losses feeds the chance, and both are returned so that the
  // intermediate value can be checked as well.
  const int r = LuatBan::tiLeThang(static_cast<float>(thang), thua);
  return {{"r", r}, {"x", LuatBan::coHoiDoi(rut, r)}};
}

// The exchange for a lead: the first seat of the list exchanges with the
// other computer seats given (in table order); the person never takes part.
json doiBaiDanh(const json& args) {
  // The length 0 lets mang accept any array, so the limit of one to three seats is enforced on the
  // next line.
  const json& seats = mang(args, "seats", 0);
  if (seats.empty() || seats.size() > 3) throw BadInput("\"seats\" must list one to three computer seats");
  // Sized once and never grown: ban.cacMay keeps pointers to these elements, and a reallocation
  // would leave them dangling.
  std::vector<TayBai> tay(seats.size());
  std::vector<int> id(seats.size());
  DanhSachBC tatCa;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    const json& s = seats[i];
    if (!s.is_object()) throw BadInput("\"seats[" + std::to_string(i) + "]\" must be an object");
    console::onlyArgs(s, {"seat", "hand"});
    id[i] = soTrong(console::arg(s, "seat"), ten("seats", i, "seat"), 1, 3);
    // Compares only with the i entries already read; the later ones still hold their initial 0.
    if (std::count(id.begin(), id.begin() + static_cast<long>(i), id[i]))
      throw BadInput("seat " + std::to_string(id[i]) + " is listed twice");
    tay[i].lBaiTrenTay = docDanhSach(s, "hand");
    const std::string tenTay = ten("seats", i, "hand");
    // tatCa holds the hands of the earlier seats only. This hand is appended after the check,
    // otherwise it would clash with itself.
    khongChung(tatCa, "another seat's hand", tay[i].lBaiTrenTay, tenTay.c_str());
    tatCa.insert(tatCa.end(), tay[i].lBaiTrenTay.begin(), tay[i].lBaiTrenTay.end());
    tay[i].xepLai();
  }
  BanTinhDanh ban;
  std::vector<std::size_t> thuTu(seats.size());
  for (std::size_t i = 0; i < thuTu.size(); ++i) thuTu[i] = i;
  // Sorts indexes rather than the hands, so that tay[0] stays the exchanging seat. Seats listed as
  // 3, 1, 2 give thuTu 1, 2, 0: cacMay runs over seats 1, 2, 3 while tay[0] is still seat 3.
  std::sort(thuTu.begin(), thuTu.end(), [&id](std::size_t a, std::size_t b) { return id[a] < id[b]; });
  for (std::size_t i : thuTu) ban.cacMay.push_back(&tay[i]);
  const DanhSachBC bo = TinhDanh::doiBaiDanh(ban, tay[0]);
  json hands = json::array();
  // Read after the exchange from the same hands that ban points to, so moved cards show up here.
  // The order is the query's, not the sorted one.
  for (std::size_t i = 0; i < seats.size(); ++i) hands.push_back({{"seat", id[i]}, {"hand", vietJson(tay[i].lBaiTrenTay)}});
  return {{"combination", vietJson(bo)}, {"hands", hands}};
}

}  // namespace

// Stands outside the unnamed namespace because registerTienLenRules calls it from another source
// file. The argument names listed here must match those the handlers look up.
void registerTienLenBanRules(console::Registry& r) {
  const std::string g = "tienlen";
  r.add(g, "BanChoiTlmn.iDiemTrat", {"bet", "plays", "cardsLeft"}, iDiemTrat);
  r.add(g, "BanChoiTlmn.nguoiDanhTiep", {"current", "nguoiDanhTruoc", "seats"}, nguoiDanhTiep);
  r.add(g, "BanChoiTlmn.isBoThong4", {"hand", "table", "tableShape"}, isBoThong4);
  r.add(g, "BanChoiTlmn.soBaiConLaiNhoNhat", {"seats"}, soBaiConLaiNhoNhat);
  r.add(g, "BanChoiTlmn.kiemTraTien", {"bet", "chips"}, kiemTraTien);
  r.add(g, "TinhDanh.exchangeChance", {"vanThang", "vanThua", "draw"}, exchangeChance);
  r.add(g, "TinhDanh.doiBaiDanh", {"seats"}, doiBaiDanh);
}
