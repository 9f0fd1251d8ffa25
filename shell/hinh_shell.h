#pragma once
// The pictures of the shared panels, added to the atlas: the toggle's marks
// "o_bat" (a ticked box) and "o_tat" (an empty box), and the bet chooser's
// highlight frame "khung_chon".
namespace shell {

// Adds the pictures that are not in the atlas yet (calling it again is free).
void dangKyHinh();

}  // namespace shell
