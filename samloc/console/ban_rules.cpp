// The Sâm table's own rules and the person's selection behind the rules
// console, as pure functions of the state they read.
#include "samloc/console/ban_rules.h"

#include <string>

#include "samloc/ban_choi_sam.h"
#include "samloc/console/the_bai_json.h"
#include "samloc/ham_ve_mang.h"
#include "samloc/kiem_tra.h"
#include "samloc/luat_ban_sam.h"
#include "samloc/tien_ket_thuc_van.h"
#include "samloc/xep_bo.h"

namespace {

using console::BadInput;
using console::json;
using namespace SamLoc;
using namespace SamLoc::Cards;
using namespace SamLoc::Cards::json_io;

// A key given as null counts as missing, so a caller may write null for an argument it leaves out.
bool co(const json& args, const char* ten) { return args.contains(ten) && !args.at(ten).is_null(); }

// Reads a seat number. A missing or null seat gives -1 when coTheVang is set and is refused
// otherwise. An explicit -1 passes either way, so a caller that needs a real seat tests for a
// negative result itself, as batDauChoi2 and ketThuc do.
int docGhe(const json& args, const char* ten, bool coTheVang) {
  if (!co(args, ten)) {
    if (coTheVang) return -1;
    throw BadInput(std::string("\"") + ten + "\" is missing");
  }
  const int g = console::argInt(args, ten);
  if (g < -1 || g > 3) throw BadInput(std::string("\"") + ten + "\" must be a seat 0..3 (or -1, null: none)");
  return g;
}

// Judges the cards on the table as a lead, with no earlier play. An empty table gives the default
// verdict. Two fours of a kind are tested first and take the verdict of a chop on 2s; other cards
// must be a legal play by themselves.
TrangThaiDanh docBan(const DanhSachBC& table) {
  if (table.empty()) return {};
  const TrangThaiDanh tt = KiemTraDoi::haiTuQuy(table) ? TrangThaiDanh(TrangThaiDanh::TRAT_HAI, TrangThaiDanh::TU_QUY)
                                                       : KiemTra::Danh(table);
  if (!tt.hopLe()) throw BadInput("\"table\" is not a play");
  return tt;
}

// ---- the person's controls ----

// One tap: on a selected card it puts it back, on another it selects it with
// what the completion adds (or joins the selection).
json chon(const json& args) {
  const DanhSachBC hand = docDanhSach(args, "hand");
  // The selection keeps the order given, because ChonBaiSam works in tap order.
  const DanhSachBC selected = docDanhSachTheoThuTu(args, "selected", TuyChon::CO_THE_VANG);
  const BC tapped = docMotLa(args, "tapped");
  const DanhSachBC table = docDanhSachTheoThuTu(args, "table", TuyChon::CO_THE_VANG);
  if (!coTrong(hand, tapped)) throw BadInput("\"tapped\": " + vietTheBai(tapped) + " is not in \"hand\"");
  for (const BC& c : selected)
    if (!coTrong(hand, c)) throw BadInput("\"selected\": " + vietTheBai(c) + " is not in \"hand\"");
  khongChung(hand, "hand", table, "table");
  TrangThaiDanh tt = docBan(table);
  if (co(args, "tableShape")) {
    const int k = console::argInt(args, "tableShape");
    // tableShape is only a cross-check: the shape used is the one docBan worked out, so a value
    // that differs, or one given with an empty table, is refused.
    if (table.empty() || k != tt.iKieuBo) throw BadInput("\"tableShape\" is not the shape of \"table\"");
  }
  DanhSachBC sel;
  if (coTrong(selected, tapped)) {
    // bo turns true at the first match, so one card is dropped and the rest keep their tap order.
    // With 5, 6, 7 selected, a tap on 6 leaves 5, 7.
    bool bo = false;
    for (const BC& c : selected)
      if (!bo && c.so == tapped.so && c.chat == tapped.chat)
        bo = true;
      else
        sel.push_back(c);
  } else {
    // chonVao needs the hand twice: grouped by xepBai and as the plain list.
    sel = ChonBaiSam::chonVao(XepBo::xepBai(hand), hand, tapped, selected, table, tt);
  }
  // playEnabled is worked out from the new selection, so it is right after a card is put back as
  // well as after one is added.
  return {{"selection", vietJson(sel)}, {"playEnabled", ChonBaiSam::choiDuoc(sel, table)}};
}

// Only ranks count, so two cards of one rank give false whichever way round they are asked.
json toHon(const json& args) {
  return {{"result", ThuTuSam::toHon(docMotLa(args, "a"), docMotLa(args, "b"))}};
}

// Where a played card is marked in the table's count array.
json danhDau(const json& args) {
  const BC c = docMotLa(args, "card");
  // The game's own danhDau makes the mark and the loops then look for it, so the answer follows
  // the real layout. A card with suit code 2 and rank code 10 comes back as row 2, col 9.
  MangBai m = HamVeMang::taoMangChuaSoCayBai();
  HamVeMang::danhDau(m, {c});
  for (std::size_t hang = 0; hang < m.size(); ++hang)
    for (std::size_t cot = 0; cot < m[hang].size(); ++cot)
      if (m[hang][cot]) return {{"row", hang}, {"col", cot}};
  throw BadInput("\"card\" is not a card");
}

// ---- the table ----

std::array<DanhSachBC, 4> docTay(const json& args) {
  const json& v = console::arg(args, "hands");
  if (!v.is_object()) throw BadInput("\"hands\" must be an object {seat: cards}");
  // Seats that are not named keep an empty hand.
  std::array<DanhSachBC, 4> tay;
  DanhSachBC tatCa;
  for (auto it = v.begin(); it != v.end(); ++it) {
    int g = -1;
    try {
      g = std::stoi(it.key());
    } catch (...) {
    }
    // stoi throws on text that starts with no number, which leaves g at -1. It also reads "02" and
    // "2x" as 2, so the number is written back and compared with the key, which refuses both.
    if (g < 0 || g > 3 || std::to_string(g) != it.key()) throw BadInput("\"hands\": seats are \"0\"..\"3\"");
    const std::string ten = "hands." + it.key();
    // The cards are wrapped in an object with one key so that docDanhSach can read them by a name
    // that tells the seat, such as hands.2.
    tay[g] = docDanhSach(json{{ten, it.value()}}, ten.c_str());
    if (static_cast<int>(tay[g].size()) > VanSam::SO_BAI) throw BadInput(ten + ": a hand holds at most 10 cards");
    // tatCa gathers the hands read so far, so a card held by two seats is found whichever two they
    // are.
    khongChung(tatCa, "hands", tay[g], ten.c_str());
    tatCa.insert(tatCa.end(), tay[g].begin(), tay[g].end());
  }
  return tay;
}

json batDauChoi2(const json& args) {
  const int cai = docGhe(args, "cai", false);
  if (cai < 0) throw BadInput("\"cai\" must be a seat 0..3");
  std::vector<int> list;
  // thangTrang fills list as it runs, so it must be called before the answer is built. A negative
  // result means no winner and is shown as null.
  const int thang = LuatBanSam::thangTrang(cai, docTay(args), list);
  return {{"winner", thang >= 0 ? json(thang) : json(nullptr)}, {"listHetBai", list}};
}

json chiaBai(const json& args) {
  const int a = console::argInt(args, "a");
  if (a < 0 || a > 29) throw BadInput("\"a\" is a draw 0..29");
  // The draw comes in as an argument instead of from a generator, so the caller can ask about each
  // of the 30 draws directly.
  return {{"preset", LuatBanSam::coBaiDep(console::argInt(args, "bet"), a)}};
}

json nguoiDanhTiep(const json& args) {
  const int current = docGhe(args, "current", true);
  const int cai = docGhe(args, "cai", false);
  const int truoc = docGhe(args, "nguoiDanhTruoc", true);
  const json& v = console::arg(args, "seats");
  if (!v.is_array() || v.size() != 4) throw BadInput("\"seats\" must list the 4 seats");
  std::array<LuatBanSam::GheLuot, 4> ghe{};
  std::array<bool, 4> thay{};
  DanhSachBC tatCa;
  for (std::size_t i = 0; i < 4; ++i) {
    const json& g = v[i];
    const std::string o = "\"seats\"[" + std::to_string(i) + "]";
    if (!g.is_object()) throw BadInput(o + " must be an object");
    int id = -1;
    DanhSachBC hand;
    bool passed = false, cong = false;
    try {
      console::onlyArgs(g, {"id", "hand", "passed", "isCong"});
      id = console::argInt(g, "id");
      hand = docDanhSach(g, "hand", TuyChon::CO_THE_VANG);
      passed = co(g, "passed") && console::argBool(g, "passed");
      cong = co(g, "isCong") && console::argBool(g, "isCong");
    } catch (const BadInput& e) {
      throw BadInput(o + ": " + e.what());
    }
    // The range test comes first because id then indexes thay. Four entries with four different
    // ids mean that every seat gets filled.
    if (id < 0 || id > 3 || thay[id]) throw BadInput(o + ": \"id\" must be a seat 0..3, each once");
    thay[id] = true;
    khongChung(tatCa, "seats", hand, o.c_str());
    tatCa.insert(tatCa.end(), hand.begin(), hand.end());
    // Stored by seat id and not by place in the list, so the caller may list the seats in any
    // order.
    ghe[id] = LuatBanSam::GheLuot::cua(hand, passed, cong);
  }
  const LuatBanSam::LuotTiep t = LuatBanSam::nguoiDanhTiep(current, cai, truoc, ghe);
  return {{"nguoiDangDanh", t.nguoiDangDanh},
          {"nguoiDanhTruoc", t.nguoiDanhTruoc >= 0 ? json(t.nguoiDanhTruoc) : json(nullptr)},
          {"newRound", t.luotMoi}};
}

// A chain of plays in one round: the chop points as they stand after each,
// and what is paid when everybody then passes.
json danhChuoi(const json& args) {
  const int cuoc = console::argInt(args, "bet");
  if (cuoc < 1) throw BadInput("\"bet\" must be a positive bet");
  const json& v = console::arg(args, "plays");
  if (!v.is_array() || v.empty()) throw BadInput("\"plays\" must be a list of {seat, cards}");
  // State carried along the chain: diem is the chop points, biTrat and nguoiTrat the seats that
  // would pay and receive, truoc and ban the seat and cards of the play before.
  std::int64_t diem = 0;
  int biTrat = -1, nguoiTrat = -1, truoc = -1;
  DanhSachBC ban, tatCa;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const json& p = v[i];
    const std::string o = "\"plays\"[" + std::to_string(i) + "]";
    if (!p.is_object()) throw BadInput(o + " must be an object");
    int g = -1;
    DanhSachBC bai;
    try {
      console::onlyArgs(p, {"seat", "cards"});
      g = console::argInt(p, "seat");
      bai = docDanhSachTheoThuTu(p, "cards");
    } catch (const BadInput& e) {
      throw BadInput(o + ": " + e.what());
    }
    if (g < 0 || g > 3) throw BadInput(o + ": \"seat\" must be 0..3");
    // Passes are not listed, so seats may be skipped: 0, 2, 0 is a valid order, while 0, 0 is not.
    if (g == truoc) throw BadInput(o + ": a seat does not answer its own play");
    khongChung(tatCa, "plays", bai, o.c_str());
    tatCa.insert(tatCa.end(), bai.begin(), bai.end());
    // Each play is judged against the one just before it. For the first, ban is still empty, so it
    // is judged as a lead.
    const TrangThaiDanh tt = KiemTra::Danh(bai, ban);
    if (!tt.hopLe()) throw BadInput(o + ": the rules refuse this play on the one before");
    diem = LuatBanSam::diemTrat(diem, tt.iKieuTrat);
    // While points stand, the seat just beaten owes the seat that beat it, so a further chop moves
    // the debt on. If seats 1, 2 and 3 play and the last two plays chop, seat 2 ends up owing seat
    // 3.
    if (diem != 0) {
      biTrat = truoc;
      nguoiTrat = g;
    }
    truoc = g;
    ban = bai;
  }
  json out = {{"iDiemTrat", diem},
              {"biTrat", biTrat >= 0 ? json(biTrat) : json(nullptr)},
              {"nguoiTrat", nguoiTrat >= 0 ? json(nguoiTrat) : json(nullptr)},
              {"payment", nullptr}};
  const bool bo = co(args, "thenEverybodyPasses") && console::argBool(args, "thenEverybodyPasses");
  // The bet is widened to 64 bits before it is multiplied, so a large bet does not overflow an
  // int. A bet of 50 with 2 points pays 100.
  if (bo && diem > 0 && biTrat >= 0)
    out["payment"] = {{"from", biTrat}, {"to", nguoiTrat}, {"amount", static_cast<std::int64_t>(cuoc) * diem}};
  return out;
}

json ketThuc(const json& args) {
  const int g = docGhe(args, "seat", false);
  if (g < 0) throw BadInput("\"seat\" must be a seat 0..3");
  const DanhSachBC play = docDanhSachTheoThuTu(args, "play");
  const DanhSachBC sau = docDanhSach(args, "handAfter", TuyChon::CO_THE_VANG);
  khongChung(play, "play", sau, "handAfter");
  const int sam = docGhe(args, "chBaoSam", true);
  const KieuKetThuc k = LuatBanSam::ketThuc(g, play, sau.size(), sam);
  json cong = json::array();
  // Cóng seats are looked for only at these two ends; at any other end the list stays empty.
  if (k == KieuKetThuc::HET_VAN || k == KieuKetThuc::THOI_HAI) {
    std::array<int, 4> soBai{};
    // The counts start at 0, so without cardsLeft the other seats are taken to hold nothing. The
    // seat that made the play stays at 0 whatever cardsLeft says about it.
    soBai[g] = 0;
    if (co(args, "cardsLeft")) {
      const json& c = args.at("cardsLeft");
      if (!c.is_array() || c.size() != 4) throw BadInput("\"cardsLeft\" must give the 4 seats' card counts");
      for (int i = 0; i < 4; ++i) {
        if (!c[i].is_number_integer() || c[i].get<int>() < 0 || c[i].get<int>() > VanSam::SO_BAI)
          throw BadInput("\"cardsLeft\": a count is 0..10");
        if (i != g) soBai[i] = c[i].get<int>();
      }
    }
    for (int id : LuatBanSam::cacGheCong(soBai)) cong.push_back(id);
  }
  return {{"end", tenKetThuc(k)}, {"cong", cong}};
}

json kiemTraTien(const json& args) {
  const int cuoc = console::argInt(args, "bet");
  if (cuoc < 1) throw BadInput("\"bet\" must be a positive bet");
  const long long tien = console::argInt64(args, "chips");
  if (tien < 0) throw BadInput("\"chips\" must not be negative");
  // A value comes back only when the bet has to change. Otherwise newBet repeats the old bet and
  // toastArgs stays empty.
  const auto moi = TienKetThucVan::kiemTraTien(cuoc, tien);
  json out = {{"changed", moi.has_value()}, {"newBet", moi.value_or(cuoc)}, {"toastArgs", json::array()}};
  if (moi) out["toastArgs"] = {std::to_string(cuoc), std::to_string(*moi)};  // plain integers, no money text
  return out;
}

}  // namespace

// Each entry gives the query's name, its argument names and its handler. Keep the argument names
// in step with the keys the handler reads.
void registerSamLocBanRules(console::Registry& r) {
  const std::string g = "samloc";
  r.add(g, "DanhSachBaiNguoiChoi.Chon", {"hand", "selected", "tapped", "table", "tableShape"}, chon);
  r.add(g, "BC.ToHon", {"a", "b"}, toHon);
  r.add(g, "mangCacBaiDaDanh.mark", {"card"}, danhDau);
  r.add(g, "BanChoiSam.batDauChoi2", {"cai", "hands"}, batDauChoi2);
  r.add(g, "BanChoiSam.chiaBai", {"bet", "a"}, chiaBai);
  r.add(g, "BanChoiSam.nguoiDanhTiep", {"current", "cai", "nguoiDanhTruoc", "seats"}, nguoiDanhTiep);
  r.add(g, "BanChoiSam.Danh", {"bet", "plays", "thenEverybodyPasses"}, danhChuoi);
  r.add(g, "BanChoiSam.ketThuc", {"seat", "play", "handAfter", "chBaoSam", "cardsLeft"}, ketThuc);
  r.add(g, "BanChoiSam.kiemTraTien", {"bet", "chips"}, kiemTraTien);
}
