#pragma once
// The interface language, fixed by each lobby at start: the stored choice, or
// the device's system language when nothing is stored, kept when it is
// "English" or "Vietnamese" and otherwise replaced by "English"; the result
// is stored back and made the language of the texts.
#include <string>
#include <string_view>

#include "platform/localization.h"
#include "platform/store.h"

namespace platform {
class Engine;
}

namespace shell {

// "English" or "Vietnamese" stay; anything else is "English".
std::string ngonNguHopLe(std::string_view ngonNgu);

// Applies the rule above; returns the language now in use.
std::string apDungNgonNgu(platform::Store& store, platform::Localization& text,
                          std::string_view ngonNguHeThong);
// The same with the engine's store, texts and the device's system language.
std::string apDungNgonNgu(platform::Engine& engine);

}  // namespace shell
