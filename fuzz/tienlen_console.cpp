// libFuzzer target for the Tiến lên rules: random lines through the rules
// console, random card lists through KiemTra.Danh and XepBo.xep. Nothing may
// crash or trip a sanitizer, every console answer is one JSON object, and the
// grouping of a hand of distinct cards holds each of its cards exactly once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/registry.h"
#include "fuzz/console_fuzz.h"
#include "tienlen/console/rules.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"
#include "tienlen/tu_dong_chon.h"
#include "tienlen/xep_bo.h"

namespace {

using console::json;
using namespace tlmn;

const console::Registry& soDangKy() { return fuzz::soDangKy<registerTienLenRules>(); }

void dongPhaiLaJson(const std::string& line) { fuzz::hoi(soDangKy(), line); }

// A card of the byte: 52 real cards, and now and then one out of range.
BC laBai(std::uint8_t b) {
  if (b >= 208) return BC(static_cast<int>(b % 16) - 1, static_cast<int>(b % 7) - 1);
  return BC(b % 52 / 4 + 1, b % 4);
}

void cacLuat(const std::uint8_t* d, std::size_t n) {
  if (n < 2) return;
  const std::size_t cat = 1 + d[0] % (n - 1);
  DanhSachBC listDanh, listCu;
  for (std::size_t i = 1; i < n; ++i) (i <= cat ? listDanh : listCu).push_back(laBai(d[i]));
  SapXep::SapXepTuNhoDenTo(listDanh);
  SapXep::SapXepTuNhoDenTo(listCu);
  const TrangThaiDanh tt = KiemTra::Danh(listDanh, listCu);
  if (tt.iKieuTrat < 0 || tt.iKieuTrat > 6 || tt.iKieuBo < 0 || tt.iKieuBo > 7) std::abort();

  DanhSachBC hand = listDanh;
  BaiTay bt;
  XepBo::xep(bt, hand);
  if (!timBaiTrung(listDanh) && bt.soBai() != static_cast<int>(listDanh.size())) std::abort();
  (void)bt.baiKhoe();
  if (!listDanh.empty()) {
    const BC& chon = listDanh[d[0] % listDanh.size()];
    const DanhSachBC r = TudongChon::TuDongChon(bt, listDanh, chon, {}, listCu, KiemTra::Danh(listCu));
    for (const BC& c : r)
      if (std::find(listDanh.begin(), listDanh.end(), c) == listDanh.end()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t kieu = data[0] % 4;
  ++data;
  --size;
  if (kieu == 0) {
    // Raw lines.
    fuzz::hoiTungDong(soDangKy(), data, size);
  } else if (kieu == 1) {
    // Well-formed queries with random card texts, so the rules themselves are reached.
    static const char* const FN[] = {"KiemTra.Danh", "XepBo.xep", "BaiTay.baiKhoe",
                                     "TudongChon.TuDongChon", "KiemTraThangTrang.isThangTrang",
                                     "BaiDep.taoMangBai", "BoBai.lBai"};
    static const char* const CHU = "3456789TJQKA2btrcX ,";
    json args = json::object();
    auto danhSach = [&](std::size_t& i, std::size_t len) {
      json a = json::array();
      for (std::size_t k = 0; k < len && i < size; ++k, ++i)
        a.push_back(vietTheBai(laBai(data[i])));
      return a;
    };
    std::size_t i = 1;
    const std::size_t len = size > 1 ? data[1] % 14 : 0;
    args["listDanh"] = danhSach(i, len);
    args["listCu"] = danhSach(i, i < size ? data[i] % 9 : 0);
    args["hand"] = danhSach(i, len);
    args["table"] = args["listCu"];
    args["tapped"] = args["hand"].empty() ? json("3b") : args["hand"][0];
    std::string text;
    for (; i < size && text.size() < 40; ++i) text += CHU[data[i] % 20];
    args["text"] = text;
    args["seed"] = size;
    args["iSoBai"] = static_cast<int>(len * 4);
    const char* fn = FN[size > 0 ? data[0] % 7 : 0];
    const bool tatCa = i < size && data[i] % 16 == 0;
    json q = {{"game", "tienlen"}, {"fn", fn}, {"args", fuzz::chiNhan(soDangKy(), "tienlen", fn, args, tatCa)}};
    dongPhaiLaJson(q.dump());
  } else {
    cacLuat(data, size);
  }
  return 0;
}
