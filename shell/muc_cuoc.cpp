#include "shell/muc_cuoc.h"

namespace shell {

bool MucCuoc::duocCuoc(std::int32_t cuoc, std::int64_t tien) {
  // 32-bit multiplication without undefined behaviour: wrap in unsigned, then
  // read back as signed.
  const auto tich = static_cast<std::int32_t>(static_cast<std::uint32_t>(cuoc) * 8u);
  return static_cast<std::int64_t>(tich) < tien;
}

std::int32_t MucCuoc::mucCuocMoi(std::int64_t tien) {
  switch (tien) {
    case 1000000: return C100k;
    case 100000: return C10k;
    case 10000: return C1k;
    case 1000: return C500;
    case 500: return C100;
    default: return C50;
  }
}

int MucCuoc::viTriBac(std::int32_t cuoc) {
  for (std::size_t i = 0; i < BAC.size(); ++i) {
    if (BAC[i] == cuoc) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace shell
