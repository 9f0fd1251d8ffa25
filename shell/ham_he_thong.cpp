#include "shell/ham_he_thong.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/log.h"
#include "shell/hang_so.h"

namespace shell {

std::optional<std::int64_t> HamHeThong::docTien(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;  // "+-5"
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::int64_t HamHeThong::tienNguoiChoi() {
  const char* key = HangSo::KEY_TIEN_NGUOI_CHOI;
  if (!store_.hasKey(key)) return HangSo::SO_TIEN_LUC_DAU;
  // A text read of a value of another type gives the default: a marker that
  // no sound purse text can be tells that case apart. Only a real integer
  // (the same answer under two different defaults) is an earlier build's purse;
  // a text that happens to equal the marker is just a damaged text.
  static constexpr std::string_view kKhongPhaiChu = "\x01";
  const std::string text = store_.getString(key, kKhongPhaiChu);
  if (text == kKhongPhaiChu) {
    const std::int64_t cu = store_.getInt(key, 0);
    if (cu == store_.getInt(key, 1)) {
      platform::log::info("purse stored as an integer, rewritten as text: " + std::to_string(cu));
      capNhatTienNguoiChoi(cu);
      return cu;
    }
  }
  if (auto tien = docTien(text)) return *tien;
  platform::log::errorOnce("purse-unreadable:" + text,
                           "purse text is not an amount, read as " +
                               std::to_string(HangSo::SO_TIEN_LUC_DAU) + ": \"" + text + "\"");
  return HangSo::SO_TIEN_LUC_DAU;
}

void HamHeThong::capNhatTienNguoiChoi(std::int64_t tien) {
  char so[24];  // the decimal text of any 64-bit amount fits
  const auto [het, loi] = std::to_chars(so, so + sizeof so, tien);
  (void)loi;
  store_.setString(HangSo::KEY_TIEN_NGUOI_CHOI, std::string_view(so, static_cast<std::size_t>(het - so)));
}

void HamHeThong::congTienNguoiChoi(std::int64_t delta) {
  const std::int64_t tien = tienNguoiChoi();
  std::int64_t tong = 0;
  if (__builtin_add_overflow(tien, delta, &tong)) {
    tong = delta > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  capNhatTienNguoiChoi(tong);
}

std::int32_t HamHeThong::docInt32(const char* key, std::int32_t def) {
  const std::int64_t v = store_.getInt(key, def);
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
    platform::log::errorOnce(std::string("int32-range:") + key,
                             std::string("stored value out of range under ") + key + ": " + std::to_string(v));
    return def;
  }
  return static_cast<std::int32_t>(v);
}

std::int32_t HamHeThong::mucCuoc() { return docInt32(HangSo::KEY_TIEN_CUOC, 50); }
void HamHeThong::capNhatTienCuoc(std::int32_t cuoc) { store_.setInt(HangSo::KEY_TIEN_CUOC, cuoc); }

std::int32_t HamHeThong::sovan() { return docInt32(HangSo::KEY_SO_VAN, 0); }

std::int64_t HamHeThong::soVanThang() { return std::max<std::int64_t>(store_.getInt(HangSo::KEY_VAN_THANG_NGUOI_CHOI, 0), 0); }

std::int64_t HamHeThong::tienThangLonNhat() { return std::max<std::int64_t>(store_.getInt(HangSo::KEY_THANG_LON_NHAT, 0), 0); }

void HamHeThong::ghiTienThang(std::int64_t tien) {
  if (tien > tienThangLonNhat()) store_.setInt(HangSo::KEY_THANG_LON_NHAT, tien);
}
void HamHeThong::tangSovan() {
  const std::int32_t n = sovan();
  store_.setInt(HangSo::KEY_SO_VAN, static_cast<std::int64_t>(n) + 1);
}

std::int32_t HamHeThong::avataNguoiChoi() { return docInt32(HangSo::KEY_AVATA, 1); }
void HamHeThong::capNhatAvataNguoiChoi(std::int32_t n) { store_.setInt(HangSo::KEY_AVATA, n); }

void HamHeThong::xoaDuLieu(std::optional<std::int64_t> tienBatDau) {
  store_.deleteAll();
  if (tienBatDau) capNhatTienNguoiChoi(*tienBatDau);
}

bool HamHeThong::chuyenTienCu() {
  const std::int64_t cu = store_.getInt(HangSo::KEY_TIEN_NGUOI_CHOI_CU, 0);
  if (cu <= 0) return false;
  // The purse counts as absent when the key is missing or holds the text
  // "-1"; a purse kept in any other form (an integer included) stays.
  const char* key = HangSo::KEY_TIEN_NGUOI_CHOI;
  if (store_.hasKey(key) && store_.getString(key, "\x01") != "-1") return false;
  platform::log::info("settien mơi ");
  capNhatTienNguoiChoi(cu);
  return true;
}

}  // namespace shell
