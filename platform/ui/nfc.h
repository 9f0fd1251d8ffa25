#pragma once
// Vietnamese (and other Latin) text in composed form: a letter followed by
// combining marks becomes the one precomposed letter ("e" + U+0323 + U+0302 ->
// "ệ"), as Unicode's NFC does for these scripts. Fonts draw the composed
// letters with their marks placed by the type designer; a renderer without
// text shaping would otherwise stack loose marks badly. Invalid UTF-8 bytes
// become U+FFFD. Text that is already composed comes back unchanged.
#include <string>
#include <string_view>

namespace platform::ui {

std::string toNfc(std::string_view utf8);

}  // namespace platform::ui
