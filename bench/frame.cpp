// One frame of a busy table scene: the scene's update (scheduler, behaviours,
// tweens, grid layout) and the draw of ~60 sprites and a few labels, on the
// software renderer of SDL's dummy video driver (no display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "platform/ui/art.h"
#include "platform/ui/scene.h"

namespace ui = platform::ui;

namespace {
// 52 cards (a hand of 13 fanned, the rest spread), 4 avatars, chips, labels;
// one card in four bobs on a looped tween so the transforms change every frame
void buildTable(ui::Scene& s) {
  ui::Node& root = s.root();
  root.add<ui::Sprite>("Nen", "nen_ban");
  root.add<ui::Sprite>("Ban", "ban_choi");
  auto& hand = root.add<ui::Grid>("Tay", 46, 0);
  hand.centred = true;
  hand.position = {0, -250};
  for (int i = 0; i < 13; ++i) hand.add<ui::Sprite>("La" + std::to_string(i), "mat_sau");
  for (int i = 0; i < 39; ++i) {
    auto& c = root.add<ui::Sprite>("Bai" + std::to_string(i), i % 2 ? "mat_sau" : "mat_sau_xanh");
    c.position = {-500.0f + (i % 13) * 80, 180.0f - (i / 13) * 120};
    c.rotation = (i % 5 - 2) * 6.0f;
    if (i % 4 == 0) s.tweens().moveBy(c, {0, 12}, 0.6, ui::TweenOptions().pingPong());
  }
  for (int i = 0; i < 4; ++i) {
    auto& a = root.add<ui::Sprite>("Avata" + std::to_string(i), "avata" + std::to_string(i + 1));
    a.position = {-560.0f + i * 373, 300};
    a.scale = {0.6f, 0.6f};
    auto& l = root.add<ui::Label>("Ten" + std::to_string(i), "May " + std::to_string(i), 22);
    l.position = a.position + ui::Vec2{0, -50};
    l.shadow = true;
  }
  for (int i = 0; i < 4; ++i)
    root.add<ui::Sprite>("Chip" + std::to_string(i), "chip_do").position = {i * 30.0f, 0};
  auto& btn = root.add<ui::Button>("Danh", "nut_vang", ui::Vec2{200, 70});
  btn.position = {400, -250};
  btn.label().setText("Đánh");
}

void BM_FrameUpdateAndDraw(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::sdl::SdlRuntime sdl(true);
  std::string error;
  auto window = platform::sdl::Window::open({}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto engine = platform::makeHeadlessEngine();
  platform::sdl::Fonts fonts;
  fonts.installCanvasText();
  ui::art::registerBuiltIns();
  platform::sdl::Renderer renderer(window->renderer(), fonts);
  renderer.setSoftwareSmoothing(state.range(0) != 0);
  renderer.prepareAtlas();
  ui::SceneManager scenes(*engine);
  scenes.add("Ban", buildTable);
  scenes.load("Ban");
  scenes.frame(0);
  std::size_t sprites = 0;
  for (auto& it : ui::drawList(scenes.current()->root())) sprites += it.node->kind() == ui::Kind::Sprite;
  for (auto _ : state) {
    scenes.frame(1.0 / 60);
    renderer.draw(scenes.current()->root());
    window->present();  // runs the queued draw commands (the dummy driver shows nothing)
  }
  if (const char* shot = std::getenv("VN_BENCH_SHOT"))
    platform::sdl::savePng(window->renderer(), shot, error);
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// argument: smooth (1) or nearest (0) drawing of the turned cards
BENCHMARK(BM_FrameUpdateAndDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
}  // namespace
