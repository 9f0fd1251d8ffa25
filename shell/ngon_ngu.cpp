/*
 * Settles the interface language in one pass: the engine overload feeds the three-argument one,
 * which filters the value before storing and applying it.
 */
#include "shell/ngon_ngu.h"

#include "platform/engine.h"
#include "shell/hang_so.h"

namespace shell {

std::string ngonNguHopLe(std::string_view ngonNgu) {
  if (ngonNgu == HangSo::VIETNAMESE) return HangSo::VIETNAMESE;
  return HangSo::ENGLISH;
}

std::string apDungNgonNgu(platform::Store& store, platform::Localization& text,
                          std::string_view ngonNguHeThong) {
  const std::string ngonNgu = ngonNguHopLe(store.getString(HangSo::KEY_NGON_NGU, ngonNguHeThong));
  // Stored even on a first start, so later starts no longer follow the device's language.
  store.setString(HangSo::KEY_NGON_NGU, ngonNgu);
  text.setLanguage(ngonNgu);
  return ngonNgu;
}

std::string apDungNgonNgu(platform::Engine& engine) {
  return apDungNgonNgu(engine.store(), engine.text(), engine.system().language);
}

}  // namespace shell
