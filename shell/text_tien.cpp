/*
 * Turns a money amount into signed text, with the sign taken from a flag and the digits from the
 * magnitude. The argument's type picks the form: 32 bits the grouped digits, 64 bits the short
 * money text.
 */
#include "shell/text_tien.h"

#include <limits>

#include "shell/ham_ve_string.h"

namespace shell {

TextTien::TextTien(std::string name, bool am, float fontSize)
    : platform::ui::Label(std::move(name), {}, fontSize), isAm(am) {}

std::string TextTien::chuNhom(std::int32_t amount, bool isAm) {
  // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32 bits.
  const std::int64_t doLon = amount < 0 ? -static_cast<std::int64_t>(amount) : amount;
  // 9999 stays "9999"; grouping starts at 10000.
  const std::string so = doLon > 9999 ? HamVeString::nhomSo(doLon) : std::to_string(doLon);
  return (isAm ? "- " : "+ ") + so + "$";
}

std::string TextTien::chuRutGon(std::int64_t amount, bool isAm) {
  // the magnitude of the lowest amount does not fit: show the highest instead
  const std::int64_t doLon = amount == std::numeric_limits<std::int64_t>::min()
                                 ? std::numeric_limits<std::int64_t>::max()
                                 : (amount < 0 ? -amount : amount);
  return (isAm ? "- " : "+ ") + HamVeString::sTien(doLon, true);
}

void TextTien::addText(std::int32_t amount) { setText(chuNhom(amount, isAm)); }
void TextTien::addText(std::int64_t amount) { setText(chuRutGon(amount, isAm)); }

}  // namespace shell
