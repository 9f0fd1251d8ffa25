#include "tienlen/xep_bo.h"

#include <array>
#include <optional>
#include <utility>

#include "tienlen/sap_xep.h"

namespace tlmn {
namespace {

// Positions in dsBai of the cards a search is collecting. Hands hold at most
// 52 distinct cards; anything past the capacity is ignored.
class ChiSo {
 public:
  void them(int i) {
    if (n_ < static_cast<int>(v_.size())) v_[n_++] = i;
  }
  void xoa() { n_ = 0; }
  void batDau(int i) { n_ = 0; them(i); }
  void boCuoi() { if (n_ > 0) --n_; }
  int size() const { return n_; }
  int operator[](int k) const { return v_[k]; }

 private:
  std::array<int, 64> v_;  // only the first n_ are ever read
  int n_ = 0;
};

bool tuDo(const BC& c) { return !c.isTrongBo; }

// Marks the collected cards as taken (plus one shape mark) and returns copies.
DanhSachBC layRa(DanhSachBC& ds, const ChiSo& cs, bool BC::*dau) {
  DanhSachBC kq = danhSachTrong();
  kq.reserve(cs.size());
  for (int k = 0; k < cs.size(); ++k) {
    BC& c = ds[cs[k]];
    c.*dau = true;
    c.isTrongBo = true;
    kq.push_back(c);
  }
  return kq;
}

}  // namespace

DanhSachBC TimTuQuy::tim(DanhSachBC& ds) {
  std::optional<int> so;  // none until a free card sets it
  ChiSo nhom;
  for (int i = 0; i < static_cast<int>(ds.size()) && nhom.size() < 4; ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    if (c.so != so) {
      nhom.xoa();
      if (tuDo(c)) so = c.so;
    }
    if (tuDo(c)) nhom.them(i);
  }
  if (nhom.size() != 4) return {};
  return layRa(ds, nhom, &BC::isTuQuy);
}

DanhSachBC TimBoThong::tim(DanhSachBC& ds) {
  ChiSo day;
  std::optional<int> so;  // rank of the pair being completed (none at first)
  int k = 0;              // cards of that rank in the run
  for (int i = 0; i < static_cast<int>(ds.size()); ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    bool batDau = false;
    if (c.so == so) {
      if (k <= 1 && tuDo(c)) {
        day.them(i);
        ++k;
      }
    } else if (k == 2) {
      if (c.so == *so + 1) {
        if (tuDo(c)) {
          day.them(i);
          so = c.so;
          k = 1;
        }
      } else if (tuDo(c)) {
        batDau = true;
      }
    } else if (tuDo(c)) {
      batDau = true;
    }
    if (batDau) {
      if (day.size() > 5) break;
      day.batDau(i);
      so = c.so;
      k = 1;
    }
  }
  if (day.size() < 6) return {};
  if (day.size() % 2 != 0) day.boCuoi();
  return layRa(ds, day, &BC::isBoThong);
}

namespace {

// TimBoDoi's search from position tu. When it finds a group, tu moves past it:
// the cards before the group are left as they were, and the group's rank is
// below every later card, so a search again from tu finds what a search from
// the start would.
DanhSachBC timBoDoiTu(DanhSachBC& ds, int& tu) {
  std::optional<int> so;  // none until a free card starts a group
  ChiSo nhom;
  for (int i = tu; i < static_cast<int>(ds.size()); ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    if (c.so != so) {
      if (nhom.size() >= 2) break;
      if (!tuDo(c)) continue;
      nhom.batDau(i);
      so = c.so;
    } else {
      nhom.them(i);
    }
  }
  if (nhom.size() < 2) return {};
  tu = nhom[nhom.size() - 1] + 1;
  return layRa(ds, nhom, &BC::isBo);
}

}  // namespace

DanhSachBC TimBoDoi::tim(DanhSachBC& ds) {
  int tu = 0;
  return timBoDoiTu(ds, tu);
}

DanhSachBC TimDay::tim(DanhSachBC& ds) {
  std::optional<int> d;  // rank of the straight's last card (none at first)
  ChiSo day;
  for (int i = 0; i < static_cast<int>(ds.size()); ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    if (d && c.so == *d + 1) {
      if (tuDo(c)) {
        day.them(i);
        d = c.so;
      }
    } else if (!d || c.so > *d + 1) {
      if (day.size() > 2) break;
      if (tuDo(c)) {
        day.batDau(i);
        d = c.so;
      }
    }
  }
  if (day.size() < 3) return {};
  return layRa(ds, day, &BC::isDay);
}

void XepBo::nhatTuQuy(BaiTay& bt, DanhSachBC& ds) {
  for (auto bo = TimTuQuy::tim(ds); bo.size() == 4; bo = TimTuQuy::tim(ds))
    bt.themTuQuy(std::move(bo));
}

void XepBo::nhatDoiThong(BaiTay& bt, DanhSachBC& ds) {
  for (auto bo = TimBoThong::tim(ds); bo.size() > 5; bo = TimBoThong::tim(ds))
    bt.themDoiThong(std::move(bo));
}

void XepBo::nhatDoi(BaiTay& bt, DanhSachBC& ds) {
  int tu = 0;
  for (auto bo = timBoDoiTu(ds, tu); bo.size() > 1; bo = timBoDoiTu(ds, tu)) {
    if (bo.size() == 2) bt.themDoi(std::move(bo));
    else if (bo.size() == 3) bt.themBoBa(std::move(bo));
  }
}

void XepBo::nhatSanhDay(BaiTay& bt, DanhSachBC& ds) {
  for (auto bo = TimDay::tim(ds); bo.size() > 2; bo = TimDay::tim(ds))
    bt.themSanhDay(std::move(bo));
}

void XepBo::nhatHai(BaiTay& bt, DanhSachBC& ds) {
  for (const BC& c : ds)
    if (c.so == BC::HAI) bt.themQuanHai(c);
}

void XepBo::nhatQuanQue(BaiTay& bt, DanhSachBC& ds) {
  // One pass: a regrouped hand's singles list was emptied in place and keeps its room.
  for (const BC& c : ds)
    if (!c.isTrongBo && c.so != BC::HAI) bt.themQuanQue(c);
}

void XepBo::xep(BaiTay& bt, DanhSachBC& ds, std::int64_t, bool) {
  nhatTuQuy(bt, ds);
  nhatDoiThong(bt, ds);
  nhatDoi(bt, ds);
  nhatSanhDay(bt, ds);
  nhatHai(bt, ds);
  nhatQuanQue(bt, ds);
}

BaiTay XepBo::xepBai(const DanhSachBC& hand) {
  DanhSachBC ds = hand;
  SapXep::SapXepTuNhoDenTo(ds);
  for (BC& c : ds) c.reSet();
  BaiTay bt;
  xep(bt, ds);
  return bt;
}

}  // namespace tlmn
