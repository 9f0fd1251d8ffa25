// Rules console functions for the deck, the deal, the pair analysis and the
// eating and discarding rules.
#include "chan/bo_bai.h"
#include "chan/console/json_bai.h"
#include "chan/console/rules.h"
#include "chan/kiem_tra.h"
#include "chan/kiem_tra_an.h"
#include "chan/loi.h"

namespace Chan::console_json {
namespace {

using console::BadInput;

// Keeps the order given. The fifth-copy error speaks of "list" even when the cards came under one
// of the other two names.
DsBai argDanhSach(const json& args) {
  const DsBai list = argDsBai(args, {"list", "lBaiTrenTay", "hand"});
  kiemTraBonBan({{"list", &list}});
  return list;
}
DsBai argCuaTren(const json& args) { return argDsBai(args, {"cuaTren", "upperRow", "LBDanh"}); }

// The lists of the seat that eats or discards, as the seat keeps them, and the upper row.
struct ViTri {
  DsBai tay, an, danh, duoi, cuaTren;
};

ViTri argViTri(const json& args) {
  // The hand and the eaten cards are put in analysed order, while the discards, the passes and the
  // upper row keep the order given. The upper row must not be sorted, because its last card is
  // taken as the latest discard.
  ViTri v{argDsBaiXep(args, "lBaiTrenTay"), argDsBaiXep(args, "lBaiAn"), argDsBai(args, "lBaiDanh"),
          argDsBai(args, "lBaiDuoi"), argCuaTren(args)};
  return v;
}

void kiemTraTrenTay(const Card& c, const char* name, const DsBai& tay) {
  // A count of 0 means the seat does not hold the card, so the request is refused before a rule is
  // asked about an impossible move.
  if (KiemTra::coChan(c, tay) == 0)
    throw BadInput(std::string("\"") + name + "\" " + c.tenHinh() + " must be a card of \"lBaiTrenTay\"");
}

json ketQuaLoi(int code) { return {{"code", code}, {"text", Loi::ten(code)}}; }

json sapXep(const json& args) {
  chiNhan(args, {"list", "lBaiTrenTay", "hand"});
  DsBai list = argDanhSach(args);
  // Sorting comes first because the loop below reports both the new order and the trongChan and
  // trongCa marks from this same list.
  KiemTra::sapXepTinhU(list);
  json order = json::array();
  for (const Card& c : list)
    order.push_back({{"card", c.tenHinh()}, {"trongChan", c.trongChan}, {"trongCa", c.trongCa}});
  return {{"order", order}, {"soChan", KiemTra::soChan(list)}, {"soCa", KiemTra::soCa(list)}};
}

json kiemTraAn(const json& args) {
  chiNhan(args, {"baiAn", "baiChon", "lBaiTrenTay", "lBaiAn", "lBaiDanh", "lBaiDuoi", "cuaTren", "upperRow", "LBDanh",
                 "isBoc", "key_nang_cao"});
  const Card baiAn = argBai(args, "baiAn");
  const Card baiChon = argBai(args, "baiChon");
  const bool isBoc = argBoolTuyChon(args, "isBoc", false);
  const ViTri v = argViTri(args);
  kiemTraTrenTay(baiChon, "baiChon", v.tay);
  // the upper neighbour's discard is the last card of its row (the row may be left out)
  if (!isBoc && !v.cuaTren.empty() && !(v.cuaTren.back() == baiAn))
    throw BadInput("\"baiAn\" " + baiAn.tenHinh() +
                   " is the upper neighbour's discard (isBoc false): it must be the last card of \"cuaTren\"");
  // A drawn card lies in none of the lists, so it joins the four-copy check as a list of its own.
  // A discard is already the end of "cuaTren": with three copies in the hand and one there the
  // total is 4, and adding it again would give 5 and refuse a legal position.
  const DsBai boc = isBoc ? DsBai{baiAn} : DsBai{};
  kiemTraBonBan({{"lBaiTrenTay", &v.tay}, {"lBaiAn", &v.an}, {"lBaiDanh", &v.danh}, {"lBaiDuoi", &v.duoi},
                 {"cuaTren", &v.cuaTren}, {"baiAn", &boc}});
  const int code = KiemTraAn::kiemTraAn(baiAn, baiChon, BaiCuaCho{v.tay, v.an, v.danh, v.duoi}, v.cuaTren, isBoc);
  json out = ketQuaLoi(code);
  // The penalty fields appear just when the caller gives "key_nang_cao". The value 1 is passed on
  // as true and any other integer as false, so 0 still asks for the penalty result.
  if (args.contains("key_nang_cao")) {
    DauPhat dau;
    // Has to run before the fields of dau are copied to the output, since they report the penalty
    // for this code.
    const bool thucHien = xuLyLoiAn(code, console::argInt(args, "key_nang_cao") == 1, dau);
    out["thucHien"] = thucHien;
    out["isBao"] = dau.isBao;
    out["isTreoTranh"] = dau.isTreoTranh;
    out["isUBao"] = dau.isUBao;
    out["sLoi"] = dau.sLoi;
  }
  return out;
}

json kiemTraDanh(const json& args) {
  chiNhan(args, {"baiDanh", "lBaiTrenTay", "lBaiAn", "lBaiDanh", "lBaiDuoi", "cuaTren", "upperRow", "LBDanh",
                 "key_nang_cao"});
  const Card baiDanh = argBai(args, "baiDanh");
  const ViTri v = argViTri(args);
  // The discard stays in the hand for the whole check: it is not taken out of v.tay before the
  // rule runs, and so it is counted once in the four-copy check below.
  kiemTraTrenTay(baiDanh, "baiDanh", v.tay);
  kiemTraBonBan({{"lBaiTrenTay", &v.tay}, {"lBaiAn", &v.an}, {"lBaiDanh", &v.danh}, {"lBaiDuoi", &v.duoi},
                 {"cuaTren", &v.cuaTren}});
  const int code = KiemTraDanh::kiemTraDanh(baiDanh, v.cuaTren, BaiCuaCho{v.tay, v.an, v.danh, v.duoi});
  json out = ketQuaLoi(code);
  if (args.contains("key_nang_cao")) {
    DauPhat dau;
    // Works as in kiemTraAn, but isBao is the one penalty mark reported for a discard.
    out["thucHien"] = xuLyLoiDanh(code, console::argInt(args, "key_nang_cao") == 1, dau);
    out["isBao"] = dau.isBao;
  }
  return out;
}

json isBaDau(const json& args) {
  chiNhan(args, {"a", "b", "c", "card", "list", "lBaiTrenTay", "hand"});
  // The presence of "a" selects the form with three cards, which then needs "b" and "c" too and
  // ignores "card" and the list. Without "a", one card is tested against a list.
  if (args.contains("a"))
    return {{"isBaDau", KiemTra::isBaDau(argBai(args, "a"), argBai(args, "b"), argBai(args, "c"))}};
  return {{"isBaDau", KiemTra::isBaDau(argBai(args, "card"), argDanhSach(args))}};
}

json chiaBai(const json& args) {
  chiNhan(args, {"seed", "nguoiBocCai", "viTriCai", "seedChung"});
  const long long seed = console::argInt64(args, "seed");
  const int nguoiBocCai = argIntTuyChon(args, "nguoiBocCai", 0);
  if (nguoiBocCai < 0 || nguoiBocCai > 3) throw BadInput("\"nguoiBocCai\" must be a seat 0..3");
  // The cast keeps the 64 bits of the seed, so negative seeds are accepted as well: -1 becomes the
  // largest unsigned value.
  BoBai boBai(static_cast<std::uint64_t>(seed));
  VanChia van;
  if (args.contains("viTriCai")) {
    const int vt = console::argInt(args, "viTriCai");
    if (vt < 0 || vt >= BoBai::SO_VI_TRI_CAI) throw BadInput("\"viTriCai\" must be 0..18");
    // With a given position the deck is prepared here, before the deal. The other branch passes a
    // generator to chiaBai in place of a position.
    boBai.traoBai();
    van = Chan::chiaBai(boBai, nguoiBocCai, vt);
  } else {
    // This generator has a seed of its own, 1 by default, so a call that names just "seed" still
    // runs with fixed inputs.
    platform::Random chung(static_cast<std::uint64_t>(argIntTuyChon(args, "seedChung", 1)));
    van = Chan::chiaBai(boBai, nguoiBocCai, chung);
  }
  json tay = json::array();
  for (const DsBai& t : van.lBaiTrenTay) tay.push_back(vietDs(t));
  // The stock and its size are read after the deal, so they describe what the deal left in boBai.
  return {{"cardCai", van.cardCai.tenHinh()}, {"cai", van.cai},           {"lBaiTrenTay", tay},
          {"soBaiConLai", boBai.soBaiConLai()}, {"noc", vietDs(boBai.xemNoc())},
          {"kiemTraBoBai", boBai.kiemTraBoBai()}};
}

}  // namespace

// Every handler added here calls chiNhan before it reads an argument, so a misspelt key is an
// error and does not silently fall back to a default.
void registerBaiRules(console::Registry& r) {
  const std::string g = "chan";
  r.add(g, "sapXepTinhU", sapXep);
  r.add(g, "sttChan", [](const json& a) {
    chiNhan(a, {"card", "list", "lBaiTrenTay", "hand"});
    return json{{"stt", KiemTra::sttChan(argBai(a, "card"), argDanhSach(a))}};
  });
  r.add(g, "sttChiu", [](const json& a) {
    chiNhan(a, {"card", "list", "lBaiTrenTay", "hand"});
    return json{{"stt", KiemTra::sttChiu(argBai(a, "card"), argDanhSach(a))}};
  });
  r.add(g, "isBaDau", isBaDau);
  r.add(g, "soChanCa", [](const json& a) {
    chiNhan(a, {"lBaiTrenTay", "lBaiAn"});
    const DsBai tay = argDsBai(a, "lBaiTrenTay"), an = argDsBai(a, "lBaiAn");
    // One check covers both lists because they share the deck: three copies in the hand and two
    // eaten are refused, though neither list alone breaks the limit.
    kiemTraBonBan({{"lBaiTrenTay", &tay}, {"lBaiAn", &an}});
    return json{{"soChan", KiemTra::soChan(tay, an)}, {"soCa", KiemTra::soCa(tay, an)}};
  });
  r.add(g, "kiemTraAn", kiemTraAn);
  r.add(g, "kiemTraDanh", kiemTraDanh);
  r.add(g, "chonCai", [](const json& a) {
    chiNhan(a, {"nguoiBocCai", "card"});
    const int nguoiBocCai = console::argInt(a, "nguoiBocCai");
    if (nguoiBocCai < 0 || nguoiBocCai > 3) throw BadInput("\"nguoiBocCai\" must be a seat 0..3");
    return json{{"cai", chonCai(nguoiBocCai, argBai(a, "card"))}};
  });
  r.add(g, "chiaBai", chiaBai);
  // a list with missing cards is what this reports; a fifth copy of a card
  // comes from no deck, and is refused as everywhere else
  r.add(g, "kiemTraBoBai", [](const json& a) {
    chiNhan(a, {"list", "lBaiTrenTay", "hand"});
    return json{{"text", HamVeMang::kiemTraBoBai(argDanhSach(a))}};
  });
  r.add(g, "loi", [](const json& a) {
    chiNhan(a, {"code"});
    const int code = console::argInt(a, "code");
    // The range is checked before ketQuaLoi looks up the text for the code.
    if (code < 0 || code >= Loi::SO_LOI) throw BadInput("\"code\" must be a rule error 0..17");
    return ketQuaLoi(code);
  });
}

}  // namespace Chan::console_json
