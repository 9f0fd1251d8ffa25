/*
 * Registers the card rules with the console: finding melds and sets, sorting, counting useful
 * cards, sending cards and shuffling. Handlers parse their cards through the doc_bai helpers, call
 * one rule and turn the card groups back into picture names. Rules with the same signature share a
 * handler that takes the rule as a function pointer. registerPhomRules is the entry point and also
 * adds the table rules.
 */
#include "phom/console/rules.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "phom/bo_bai.h"
#include "phom/console/ban_rules.h"
#include "phom/console/doc_bai.h"
#include "phom/kiem_tra_ca.h"
#include "phom/kiem_tra_phom.h"
#include "phom/sap_xep.h"
#include "phom/tim_cay_gui.h"
#include "phom/tim_phom_ca.h"

namespace {

using console::BadInput;
using console::json;
using namespace Phom;
using namespace Phom::console_io;

json timTatCa(const json& args) {
  TayAn t = docTayAn(args);
  json phom = json::array();
  for (const DanhSach& m : TimPhomCa::TimTatCaPhomCoTheCo(t.hand)) phom.push_back(ten(m));
  // The hand is written after the search, so it shows t.hand as the rule left it.
  return {{"phom", phom}, {"hand", ten(t.hand)}};
}

json timPhom(const json& args) {
  TayAn t = docTayAn(args);
  CacPhom p = TimPhomCa::TimPhom(t.hand, t.eaten);
  return {{"phomAn", ten(p.phomAn)}, {"phomBoc", ten(p.phomBoc)}};
}

json timCa(const json& args) {
  // "cards" wins when both names are given. Sorting comes first, so the rule receives the cards in
  // order whatever order was typed.
  DanhSach cards = sapXep(docBai(args, {"cards", "hand"}));
  CacCa ca = TimPhomCa::TimCa(cards, docCo(args, "isLoaiCaQue", false), docCo(args, "isMay", true),
                              docMang(args, cards, "hand"));
  return {{"caNgang", ten(ca.caNgang)}, {"caDoc", ten(ca.caDoc)}};
}

json sapXepPhomCa(const json& args) {
  TayAn t = docTayAn(args);
  BaiPhom b = SapXep::SapXepPhomCa(t.hand, t.eaten, docCo(args, "isLoaiCaQue", false), docCo(args, "isMay", true),
                                   docMang(args, t.hand, "hand"));
  return {{"phomAn", ten(b.phom.phomAn)}, {"phomBoc", ten(b.phom.phomBoc)}, {"caNgang", ten(b.ca.caNgang)},
          {"caDoc", ten(b.ca.caDoc)},     {"que", ten(b.que)},                {"hand", ten(t.hand)}};
}

// f is the counting rule to run. docMang refuses a dead card that is also in the set, so f never
// gets a card that is both.
json soCay(const json& args, int (*f)(const DanhSach&, const MangBai&)) {
  DanhSach set = sapXep(docBai(args, {"set", "cards"}));
  return {{"result", f(set, docMang(args, set, "set"))}};
}

json soCayCaDoc(const json& args) {
  // One of the two names is enough to choose this form. If the other is absent, docBai reports it
  // as missing instead of falling back to "set".
  if (args.contains("card1") || args.contains("card2")) {
    DanhSach a = docBai(args, {"card1"}), b = docBai(args, {"card2"});
    // Both sizes are checked before a[0] and b[0] are read, since an empty list is valid input to
    // docBai.
    if (a.size() != 1 || b.size() != 1) throw BadInput("\"card1\" and \"card2\" must each be one card");
    if (a[0] == b[0]) throw BadInput("\"card1\" and \"card2\" are the same card");
    // The pair is passed as the live cards: with card1 "5r" and card2 "6r", a dead list naming
    // "5r" is refused.
    return {{"result", KiemTraCa::soCayCoTheAnCaDoc(a[0], b[0], docMang(args, {a[0], b[0]}, "set"))}};
  }
  // The parameter type of soCay selects the overload that takes a whole set, not the one for two
  // cards.
  return soCay(args, KiemTraCa::soCayCoTheAnCaDoc);
}

// The hand is sorted but the meld keeps its given order. A card cannot be in both, so an overlap
// is refused before f runs.
json guiBai(const json& args, DanhSach (*f)(const DanhSach&, const DanhSach&)) {
  DanhSach hand = sapXep(docBai(args, {"hand"}));
  DanhSach meld = docBai(args, {"meld"});
  for (const BC& c : meld)
    if (HamVeMang::chua(hand, c)) throw BadInput("\"meld\": " + c.tenAnh() + " is also in the hand");
  return {{"cards", ten(f(hand, meld))}};
}

// Each alias gets the same argument list and handler, so the names behave alike.
void dangKy(console::Registry& r, std::initializer_list<const char*> names, std::vector<std::string> takes,
            console::RuleFn f) {
  for (const char* n : names) r.add("phom", n, takes, f);
}

}  // namespace

void registerPhomRules(console::Registry& r) {
  // Argument lists shared by several rules; changing one changes them all.
  const std::vector<std::string> tayAn = {"hand", "eaten"}, caBai = {"set", "cards", "dead"};
  dangKy(r, {"TimTatCaPhomCoTheCo", "TimPhomCa.TimTatCaPhomCoTheCo"}, tayAn, timTatCa);
  dangKy(r, {"TimPhom", "TimPhomCa.TimPhom"}, tayAn, timPhom);
  dangKy(r, {"TimCa", "TimPhomCa.TimCa"}, {"cards", "hand", "isLoaiCaQue", "isMay", "dead"}, timCa);
  dangKy(r, {"SapXepPhomCa", "SapXep.SapXepPhomCa"}, {"hand", "eaten", "isLoaiCaQue", "isMay", "dead"},
         sapXepPhomCa);
  dangKy(r, {"SapXepTuNhoDenTo", "SapXep.SapXepTuNhoDenTo"}, {"hand"},
         [](const json& a) { return json{{"hand", ten(sapXep(docBai(a, {"hand"})))}}; });
  // The meld is passed in the order given, without sorting, unlike the set rules below.
  dangKy(r, {"KiemTraPhom.IsPhomDoc", "IsPhomDoc"}, {"meld", "list"},
         [](const json& a) { return json{{"result", KiemTraPhom::IsPhomDoc(docBai(a, {"meld", "list"}))}}; });
  dangKy(r, {"KiemTraPhom.IsPhomNgang", "IsPhomNgang"}, {"meld", "list"},
         [](const json& a) { return json{{"result", KiemTraPhom::IsPhomNgang(docBai(a, {"meld", "list"}))}}; });
  dangKy(r, {"soCayCoTheAn", "KiemTraCa.soCayCoTheAn"}, caBai,
         [](const json& a) { return soCay(a, KiemTraCa::soCayCoTheAn); });
  dangKy(r, {"soCayCoTheAnCaNgang", "KiemTraCa.soCayCoTheAnCaNgang"}, caBai,
         [](const json& a) { return soCay(a, KiemTraCa::soCayCoTheAnCaNgang); });
  dangKy(r, {"soCayCoTheAnCaDoc", "KiemTraCa.soCayCoTheAnCaDoc"}, {"set", "cards", "card1", "card2", "dead"},
         soCayCaDoc);
  // Needs its own handler because the rule returns cards, while soCay reports a count.
  dangKy(r, {"cacCayQueTrongCa", "KiemTraCa.cacCayQueTrongCa"}, caBai, [](const json& a) {
    DanhSach set = sapXep(docBai(a, {"set", "cards"}));
    return json{{"cards", ten(KiemTraCa::cacCayQueTrongCa(set, docMang(a, set, "set")))}};
  });
  dangKy(r, {"dsGui", "TimCayGui.dsGui"}, {"hand", "meld"},
         [](const json& a) { return guiBai(a, TimCayGui::dsGui); });
  dangKy(r, {"dsGuiPhomDay", "TimCayGui.dsGuiPhomDay"}, {"hand", "meld"},
         [](const json& a) { return guiBai(a, TimCayGui::dsGuiPhomDay); });
  dangKy(r, {"dsGuiPhomNgang", "TimCayGui.dsGuiPhomNgang"}, {"hand", "meld"},
         [](const json& a) { return guiBai(a, TimCayGui::dsGuiPhomNgang); });
  dangKy(r, {"BoBai.traoBai"}, {"seed"}, [](const json& a) {
    long long seed = console::argInt64(a, "seed");
    // The cast wraps a negative seed: -1 becomes 2^64 - 1. The deck is built anew on each call, so
    // the shuffle starts from the ordered cards.
    BoBai bo(static_cast<std::uint64_t>(seed));
    bo.traoBai();
    return json{{"cards", ten(bo.danhSachBai)}};
  });
  // The table rules go into the same registry, also under "phom", so names must not clash between
  // the two groups.
  Phom::console_io::dangKyLuatBan(r);
}
