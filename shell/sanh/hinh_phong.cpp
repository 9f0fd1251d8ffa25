#include "shell/sanh/hinh_phong.h"

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "shell/hinh_shell.h"

namespace shell {

namespace ui = platform::ui;

void dangKyHinhPhong() {
  dangKyHinh();
  ui::Atlas& a = ui::Atlas::instance();
  if (a.has("sanh_la_chan")) return;
  namespace art = platform::ui::art;
  using ui::rgb;
  // the buttons of the tables, in the house style
  a.add(
      "nut-xanh", 240, 84, [](ui::Canvas& c) { art::button(c, rgb(0x4cc46f), rgb(0x177a3a), rgb(0x0b3d1d)); },
      36);
  a.add(
      "nut-do", 240, 84, [](ui::Canvas& c) { art::button(c, rgb(0xf0645a), rgb(0xa61e1e), rgb(0x5c0d0d)); },
      36);
  a.add(
      "nut-vang", 240, 84, [](ui::Canvas& c) { art::button(c, rgb(0xffd86b), rgb(0xd4901e), rgb(0x7a4a0e)); },
      36);
  a.add(
      "nut-video", 240, 84,
      [](ui::Canvas& c) { art::button(c, rgb(0xb07cf0), rgb(0x5b2aa6), rgb(0x2e1060)); }, 36);
  a.add(
      "nut-gop-y", 240, 84,
      [](ui::Canvas& c) { art::button(c, rgb(0x6fb6f0), rgb(0x1f62a6), rgb(0x0d2f5c)); }, 36);
  a.add(
      "nen-mo", 640, 220,
      [](ui::Canvas& c) {
        c.fillRoundRect(0, 0, 640, 220, 24, ui::Paint(rgb(0x10201a, 200), rgb(0x050c09, 220)));
      },
      30);
  // the felt with the table laid on it, as one solid picture (the cheapest
  // thing to draw under a whole table scene)
  a.add("nen_phong", 1280, 720, [](ui::Canvas& c) {
    const ui::Atlas& at = ui::Atlas::instance();
    c.draw(at.render("nen_ban"), 0, 0);
    const ui::Canvas ban = at.render("ban_choi");
    c.draw(ban, (1280 - ban.width()) / 2, (720 - ban.height()) / 2 - 20);
  });
  // a long narrow Chắn card: cream, red frame, red marks
  a.add("sanh_la_chan", 40, 150, [](ui::Canvas& c) {
    c.fillRoundRect(0, 0, 40, 150, 5, ui::Paint(ui::rgb(0xfff6e0), ui::rgb(0xf0e2c0)));
    c.strokeRoundRect(3, 3, 34, 144, 3, 2, ui::rgb(0xb3261e));
    c.fillCircle(20, 28, 8, ui::rgb(0xb3261e));
    c.fillRect(17, 44, 6, 62, ui::rgb(0x1d1d1f));
    c.fillCircle(20, 122, 8, ui::rgb(0xb3261e));
  });
}

}  // namespace shell
