// One frame of the real Tiến lên table in play: the scene's update (the
// table's turn driver and routines, the room, tweens, grid layout) and the
// draw of the whole table (four seats, a fanned hand of 13, the plays in the
// middle, buttons, labels) on the software renderer of SDL's dummy video
// driver. The person's seat is played by the automatic player, and a new game
// is started whenever one ends, so every frame shows a table in mid-game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "platform/ui/art.h"
#include "platform/ui/scene.h"
#include "shell/hang_so.h"
#include "rooms/canh.h"
#include "rooms/phong_choi.h"

namespace ui = platform::ui;

namespace {

void BM_PhongTlmnMotKhung(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::sdl::SdlRuntime sdl(true);
  std::string error;
  auto window = platform::sdl::Window::open({}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto engine = platform::makeHeadlessEngine(5);
  platform::sdl::Fonts fonts;
  fonts.installCanvasText();
  ui::art::registerBuiltIns();
  platform::sdl::Renderer renderer(window->renderer(), fonts);
  ui::SceneManager scenes(*engine);
  rooms::dangKyCanh(scenes);
  scenes.load(shell::HangSo::SCENE_TIEN_LEN);
  scenes.applyPending();
  rooms::batTuDong(*scenes.current());
  renderer.prepareAtlas();
  for (int i = 0; i < 120; ++i) scenes.frame(1.0 / 60);  // into the game
  std::size_t sprites = 0;
  for (auto& it : ui::drawList(scenes.current()->root())) sprites += it.node->kind() == ui::Kind::Sprite;
  double capNhat = 0, ve = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    scenes.frame(1.0 / 60);
    const auto t1 = std::chrono::steady_clock::now();
    renderer.draw(scenes.current()->root());
    window->present();
    const auto t2 = std::chrono::steady_clock::now();
    capNhat += std::chrono::duration<double, std::milli>(t1 - t0).count();
    ve += std::chrono::duration<double, std::milli>(t2 - t1).count();
    state.PauseTiming();
    auto* vanMoi = dynamic_cast<ui::Button*>(scenes.current()->root().find("nutVanMoi"));
    if (vanMoi && vanMoi->activeInHierarchy()) vanMoi->click();
    state.ResumeTiming();
  }
  if (const char* shot = std::getenv("VN_BENCH_SHOT"))
    platform::sdl::savePng(window->renderer(), shot, error);
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["update_ms"] = capNhat / static_cast<double>(state.iterations());
  state.counters["draw_ms"] = ve / static_cast<double>(state.iterations());
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PhongTlmnMotKhung)->Unit(benchmark::kMillisecond);

}  // namespace
