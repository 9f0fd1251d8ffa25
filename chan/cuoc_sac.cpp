/*
 * Works out what a winning hand is worth from the seat's record and judges what the person
 * declared about it. kiemTraCacCuoc reads the cards and sets flags and counters in the record;
 * dsCuoc turns these into an ordered list of cước indices, and soDem gives the multiplicities that
 * go with it. iDiem and sCuoc each take such a list and its counts, to produce points and text,
 * while soGa reads the record directly. kiemTraCaCuoc compares a declared list with the same
 * record. Detection must therefore run first, on lists already arranged in pairs.
 */
#include "chan/cuoc_sac.h"

#include <algorithm>

#include "chan/kiem_tra.h"

namespace Chan {

namespace CuocSac {
// TEN_CUOC, DIEM and DICH are all indexed by the cước constants of the header, so a new cước needs
// an entry at the same position in each of them.
const std::array<const char*, SO_CUOC> TEN_CUOC = {
    "Xuông",      "Thông",     "Chì",         "Thiên ù",     "Địa ù",          "Chíu",
    "Chíu ù",     "Có bòn",    "Ù bòn",       "Thiên khai",  "Bạch thủ",       "Bạch thủ chi",
    "Thập thành", "Bạch định", "Tám đỏ",      "Kính tứ chi", "Lèo",            "Tôm",
    "Hoa rơi cửa phật", "Nhà lầu xe hơi", "Cá lội sân đình", "Ngư ông bắt cá",
};
const std::array<int, SO_CUOC> DIEM = {2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 6, 12, 7, 8, 12, 5, 4, 20, 30, 20, 20};
const std::array<int, SO_CUOC> DICH = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 9, 4, 5, 9, 2, 1, 17, 27, 17, 17};

bool laCuocDem(int cuoc) { return cuoc == CHIU || cuoc == BON || cuoc == LEO || cuoc == TOM; }
}  // namespace CuocSac

using namespace CuocSac;

namespace {

int dem(const DsBai& ds, int so, int chat) {
  int n = 0;
  for (const Card& c : ds)
    if (c.so == so && c.chat == chat) ++n;
  return n;
}

bool la(const std::optional<Card>& c, int so, int chat) { return c && c->so == so && c->chat == chat; }

bool co(const DsCuoc& ds, int cuoc) { return std::find(ds.begin(), ds.end(), cuoc) != ds.end(); }

// The four famous hands, each needing Bạch thủ and Chì.
bool coCuocLon(const TongKeNguoiChoi& tk) {
  return tk.isHoaRoiCuaPhat || tk.isNhaLauXeHoi || tk.isCaLoiSanDinh || tk.isNguOngBatCa;
}

int soLan(int cuoc, const SoDem& d) {
  switch (cuoc) {
    case CHIU: return d.chiu;
    case BON: return d.bon;
    case LEO: return d.leo;
    case TOM: return d.tom;
    default: return 1;
  }
}

}  // namespace

// With iSoAnBon = 2 and isUBon set, one bòn counts here; with iSoAnBon = 1 and isUBon set, none
// does and Ù bòn stands alone.
int soBonTruoc(const TongKeNguoiChoi& tk) { return tk.iSoAnBon - (tk.isUBon ? 1 : 0); }

SoDem soDem(const TongKeNguoiChoi& tk) {
  // The values fill SoDem by position, so they must stay in its field order: chiu, bon, leo, tom.
  return {tk.iSoChiu - (tk.isChiuU ? 1 : 0), soBonTruoc(tk), tk.iSoLeo, tk.iSoTom};
}

SoDem soDemXuong(const TongKeNguoiChoi& xuong) { return {xuong.iSoChiu, xuong.iSoAnBon, xuong.iSoLeo, xuong.iSoTom}; }

void kiemTraCacCuoc(const DsBai& tay, const DsBai& an, TongKeNguoiChoi& tk) {
  // Four equal cards are found only when they lie side by side, so tay must be grouped beforehand.
  // Eaten cards do not count. Writing the bound as p + 3 < size keeps it correct for hands shorter
  // than four, where an unsigned size - 3 would wrap around.
  for (std::size_t p = 0; p + 3 < tay.size(); ++p)
    if (tay[p] == tay[p + 1] && tay[p] == tay[p + 2] && tay[p] == tay[p + 3]) tk.isThienKhai = true;
  // Both counts look at positions (0,1), (2,3) and so on, so an unarranged list would give too few
  // pairs. Six chắn and four cạ make 20 cards, as do the ten chắn tested below.
  const int chan = KiemTra::soChan(tay, an), ca = KiemTra::soCa(tay, an);
  if (ca == 4 && chan == 6 && tk.isDkBachThu) tk.isBachThu = true;
  // Must follow the Bạch thủ test, whose result it reads. cardAnCuoi is optional, so its presence
  // is checked before it is used.
  if (tk.isBachThu && tk.cardAnCuoi && tk.cardAnCuoi->isChiChi()) tk.isBachThuChi = true;
  if (chan == 10) tk.isThapThanh = true;

  DsBai tatCa = tay;
  tatCa.insert(tatCa.end(), an.begin(), an.end());
  // The totals run over hand and eaten cards together and are compared exactly: nine red cards are
  // not Tám đỏ.
  const int doTatCa = KiemTra::soQuanDo(tatCa);
  const int chiChi = dem(tatCa, Giatri::CHI_CHI, Giatri::VAWN);
  if (doTatCa == 0) tk.isBachDinh = true;
  if (doTatCa == 8) tk.isTamDo = true;
  if (chiChi == 4 && doTatCa == 4) tk.isKinhTuChi = true;
  // One Lèo takes one card of each of three kinds, so the scarcest kind sets the number: counts of
  // 2, 1 and 3 give one Lèo. Tôm is counted the same way, and a card may serve in both.
  tk.iSoLeo = std::min({dem(tatCa, Giatri::CUU, Giatri::VANJ), dem(tatCa, Giatri::BAT, Giatri::SACH), chiChi});
  tk.iSoTom = std::min({dem(tatCa, Giatri::TAM, Giatri::VANJ), dem(tatCa, Giatri::TAM, Giatri::SACH),
                        dem(tatCa, Giatri::THAT, Giatri::VAWN)});

  // The famous hands depend on isBachThu as settled above and on isChi, which has to be in the
  // record before the call.
  const bool tuUBachThu = tk.isBachThu && tk.isChi;
  const bool nhiVan = la(tk.cardAnCuoi, Giatri::NHI, Giatri::VANJ);
  const bool batVan = la(tk.cardAnCuoi, Giatri::BAT, Giatri::VANJ);
  const bool anNguVan = dem(an, Giatri::NGU, Giatri::VANJ) > 0;
  if (tuUBachThu && nhiVan && anNguVan) tk.isHoaRoiCuaPhat = true;
  // The pairs must be in the hand itself, whereas Hoa rơi cửa phật looks for its card among the
  // eaten ones. The four tests are independent of each other.
  if (tuUBachThu && nhiVan && dem(tay, Giatri::NGU, Giatri::VANJ) >= 2 && dem(tay, Giatri::TU, Giatri::VANJ) >= 2)
    tk.isNhaLauXeHoi = true;
  if (tuUBachThu && batVan && anNguVan) tk.isCaLoiSanDinh = true;
  if (tuUBachThu && batVan && dem(tay, Giatri::CHI_CHI, Giatri::VAWN) >= 2 && dem(tay, Giatri::NGU, Giatri::SACH) >= 2)
    tk.isNguOngBatCa = true;
}

// The push order is the order of the text; iDiem sorts its own copy, so reordering here changes
// the wording but not the points.
DsCuoc dsCuoc(const TongKeNguoiChoi& tk) {
  DsCuoc ds;
  const bool lon = coCuocLon(tk);
  if (tk.isThong) ds.push_back(THONG);
  if (tk.isChiuU) ds.push_back(CHIU_U);
  // A famous hand already includes Chì and Bạch thủ, so neither is listed beside it; otherwise
  // their points would be added twice.
  if (tk.isChi && !lon) ds.push_back(CHI);
  if (tk.isNhaLauXeHoi) ds.push_back(NHA_LAU_XE_HOI);
  if (tk.isNguOngBatCa) ds.push_back(NGU_ONG_BAT_CA);
  if (tk.isCaLoiSanDinh) ds.push_back(CA_LOI_SAN_DINH);
  if (tk.isHoaRoiCuaPhat) ds.push_back(HOA_ROI_CUA_PHAT);
  if (tk.isThapThanh) ds.push_back(THAP_THANH);
  if (tk.isUBon) ds.push_back(U_BON);
  if (tk.isBachThuChi) ds.push_back(BACH_THU_CHI);
  if (tk.isBachThu && !tk.isBachThuChi && !lon) ds.push_back(BACH_THU);
  if (tk.isKinhTuChi) ds.push_back(KIN_TU_CHI);
  if (tk.isTamDo) ds.push_back(TAM_DO);
  if (tk.isBachDinh) ds.push_back(BACH_DINH);
  if (tk.iSoLeo > 0) ds.push_back(LEO);
  if (tk.iSoTom > 0) ds.push_back(TOM);
  if (tk.isThienKhai) ds.push_back(THIEN_KHAI);
  if (soBonTruoc(tk) >= 1) ds.push_back(BON);
  // The same result as soDem(tk).chiu >= 1 when a chíu was counted: with iSoChiu = 1 and isChiuU
  // only Chíu ù is listed, with iSoChiu = 2 both are.
  if (tk.iSoChiu >= 1 && !(tk.iSoChiu == 1 && tk.isChiuU)) ds.push_back(CHIU);
  if (tk.isThienU) ds.push_back(THIEN_U);
  if (tk.isDiaU && !tk.isThienU) ds.push_back(DIA_U);
  return ds;
}

DsCuoc dsCuocNguoiDung(const TongKeNguoiChoi& x) {
  DsCuoc ds;
  // Keeps the sequence of dsCuoc so that both texts read alike, but takes the raw counters. The
  // matching multiplicities are those of soDemXuong, not soDem.
  const std::pair<int, bool> thuTu[] = {
      {THONG, x.isThong},           {CHIU_U, x.isChiuU},          {CHI, x.isChi},
      {NHA_LAU_XE_HOI, x.isNhaLauXeHoi}, {NGU_ONG_BAT_CA, x.isNguOngBatCa}, {CA_LOI_SAN_DINH, x.isCaLoiSanDinh},
      {HOA_ROI_CUA_PHAT, x.isHoaRoiCuaPhat}, {THAP_THANH, x.isThapThanh}, {U_BON, x.isUBon},
      {BACH_THU_CHI, x.isBachThuChi}, {BACH_THU, x.isBachThu},       {KIN_TU_CHI, x.isKinhTuChi},
      {TAM_DO, x.isTamDo},          {BACH_DINH, x.isBachDinh},     {LEO, x.iSoLeo > 0},
      {TOM, x.iSoTom > 0},          {THIEN_KHAI, x.isThienKhai},   {BON, x.iSoAnBon > 0},
      {CHIU, x.iSoChiu > 0},        {THIEN_U, x.isThienU},         {DIA_U, x.isDiaU},
  };
  for (const auto& [cuoc, giu] : thuTu)
    if (giu) ds.push_back(cuoc);
  return ds;
}

// Looser than dsCuoc: Bạch thủ holds even beside Bạch thủ chi or a famous hand, and Chíu holds
// even if the only chíu is the winning one. kiemTraCaCuoc applies those exclusions itself.
bool kiemTraCuoc(const TongKeNguoiChoi& tk, int cuoc) {
  switch (cuoc) {
    case THONG: return tk.isThong;
    case CHI: return tk.isChi;
    case THIEN_U: return tk.isThienU;
    case DIA_U: return tk.isDiaU && !tk.isThienU;  // a dealt win is Thiên ù, never also Địa ù
    case CHIU: return tk.iSoChiu > 0;
    case CHIU_U: return tk.isChiuU;
    case BON: return soBonTruoc(tk) >= 1;
    case U_BON: return tk.isUBon;
    case THIEN_KHAI: return tk.isThienKhai;
    case BACH_THU: return tk.isBachThu;
    case BACH_THU_CHI: return tk.isBachThuChi;
    case THAP_THANH: return tk.isThapThanh;
    case BACH_DINH: return tk.isBachDinh;
    case TAM_DO: return tk.isTamDo;
    case KIN_TU_CHI: return tk.isKinhTuChi;
    case LEO: return tk.iSoLeo > 0;
    case TOM: return tk.iSoTom > 0;
    case HOA_ROI_CUA_PHAT: return tk.isHoaRoiCuaPhat;
    case NHA_LAU_XE_HOI: return tk.isNhaLauXeHoi;
    case CA_LOI_SAN_DINH: return tk.isCaLoiSanDinh;
    case NGU_ONG_BAT_CA: return tk.isNguOngBatCa;
    default: return true;
  }
}

// True as soon as one index is in both lists; an empty list shares nothing.
bool coCuoc(const DsCuoc& a, const DsCuoc& b) {
  for (int c : a)
    if (co(b, c)) return true;
  return false;
}

namespace {
// The indices are used directly on the tables, so those outside 0..21 are dropped first. Order and
// duplicates are kept.
DsCuoc hopLe(const DsCuoc& ds) {
  DsCuoc out;
  for (int c : ds)
    if (c >= 0 && c < SO_CUOC) out.push_back(c);
  return out;
}
}  // namespace

int iDiem(const DsCuoc& dsVao, const SoDem& d) {
  DsCuoc ds = hopLe(dsVao);
  // Only the first place matters, since that cước scores DIEM and the rest score DICH. Cước with
  // equal DIEM also have equal DICH, so the order among ties does not change the total.
  for (std::size_t i = 0; i < ds.size(); ++i)
    for (std::size_t j = i + 1; j < ds.size(); ++j)
      if (DIEM[ds[i]] < DIEM[ds[j]]) std::swap(ds[i], ds[j]);
  if (ds.empty()) return DIEM[XUONG];
  int tong = 0;
  for (std::size_t i = 0; i < ds.size(); ++i) {
    const int c = ds[i];
    const bool demDuoc = laCuocDem(c);
    const int n = soLan(c, d);
    // Tám đỏ with two Lèo gives 8 + 2 * 2 = 12. Two Chíu alone give 3 + 1 * 1 = 4: the first one
    // leads and the second adds its DICH.
    if (i == 0)
      tong += demDuoc ? DIEM[c] + (n - 1) * DICH[c] : DIEM[c];
    else
      tong += demDuoc ? n * DICH[c] : DICH[c];
  }
  return tong;
}

int iDiem(const TongKeNguoiChoi& tk) { return iDiem(dsCuoc(tk), soDem(tk)); }

std::string sCuoc(const DsCuoc& dsVao, const SoDem& d) {
  const DsCuoc ds = hopLe(dsVao);
  if (ds.empty()) return TEN_CUOC[XUONG];
  std::string s;
  bool leoDaViet = false;  // "Tám đỏ 2 Lèo" already carries the two lèo
  for (int c : ds) {
    std::string phan;
    const std::string ten = TEN_CUOC[c];
    const int n = soLan(c, d);
    if (c == CHIU || c == TOM) {
      phan = n > 1 ? std::to_string(n) + " " + ten : "Có " + ten;
    } else if (c == BON) {
      phan = n > 1 ? std::to_string(n) + " " + ten : ten;  // the name already says "Có bòn"
    } else if (c == LEO) {
      // A Lèo with a count of zero leaves phan empty and is skipped below, without a stray comma.
      if (!leoDaViet) phan = n > 1 ? std::to_string(n) + " " + ten : n == 1 ? "Có " + ten : "";
    } else if (c == TAM_DO && d.leo == 2) {
      phan = ten + " 2 " + TEN_CUOC[LEO];
      leoDaViet = true;
    } else {
      phan = ten;
    }
    if (phan.empty()) continue;
    if (!s.empty()) s += ", ";
    s += phan;
  }
  return s.empty() ? TEN_CUOC[XUONG] : s;
}

std::string sCuoc(const TongKeNguoiChoi& tk) { return sCuoc(dsCuoc(tk), soDem(tk)); }

int soGa(const TongKeNguoiChoi& tk) {
  // The famous hands need Bạch thủ and Chì, and Bạch thủ chi needs Bạch thủ: a
  // record that holds them holds those too, declared or not.
  const bool lon = coCuocLon(tk);
  const bool bachThu = tk.isBachThu || tk.isBachThuChi || lon;
  const bool chi = tk.isChi || lon;
  // Each flag adds one gà. Bạch thủ chi counts here and again as Bạch thủ below, so together with
  // Chì it makes two.
  int g = tk.isThapThanh + tk.isKinhTuChi + tk.isBachDinh + tk.isTamDo + tk.isBachThuChi;
  if (bachThu && tk.isUBon) ++g;
  if (chi && bachThu) ++g;
  return g;
}

int kiemTraCaCuoc(const TongKeNguoiChoi& tk, const DsCuoc& L, int chiu, int bon, int leo, int tom) {
  using T = TongKeNguoiChoi;
  // Declaring nothing while holding a cước is SAI_CUOC, not merely incomplete. Thông is left out
  // of this loop, so a hand with Thông alone ends as THIEU_CUOC.
  if (L.empty()) {
    for (int c : {CHI, THIEN_U, DIA_U, CHIU, CHIU_U, BON, U_BON, THIEN_KHAI, BACH_THU, BACH_THU_CHI, THAP_THANH,
                  BACH_DINH, TAM_DO, KIN_TU_CHI, LEO, TOM, HOA_ROI_CUA_PHAT, NHA_LAU_XE_HOI, CA_LOI_SAN_DINH,
                  NGU_ONG_BAT_CA})
      if (kiemTraCuoc(tk, c)) return T::SAI_CUOC;
  }
  const bool coLon = co(L, HOA_ROI_CUA_PHAT) || co(L, NHA_LAU_XE_HOI) || co(L, CA_LOI_SAN_DINH) ||
                     co(L, NGU_ONG_BAT_CA);
  // A cước too many returns at once, while a missing one is only remembered in thieu, so THUA_CUOC
  // wins when a declaration has both faults.
  for (int c : L) {
    if (!kiemTraCuoc(tk, c)) return T::THUA_CUOC;
    if (c == BON && co(L, U_BON) && tk.iSoAnBon == 1) return T::THUA_CUOC;
    // kiemTraCuoc accepts Chíu for the winning chíu too, so a single chíu declared both as Chíu
    // and as Chíu ù is caught here.
    if (c == CHIU && co(L, CHIU_U) && tk.iSoChiu == 1) return T::THUA_CUOC;
    if (c == CHI && coLon) return T::THUA_CUOC;
    if (c == BACH_THU && (coLon || co(L, BACH_THU_CHI))) return T::THUA_CUOC;
  }
  bool thieu = false;
  const SoDem that = soDem(tk);
  // Zero means no number was given for chíu or bòn and is not compared. Lèo and tôm are always
  // compared, so a zero there counts as missing when the hand has some.
  if (chiu > 0) {
    if (that.chiu < chiu) return T::THUA_CUOC;
    if (chiu < that.chiu) thieu = true;
  }
  if (bon > 0) {
    if (that.bon < bon) return T::THUA_CUOC;
    if (bon < that.bon) thieu = true;
  }
  if (tk.iSoLeo < leo || tk.iSoTom < tom) return T::THUA_CUOC;
  if (leo < tk.iSoLeo || tom < tk.iSoTom) thieu = true;
  // every cước the hand scores must be declared; an unlisted one cannot stand in for it
  for (int c : dsCuoc(tk))
    if (!co(L, c)) thieu = true;
  return thieu ? T::THIEU_CUOC : T::DUNG_CUOC;
}

}  // namespace Chan
