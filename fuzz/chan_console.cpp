// libFuzzer target for the Chắn rules: random lines through the rules console,
// well-formed queries to every Chắn function with random cards, records and
// flags, and random hands from a shuffled deck straight into the rules.
// Nothing may crash or trip a sanitizer, every console answer is one JSON
// object, the pair analysis keeps every card of its list and counts no more
// chắn or cạ than its cards can make, the eat and discard rules answer -1 or a
// rule error, and a shuffled deck is always complete.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "chan/bo_bai.h"
#include "chan/console/rules.h"
#include "chan/cuoc_sac.h"
#include "chan/kiem_tra.h"
#include "chan/kiem_tra_an.h"
#include "chan/kiem_tra_u.h"
#include "chan/loi.h"
#include "console/registry.h"
#include "fuzz/console_fuzz.h"

namespace {

using console::json;
using namespace Chan;

const console::Registry& soDangKy() {
  return fuzz::soDangKy<registerChanRules>();
}

// The bytes, read one at a time (zeros once they run out).
struct Bytes {
  const std::uint8_t* d;
  std::size_t n, i = 0;
  std::uint8_t next() { return i < n ? d[i++] : 0; }
  bool more() const { return i < n; }
};

// The deck shuffled by the bytes' seed, dealt from the top.
struct Chia {
  BoBai bo;
  std::size_t tu = 0;
  explicit Chia(Bytes& b) : bo(static_cast<std::uint64_t>(b.next()) << 8 | b.next()) { bo.traoBai(); }
  DsBai lay(std::size_t so) {
    DsBai out;
    for (; so > 0 && tu < bo.danhSachBai.size(); --so) out.push_back(bo.danhSachBai[tu++].clone());
    return out;
  }
};

bool cungBai(DsBai a, DsBai b) {
  auto nho = [](const Card& x, const Card& y) { return x.chat != y.chat ? x.chat < y.chat : x.so < y.so; };
  std::sort(a.begin(), a.end(), nho);
  std::sort(b.begin(), b.end(), nho);
  return a == b;
}

void cacLuat(Bytes& b) {
  Chia chia(b);
  // A shuffled deck holds every card four times.
  if (!chia.bo.kiemTraBoBai().empty() || !HamVeMang::kiemTraBoBai(chia.bo.danhSachBai).empty()) std::abort();
  DsBai tay = chia.lay(b.next() % 21), an = chia.lay(b.next() % 13), danh = chia.lay(b.next() % 6),
        duoi = chia.lay(b.next() % 6), cuaTren = chia.lay(b.next() % 6);
  const DsBai tayGoc = tay;
  KiemTra::sapXepTinhU(tay);
  KiemTra::sapXepTinhU(an);
  if (!cungBai(tay, tayGoc)) std::abort();
  const int soChan = KiemTra::soChan(tay), soCa = KiemTra::soCa(tay);
  if (soChan < 0 || soCa < 0 || 2 * (soChan + soCa) > static_cast<int>(tay.size())) std::abort();
  (void)KiemTra::soChan(tay, an);
  (void)KiemTra::soCa(tay, an);
  const bool isChi = b.next() % 2;
  (void)KiemTraU::isU(tay, an, isChi);
  const DsBai them = chia.lay(1);
  const std::optional<Card> card = them.empty() ? std::nullopt : std::optional<Card>(them[0]);
  (void)KiemTraU::kiemTraU(tay, an, card, isChi);
  if (card) {
    TongKeNguoiChoi tk;
    DsBai t = tay, a = an;
    (void)uBai(t, a, tk, card, b.next() % 2);
    (void)iDiem(tk);
  }
  if (!tay.empty()) {
    const BaiCuaCho cho{tay, an, danh, duoi};
    const Card chon = tay[b.next() % tay.size()];
    const bool isBoc = cuaTren.empty() || b.next() % 2;
    const Card baiAn = isBoc ? (card ? *card : tay[0]) : cuaTren.back();
    const int an1 = KiemTraAn::kiemTraAn(baiAn, chon, cho, cuaTren, isBoc);
    const int danh1 = KiemTraDanh::kiemTraDanh(chon, cuaTren, cho);
    for (int code : {an1, danh1})
      if (code < -1 || code >= Loi::SO_LOI) std::abort();
    if (const auto tu = KiemTraDanh::tuDanh(chon, cuaTren, cho); tu && KiemTra::coChan(*tu, tay) == 0)
      std::abort();
  }
}

json danhSach(Bytes& b, Chia& chia, std::size_t so) {
  json a = json::array();
  for (const Card& c : chia.lay(so)) {
    const std::uint8_t x = b.next();
    if (x == 255)
      a.push_back(std::to_string(x % 13) + "-" + (b.next() % 2 ? "xx" : "van"));  // now and then no card
    else if (x == 254 && !a.empty())
      a.push_back(a[0]);  // or a copy too many
    else
      a.push_back(c.tenHinh());
  }
  return a;
}

json banGhi(Bytes& b, Chia& chia) {
  static const char* const CO[] = {"isDkBachThu",   "isDanh",         "isThong",      "isChi",
                                   "isThienU",      "isDiaU",         "isChiuU",      "isUBon",
                                   "isThienKhai",   "isBachThu",      "isBachThuChi", "isThapThanh",
                                   "isBachDinh",    "isTamDo",        "isKinhTuChi",  "isHoaRoiCuaPhat",
                                   "isNhaLauXeHoi", "isCaLoiSanDinh", "isNguOngBatCa"};
  static const char* const DEM[] = {"iSoChiu", "iSoAnBon", "iSoLeo", "iSoTom"};
  json r = json::object();
  for (const char* c : CO)
    if (b.next() % 3 == 0) r[c] = b.next() % 2 == 0;
  for (const char* c : DEM)
    if (b.next() % 3 == 0) r[c] = b.next() % 4;
  if (b.next() % 3 == 0) {
    json ds = json::array();
    for (const Card& c : chia.lay(b.next() % 4))
      ds.push_back(std::to_string(c.so) + "_" + std::to_string(c.chat));
    r["listChan"] = ds;
  }
  if (b.next() % 4 == 0) r["cardAnCuoi"] = danhSach(b, chia, 1)[0];
  return r;
}

// A well-formed query to a random function: every argument any Chắn function
// takes, filled at random, then only those the function takes.
void cauHoi(Bytes& b) {
  const std::vector<std::string> fns = soDangKy().functions("chan");
  const std::string fn = fns[b.next() % fns.size()];
  Chia chia(b);
  json args = json::object();
  for (const char* n : {"lBaiTrenTay", "list", "hand"}) args[n] = danhSach(b, chia, b.next() % 21);
  for (const char* n : {"lBaiAn", "lBaiDanh", "lBaiDuoi", "cuaTren", "upperRow", "LBDanh"})
    args[n] = danhSach(b, chia, b.next() % 9);
  for (const char* n : {"card", "baiAn", "baiChon", "baiDanh", "a", "b", "c"}) {
    const json c = danhSach(b, chia, 1);
    args[n] = c.empty() ? json("5-vanj") : c[0];
  }
  // the chosen card is mostly a card of the hand, so the rules are reached
  if (!args["lBaiTrenTay"].empty() && b.next() % 4) {
    const json& t = args["lBaiTrenTay"];
    args["baiChon"] = args["baiDanh"] = t[b.next() % t.size()];
  }
  if (!args["cuaTren"].empty() && b.next() % 2) args["baiAn"] = args["cuaTren"].back();
  for (const char* n : {"isBoc", "isChi", "isMay", "isBao", "isUBao", "isTreoTranh", "isUBaoPhat8D2N"})
    if (b.next() % 3) args[n] = b.next() % 2 == 0;
  for (const char* n : {"key_nang_cao", "key_ga", "key_U_4_11"})
    if (b.next() % 3) args[n] = b.next() % 3;
  args["nguoiBocCai"] = b.next() % 5;
  if (b.next() % 2) args["viTriCai"] = b.next() % 21;
  args["seedChung"] = b.next();
  args["seed"] = b.next() % 16 == 0 ? json(18446744073709551615ULL)
                                    : json(static_cast<long long>(b.next()) * 7919 - 1000);
  args["code"] = static_cast<int>(b.next() % 20) - 1;
  args["cuoc"] = static_cast<int>(b.next() % 24) - 1;
  for (const char* n : {"chiu", "bon", "leo", "tom"}) args[n] = b.next() % 4;
  json ds = json::array();
  for (int k = b.next() % 4; k > 0; --k) ds.push_back(b.next() % 23);
  args["dsCuoc"] = ds;
  args["thongKe"] = banGhi(b, chia);
  args["xuong"] = banGhi(b, chia);
  args["ten"] = b.next() % 2 ? "Tri Huyện" : "";
  args["sLoi"] = "";
  const json q = {{"game", "chan"},
                  {"fn", fn},
                  {"args", fuzz::chiNhan(soDangKy(), "chan", fn, args, b.next() % 16 == 0)}};
  const json a = fuzz::hoi(soDangKy(), q.dump());
  // A deal that is answered is complete.
  if (fn == "chiaBai" && !a.contains("error") && a["kiemTraBoBai"] != "") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t kieu = data[0] % 4;
  Bytes b{data + 1, size - 1};
  if (kieu == 0)
    fuzz::hoiTungDong(soDangKy(), data + 1, size - 1);
  else if (kieu == 1)
    cauHoi(b);
  else
    cacLuat(b);
  return 0;
}
