// Rules console functions for the win test, the win bookkeeping, the cước and
// the declaration.
#include <functional>
#include <map>

#include "chan/console/json_bai.h"
#include "chan/console/rules.h"
#include "chan/cuoc_sac.h"
#include "chan/kiem_tra.h"
#include "chan/kiem_tra_u.h"
#include "chan/xuong.h"

namespace Chan::console_json {
namespace {

using console::BadInput;
using T = TongKeNguoiChoi;

const std::vector<std::pair<const char*, bool T::*>>& coTongKe() {
  // One table serves both docTongKe and vietTongKe, so reading and printing agree on the names. A
  // flag added to the record must be added here too, or the console refuses it as input and leaves
  // it out of the output. The table is built on the first call and shared afterwards.
  static const std::vector<std::pair<const char*, bool T::*>> co = {
      {"isDkBachThu", &T::isDkBachThu}, {"isDanh", &T::isDanh},           {"isThong", &T::isThong},
      {"isChi", &T::isChi},             {"isThienU", &T::isThienU},       {"isDiaU", &T::isDiaU},
      {"isChiuU", &T::isChiuU},         {"isUBon", &T::isUBon},           {"isThienKhai", &T::isThienKhai},
      {"isBachThu", &T::isBachThu},     {"isBachThuChi", &T::isBachThuChi}, {"isThapThanh", &T::isThapThanh},
      {"isBachDinh", &T::isBachDinh},   {"isTamDo", &T::isTamDo},         {"isKinhTuChi", &T::isKinhTuChi},
      {"isHoaRoiCuaPhat", &T::isHoaRoiCuaPhat}, {"isNhaLauXeHoi", &T::isNhaLauXeHoi},
      {"isCaLoiSanDinh", &T::isCaLoiSanDinh},   {"isNguOngBatCa", &T::isNguOngBatCa},
  };
  return co;
}

const std::vector<std::pair<const char*, int T::*>>& demTongKe() {
  // The counts need a table of their own because their member pointers have another type. listChan
  // and cardAnCuoi fit neither table and are handled by name in docTongKe and vietTongKe.
  static const std::vector<std::pair<const char*, int T::*>> dem = {
      {"iSoChiu", &T::iSoChiu}, {"iSoAnBon", &T::iSoAnBon}, {"iSoLeo", &T::iSoLeo}, {"iSoTom", &T::iSoTom}};
  return dem;
}

// A chắn key: value, "_", suit code of a card of the deck ("5_0", "10_1").
bool laKhoaChan(const std::string& key) {
  const auto gach = key.find('_');
  if (gach == std::string::npos) return false;
  // The key is rewritten as a picture name, so Card::tuTenHinh decides whether the card exists. In
  // "10_1" the "_" is at 2 and the size is 4, which leaves one character for the suit, code 1. In
  // "5_12" the size is 4 where 3 is needed, so the suit code becomes -1.
  const auto c = Card::tuTenHinh(key.substr(0, gach) + "-" + tenHinhChat(key.size() == gach + 2 ? key[gach + 1] - '0' : -1));
  return c.has_value();
}

// A statistics record by its field names; missing fields keep a new record's values.
T docTongKe(const json& args, const char* name) {
  T tk;
  if (!args.contains(name) || args[name].is_null()) return tk;
  const json& v = args[name];
  if (!v.is_object()) throw BadInput(std::string("\"") + name + "\" must be an object of statistics fields");
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& k = it.key();
    // Set by whichever branch takes the field; a name that none of them takes ends in the error at
    // the bottom of the loop.
    bool known = false;
    for (const auto& [ten, truong] : coTongKe()) {
      if (k != ten) continue;
      // Just JSON true and false are accepted, so 0 and 1 are errors.
      if (!it->is_boolean()) throw BadInput(std::string(name) + "." + k + " must be true or false");
      tk.*truong = it->get<bool>();
      known = true;
    }
    for (const auto& [ten, truong] : demTongKe()) {
      if (k != ten) continue;
      // The range is tested on the wide value before it is narrowed to int, so 5000000000 is
      // refused and cannot turn into a small count.
      if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 100)
        throw BadInput(std::string(name) + "." + k + " must be a count 0..100");
      tk.*truong = it->get<int>();
      known = true;
    }
    if (k == "listChan") {
      if (!it->is_array()) throw BadInput(std::string(name) + ".listChan must be a list of keys such as \"5_0\"");
      for (const json& key : *it) {
        if (!key.is_string() || !laKhoaChan(key.get<std::string>()))
          throw BadInput(std::string(name) + ".listChan must be a list of keys such as \"5_0\"");
        // Keys are kept in the order given, and repeats are kept as well.
        tk.listChan.push_back(key.get<std::string>());
      }
      known = true;
    } else if (k == "cardAnCuoi") {
      // Null is accepted and leaves the field as a new record has it, which matches the null that
      // vietTongKe prints for a missing card.
      if (!it->is_null()) tk.cardAnCuoi = docBai(*it, "cardAnCuoi");
      known = true;
    }
    if (!known) throw BadInput(std::string(name) + ": unknown statistics field \"" + k + "\"");
  }
  return tk;
}

// Writes the same field names that docTongKe accepts, so the "thongKe" of one answer can serve as
// the argument of a later call, for example from uBai to onClickXUONG.
json vietTongKe(const T& tk) {
  json o = json::object();
  for (const auto& [ten, truong] : coTongKe()) o[ten] = tk.*truong;
  for (const auto& [ten, truong] : demTongKe()) o[ten] = tk.*truong;
  o["listChan"] = tk.listChan;
  o["cardAnCuoi"] = tk.cardAnCuoi ? json(tk.cardAnCuoi->tenHinh()) : json(nullptr);
  return o;
}

DsCuoc docDsCuoc(const json& args, const char* name) {
  DsCuoc ds;
  if (!args.contains(name)) return ds;
  const json& v = args[name];
  // A missing argument gives an empty list, but null fails this test, unlike in the card lists.
  if (!v.is_array()) throw BadInput(std::string("\"") + name + "\" must be a list of cước indices 0..21");
  for (const json& c : v) {
    if (!c.is_number_integer() || c.get<long long>() < 0 || c.get<long long>() >= CuocSac::SO_CUOC)
      throw BadInput(std::string("\"") + name + "\" must be a list of cước indices 0..21");
    const int cuoc = c.get<int>();
    // Each index may stand once. Three chíu are given as the CHIU index once together with "chiu":
    // 3, not as the index three times.
    for (int d : ds)
      if (d == cuoc)
        throw BadInput(std::string("\"") + name + "\" holds " + CuocSac::TEN_CUOC[cuoc] + " (" +
                       std::to_string(cuoc) + ") twice; a count goes in chiu, bon, leo or tom");
    ds.push_back(cuoc);
  }
  return ds;
}

int argDem(const json& args, const char* name) {
  const int n = argIntTuyChon(args, name, 0);
  // The default of 0 passes this test, so a count that is left out means none.
  if (n < 0 || n > 100) throw BadInput(std::string("\"") + name + "\" must be a count 0..100");
  return n;
}

json vietCuoc(const DsCuoc& ds) {
  json ten = json::array();
  for (int c : ds) ten.push_back(CuocSac::TEN_CUOC[c]);
  return ten;
}

// Describes the record as it stands, so a handler that runs a win rule must call this afterwards,
// once the rule has filled tk.
json ketQuaCuoc(const T& tk) {
  const DsCuoc ds = dsCuoc(tk);
  return {{"dsCuoc", ds}, {"tenCuoc", vietCuoc(ds)}, {"iDiem", iDiem(tk)}, {"sCuoc", sCuoc(tk)}, {"soGa", soGa(tk)}};
}

// The Chi chi restriction as the table applies it, unless given.
bool argIsChi(const json& args, const std::optional<Card>& card) {
  // A given "isChi" overrides the rest. Otherwise the answer comes from hanCheChiChi, for a
  // computer seat and with "key_nang_cao" off by default. Without a card the result is false, and
  // the && keeps the empty optional from being read.
  if (args.contains("isChi")) return console::argBool(args, "isChi");
  return card && hanCheChiChi(*card, argBoolTuyChon(args, "isMay", true), argIntTuyChon(args, "key_nang_cao", 0) == 1);
}

// The seat's hand and eaten cards before a win, as it keeps them, and the winning card.
struct TruocU {
  DsBai tay, an;
  std::optional<Card> card;
};

TruocU argTruocU(const json& args) {
  TruocU v{argDsBaiXep(args, "lBaiTrenTay"), argDsBaiXep(args, "lBaiAn"), argBaiTuyChon(args, "card")};
  // The winning card counts towards the four copies: three in the hand plus this one make 4 and
  // pass, while four in the hand plus this one make 5 and are refused. Without a card the list is
  // empty and adds nothing.
  const DsBai card = v.card ? DsBai{*v.card} : DsBai{};
  kiemTraBonBan({{"lBaiTrenTay", &v.tay}, {"lBaiAn", &v.an}, {"card", &card}});
  return v;
}

json uBaiJson(const json& args) {
  chiNhan(args, {"lBaiTrenTay", "lBaiAn", "card", "isBoc", "thongKe"});
  TruocU v = argTruocU(args);
  // References into v, not copies, so the lists printed below are the ones given to uBai, as it
  // leaves them.
  DsBai &tay = v.tay, &an = v.an;
  const std::optional<Card> card = v.card;
  T tk = docTongKe(args, "thongKe");
  // Comes before all output, because the cước, the score and the statistics below are read from tk
  // after the win.
  const DsBai nhom = uBai(tay, an, tk, card, argBoolTuyChon(args, "isBoc", false));
  json out = ketQuaCuoc(tk);
  out["nhomU"] = vietDs(nhom);
  out["lBaiTrenTay"] = vietDs(tay);
  out["lBaiAn"] = vietDs(an);
  out["thongKe"] = vietTongKe(tk);
  return out;
}

json uChiuJson(const json& args) {
  chiNhan(args, {"lBaiTrenTay", "lBaiAn", "card", "isBoc", "thongKe"});
  const Card card = argBai(args, "card");
  const DsBai tay = argDsBaiXep(args, "lBaiTrenTay"), an = argDsBaiXep(args, "lBaiAn");
  // The winning card is not added as a list here, unlike in argTruocU. It already lies on "lBaiAn"
  // as one of the four copies required below, and counting it again would make five and refuse
  // every valid call.
  kiemTraBonBan({{"lBaiTrenTay", &tay}, {"lBaiAn", &an}});
  if (KiemTra::coChan(card, an) != 4)
    throw BadInput("a win by chíu has the four copies of \"card\" " + card.tenHinh() + " on \"lBaiAn\"");
  T tk = docTongKe(args, "thongKe");
  const DsBai nhom = uChiu(tay, an, tk, card, argBoolTuyChon(args, "isBoc", false));
  json out = ketQuaCuoc(tk);
  out["nhomU"] = vietDs(nhom);
  out["thongKe"] = vietTongKe(tk);
  return out;
}

json kiemTraCaCuocJson(const json& args) {
  chiNhan(args, {"thongKe", "dsCuoc", "chiu", "bon", "leo", "tom"});
  const T tk = docTongKe(args, "thongKe");
  const int v = kiemTraCaCuoc(tk, docDsCuoc(args, "dsCuoc"), argDem(args, "chiu"), argDem(args, "bon"),
                              argDem(args, "leo"), argDem(args, "tom"));
  static const char* ten[] = {"DUNG_CUOC", "THIEU_CUOC", "SAI_CUOC", "THUA_CUOC"};
  // The verdict is used as an index, so the names above must stay in the order of the values 0..3
  // that kiemTraCaCuoc returns.
  return {{"verdict", v}, {"ten", ten[v]}};
}

json onClickXuongJson(const json& args) {
  chiNhan(args, {"thongKe", "xuong", "key_ga", "key_U_4_11"});
  const T tk = docTongKe(args, "thongKe");
  const T xuong = docTongKe(args, "xuong");
  // A left-out "key_ga" counts as on and a left-out "key_U_4_11" as off. For both, just the value
  // 1 means on.
  const KetQuaXuong kq = onClickXUONG(tk, xuong, argIntTuyChon(args, "key_ga", 1) == 1,
                                      argIntTuyChon(args, "key_U_4_11", 0) == 1);
  // dsCuocNguoiDung is worked out from the declared record alone, which shows how the declaration
  // was read next to its verdict.
  return {{"verdict", kq.verdict}, {"thayDoi", kq.thayDoi}, {"thongBao", kq.thongBao}, {"isThong", kq.isThong},
          {"dung", kq.dung}, {"dsCuocNguoiDung", dsCuocNguoiDung(xuong)}};
}

json reStartJson(const json& args) {
  chiNhan(args, {"lBaiTrenTay", "lBaiAn", "thongKe", "isBao", "isUBao", "isTreoTranh", "isUBaoPhat8D2N", "sLoi"});
  // Marks that are not given are set to false, while sLoi keeps the value of a new DauPhat unless
  // the caller gives one.
  DauPhat dau;
  dau.isBao = argBoolTuyChon(args, "isBao", false);
  dau.isUBao = argBoolTuyChon(args, "isUBao", false);
  dau.isTreoTranh = argBoolTuyChon(args, "isTreoTranh", false);
  dau.isUBaoPhat8D2N = argBoolTuyChon(args, "isUBaoPhat8D2N", false);
  if (args.contains("sLoi")) dau.sLoi = console::argString(args, "sLoi");
  // the lists after the win, as the win left them
  const DsBai tay = argDsBai(args, "lBaiTrenTay"), an = argDsBai(args, "lBaiAn");
  kiemTraBonBan({{"lBaiTrenTay", &tay}, {"lBaiAn", &an}});
  const MoXuong kq = moXuong(tay, an, docTongKe(args, "thongKe"), dau);
  // isUBao and sLoi are read from dau after moXuong has run and not from the arguments, so a
  // change that the call makes to them shows in the answer.
  return {{"choXuong", kq.choXuong}, {"thayDoi", kq.thayDoi}, {"thongBao", kq.thongBao},
          {"isUBao", dau.isUBao},     {"sLoi", dau.sLoi}};
}

json ketQuaMayJson(const json& args) {
  chiNhan(args, {"ten", "thongKe", "key_ga", "isBao"});
  const std::string ten = args.contains("ten") ? console::argString(args, "ten") : "Chánh Tổng";
  // The record describes the computer's win, while "isBao" is about the person, whose score change
  // is returned as diemNguoi.
  const KetQuaMayU kq = ketQuaMayU(ten, docTongKe(args, "thongKe"), argIntTuyChon(args, "key_ga", 1) == 1,
                                   argBoolTuyChon(args, "isBao", false));
  return {{"thongBao", kq.thongBao}, {"diemMay", kq.diemMay}, {"diemNguoi", kq.diemNguoi}};
}

}  // namespace

void registerURules(console::Registry& r) {
  const std::string g = "chan";
  r.add(g, "isU", [](const json& a) {
    chiNhan(a, {"lBaiTrenTay", "lBaiAn", "isChi"});
    // argTruocU looks for a "card" as well, but chiNhan has already refused that name here, so the
    // hand is tested as it stands.
    const TruocU v = argTruocU(a);
    // "isChi" is plain false when left out. kiemTraU below works it out through argIsChi instead,
    // so the two can differ on the same cards.
    return json{{"isU", KiemTraU::isU(v.tay, v.an, argBoolTuyChon(a, "isChi", false))}};
  });
  r.add(g, "kiemTraU", [](const json& a) {
    chiNhan(a, {"lBaiTrenTay", "lBaiAn", "card", "isChi", "isMay", "key_nang_cao"});
    const TruocU v = argTruocU(a);
    return json{{"kiemTraU", KiemTraU::kiemTraU(v.tay, v.an, v.card, argIsChi(a, v.card))}};
  });
  r.add(g, "uBai", uBaiJson);
  r.add(g, "uChiu", uChiuJson);
  r.add(g, "iDiemU", [](const json& a) {
    chiNhan(a, {"lBaiTrenTay", "lBaiAn", "card", "isBoc", "thongKe"});
    const TruocU v = argTruocU(a);
    // Takes the same arguments as uBai but returns just the score, with neither the lists nor the
    // updated statistics.
    return json{{"iDiem", iDiemU(v.tay, v.an, docTongKe(a, "thongKe"), v.card, argBoolTuyChon(a, "isBoc", false))}};
  });
  // the lists after a win, as the win left them (not sorted again)
  r.add(g, "kiemTraCacCuoc", [](const json& a) {
    chiNhan(a, {"lBaiTrenTay", "lBaiAn", "thongKe"});
    T tk = docTongKe(a, "thongKe");
    const DsBai tay = argDsBai(a, "lBaiTrenTay"), an = argDsBai(a, "lBaiAn");
    kiemTraBonBan({{"lBaiTrenTay", &tay}, {"lBaiAn", &an}});
    // Works on tk, which therefore is not const, and has to run before ketQuaCuoc reads the result
    // from it.
    kiemTraCacCuoc(tay, an, tk);
    json out = ketQuaCuoc(tk);
    out["thongKe"] = vietTongKe(tk);
    return out;
  });
  r.add(g, "dsCuoc", [](const json& a) {
    chiNhan(a, {"thongKe", "dsCuoc", "chiu", "bon", "leo", "tom"});
    // The two forms do not mix: with "dsCuoc" present "thongKe" is ignored, and without it the
    // four counts are. The first form has no soGa, which is worked out from a record.
    if (a.contains("dsCuoc")) {  // an explicit list with explicit counts
      const DsCuoc ds = docDsCuoc(a, "dsCuoc");
      const SoDem d{argDem(a, "chiu"), argDem(a, "bon"), argDem(a, "leo"), argDem(a, "tom")};
      return json{{"dsCuoc", ds}, {"tenCuoc", vietCuoc(ds)}, {"iDiem", iDiem(ds, d)}, {"sCuoc", sCuoc(ds, d)}};
    }
    return ketQuaCuoc(docTongKe(a, "thongKe"));
  });
  r.add(g, "dsCuocNguoiDung", [](const json& a) {
    chiNhan(a, {"xuong"});
    const T x = docTongKe(a, "xuong");
    const DsCuoc ds = dsCuocNguoiDung(x);
    // The list names a counted cước without its number, so the score and the text take the numbers
    // from soDemXuong of the same record.
    return json{{"dsCuoc", ds}, {"tenCuoc", vietCuoc(ds)}, {"iDiem", iDiem(ds, soDemXuong(x))},
                {"sCuoc", sCuoc(ds, soDemXuong(x))}, {"soGa", soGa(x)}};
  });
  r.add(g, "kiemTraCuoc", [](const json& a) {
    chiNhan(a, {"thongKe", "cuoc"});
    // the rule counts an index outside the table as held; the console asks only of a cước that exists
    const int cuoc = console::argInt(a, "cuoc");
    if (cuoc < 0 || cuoc >= CuocSac::SO_CUOC) throw BadInput("\"cuoc\" must be a cước index 0..21");
    return json{{"kiemTraCuoc", kiemTraCuoc(docTongKe(a, "thongKe"), cuoc)}};
  });
  r.add(g, "kiemTraCaCuoc", kiemTraCaCuocJson);
  r.add(g, "onClickXUONG", onClickXuongJson);
  r.add(g, "reStart", reStartJson);
  r.add(g, "ketQuaMayU", ketQuaMayJson);
  // the result panel's line for a computer's win, and the two score changes
  r.add(g, "KetThucVanChan.hienKetThucVan", [](const json& a) {
    chiNhan(a, {"Ten", "thongKe", "humanIsBao", "key_ga"});
    const std::string ten = a.contains("Ten") ? console::argString(a, "Ten") : "Chánh Tổng";
    if (ten == "Bạn") throw BadInput("\"Ten\" must be a computer seat: the person's win is declared");
    // The same rule as "ketQuaMayU" under other names: "humanIsBao" is passed as its isBao,
    // diemMay comes back as "winnerChange" and diemNguoi as "humanChange".
    const KetQuaMayU kq = ketQuaMayU(ten, docTongKe(a, "thongKe"), argIntTuyChon(a, "key_ga", 1) == 1,
                                     argBoolTuyChon(a, "humanIsBao", false));
    return json{{"line", kq.thongBao}, {"winnerChange", kq.diemMay}, {"humanChange", kq.diemNguoi}};
  });
}

}  // namespace Chan::console_json
