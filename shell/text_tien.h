#pragma once
// The label of a money change at the end of a game: "+ 100,000$" or
// "- 500$" (grouped digits), or "+ $12k" (the short money text). The sign
// comes from the label's own flag isAm (the scene sets it: true on the loss
// label, false on the gain label), never from the amount, whose magnitude is
// shown.
#include <cstdint>
#include <string>

#include "platform/ui/node.h"

namespace shell {

class TextTien : public platform::ui::Label {
 public:
  explicit TextTien(std::string name = {}, bool isAm = false, float fontSize = 28);

  bool isAm = false;

  // Phỏm and Sâm form: magnitudes above 9999 grouped by threes, then "$".
  void addText(std::int32_t amount);
  // Tiến lên form: the short money text of the magnitude with "$" in front.
  void addText(std::int64_t amount);

  // The two texts, for a given sign flag.
  static std::string chuNhom(std::int32_t amount, bool isAm);
  static std::string chuRutGon(std::int64_t amount, bool isAm);
};

}  // namespace shell
