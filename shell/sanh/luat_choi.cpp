/*
 * Builds a hidden, full-screen rules page once and refills it each time it opens. The constructor
 * creates the dimming sprite, the panel, the two labels and the close button, and leaves the node
 * inactive. mo() looks the game's code up in kGame, sets both labels and activates the node;
 * dong() only hides it, so the old text stays until the next mo().
 */
#include "shell/sanh/luat_choi.h"

#include "platform/ui/art.h"

namespace shell {

namespace ui = platform::ui;

LuatChoi::LuatChoi(std::string name) : ui::Node(std::move(name)) {
  active = false;
  depth = 520;
  size = {ui::kDesignWidth, ui::kDesignHeight};
  auto& toi = add<ui::Sprite>("nen", "pixel");
  toi.size = size;
  toi.color = {0, 0, 0, 255};
  toi.alpha = 0.6f;
  toi.blocksInput = true;
  auto& bang = add<ui::Sprite>("bang", "bang");
  bang.size = {1000, 620};
  bang.depth = 1;
  tieuDe = &add<ui::Label>("tieuDe", "", 36);
  tieuDe->bold = true;
  tieuDe->color = {90, 50, 10, 255};
  tieuDe->position = {0, 260};
  tieuDe->depth = 2;
  noiDung = &add<ui::Label>("noiDung", "", 21);
  noiDung->wrapWidth = 900;
  noiDung->align = ui::Align::Left;
  noiDung->color = {50, 32, 12, 255};
  noiDung->position = {-450, -20};  // a left-aligned text starts at its position
  noiDung->depth = 2;
  auto& x = add<ui::Button>("btDong", "nut_tron_do", ui::Vec2{64, 64});
  x.position = {470, 282};
  x.depth = 3;
  x.label().setText("X");
  x.onClick = [this] { dong(); };
}

namespace {
struct Game {
  const char* ma;
  const char* ten;
  const char* luat;
};
constexpr Game kGame[] = {{"tlmn", "Tiến lên miền Nam", "Luat_tlmn"},
                          {"samloc", "Sâm lốc", "Luat_samloc"},
                          {"phom", "Phỏm", "Luat_phom"},
                          {"chan", "Chắn", "Luat_chan"}};
const Game* tim(const std::string& ma) {
  for (const Game& g : kGame)
    if (ma == g.ma) return &g;
  return nullptr;
}
}  // namespace

// A code that is not in kGame comes back unchanged, so the title of such a page shows the code
// itself while mo() leaves the body empty.
std::string LuatChoi::tenGame(const std::string& ma) {
  const Game* g = tim(ma);
  return g ? g->ten : ma;
}

void LuatChoi::mo(const std::string& maGame) {
  ma_ = maGame;
  tieuDe->setKey("Luat_TieuDe", {tenGame(maGame)});
  const Game* g = tim(maGame);
  if (g)
    noiDung->setKey(g->luat);
  else
    noiDung->setText(std::string());
  active = true;
}

}  // namespace shell
