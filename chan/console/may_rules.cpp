// Rules console functions of the computer player (its eat and discard
// decisions), the person's rank and the chíu check.
#include "chan/bo_bai.h"
#include "chan/console/json_bai.h"
#include "chan/console/rules.h"
#include "chan/kiem_tra.h"
#include "chan/may_choi.h"

namespace Chan::console_json {
namespace {

using console::BadInput;

struct Cho {
  DsBai tay, an, danh, duoi, cuaTren;
  // Leaves out cuaTren, which the decision functions take as a separate argument.
  BaiCuaCho cho() const { return {tay, an, danh, duoi}; }
};

Cho argCho(const json& a) {
  // The hand and the eaten cards are sorted as the seat keeps them. The upper row stays in play
  // order, since its last card is the one on offer.
  Cho c{argDsBaiXep(a, "lBaiTrenTay"), argDsBaiXep(a, "lBaiAn"), argDsBai(a, "lBaiDanh"), argDsBai(a, "lBaiDuoi"),
        argDsBai(a, "upperRow")};
  if (c.tay.empty()) throw BadInput("\"lBaiTrenTay\" must hold the seat's hand");
  return c;
}

json anJson(const json& a) {
  chiNhan(a, {"card", "isBoc", "lBaiTrenTay", "lBaiAn", "lBaiDanh", "lBaiDuoi", "upperRow"});
  const Card card = argBai(a, "card");
  const bool isBoc = argBoolTuyChon(a, "isBoc", false);
  const Cho c = argCho(a);
  kiemTraBonBan({{"lBaiTrenTay", &c.tay}, {"lBaiAn", &c.an}, {"lBaiDanh", &c.danh}, {"lBaiDuoi", &c.duoi}});
  // A row is required here unless the card was drawn, while kiemTraAn lets it be left out. The
  // empty test has to come first, because back() needs at least one card.
  if (!isBoc && (c.cuaTren.empty() || !(c.cuaTren.back() == card)))
    throw BadInput("\"card\" " + card.tenHinh() + " must be the last card of \"upperRow\" (or set \"isBoc\")");
  const auto chon = TinhAn::An(card, c.cho(), c.cuaTren, isBoc);
  // An empty result means the computer does not eat, and it is shown as null.
  return {{"eatWith", chon ? json(chon->tenHinh()) : json(nullptr)}};
}

// The person's discards and passes: card names (discards), or objects
// {"card": ..., "isNoc": true} for cards drawn from the stock and passed.
DsBai argDanhDuoi(const json& a, const char* name) {
  DsBai out;
  if (!a.contains(name) || a[name].is_null()) return out;
  const json& v = a[name];
  if (!v.is_array() || v.size() > 200) throw BadInput(std::string("\"") + name + "\" must be a list of cards");
  for (const json& x : v) {
    // Both forms may be mixed in one list. Just the object form sets isNoc here, with false when
    // the key is missing; a plain name keeps what docBai gives.
    if (x.is_object()) {
      Card c = argBai(x, "card");
      c.isNoc = argBoolTuyChon(x, "isNoc", false);
      out.push_back(c);
    } else {
      out.push_back(docBai(x, name));
    }
  }
  return out;
}

// The cards seen this game: a list of card names, each counting once.
HamVeMang::MangDaDanh argDaThay(const json& a) {
  HamVeMang::MangDaDanh m = HamVeMang::taoMangChuaSoCayBai();
  // The count is raised before the test, so four entries of a card pass and the fifth throws.
  for (const Card& c : argDsBai(a, "seen"))
    if (++m[c.chat][c.so] > 4) throw BadInput("\"seen\" holds " + c.tenHinh() + " more than four times");
  return m;
}

json danhJson(const json& a) {
  chiNhan(a, {"seat", "lBaiTrenTay", "lBaiAn", "lBaiDanh", "lBaiDuoi", "upperRow", "humanScore", "humanRank",
              "humanDiscardsAndPasses", "stock", "seen"});
  const int seat = console::argInt(a, "seat");
  // Seat 0 is the person, for whom no computer discard can be asked.
  if (seat < 1 || seat > 3) throw BadInput("\"seat\" must be a computer seat 1..3");
  const Cho c = argCho(a);
  kiemTraBonBan({{"lBaiTrenTay", &c.tay}, {"lBaiAn", &c.an}, {"lBaiDanh", &c.danh}, {"lBaiDuoi", &c.duoi}});
  const int rank = argIntTuyChon(a, "humanRank", 4);
  if (rank < 1 || rank > 4) throw BadInput("\"humanRank\" must be 1..4");
  const DsBai nguoi = argDanhDuoi(a, "humanDiscardsAndPasses");
  // Keeps a missing stock apart from an empty one, which argDsBai returns alike: a missing or null
  // "stock" becomes a null pointer below, and [] a pointer to an empty list.
  const bool coNoc = a.contains("stock") && !a["stock"].is_null();
  const DsBai noc = argDsBai(a, "stock");
  const HamVeMang::MangDaDanh daThay = argDaThay(a);
  BanTinhDanhChan b;
  b.laLyTruong = seat == 3;
  b.diemNguoi = argIntTuyChon(a, "humanScore", 0);
  b.thuTu = rank;
  // b keeps the addresses of nguoi, noc and daThay, so these must stay named locals that live
  // until Danh returns.
  b.danhDuoiNguoi = &nguoi;
  b.noc = coNoc ? &noc : nullptr;
  b.daThay = &daThay;
  return {{"discard", TinhDanh::Danh(c.cho(), c.cuaTren, b).tenHinh()}};
}

json thuTuJson(const json& a) {
  chiNhan(a, {"diem"});
  const json& d = console::arg(a, "diem");
  if (!d.is_array() || d.size() != 4) throw BadInput("\"diem\" must hold the four scores, the person's first");
  std::array<int, 4> v{};
  for (int g = 0; g < 4; ++g) {
    // Numbers written with a decimal point, such as 5.0, are refused too.
    if (!d[g].is_number_integer()) throw BadInput("\"diem\" must hold whole numbers");
    v[g] = d[g].get<int>();
  }
  return {{"iThuTu", tinhThuTu(v[0], {v[1], v[2], v[3]})}};
}

// Who takes the card by chíu: the first computer in seat order holding three
// identical cards, else the person (unless báo); null for nobody.
json chiuJson(const json& a) {
  chiNhan(a, {"card", "seats", "humanIsBao"});
  const Card card = argBai(a, "card");
  const json& s = console::arg(a, "seats");
  if (!s.is_array() || s.size() != 4) throw BadInput("\"seats\" must hold the four hands, the person's first");
  std::array<DsBai, 4> tay;
  // Each hand is wrapped in an object with one key so that argDsBai can parse it; a null entry
  // becomes an empty hand.
  for (int g = 0; g < 4; ++g) tay[g] = argDsBai(json{{"seats", s[g]}}, "seats");
  kiemTraBonBan({{"seats[0]", &tay[0]}, {"seats[1]", &tay[1]}, {"seats[2]", &tay[2]}, {"seats[3]", &tay[3]}});
  // After the four-copy check at most one seat can hold three copies, as two such seats would need
  // six. The test is for exactly 3, so a hand that already holds all four does not match.
  for (int g = 1; g < 4; ++g)
    if (KiemTra::coChan(card, tay[g]) == 3) return {{"seat", g}};
  if (!argBoolTuyChon(a, "humanIsBao", false) && KiemTra::coChan(card, tay[0]) == 3) return {{"seat", 0}};
  return {{"seat", nullptr}};
}

}  // namespace

// The console knows the handlers by these names and not by their C++ names: anJson is called as
// TinhAn.An.
void registerMayRules(console::Registry& r) {
  const std::string g = "chan";
  r.add(g, "TinhAn.An", anJson);
  r.add(g, "TinhDanh.Danh", danhJson);
  r.add(g, "iThuTu", thuTuJson);
  r.add(g, "kiemTraChiu", chiuJson);
}

}  // namespace Chan::console_json
