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

DsBai argDanhSach(const json& args) { return argDsBai(args, {"list", "lBaiTrenTay", "hand"}); }
DsBai argCuaTren(const json& args) { return argDsBai(args, {"cuaTren", "upperRow", "LBDanh"}); }

json ketQuaLoi(int code) { return {{"code", code}, {"text", Loi::ten(code)}}; }

json sapXep(const json& args) {
  DsBai list = argDanhSach(args);
  KiemTra::sapXepTinhU(list);
  json order = json::array();
  for (const Card& c : list)
    order.push_back({{"card", c.tenHinh()}, {"trongChan", c.trongChan}, {"trongCa", c.trongCa}});
  return {{"order", order}, {"soChan", KiemTra::soChan(list)}, {"soCa", KiemTra::soCa(list)}};
}

json kiemTraAn(const json& args) {
  const Card baiAn = argBai(args, "baiAn");
  const Card baiChon = argBai(args, "baiChon");
  const DsBai tay = argDsBai(args, "lBaiTrenTay"), an = argDsBai(args, "lBaiAn");
  const DsBai danh = argDsBai(args, "lBaiDanh"), duoi = argDsBai(args, "lBaiDuoi");
  const int code = KiemTraAn::kiemTraAn(baiAn, baiChon, BaiCuaCho{tay, an, danh, duoi}, argCuaTren(args),
                                        argBoolTuyChon(args, "isBoc", false));
  json out = ketQuaLoi(code);
  if (args.contains("key_nang_cao")) {
    DauPhat dau;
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
  const Card baiDanh = argBai(args, "baiDanh");
  const DsBai tay = argDsBai(args, "lBaiTrenTay"), an = argDsBai(args, "lBaiAn");
  const DsBai danh = argDsBai(args, "lBaiDanh"), duoi = argDsBai(args, "lBaiDuoi");
  const int code = KiemTraDanh::kiemTraDanh(baiDanh, argCuaTren(args), BaiCuaCho{tay, an, danh, duoi});
  json out = ketQuaLoi(code);
  if (args.contains("key_nang_cao")) {
    DauPhat dau;
    out["thucHien"] = xuLyLoiDanh(code, console::argInt(args, "key_nang_cao") == 1, dau);
    out["isBao"] = dau.isBao;
  }
  return out;
}

json isBaDau(const json& args) {
  if (args.contains("a"))
    return {{"isBaDau", KiemTra::isBaDau(argBai(args, "a"), argBai(args, "b"), argBai(args, "c"))}};
  return {{"isBaDau", KiemTra::isBaDau(argBai(args, "card"), argDanhSach(args))}};
}

json chiaBai(const json& args) {
  const long long seed = console::argInt64(args, "seed");
  const int nguoiBocCai = argIntTuyChon(args, "nguoiBocCai", 0);
  if (nguoiBocCai < 0 || nguoiBocCai > 3) throw BadInput("\"nguoiBocCai\" must be a seat 0..3");
  BoBai boBai(static_cast<std::uint64_t>(seed));
  VanChia van;
  if (args.contains("viTriCai")) {
    const int vt = console::argInt(args, "viTriCai");
    if (vt < 0 || vt >= BoBai::SO_VI_TRI_CAI) throw BadInput("\"viTriCai\" must be 0..18");
    boBai.traoBai();
    van = Chan::chiaBai(boBai, nguoiBocCai, vt);
  } else {
    platform::Random chung(static_cast<std::uint64_t>(argIntTuyChon(args, "seedChung", 1)));
    van = Chan::chiaBai(boBai, nguoiBocCai, chung);
  }
  json tay = json::array();
  for (const DsBai& t : van.lBaiTrenTay) tay.push_back(vietDs(t));
  return {{"cardCai", van.cardCai.tenHinh()}, {"cai", van.cai},           {"lBaiTrenTay", tay},
          {"soBaiConLai", boBai.soBaiConLai()}, {"noc", vietDs(boBai.xemNoc())},
          {"kiemTraBoBai", boBai.kiemTraBoBai()}};
}

}  // namespace

void registerBaiRules(console::Registry& r) {
  const std::string g = "chan";
  r.add(g, "sapXepTinhU", sapXep);
  r.add(g, "sttChan", [](const json& a) { return json{{"stt", KiemTra::sttChan(argBai(a, "card"), argDanhSach(a))}}; });
  r.add(g, "sttChiu", [](const json& a) { return json{{"stt", KiemTra::sttChiu(argBai(a, "card"), argDanhSach(a))}}; });
  r.add(g, "isBaDau", isBaDau);
  r.add(g, "soChanCa", [](const json& a) {
    const DsBai tay = argDsBai(a, "lBaiTrenTay"), an = argDsBai(a, "lBaiAn");
    return json{{"soChan", KiemTra::soChan(tay, an)}, {"soCa", KiemTra::soCa(tay, an)}};
  });
  r.add(g, "kiemTraAn", kiemTraAn);
  r.add(g, "kiemTraDanh", kiemTraDanh);
  r.add(g, "chonCai", [](const json& a) {
    return json{{"cai", chonCai(console::argInt(a, "nguoiBocCai"), argBai(a, "card"))}};
  });
  r.add(g, "chiaBai", chiaBai);
  r.add(g, "kiemTraBoBai", [](const json& a) { return json{{"text", HamVeMang::kiemTraBoBai(argDanhSach(a))}}; });
  r.add(g, "loi", [](const json& a) {
    const int code = console::argInt(a, "code");
    if (code < 0 || code >= Loi::SO_LOI) throw BadInput("\"code\" must be a rule error 0..17");
    return ketQuaLoi(code);
  });
}

}  // namespace Chan::console_json
