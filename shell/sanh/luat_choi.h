#pragma once
// The rules page of a game: a short account of how the game is played, in
// the language in use, over the lobby or the table, closed by its button or
// the back key. Every game has its page under the key "Luat_" + its code
// ("tlmn", "samloc", "phom", "chan").
//
//   auto& luat = root.add<shell::LuatChoi>("LuatChoi");
//   luat.mo("tlmn");
#include <string>

#include "platform/ui/node.h"

namespace shell {

class LuatChoi : public platform::ui::Node {
 public:
  explicit LuatChoi(std::string name = "LuatChoi");

  void mo(const std::string& maGame);
  // The game's own name (the same in both languages): "Tiến lên miền Nam" for "tlmn".
  static std::string tenGame(const std::string& maGame);
  void dong() { active = false; }
  const std::string& maGame() const { return ma_; }

  platform::ui::Label* tieuDe = nullptr;
  platform::ui::Label* noiDung = nullptr;

 private:
  std::string ma_;
};

}  // namespace shell
