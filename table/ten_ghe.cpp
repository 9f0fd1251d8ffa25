/*
 * Turns a seat ID into text keys and looks them up: cauVeGhe for seat 2 joins that seat's name, a
 * space and the keyMay text, while seat 0 gets the keyBan text alone.
 */
#include "table/ten_ghe.h"

#include "platform/ui/node.h"

namespace table {

KhoaTen khoaTenGhe(int ghe) {
  if (ghe == 0) return {"ThongTin_Ten", {}};
  return {"ThongTin_TenMay", {std::to_string(ghe)}};
}

std::string tenHienThi(int ghe) {
  const KhoaTen k = khoaTenGhe(ghe);
  return platform::ui::Label::lookup(k.key, k.args);
}

std::string cauVeGhe(int ghe, const std::string& keyMay, const std::string& keyBan) {
  if (ghe == 0) return platform::ui::Label::lookup(keyBan, {});
  return tenHienThi(ghe) + " " + platform::ui::Label::lookup(keyMay, {});
}

}  // namespace table
