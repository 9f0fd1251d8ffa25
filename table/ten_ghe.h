#pragma once
// How a seat is named on screen. The table's own names ("Bạn", "May 1".."May 3")
// stay in the logic and the logs; the player reads the seat in their language:
// "You" / "Bạn" for the person, "CPU 2" / "May 2" for a computer seat. A
// message about a seat is a sentence of its own for the person ("You're
// stuck ..."), and the seat's name before the sentence for the others.
#include <string>
#include <vector>

namespace table {

// The key and arguments of a seat's name label (the label refreshes itself
// when the language changes).
struct KhoaTen {
  std::string key;
  std::vector<std::string> args;
};
KhoaTen khoaTenGhe(int ghe);

// The seat's name in the current language.
std::string tenHienThi(int ghe);

// A message about a seat: the person's own sentence (keyBan), or the seat's
// name followed by the computer seats' sentence (keyMay).
std::string cauVeGhe(int ghe, const std::string& keyMay, const std::string& keyBan);

}  // namespace table
