#include "shell/ham_ve_string.h"

namespace shell {

namespace {

// Below kThreshold the plain decimal; below mThreshold whole thousands and
// "k"; from mThreshold on whole millions and "m" (integer division, so the
// text never shows more than the player has).
std::string rutGon(std::int64_t tien, std::int64_t kThreshold, std::int64_t mThreshold, bool isDola) {
  std::string s;
  if (tien >= mThreshold) {
    s = std::to_string(tien / 1000000) + "m";
  } else if (tien < kThreshold) {
    s = std::to_string(tien);
  } else {
    s = std::to_string(tien / 1000) + "k";
  }
  return isDola ? "$" + s : s;
}

}  // namespace

std::string HamVeString::sTien(std::int64_t tien, bool isDola) {
  return rutGon(tien, 10000, 1000000, isDola);
}

std::string HamVeString::sTienM(std::int64_t tien, bool isDola) {
  return rutGon(tien, 1000000, 1000000000, isDola);
}

std::string HamVeString::nhomSo(std::int64_t tien) {
  const std::string so = std::to_string(tien);
  const std::size_t dau = (so[0] == '-') ? 1 : 0;
  std::string ra = so.substr(0, dau);
  const std::size_t soChuSo = so.size() - dau;
  for (std::size_t i = 0; i < soChuSo; ++i) {
    if (i > 0 && (soChuSo - i) % 3 == 0) ra += ',';
    ra += so[dau + i];
  }
  return ra;
}

}  // namespace shell
