// The Sâm lốc rules behind the rules console. Card lists arrive as arrays of
// card texts (or one comma-separated text). Hands are sorted as the game sorts
// them; the person's selection and the plays keep the order given, because the
// Sâm rules read them in tap (or play) order.
#include "samloc/console/rules.h"

#include <set>
#include <string>

#include "platform/random.h"
#include "samloc/bai_dep.h"
#include "samloc/bai_tay.h"
#include "samloc/console/ban_rules.h"
#include "samloc/bo_bai.h"
#include "samloc/console/the_bai_json.h"
#include "samloc/ham_ve_mang.h"
#include "samloc/kiem_tra.h"
#include "samloc/thang_trang.h"
#include "samloc/tien_ket_thuc_van.h"
#include "samloc/tinh_danh.h"
#include "samloc/tu_dong_chon.h"
#include "samloc/xep_bo.h"

namespace {

using console::BadInput;
using console::json;
using namespace SamLoc::Cards;
using namespace SamLoc::Cards::json_io;

// Shows the grouping of a hand that tuDongChon and thangTrang below also work from.
json xep(const json& args) { return console::the_bai::vietBaiTay(XepBo::xepBai(docDanhSach(args, "hand"))); }

// Judges a play on the one before it; without listCu it is judged as a lead. A play the rules
// refuse is not an input error here: its verdict codes are returned like those of a legal one.
json danh(const json& args) {
  const DanhSachBC listDanh = docDanhSachTheoThuTu(args, "listDanh");
  const DanhSachBC listCu = docDanhSachTheoThuTu(args, "listCu", TuyChon::CO_THE_VANG);
  khongChung(listDanh, "listDanh", listCu, "listCu");
  const TrangThaiDanh tt = KiemTra::Danh(listDanh, listCu);
  return {{"iKieuTrat", tt.iKieuTrat}, {"iKieuBo", tt.iKieuBo}};
}

json tuDongChon(const json& args) {
  const DanhSachBC hand = docDanhSach(args, "hand");
  const BC tapped = docMotLa(args, "tapped");
  const DanhSachBC selected = docDanhSachTheoThuTu(args, "selected", TuyChon::CO_THE_VANG);
  const DanhSachBC table = docDanhSachTheoThuTu(args, "table", TuyChon::CO_THE_VANG);
  // The completion works on cards of this hand, so a tapped or selected card from elsewhere is
  // refused before it runs.
  if (!coTrong(hand, tapped)) throw BadInput("\"tapped\": " + vietTheBai(tapped) + " is not in \"hand\"");
  for (const BC& c : selected)
    if (!coTrong(hand, c)) throw BadInput("\"selected\": " + vietTheBai(c) + " is not in \"hand\"");
  khongChung(hand, "hand", table, "table");
  // With an empty table the verdict keeps its default value, which goes to the completion together
  // with the empty list.
  TrangThaiDanh tt;
  if (!table.empty()) {
    // Two fours of a kind lie on the table only as the chop of a pair of 2s.
    tt = KiemTraDoi::haiTuQuy(table) ? TrangThaiDanh(TrangThaiDanh::TRAT_HAI, TrangThaiDanh::TU_QUY)
                                     : KiemTra::Danh(table);
    if (!tt.hopLe()) throw BadInput("\"table\" is not a play");
  }
  const BaiTay bt = XepBo::xepBai(hand);
  return {{"cards", vietJson(TudongChon::TuDongChon(bt, hand, tapped, selected, table, tt))}};
}

// Gives the overall verdict next to the result of each single pattern, so a caller can see which
// pattern lies behind it. dongMau reads the plain hand, the other patterns the grouped one.
json thangTrang(const json& args) {
  const DanhSachBC hand = docDanhSach(args, "hand");
  const BaiTay bt = XepBo::xepBai(hand);
  return {{"result", KiemTraThangTrang::isThangTrang(bt, hand)},
          {"tuQuyHai", KiemTraThangTrang::tuQuyHai(bt)},
          {"baSamCo", KiemTraThangTrang::baSamCo(bt)},
          {"namDoi", KiemTraThangTrang::namDoi(bt)},
          {"sanhRong", KiemTraThangTrang::sanhRong(bt)},
          {"dongMau", KiemTraThangTrang::dongMau(hand)}};
}

json taoMangBai(const json& args) {
  // Read strictly: a preset text with a bad item is an error, not a 3 of spades.
  return {{"cards", vietJson(docDanhSachTheoThuTu(args, "text"))}};
}

// A fresh deck with the given seed, shuffled, dealing one hand.
json lBai(const json& args) {
  const long long seed = console::argInt64(args, "seed");
  const int iSoBai = console::argInt(args, "iSoBai");
  if (iSoBai < 0 || iSoBai > BoBai::SO_LA) throw BadInput("\"iSoBai\" must be 0..52");
  const DanhSachBC fixBC = docDanhSachTheoThuTu(args, "fixBC", TuyChon::CO_THE_VANG);
  // The deck is local and has its own generator, so the same seed and arguments repeat the same
  // deal. A negative seed wraps to a large unsigned number and still works.
  BoBai bo(static_cast<std::uint64_t>(seed));
  bo.traoBai();
  // Dealt before the answer is built, because soBaiConLai has to be read after the deal.
  const DanhSachBC cards = bo.lBai(iSoBai, fixBC);
  return {{"cards", vietJson(cards)}, {"soBaiConLai", bo.soBaiConLai()}};
}

// ---- payouts ----

std::int32_t docCuoc(const json& args) {
  const int cuoc = console::argInt(args, "TienCuoc");
  // Shared by all the payout queries, so none of them works with a zero or negative bet.
  if (cuoc < 1) throw BadInput("\"TienCuoc\" must be a positive bet");
  return cuoc;
}

// The four seats of a finishing order: [{id, hand, isCong, tien?}, ...].
// coTien tells, per seat, whether its chips were given.
DanhSachGhe docGhe(const json& args, const char* ten, std::array<bool, 4>& coTien) {
  const std::string noi = std::string("\"") + ten + "\"";
  const json& v = console::arg(args, ten);
  if (!v.is_array() || v.size() != 4) throw BadInput(noi + " must list the 4 seats");
  // L keeps the order of the list, which carries meaning: samThatBai, for one, takes entry 0 as
  // the declarer.
  DanhSachGhe L;
  std::set<int> ids;
  DanhSachBC tatCa;
  for (std::size_t i = 0; i < 4; ++i) {
    const json& g = v[i];
    const std::string o = noi + "[" + std::to_string(i) + "]";
    if (!g.is_object()) throw BadInput(o + " must be an object");
    try {
      console::onlyArgs(g, {"id", "hand", "isCong", "tien"});
      L[i].id = console::argInt(g, "id");
      L[i].baiConLai = docDanhSach(g, "hand", TuyChon::CO_THE_VANG);
      L[i].isCong = g.contains("isCong") ? console::argBool(g, "isCong") : false;
      // A missing or null tien is passed on as 0 chips, and coTien remembers this so that
      // vietKetQua does not show a balance nobody gave.
      coTien[i] = g.contains("tien") && !g["tien"].is_null();
      L[i].tien = coTien[i] ? console::argInt64(g, "tien") : 0;
    } catch (const BadInput& e) {
      // The inner message is thrown again with the list name and position in front, so the caller
      // can tell which of the four entries is wrong.
      throw BadInput(o + ": " + e.what());
    }
    if (L[i].id < 0 || L[i].id > 3) throw BadInput(o + ": \"id\" must be 0..3");
    // insert reports false for an id already in the set. With four entries and ids limited to
    // 0..3, this means each seat appears exactly once.
    if (!ids.insert(L[i].id).second) throw BadInput(o + ": seat " + std::to_string(L[i].id) + " is listed twice");
    if (L[i].tien < 0) throw BadInput(o + ": \"tien\" must not be negative");
    if (static_cast<int>(L[i].baiConLai.size()) > BoBai::SO_BAI_TREN_TAY)
      throw BadInput(o + ": a hand holds at most 10 cards");
    // The test runs one way only: a seat marked cóng must hold 10 cards, but a seat with 10 cards
    // need not be marked.
    if (L[i].isCong && static_cast<int>(L[i].baiConLai.size()) != BoBai::SO_BAI_TREN_TAY)
      throw BadInput(o + ": a cóng seat still holds all 10 cards");
    // Compared with the hands of the earlier entries; this hand joins tatCa only afterwards, or
    // its cards would all match themselves.
    for (const BC& c : L[i].baiConLai)
      if (coTrong(tatCa, c)) throw BadInput(o + ": card " + vietTheBai(c) + " is in two hands");
    tatCa.insert(tatCa.end(), L[i].baiConLai.begin(), L[i].baiConLai.end());
  }
  return L;
}

// soTien is shown for every seat, but the balance after payment only where the query gave the
// chips before it. The seats come out in the order they were listed.
json vietKetQua(const DanhSachGhe& L, const std::array<bool, 4>& coTien, const KetQuaTien& kq) {
  json ghe = json::array();
  for (std::size_t i = 0; i < 4; ++i) {
    json g = {{"id", L[i].id}, {"soTien", kq.soTien[i]}};
    if (coTien[i]) g["tien"] = kq.tienSau[i];
    ghe.push_back(g);
  }
  return {{"seats", ghe}, {"tienThang", kq.tienThang}};
}

// One handler for the payouts that need only the bet and the order of seats. The payout function F
// is a template argument, and ten names the key that holds the seats, since thangTrang uses a
// different one.
template <KetQuaTien (*F)(std::int32_t, const DanhSachGhe&)>
json traTien(const json& args, const char* ten) {
  const std::int32_t cuoc = docCuoc(args);
  std::array<bool, 4> coTien{};
  const DanhSachGhe L = docGhe(args, ten, coTien);
  return vietKetQua(L, coTien, F(cuoc, L));
}

json samThatBai(const json& args) {
  const std::int32_t cuoc = docCuoc(args);
  std::array<bool, 4> coTien{};
  const DanhSachGhe L = docGhe(args, "listHetBai", coTien);
  const int chan = console::argInt(args, "nguoiChan");
  int viTri = -1;
  // The payout wants the place in the list, not the seat id. The search starts at 1 because entry
  // 0 is the declarer. With ids 2, 0, 3, 1 and nguoiChan 3, viTri is 2; nguoiChan 2 is refused.
  for (int i = 1; i < 4; ++i)
    if (L[static_cast<std::size_t>(i)].id == chan) viTri = i;
  if (viTri < 0) throw BadInput("\"nguoiChan\" must be the id of a seat other than the declarer");
  return vietKetQua(L, coTien, TienKetThucVan::SamThatBai(cuoc, L, viTri));
}

json tinhThoi(const json& args) {
  const DanhSachBC hand = docDanhSach(args, "hand");
  return {{"tinhThoi", TienKetThucVan::tinhThoi(hand)}};
}

json kiemTraTien(const json& args) {
  const std::int32_t cuoc = docCuoc(args);
  const long long tien = console::argInt64(args, "tien");
  if (tien < 0) throw BadInput("\"tien\" must not be negative");
  const auto moi = TienKetThucVan::kiemTraTien(cuoc, tien);
  // When the bet can stay, moi is empty and the old bet is returned.
  return {{"doiCuoc", moi.has_value()}, {"TienCuoc", moi.value_or(cuoc)}};
}

// ---- the computer player ----

bool co(const json& args, const char* ten) { return args.contains(ten) && !args.at(ten).is_null(); }

// Optional number: a missing or null key gives macDinh.
int soNguyen(const json& args, const char* ten, int macDinh) {
  return co(args, ten) ? console::argInt(args, ten) : macDinh;
}

// One decision of a computer seat. The exchange runs only when the query
// gives the other computer seats' hands ("cacMay", in table order), with the
// exchange draw "draw" (0..9) when given, else one from "seed"; the answer
// then shows every computer hand as the exchange left it.
json tinhDanh(const json& args) {
  using SamLoc::TuDong::BanTinhDanh;
  using SamLoc::TuDong::TayBai;
  using SamLoc::TuDong::TinhDanh;
  TayBai t;
  t.lBaiTrenTay = docDanhSach(args, "hand");
  const DanhSachBC played = docDanhSach(args, "played", TuyChon::CO_THE_VANG);
  const DanhSachBC listDanh = docDanhSachTheoThuTu(args, "listDanh", TuyChon::CO_THE_VANG);
  // The hand, the cards played earlier and the play on the table must not share a card. Played
  // cards and the table play are both counted in m below, so a shared card would be counted twice.
  khongChung(t.lBaiTrenTay, "hand", played, "played");
  khongChung(t.lBaiTrenTay, "hand", listDanh, "listDanh");
  khongChung(played, "played", listDanh, "listDanh");
  TrangThaiDanh tt;
  if (!listDanh.empty()) {
    tt = KiemTraDoi::haiTuQuy(listDanh) ? TrangThaiDanh(TrangThaiDanh::TRAT_HAI, TrangThaiDanh::TU_QUY)
                                        : KiemTra::Danh(listDanh);
    if (!tt.hopLe()) throw BadInput("\"listDanh\" is not a play");
  }
  // iKieuBo is only compared with the shape found from listDanh; it never replaces it.
  if (co(args, "iKieuBo") && (listDanh.empty() || console::argInt(args, "iKieuBo") != tt.iKieuBo))
    throw BadInput("\"iKieuBo\" is not the shape of \"listDanh\"");
  // -1 stands for no given draw. The value passes through unchanged to ban.draw, and a caller who
  // writes -1 explicitly is refused.
  const int draw = soNguyen(args, "draw", -1);
  if (co(args, "draw") && (draw < 0 || draw > 9)) throw BadInput("\"draw\" must be 0..9");
  const bool isCoBao = co(args, "isCoBao") && console::argBool(args, "isCoBao");
  const int sobaiNguoiChoi = soNguyen(args, "sobaiNguoiChoi", 13);
  const bool isNguoiChoi = co(args, "isNguoiChoi") && console::argBool(args, "isNguoiChoi");
  const int soBaiNGuoivuaDanh = soNguyen(args, "soBaiNGuoivuaDanh", 13);
  const int tienCuoc = soNguyen(args, "tienCuoc", 50);
  if (tienCuoc < 1) throw BadInput("\"tienCuoc\" must be a positive bet");
  // The seed is 1 when none is given, so a query without a seed still gives the same answer each
  // time.
  platform::Random r(static_cast<std::uint64_t>(co(args, "seed") ? console::argInt64(args, "seed") : 1));
  std::vector<TayBai> khac;
  if (co(args, "cacMay")) {
    const json& ds = args.at("cacMay");
    // At most two, since the deciding hand is added to them below and a table has three computer
    // seats.
    if (!ds.is_array() || ds.size() > 2) throw BadInput("\"cacMay\" must be a list of at most two card lists");
    khac.reserve(ds.size());
    for (std::size_t i = 0; i < ds.size(); ++i) {
      const std::string ten = "cacMay[" + std::to_string(i) + "]";
      TayBai k;
      k.lBaiTrenTay = docDanhSach(json{{ten, ds[i]}}, ten.c_str());
      khongChung(t.lBaiTrenTay, "hand", k.lBaiTrenTay, ten.c_str());
      khongChung(played, "played", k.lBaiTrenTay, ten.c_str());
      khongChung(listDanh, "listDanh", k.lBaiTrenTay, ten.c_str());
      // Compares with the hands read before this one, so no card is in two computer hands.
      for (const TayBai& truoc : khac) khongChung(truoc.lBaiTrenTay, "cacMay", k.lBaiTrenTay, ten.c_str());
      if (static_cast<int>(k.lBaiTrenTay.size()) > BoBai::SO_BAI_TREN_TAY)
        throw BadInput(ten + ": a hand holds at most 10 cards");
      k.xepLai();
      khac.push_back(std::move(k));
    }
  }
  if (static_cast<int>(t.lBaiTrenTay.size()) > BoBai::SO_BAI_TREN_TAY)
    throw BadInput("\"hand\": a hand holds at most 10 cards");
  // The groups have to be rebuilt from the card list before the strategy sees the hand, as was
  // done for each hand in khac.
  t.xepLai();
  MangBai m{};
  HamVeMang::danhDau(m, played);
  HamVeMang::danhDau(m, listDanh);  // the table marks a play as it lays it down
  BanTinhDanh ban;
  // ban holds plain pointers to m, r, t and the entries of khac, so these must outlive the Danh
  // call.
  ban.mangCacBaiDaDanh = &m;
  ban.random = &r;
  ban.draw = draw;
  if (co(args, "cacMay")) {
    // The deciding hand goes first. Pointers into khac are taken only now that it is full, because
    // adding to a vector can move its entries.
    ban.cacMay.push_back(&t);
    for (TayBai& k : khac) ban.cacMay.push_back(&k);
  }
  const DanhSachBC kq = TinhDanh::Danh(ban, t, listDanh, tt, isCoBao, sobaiNguoiChoi, isNguoiChoi,
                                       soBaiNGuoivuaDanh, tienCuoc);
  json out = {{"cards", vietJson(kq)}};
  if (co(args, "cacMay")) {
    // Read after Danh, because the exchange changes the hands in place. t and khac now hold what
    // each seat was left with.
    out["hand"] = vietJson(t.lBaiTrenTay);
    json a = json::array();
    for (const TayBai& k : khac) a.push_back(vietJson(k.lBaiTrenTay));
    out["cacMay"] = a;
  }
  return out;
}

}  // namespace

// Registers the whole samloc group, including the table rules through the last call, so a caller
// needs no second registration. The argument names must match the keys the handlers read.
void registerSamLocRules(console::Registry& r) {
  const std::string g = "samloc";
  r.add(g, "KiemTra.Danh", {"listDanh", "listCu"}, danh);
  r.add(g, "XepBo.xep", {"hand"}, xep);
  r.add(g, "TudongChon.TuDongChon", {"hand", "tapped", "selected", "table"}, tuDongChon);
  r.add(g, "KiemTraThangTrang.isThangTrang", {"hand"}, thangTrang);
  r.add(g, "BaiDep.taoMangBai", {"text"}, taoMangBai);
  r.add(g, "BoBai.lBai", {"seed", "iSoBai", "fixBC"}, lBai);
  r.add(g, "KetThucVan.tinhThoi", {"hand"}, tinhThoi);
  const std::vector<std::string> thuTu = {"TienCuoc", "listHetBai"};
  r.add(g, "KetThucVan.HetVan", thuTu,
        [](const json& a) { return traTien<TienKetThucVan::HetVan>(a, "listHetBai"); });
  r.add(g, "KetThucVan.ThoiHai", thuTu,
        [](const json& a) { return traTien<TienKetThucVan::ThoiHai>(a, "listHetBai"); });
  r.add(g, "KetThucVan.thangTrang", {"TienCuoc", "list"},
        [](const json& a) { return traTien<TienKetThucVan::thangTrang>(a, "list"); });
  r.add(g, "KetThucVan.SamThanhCong", thuTu,
        [](const json& a) { return traTien<TienKetThucVan::SamThanhCong>(a, "listHetBai"); });
  r.add(g, "KetThucVan.SamThatBai", {"TienCuoc", "listHetBai", "nguoiChan"}, samThatBai);
  r.add(g, "TinhDanh.Danh",
        {"hand", "played", "listDanh", "iKieuBo", "isCoBao", "sobaiNguoiChoi", "isNguoiChoi", "soBaiNGuoivuaDanh",
         "tienCuoc", "draw", "seed", "cacMay"},
        tinhDanh);
  r.add(g, "KetThucVan.kiemTraTien", {"TienCuoc", "tien"}, kiemTraTien);
  registerSamLocBanRules(r);
}
