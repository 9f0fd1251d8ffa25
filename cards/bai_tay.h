#pragma once
// A hand grouped into combinations, as Tiến lên and Sâm lốc keep it: fours of
// a kind, runs of pairs, straights, triples, pairs, the singles and the 2s.
// Which cards go where is each game's grouping (its xep_bo); this is only
// where they are kept. A seat regroups after every play, so the lists of
// combinations that a grouping empties are kept and handed out again with
// their room instead of going back to the allocator.
#include <cstddef>
#include <utility>
#include <vector>

namespace cards {

namespace chi_tiet {

inline constexpr std::size_t SO_DANH_SACH_GIU = 64;

// The emptied combination lists of card type C kept for reuse (per thread).
template <class C>
std::vector<std::vector<C>>& khoDanhSach() {
  thread_local std::vector<std::vector<C>> kho = [] {
    std::vector<std::vector<C>> v;
    v.reserve(SO_DANH_SACH_GIU);
    return v;
  }();
  return kho;
}

// Drops the lists of boBai from position tu on, keeping their room in the store.
template <class C>
void traDanhSach(std::vector<std::vector<C>>& boBai, std::size_t tu = 0) {
  if (boBai.size() <= tu) return;
  auto& kho = khoDanhSach<C>();
  for (std::size_t k = tu; k < boBai.size(); ++k) {
    if (kho.size() >= SO_DANH_SACH_GIU) break;
    std::vector<C>& bo = boBai[k];
    if (bo.capacity() == 0) continue;
    bo.clear();
    kho.push_back(std::move(bo));
  }
  boBai.resize(tu);
}

// Keeps one emptied list in the store, when it has room and the store is not full.
template <class C>
void traLai(std::vector<C>&& bo) {
  if (bo.capacity() == 0) return;
  auto& kho = khoDanhSach<C>();
  if (kho.size() >= SO_DANH_SACH_GIU) return;
  bo.clear();
  kho.push_back(std::move(bo));
}

}  // namespace chi_tiet

// An empty list for a new combination: a kept list with its room when there is one.
template <class C>
std::vector<C> danhSachTrong() {
  auto& kho = chi_tiet::khoDanhSach<C>();
  if (kho.empty()) return {};
  std::vector<C> ds = std::move(kho.back());
  kho.pop_back();
  return ds;
}

// Combinations of one shape, in the order found; each inner list ascending.
template <class C>
struct CaBoBai {
  std::vector<std::vector<C>> boBai;

  void themBoBai(std::vector<C> bo) {
    if (boBai.capacity() == 0) boBai.reserve(4);  // a hand rarely holds more of one shape
    boBai.push_back(std::move(bo));
  }
  // Regrouping in place: the list for the k-th combination (k at most
  // soBo()), the one that held the k-th combination before, emptied, or a new
  // one at the end. catSau(n) then ends the regrouping at n combinations, the
  // lists past them going back to the store.
  std::vector<C>& ghiBo(std::size_t k) {
    if (k >= boBai.size()) return boMoi();
    boBai[k].clear();
    return boBai[k];
  }
  void catSau(std::size_t n) {
    if (n < boBai.size()) chi_tiet::traDanhSach(boBai, n);
  }
  // Drops the k-th combination, the others keeping their order; its list
  // goes back to the store as catSau gives it.
  void boBoThu(std::size_t k) {
    std::vector<C> bo = std::move(boBai[k]);
    boBai.erase(boBai.begin() + static_cast<std::ptrdiff_t>(k));
    chi_tiet::traLai(std::move(bo));
  }

  int soBo() const { return static_cast<int>(boBai.size()); }
  int soBai() const {  // total cards in all combinations
    int n = 0;
    for (const auto& bo : boBai) n += static_cast<int>(bo.size());
    return n;
  }
  std::vector<C> getboBai() const {  // all their cards, in order
    std::vector<C> ds;
    for (const auto& bo : boBai) ds.insert(ds.end(), bo.begin(), bo.end());
    return ds;
  }
  // Drops every combination. (The cards carry no marks, so unCheck, which
  // once asked for theirs to be cleared too, changes nothing.)
  void resetBo(int /*unCheck*/) { chi_tiet::traDanhSach(boBai); }

 private:
  std::vector<C>& boMoi() {  // a list added at the end
    if (boBai.capacity() == 0) boBai.reserve(4);
    return boBai.emplace_back(danhSachTrong<C>());
  }
};

template <class C>
struct BaiTay {
  CaBoBai<C> tuQuy;       // fours of a kind
  CaBoBai<C> doiThong;    // runs of consecutive pairs
  CaBoBai<C> sanhDay;     // straights
  CaBoBai<C> boBa;        // triples
  CaBoBai<C> boDoi;       // pairs
  std::vector<C> quanLe;   // single cards (never 2s)
  std::vector<C> quanHai;  // all the 2s of the hand

  // Empties the grouping; its lists keep their room.
  void reSetBaiTay() {
    for (CaBoBai<C>* ca : {&tuQuy, &doiThong, &sanhDay, &boBa, &boDoi})
      if (!ca->boBai.empty()) chi_tiet::traDanhSach(ca->boBai);
    quanLe.clear();
    quanHai.clear();
  }
  void themTuQuy(std::vector<C> bo) { tuQuy.themBoBai(std::move(bo)); }
  void themDoiThong(std::vector<C> bo) { doiThong.themBoBai(std::move(bo)); }
  void themSanhDay(std::vector<C> bo) { sanhDay.themBoBai(std::move(bo)); }
  void themBoBa(std::vector<C> bo) { boBa.themBoBai(std::move(bo)); }
  void themDoi(std::vector<C> bo) { boDoi.themBoBai(std::move(bo)); }
  void themQuanQue(const C& c) { quanLe.push_back(c); }
  void themQuanHai(const C& c) {
    if (quanHai.capacity() == 0) quanHai.reserve(4);
    quanHai.push_back(c);
  }

  int soBai() const {  // cards in the whole grouping
    return tuQuy.soBai() + doiThong.soBai() + sanhDay.soBai() + boBa.soBai() + boDoi.soBai() +
           static_cast<int>(quanLe.size() + quanHai.size());
  }
};

}  // namespace cards
