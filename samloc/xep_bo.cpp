#include "samloc/xep_bo.h"

#include <utility>

#include "samloc/sap_xep.h"

namespace SamLoc::Cards {
namespace {

// What the common searches ask of Sâm: four 2s are a four of a kind (the
// four-of-a-kind walk goes through the whole hand).
struct LuatXep {
  static constexpr bool TU_QUY_CO_HAI = true;
};

}  // namespace

DanhSachBC TimTuQuy::tim(const DanhSachBC& ds, DauNhom& dau) { return cards::timTuQuy<LuatXep>(ds, dau); }

DanhSachBC TimBoDoi::tim(const DanhSachBC& ds, DauNhom& dau) { return cards::timBoDoi(ds, dau); }

DanhSachBC TimDay::tim(const DanhSachBC& ds, DauNhom& dau) { return cards::timDay(ds, dau); }

void XepBo::nhatTuQuy(BaiTay& bt, const DanhSachBC& ds, DauNhom& dau) { cards::nhatTuQuy<LuatXep>(bt, ds, dau); }

void XepBo::nhatDoi(BaiTay& bt, const DanhSachBC& ds, DauNhom& dau) {
  // Every search starts again from the lowest card.
  for (auto bo = TimBoDoi::tim(ds, dau); bo.size() > 1; bo = TimBoDoi::tim(ds, dau)) {
    if (bo.size() == 2) bt.themDoi(std::move(bo));
    else if (bo.size() == 3) bt.themBoBa(std::move(bo));
  }
}

void XepBo::nhatSanhDay(BaiTay& bt, const DanhSachBC& ds, DauNhom& dau) { cards::nhatSanhDay(bt, ds, dau); }

void XepBo::nhatHai(BaiTay& bt, const DanhSachBC& ds) { cards::nhatHai(bt, ds); }

void XepBo::nhatQuanQue(BaiTay& bt, const DanhSachBC& ds, const DauNhom& dau) { cards::nhatQuanQue(bt, ds, dau); }

void XepBo::xep(BaiTay& bt, const DanhSachBC& ds, std::int32_t, bool) {
  DauNhom dau(ds.size());
  nhatTuQuy(bt, ds, dau);
  nhatDoi(bt, ds, dau);
  nhatSanhDay(bt, ds, dau);
  nhatHai(bt, ds);
  nhatQuanQue(bt, ds, dau);
}

BaiTay XepBo::xepBai(const DanhSachBC& hand) {
  DanhSachBC ds = hand;
  SapXep::SapXepTuNhoDenTo(ds);
  BaiTay bt;
  xep(bt, ds);
  return bt;
}

}  // namespace SamLoc::Cards
