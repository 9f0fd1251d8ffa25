#include "chan/ha_bai.h"

#include "chan/kiem_tra.h"

namespace Chan {
namespace {

void chia(const DsBai& ds, HaBai& h) {
  for (std::size_t k = 0; 2 * k + 1 < ds.size(); ++k) {
    const Card& a = ds[2 * k];
    const Card& b = ds[2 * k + 1];
    DsBai* hang = KiemTra::isChan(a, b) ? &h.chan : KiemTra::isCa(a, b) ? &h.ca : nullptr;
    if (!hang) continue;
    hang->push_back(a.clone());
    hang->push_back(b.clone());
  }
}

}  // namespace

HaBai haBai(const DsBai& tay, const DsBai& an, const DsBai& nhomU) {
  HaBai h;
  DsBai tayXep = tay;
  KiemTra::sapXepTinhU(tayXep);
  chia(tayXep, h);
  // The winning group was added last: take its cards from the end, so that the
  // pairs eaten before it keep their positions.
  DsBai conLai = an;
  for (const Card& c : nhomU) {
    for (auto it = conLai.rbegin(); it != conLai.rend(); ++it) {
      if (*it == c) {
        conLai.erase(std::next(it).base());
        break;
      }
    }
  }
  chia(conLai, h);
  for (const Card& c : nhomU) h.nhomU.push_back(c.clone());
  return h;
}

}  // namespace Chan
