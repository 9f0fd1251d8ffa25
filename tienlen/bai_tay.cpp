#include "tienlen/bai_tay.h"

namespace tlmn {
namespace {

constexpr std::size_t kSoDanhSachGiu = 64;

std::vector<DanhSachBC>& khoDanhSach() {
  thread_local std::vector<DanhSachBC> kho = [] {
    std::vector<DanhSachBC> v;
    v.reserve(kSoDanhSachGiu);
    return v;
  }();
  return kho;
}

// Drops the lists of boBai from position tu on, keeping their room for danhSachTrong.
void traDanhSach(std::vector<DanhSachBC>& kho, std::vector<DanhSachBC>& boBai, std::size_t tu = 0) {
  if (boBai.size() <= tu) return;
  for (std::size_t k = tu; k < boBai.size(); ++k) {
    if (kho.size() >= kSoDanhSachGiu) break;
    DanhSachBC& bo = boBai[k];
    if (bo.capacity() == 0) continue;
    bo.clear();
    kho.push_back(std::move(bo));
  }
  boBai.resize(tu);
}

}  // namespace

DanhSachBC danhSachTrong() {
  auto& kho = khoDanhSach();
  if (kho.empty()) return {};
  DanhSachBC ds = std::move(kho.back());
  kho.pop_back();
  return ds;
}

int CaBoBai::soBai() const {
  int n = 0;
  for (const auto& bo : boBai) n += static_cast<int>(bo.size());
  return n;
}

DanhSachBC CaBoBai::getboBai() const {
  DanhSachBC ds;
  for (const auto& bo : boBai) ds.insert(ds.end(), bo.begin(), bo.end());
  return ds;
}

DanhSachBC& CaBoBai::boMoi() {
  if (boBai.capacity() == 0) boBai.reserve(4);  // a hand rarely holds more of one shape
  return boBai.emplace_back(danhSachTrong());
}

void CaBoBai::traBoSau(std::size_t n) { traDanhSach(khoDanhSach(), boBai, n); }

void CaBoBai::resetBo(int unCheck) {
  if (unCheck == 1)
    for (auto& bo : boBai)
      for (BC& c : bo) c.reSet();
  traDanhSach(khoDanhSach(), boBai);
}

void BaiTay::reSetBaiTay() {
  auto& kho = khoDanhSach();
  for (CaBoBai* ca : {&tuQuy, &doiThong, &sanhDay, &boBa, &boDoi}) traDanhSach(kho, ca->boBai);
  quanLe.clear();
  quanHai.clear();
}

int BaiTay::soBai() const {
  return tuQuy.soBai() + doiThong.soBai() + sanhDay.soBai() + boBa.soBai() + boDoi.soBai() +
         static_cast<int>(quanLe.size() + quanHai.size());
}

float BaiTay::baiKhoe() const {
  float s = 2.5f * static_cast<float>(quanHai.size()) + 6.0f * static_cast<float>(tuQuy.soBo());
  if (doiThong.soBo() > 0) s += doiThong.soBai() == 8 ? 11.0f : 8.0f;
  s += static_cast<float>(boBa.soBai());
  for (const auto& sanh : sanhDay.boBai) {
    const float dai = static_cast<float>(sanh.size());
    // Long straights and straights up to the king or ace count in full.
    s += sanh.size() > 4 || sanh.back().so > 10 ? dai : dai / 2.0f;
  }
  for (const auto& doi : boDoi.boBai) s += doi[0].so < BC::J ? 1.0f : 2.0f;
  for (const BC& c : quanLe) {
    if (c.so > BC::J) s += 1.0f;
    else if (c.so >= BC::CHIN) s += 0.5f;  // 9, 10, jack
  }
  const int tong = soBai();
  return tong == 0 ? 0.0f : s / static_cast<float>(tong);
}

}  // namespace tlmn
