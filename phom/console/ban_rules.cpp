/*
 * Connects the seat and table rules to the console: each handler reads JSON arguments, checks
 * them, calls one rule and writes the result back as JSON. Bad input is refused with BadInput
 * before the rule runs, so seats are known to be 0..3 by the time they index an array. The money
 * handlers work on local copies of the chips and the pot and return the new balances, so nothing
 * is kept between calls. dangKyLuatBan adds the handlers to the registry.
 */
#include "phom/console/ban_rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/tien.h"
#include "phom/console/doc_bai.h"
#include "phom/luat_choi.h"
#include "phom/tinh_danh.h"
#include "phom/tinh_tien.h"
#include "phom/van_phom.h"

namespace Phom::console_io {

namespace {

using console::BadInput;

// Goes through docBai, so a text that is not a card is refused there; an empty list or two cards
// are refused here, before ds[0] is read.
BC docMotBai(const json& args, const char* name) {
  const DanhSach ds = docBai(args, {name});
  if (ds.size() != 1) throw BadInput(std::string("\"") + name + "\" must be one card");
  return ds[0];
}

int docGhe(const json& args, const char* name) {
  const int g = console::argInt(args, name);
  if (g < 0 || g > 3) throw BadInput(std::string("\"") + name + "\" must be a seat 0..3");
  return g;
}

// The default applies only when the key is absent. A key given as null still goes to argInt,
// unlike docBaiTuyChon, which treats null as absent.
int docSoTuyChon(const json& args, const char* name, int macDinh) {
  return args.contains(name) ? console::argInt(args, name) : macDinh;
}

// The melds laid down: by seat, an array of meld arrays (the seat is its
// place), or objects {"seat": n, "melds": [...]}.
DanhSachHaPhom docHaPhom(const json& args, const DanhSach& tay) {
  DanhSachHaPhom ds;
  if (!args.contains("listHaPhom")) return ds;
  const json& v = args["listHaPhom"];
  if (!v.is_array()) throw BadInput("\"listHaPhom\" must be a list of the melds of each seat");
  // Starts from the hand and grows with each meld, so one check catches a card that is both held
  // and laid down, as well as one laid down twice.
  DanhSach da = tay;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const json& e = v[i];
    PhomDaHa p;
    // The place in the list is the seat unless an object names its own.
    p.ghe = static_cast<int>(i);
    const json* melds = &e;
    if (e.is_object()) {
      p.ghe = docGhe(e, "seat");
      melds = &console::arg(e, "melds");
    }
    if (!melds->is_array()) throw BadInput("\"listHaPhom\": each seat's melds must be a list");
    for (const json& m : *melds) {
      DanhSach meld = sapXep(docDanhSach(m, "listHaPhom"));
      for (const BC& c : meld) {
        if (HamVeMang::chua(da, c)) throw BadInput("\"listHaPhom\": " + c.tenAnh() + " is given twice");
        da.push_back(c);
      }
      p.phom.push_back(std::move(meld));
    }
    ds.push_back(std::move(p));
  }
  return ds;
}

// A 4 x 13 matrix of 0 and 1 ([suit][rank - 1]) or a list of cards.
MangBai docMaTran(const json& args, const char* name) {
  // Value-initialised to zeros, so an absent argument means that no card is marked.
  MangBai m{};
  if (!args.contains(name)) return m;
  const json& v = args[name];
  // Looking at the first element tells the two forms apart: a list of four cards also has size 4,
  // but its elements are strings.
  if (v.is_array() && v.size() == 4 && v[0].is_array()) {
    for (int s = 0; s < 4; ++s) {
      if (!v[s].is_array() || v[s].size() != 13)
        throw BadInput(std::string("\"") + name + "\" must be 4 rows (suits) of 13 ranks");
      for (int r = 0; r < 13; ++r) {
        if (!v[s][r].is_number_integer()) throw BadInput(std::string("\"") + name + "\" holds 0 or 1");
        // Any non-zero number is stored as 1. Rank 7 of suit 2 is at m[2][6].
        m[s][r] = v[s][r].get<int>() != 0 ? 1 : 0;
      }
    }
    return m;
  }
  for (const BC& c : docDanhSach(v, name)) HamVeMang::danhDau(m, c);
  return m;
}

std::array<std::int64_t, 4> docTien(const json& args) {
  std::array<std::int64_t, 4> t{};
  const json& v = console::arg(args, "tien");
  if (!v.is_array() || v.size() != 4) throw BadInput("\"tien\" must be the chips of the four seats");
  for (int i = 0; i < 4; ++i) {
    if (!v[i].is_number_integer()) throw BadInput("\"tien\" must be whole numbers");
    t[i] = v[i].get<std::int64_t>();
  }
  return t;
}

std::int64_t docSo64(const json& args, const char* name, std::int64_t macDinh) {
  return args.contains(name) ? console::argInt64(args, name) : macDinh;
}

// A bet the payments can multiply (by 15 at most) without leaving 64 bits.
std::int64_t docCuoc(const json& args) {
  const std::int64_t bet = console::argInt64(args, "bet");
  // At the upper limit, 15 times the bet is 15000000000000, far below the 64-bit maximum of about
  // 9.2 * 10^18.
  if (bet < 0 || bet > 1000000000000LL) throw BadInput("\"bet\" must be 0 .. 1000000000000");
  return bet;
}

// Pays by the payment rule, the pot as seat 4.
void traTien(const std::vector<KhoanTraPhom>& khoan, std::array<std::int64_t, 4>& tien, std::int64_t& ga) {
  // Payments run in list order on live references, so a later one starts from the balances left by
  // the earlier ones.
  for (const KhoanTraPhom& k : khoan) {
    // GA is tested before indexing, because tien has places for seats 0..3 only.
    std::int64_t& tra = k.tra == GA ? ga : tien[k.tra];
    std::int64_t& nhan = k.nhan == GA ? ga : tien[k.nhan];
    tra = cards::sauKhiTra(tra, k.soTien);
    nhan = cards::sauKhiNhan(nhan, k.soTien);
  }
}

json tinhAn(const json& a) {
  TayAn t = docTayAn(a);
  const BC c = docMotBai(a, "card");
  // The card is on offer from outside, so it cannot also be one of the cards held.
  if (HamVeMang::chua(t.hand, c)) throw BadInput("\"card\" is in the hand already");
  const int roll = docSoTuyChon(a, "roll", 0);
  return {{"result", TinhAn::An(t.hand, t.eaten, c, docCo(a, "isMay", false), docSoTuyChon(a, "bet", 50), roll)}};
}

json kiemTraDanh(const json& a) {
  TayAn t = docTayAn(a);
  return {{"result", KiemTraDanh::Danh(t.hand, t.eaten, docMotBai(a, "card"))}};
}

json guiBai(const json& a) {
  const DanhSach tay = sapXep(docBai(a, {"hand"}));
  const DanhSachHaPhom ds = docHaPhom(a, tay);
  // With "card" the question is whether and where that one card can be sent; without it, every
  // send the rule finds for the hand is listed.
  if (a.contains("card")) {
    const BC c = docMotBai(a, "card");
    const ChoGui cho = GuiBai::guiBai(tay, c, ds);
    return {{"result", cho.duoc}, {"seat", cho.ghe}, {"row", cho.hang}};
  }
  // The sends are taken out of a copy, so tay stays whole for the rule and con ends as the cards
  // left over.
  DanhSach con = tay;
  json sent = json::array();
  for (const GuiBai::Gui& g : GuiBai::guiBai(tay, ds)) {
    sent.push_back({{"card", g.bai.tenAnh()}, {"seat", g.ghe}, {"row", g.hang}});
    HamVeMang::xoaBC(con, g.bai);
  }
  return {{"sent", sent}, {"hand", ten(con)}};
}

json tinhDanh(const json& a) {
  TayAn t = docTayAn(a);
  const MangBai dead = docMaTran(a, "dead");
  // A held card is alive, so a matrix marking it dead contradicts the hand.
  for (const BC& c : t.hand)
    if (HamVeMang::giaTri(dead, c.so, c.chat)) throw BadInput("\"dead\": " + c.tenAnh() + " is in the hand");
  // v holds pointers to t and dead, so both must outlive the call to Danh below.
  TinhDanh::VaoDanh v;
  v.ID = docSoTuyChon(a, "ID", 1);
  v.hand = &t.hand;
  v.eaten = &t.eaten;
  // The rule needs only the number of discards, so a plain count works as well as the card list;
  // an absent argument counts as 0.
  if (a.contains("discards") && a["discards"].is_number_integer()) v.soBaiDanh = a["discards"].get<int>();
  else v.soBaiDanh = static_cast<int>(docBaiTuyChon(a, "discards").size());
  v.dead = &dead;
  v.soBaiNGuoiChoi = docSoTuyChon(a, "soBaiNGuoiChoi", 0);
  v.bet = docSoTuyChon(a, "bet", 50);
  v.roll = docSoTuyChon(a, "roll", 0);
  const std::optional<BC> c = TinhDanh::Danh(v);
  // When the rule chooses no card, the reply holds null instead of a name.
  return {{"discard", c ? json(c->tenAnh()) : json(nullptr)}};
}

json chuyenBai(const json& a) {
  const int bi = docGhe(a, "nguoiDanhTruoc");
  int dau = docGhe(a, "haDau");
  const json& v = console::arg(a, "lBaiDanh");
  if (!v.is_array() || v.size() != 4) throw BadInput("\"lBaiDanh\" must be the discard counts of the four seats");
  std::array<int, 4> dem{};
  for (int i = 0; i < 4; ++i) {
    if (!v[i].is_number_integer() || v[i].get<int>() < 0) throw BadInput("\"lBaiDanh\" must be counts");
    dem[i] = v[i].get<int>();
  }
  // The reply is read from dau and dem after this call, which is why neither is const.
  VanPhom::chuyenBai(bi, dau, dem);
  return {{"haDau", dau}, {"lBaiDanh", dem}};
}

json an(const json& a) {
  const std::int64_t bet = docCuoc(a);
  const int nguoiAn = docGhe(a, "eater"), biAn = docGhe(a, "payer");
  if (nguoiAn == biAn) throw BadInput("\"eater\" and \"payer\" are the same seat");
  const int soBai = console::argInt(a, "eaterDiscards");
  std::array<std::int64_t, 4> tien = docTien(a);
  std::int64_t ga = docSo64(a, "ga", 0);
  // t only supplies the reported amount and share; the chips move through khoanAn, which must get
  // the same bet and discard count.
  const TinhTien::TienAn t = TinhTien::An(bet, soBai);
  traTien(TinhTien::khoanAn(bet, nguoiAn, biAn, soBai), tien, ga);
  return {{"amount", t.soTien}, {"share", t.phan}, {"tien", tien}, {"ga", ga}};
}

json hetVan(const json& a) {
  const std::int64_t bet = docCuoc(a);
  std::int64_t ga = docSo64(a, "ga", 0);
  std::int64_t tienThang = docSo64(a, "tienThang", 0);
  const json& v = console::arg(a, "listNguoiChoi");
  if (!v.is_array() || v.size() != 4) throw BadInput("\"listNguoiChoi\" must list the four seats");
  std::array<TinhTien::GheHetVan, 4> ds{};
  std::array<std::int64_t, 4> tien{};
  // One bit per seat: after seats 0 and 2, co is 1 + 4 = 5, and a second seat 2 finds bit 4 set.
  // Four entries without a repeat must cover all four seats.
  unsigned co = 0;
  for (int i = 0; i < 4; ++i) {
    const json& e = v[i];
    if (!e.is_object()) throw BadInput("\"listNguoiChoi\": each seat is an object");
    ds[i].ghe = docGhe(e, "seat");
    if (co & (1u << ds[i].ghe)) throw BadInput("\"listNguoiChoi\": a seat is given twice");
    co |= 1u << ds[i].ghe;
    int diem = 0;
    // Hand points are the sum of the ranks: "1b 13c" gives 1 + 13 = 14. An absent or empty hand
    // gives 0.
    for (const BC& c : docBaiTuyChon(e, "hand")) diem += c.diem();
    ds[i].diem = diem;
    ds[i].sttHa = docSoTuyChon(e, "sttHa", -1);
    // tien is indexed by seat while ds keeps the order of the input, so the two indexes differ
    // when seats are listed out of order.
    tien[ds[i].ghe] = docSo64(e, "chips", 0);
  }
  const TinhTien::HetVanKq kq = TinhTien::HetVan(bet, ds);
  traTien(kq.khoan, tien, ga);
  // tienThang changes only when seat 0 comes first; otherwise the value given is returned.
  if (kq.thuTu[0] == 0) tienThang = kq.tong;
  json thuHang = json::array();
  for (int g : kq.thuTu) thuHang.push_back(g);
  return {{"winner", kq.thuTu[0]}, {"thuHang", thuHang}, {"tien", tien}, {"ga", ga}, {"tienThang", tienThang}};
}

json uRoi(const json& a) {
  const std::int64_t bet = docCuoc(a);
  const int g = docGhe(a, "seat");
  // -1 stands for no seat given, as 0 is a real seat.
  const int truoc = a.contains("nguoiDanhTruoc") ? docGhe(a, "nguoiDanhTruoc") : -1;
  std::array<std::int64_t, 4> tien = docTien(a);
  std::int64_t ga = docSo64(a, "ga", 0);
  std::int64_t tienThang = docSo64(a, "tienThang", 0);
  const TinhTien::URoiKq kq = TinhTien::URoi(bet, g, truoc, docSoTuyChon(a, "eatenCount", 0));
  // A throwaway pot for traTien: a payment naming GA lands here and leaves ga alone.
  std::int64_t bo = 0;
  traTien(kq.khoan, tien, bo);
  // The winner takes the whole pot on top of the payments. With ga 200 the reply shows anGa 200
  // and ga 0.
  const std::int64_t anGa = ga;
  tien[g] = cards::sauKhiNhan(tien[g], anGa);
  if (g == 0) tienThang = kq.tienThang;
  return {{"thuHang", kq.hang}, {"tien", tien}, {"anGa", anGa}, {"ga", 0}, {"tienThang", tienThang}};
}

void dk(console::Registry& r, std::initializer_list<const char*> names, std::vector<std::string> takes,
        console::RuleFn f) {
  // takes and f are passed without being moved, because the next alias needs them again.
  for (const char* n : names) r.add("phom", n, takes, f);
}

}  // namespace

// Each list names the top-level arguments its handler reads, so a handler that gains an argument
// needs its list extended too. Fields inside listNguoiChoi or listHaPhom are not listed.
void dangKyLuatBan(console::Registry& r) {
  dk(r, {"TinhAn.An"}, {"hand", "eaten", "card", "isMay", "bet", "roll"}, tinhAn);
  dk(r, {"KiemTraDanh.Danh"}, {"hand", "eaten", "card"}, kiemTraDanh);
  dk(r, {"kiemTraUTron"}, {"hand", "eaten"}, [](const json& a) {
    TayAn t = docTayAn(a);
    return json{{"result", kiemTraUTron(t.hand, t.eaten)}};
  });
  dk(r, {"guiBai"}, {"hand", "card", "listHaPhom"}, guiBai);
  dk(r, {"chiSoAnToan", "TinhDanh.chiSoAnToan"}, {"card", "known"}, [](const json& a) {
    return json{{"result", TinhDanh::chiSoAnToan(docMotBai(a, "card"), docMaTran(a, "known"))}};
  });
  dk(r, {"TinhDanh.Danh"}, {"ID", "hand", "eaten", "discards", "dead", "soBaiNGuoiChoi", "bet", "roll"}, tinhDanh);
  dk(r, {"chuyenBai"}, {"nguoiDanhTruoc", "haDau", "lBaiDanh"}, chuyenBai);
  dk(r, {"An"}, {"bet", "eater", "payer", "eaterDiscards", "tien", "ga"}, an);
  dk(r, {"HetVan"}, {"bet", "ga", "tienThang", "listNguoiChoi"}, hetVan);
  dk(r, {"URoi"}, {"bet", "seat", "nguoiDanhTruoc", "eatenCount", "tien", "ga", "tienThang"}, uRoi);
}

}  // namespace Phom::console_io
