// The browser build's test hooks, called from the page's script by the
// browser test (scripts/web_test.mjs): where a button is on the canvas, which
// scene is shown, a value of the store, the toast, and the person's seat played by the
// automatic player at a faster pace. They only read the game or do what a
// player's taps would; nothing in the game knows of them.
#include <emscripten.h>

#include <string>

#include "app/play.h"
#include "platform/ui/geometry.h"
#include "platform/ui/node.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"
#include "shell/sanh/thong_bao.h"

namespace {

platform::ui::Scene* shown() {
  app::Play* p = app::Play::current;
  return p && p->f.scenes ? p->f.scenes->current() : nullptr;
}

std::string answer;  // the text a hook hands back, valid until the next call

}  // namespace

extern "C" {

// The shown scene's name, "" before the first one.
EMSCRIPTEN_KEEPALIVE const char* vn_test_scene() {
  platform::ui::Scene* s = shown();
  answer = s ? s->name() : "";
  return answer.c_str();
}

// Where the named node's centre is, as "x y" fractions of the canvas (for a
// tap there), or "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* vn_test_node(const char* name) {
  answer.clear();
  platform::ui::Scene* s = shown();
  if (!s) return answer.c_str();
  platform::ui::Node* n = s->root().find(name);
  if (!n || !n->activeInHierarchy()) return answer.c_str();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(app::Play::current->f.window->renderer(), &w, &h);
  if (w <= 0 || h <= 0) return answer.c_str();
  const platform::ui::Vec2 px = platform::ui::Letterbox::fit(w, h).toWindow(n->worldPosition());
  answer = std::to_string(px.x / w) + " " + std::to_string(px.y / h);
  return answer.c_str();
}

// The automatic player takes the person's seat at the shown table; false when
// no table is shown.
EMSCRIPTEN_KEEPALIVE int vn_test_autoplay() {
  platform::ui::Scene* s = shown();
  return s && rooms::batTuDong(*s) ? 1 : 0;
}

// Scene steps per drawn frame (1 is the real pace).
EMSCRIPTEN_KEEPALIVE void vn_test_speed(int steps) {
  if (app::Play::current) app::Play::current->stepsPerFrame = steps < 1 ? 1 : steps > 50 ? 50 : steps;
}

// 1 when the shown table's game has ended, 0 while it goes on, -1 with no table.
EMSCRIPTEN_KEEPALIVE int vn_test_game_over() {
  platform::ui::Scene* s = shown();
  auto* phong = s ? s->findBehaviour<rooms::PhongChoi>() : nullptr;
  if (!phong) return -1;
  return phong->ban().ketThuc() ? 1 : 0;
}

// The stored text value of a key, "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* vn_test_store(const char* key) {
  app::Play* p = app::Play::current;
  answer = p && p->f.engine ? p->f.engine->store().getString(key) : "";
  return answer.c_str();
}

// The toast's text while it shows, else "".
EMSCRIPTEN_KEEPALIVE const char* vn_test_toast() {
  shell::ThongBao* t = shell::ThongBao::thongBao;
  answer = t && t->dangHien() ? t->text() : "";
  return answer.c_str();
}

}  // extern "C"
