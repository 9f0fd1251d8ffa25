// `vncards screenshot --scene NAME --out FILE.png`: a scene drawn to a PNG on
// a window-less software renderer (no display needed), after its start and
// one virtual second of frames so its opening animations have settled; then
// the --do actions in order (buttons pressed, virtual time passed, the
// person's seat played automatically) and another second of frames.
#include <iostream>
#include <string>
#include <vector>

#include "platform/ui/node.h"
#include "rooms/canh.h"
#include "shell/hang_so.h"

#include "app/frontend.h"
#include "app/verbs.h"

namespace app {

namespace {
void chay(platform::ui::SceneManager& scenes, double giay) {
  for (double t = 0; t < giay; t += 1.0 / 30) scenes.frame(1.0 / 30);
}
bool nhanNutDau(platform::ui::Node& n) {
  if (auto* b = dynamic_cast<platform::ui::Button*>(&n); b && b->activeInHierarchy() && b->click())
    return true;
  for (auto& c : n.children())
    if (nhanNutDau(*c)) return true;
  return false;
}
}  // namespace

int screenshot(const std::string& scene, const std::string& out, const std::vector<std::string>& actions,
               const std::string& language) {
  platform::sdl::SdlRuntime sdl(false);
  if (!sdl.ok()) {
    std::cerr << "vncards: " << sdl.error() << '\n';
    return 1;
  }
  Frontend f;
  f.engine = platform::makeHeadlessEngine();
  std::string error;
  f.window = platform::sdl::Window::offscreen(1280, 720, error);
  if (!f.window) {
    std::cerr << "vncards: " << error << '\n';
    return 1;
  }
  f.setUp();
  if (!f.scenes->has(scene)) {
    std::cerr << "vncards: no scene named \"" << scene << "\"; known scenes:";
    for (const std::string& n : f.scenes->names()) std::cerr << ' ' << n;
    std::cerr << '\n';
    return 2;
  }
  if (!language.empty()) {
    // as if the player had chosen it: the lobby and the tables read it
    f.engine->store().setString(shell::HangSo::KEY_NGON_NGU, language);
    f.engine->text().setLanguage(language);
  }
  f.scenes->load(scene);
  f.scenes->applyPending();
  for (int i = 0; i < 60; ++i) f.scenes->frame(1.0 / 60);
  for (const std::string& a : actions) {
    bool ok = true;
    if (a.rfind("press:", 0) == 0) {
      ok = platform::ui::press(f.scenes->current()->root(), a.substr(6));
      f.scenes->frame(1.0 / 60);  // a scene the button loads starts here
    } else if (a.rfind("wait:", 0) == 0) {
      double giay = 0;
      try {
        giay = std::stod(a.substr(5));
      } catch (...) {
        ok = false;
      }
      ok = ok && giay >= 0 && giay <= 3600;
      if (ok) chay(*f.scenes, giay);
    } else if (a.rfind("tap:", 0) == 0) {
      // the first shown button inside the named node (a card's hit area)
      ok = false;
      if (platform::ui::Node* n = f.scenes->current()->root().find(a.substr(4))) ok = nhanNutDau(*n);
      f.scenes->frame(1.0 / 60);
    } else if (a.rfind("until:", 0) == 0) {
      // frames until the named node shows (a banner, a tag), new games
      // started as they end, for at most an hour of virtual time
      ok = false;
      platform::ui::Node& root = f.scenes->current()->root();
      for (int i = 0; i < 3600 * 30 && !ok; ++i) {
        f.scenes->frame(1.0 / 30);
        const platform::ui::Node* n = root.find(a.substr(6));
        ok = n && n->activeInHierarchy();
        if (auto* moi = root.findAs<platform::ui::Button>("nutVanMoi"); !ok && moi && moi->activeInHierarchy())
          moi->click();
      }
    } else if (a == "auto") {
      ok = rooms::batTuDong(*f.scenes->current());
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << "vncards: the action \"" << a << "\" could not be done\n";
      return 2;
    }
  }
  if (!actions.empty()) chay(*f.scenes, 1.0);
  f.renderer->draw(f.scenes->current()->root());
  if (!platform::sdl::savePng(f.window->renderer(), out, error)) {
    std::cerr << "vncards: " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace app
