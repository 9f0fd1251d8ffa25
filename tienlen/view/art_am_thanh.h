#pragma once
// The sounds of the Tiến lên table, made by our own code as 16-bit mono WAV
// files: "danh_bai" (cards slapped on the table), "thang" (a bright rising
// arpeggio: a seat went out and the person is not behind) and "thua" (a soft
// falling phrase: a computer seat went out while the person still holds
// cards), "bao" (an announcement: a chop paid, thối, cóng, an instant win)
// and "chat" (a chop landing: a heavy slap over a falling drum). The files
// under assets/sounds were written by ghiAmThanh.
#include <cstdint>
#include <string>
#include <vector>

namespace tlmn {

// The names of the table's sounds.
std::vector<std::string> tenAmThanh();
// The WAV bytes of a sound by name; empty for an unknown name.
std::vector<std::uint8_t> taoAmThanh(const std::string& ten);
// Writes every sound as dir/<name>.wav; false when a file could not be written.
bool ghiAmThanh(const std::string& dir);

}  // namespace tlmn
