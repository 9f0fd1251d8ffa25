// The SDL2 backend on a window-less software target: what it draws where, and
// how window events reach the scenes.
#ifdef VN_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "platform/ui/art.h"
#include "platform/ui/scene.h"

namespace ui = platform::ui;
namespace sdl = platform::sdl;

namespace {
// What a test draws through: an offscreen window, fonts, a renderer on that window, and scenes on
// a headless engine. Members are destroyed in reverse order, so runtime, declared first, outlives
// the SDL objects made after it.
struct Backend {
  sdl::SdlRuntime runtime{false};
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine();
  std::unique_ptr<sdl::Window> window;
  std::unique_ptr<sdl::Fonts> fonts;
  std::unique_ptr<sdl::Renderer> renderer;
  std::unique_ptr<ui::SceneManager> scenes;
  std::vector<std::string> events;

  Backend(int w, int h) {
    std::string error;
    window = sdl::Window::offscreen(w, h, error);
    fonts = std::make_unique<sdl::Fonts>();
    ui::art::registerBuiltIns();
    renderer = std::make_unique<sdl::Renderer>(window->renderer(), *fonts);
    scenes = std::make_unique<ui::SceneManager>(*engine);
  }
  // events is declared after scenes and would be destroyed before it. Dropping the scenes here
  // keeps the vector alive for a Recorder that still holds a reference to it.
  ~Backend() { scenes.reset(); }

  // Reads back one window pixel, with y counted downwards. ARGB8888 is a packed 32-bit format, so
  // the shifts pick out red, green and blue on any byte order; alpha is not read but set to 255.
  SDL_Color pixel(int x, int y) {
    Uint32 argb = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(window->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb), 255};
  }
};

// Appends one word for each callback, so a test can compare the whole sequence, order included,
// with a single list.
class Recorder : public ui::Behaviour {
 public:
  explicit Recorder(std::vector<std::string>& e) : e_(e) {}
  bool onBack() override {
    e_.push_back("back");
    return true;
  }
  void onFocusLost() override { e_.push_back("focusLost"); }
  void onFocusRegained() override { e_.push_back("focusRegained"); }
  void onPause() override { e_.push_back("pause"); }
  void onResume() override { e_.push_back("resume"); }

 private:
  std::vector<std::string>& e_;
};
}  // namespace

// The window is as high as the design space, so the scale is 1 and only the bars, (2000 - 1280) /
// 2 = 360 wide, shift the picture.
TEST(SdlBackend, DrawsSpritesWhereTheLetterboxPutsThemAndNothingOnTheBars) {
  Backend b(2000, 720);  // 360-pixel bars on each side
  ASSERT_TRUE(b.runtime.ok());
  ASSERT_TRUE(b.window);
  b.scenes->add("T", [](ui::Scene& s) {
    auto& full = s.root().add<ui::Sprite>("Full", "pixel");
    full.size = {4000, 4000};  // far bigger than the screen: clipped to the design space
    full.color = ui::rgb(0x0000ff);
    auto& red = s.root().add<ui::Sprite>("Red", "pixel");
    red.size = {100, 100};
    red.position = {200, 100};
    red.color = ui::rgb(0xff0000);
    // Red has to end up over the blue sprite that covers the whole screen; the check for no blue
    // at its centre fails otherwise.
    red.depth = 1;
  });
  b.scenes->load("T");
  b.scenes->frame(0);
  b.renderer->draw(b.scenes->current()->root());
  // design (200, 100) -> window (360 + 840, 260)
  const SDL_Color c = b.pixel(1200, 260);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.b, 0);
  // Window (1000, 600) is design (0, -240): on the blue sprite and well below the red one, which
  // spans y 50 to 150.
  const SDL_Color blue = b.pixel(1000, 600);
  EXPECT_EQ(blue.b, 255);
  EXPECT_EQ(blue.r, 0);
  // x 100 lies in the left bar. The 4000 wide sprite would reach it if drawing were not clipped to
  // the design space.
  const SDL_Color bar = b.pixel(100, 360);
  EXPECT_NE(bar.b, 255);  // the bar keeps its own colour
  EXPECT_LT(bar.r + bar.g + bar.b, 60);
}

TEST(SdlBackend, MouseAndTouchAreMappedToDesignCoordinates) {
  Backend b(640, 360);  // half size: window = (design + (640, -360)) / 2, y flipped
  ASSERT_TRUE(b.window);
  int clicks = 0;
  b.scenes->add("T", [&clicks, &b](ui::Scene& s) {
    auto& btn = s.root().add<ui::Button>("Choi", "nut_vang", ui::Vec2{100, 50});
    btn.position = {200, 100};
    btn.onClick = [&clicks] { ++clicks; };
    s.addBehaviour<Recorder>(b.events);
  });
  b.scenes->load("T");
  b.scenes->frame(0);

  // Builds a left button event by hand and passes it straight to the window, so the test does not
  // depend on SDL's event queue.
  auto mouse = [&](Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    b.window->handle(e, *b.scenes);
  };
  // Window (420, 130) is design (2 * 420 - 640, 360 - 2 * 130) = (200, 100), the centre of the
  // button.
  mouse(SDL_MOUSEBUTTONDOWN, 420, 130);
  mouse(SDL_MOUSEBUTTONUP, 420, 130);
  EXPECT_EQ(clicks, 1);
  mouse(SDL_MOUSEBUTTONDOWN, 300, 130);  // design (-40, 100): beside the button
  mouse(SDL_MOUSEBUTTONUP, 300, 130);
  EXPECT_EQ(clicks, 1);
  // the copy SDL makes of a touch as a mouse event is ignored (the touch itself counts)
  mouse(SDL_MOUSEBUTTONDOWN, 420, 130, SDL_TOUCH_MOUSEID);
  mouse(SDL_MOUSEBUTTONUP, 420, 130, SDL_TOUCH_MOUSEID);
  EXPECT_EQ(clicks, 1);
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event e{};
    e.type = type;
    // SDL gives finger positions as fractions of the window, from 0 to 1, so the same point is
    // divided by the window's size.
    e.tfinger.x = 420.0f / 640;
    e.tfinger.y = 130.0f / 360;
    b.window->handle(e, *b.scenes);
  }
  // One more click, from the finger pair alone; the mouse copies before it added none.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(b.window->toDesign(320, 180), (ui::Vec2{0, 0}));
}

TEST(SdlBackend, EscapeIsTheBackKeyAndWindowEventsReachTheBehaviours) {
  Backend b(640, 360);
  ASSERT_TRUE(b.window);
  b.scenes->add("T", [&b](ui::Scene& s) { s.addBehaviour<Recorder>(b.events); });
  b.scenes->load("T");
  b.scenes->frame(0);
  auto key = [&](SDL_Keycode k, Uint8 repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    b.window->handle(e, *b.scenes);
  };
  key(SDLK_ESCAPE, 0);
  key(SDLK_ESCAPE, 1);  // a held key repeating is one press
  key(SDLK_SPACE, 0);
  auto win = [&](Uint8 ev) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = ev;
    b.window->handle(e, *b.scenes);
  };
  win(SDL_WINDOWEVENT_FOCUS_LOST);
  win(SDL_WINDOWEVENT_FOCUS_GAINED);
  win(SDL_WINDOWEVENT_MINIMIZED);
  // A second minimize with no restore between must not pause the scene again.
  win(SDL_WINDOWEVENT_MINIMIZED);
  win(SDL_WINDOWEVENT_RESTORED);
  // Eight events went in and five words come out: the repeated Escape, the Space and the second
  // minimize leave nothing.
  EXPECT_EQ(b.events, (std::vector<std::string>{"back", "focusLost", "focusRegained", "pause", "resume"}));
}
#endif

#ifdef VN_HAVE_SDL
#include "platform/log.h"
#include "platform/sdl/audio.h"

TEST(SdlBackend, SoundPlaysOnTheDummyDeviceAndRefusesNamesOutsideItsFolder) {
  // Set before the runtime and the audio object are made, because SDL reads the driver's name when
  // it opens audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's silent device that still mixes
  sdl::SdlRuntime runtime(false);
  platform::log::Capture logs;
  platform::sdl::SdlAudio audio;
  ASSERT_TRUE(audio.available());  // SDL_AUDIODRIVER=dummy in the test environment
  audio.play("click");             // a tone made in code
  EXPECT_EQ(logs.count("no sound named"), 0);
  audio.play("../../etc/passwd");
  audio.play("khong_co");
  // One message each for the path and for the unknown name: a name with folders in it is treated
  // as no sound at all.
  EXPECT_EQ(logs.count("no sound named"), 2);
  audio.play("khong_co");  // logged once per name
  EXPECT_EQ(logs.count("no sound named"), 2);
  audio.setVolume(0);
  audio.play("click");
}

// With a driver name SDL does not know, the audio object must still be usable: it reports itself
// unavailable, logs the reason below error level and accepts play.
TEST(SdlBackend, NoSoundDeviceIsNotAnError) {
  setenv("SDL_AUDIODRIVER", "vncards-no-such-driver", 1);
  sdl::SdlRuntime runtime(false);
  {
    platform::log::Capture logs;
    platform::sdl::SdlAudio audio;
    EXPECT_FALSE(audio.available());
    EXPECT_TRUE(logs.contains("playing silent") || logs.contains("no sound"));
    EXPECT_TRUE(logs.errors().empty());
    audio.play("click");  // silent, no crash
  }
  // The environment belongs to the whole process, so the dummy driver is put back for tests that
  // run later in it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}
#endif

#ifdef VN_HAVE_SDL
TEST(SdlBackend, TheShippedFontMeasuresAndCoversVietnamese) {
  sdl::SdlRuntime runtime(false);
  sdl::Fonts fonts;
  ASSERT_TRUE(fonts.ok());
  fonts.installCanvasText();
  ui::Label wide("W", "WWWW", 28), narrow("i", "iiii", 28);
  // Four letters each at the same size: only a proportional font makes the W's more than twice as
  // wide as the i's.
  EXPECT_GT(wide.measure().x, 2 * narrow.measure().x);
  EXPECT_GT(wide.measure().y, 20);
  for (const char* ch : {"ế", "ạ", "ắ", "ỏ", "ậ", "Ữ", "Đ", "♠", "♥"}) {
    Uint32 cp = 0;
    // decode the one UTF-8 character
    const auto* p = reinterpret_cast<const unsigned char*>(ch);
    // Enough for this list, which has only two and three byte characters. A lead byte from 0xE0 up
    // means three bytes and keeps 4 bits, otherwise two bytes and 5 bits. For Đ, bytes C4 90 give
    // (0x04 << 6) | 0x10 = 0x110.
    const int n = p[0] >= 0xE0 ? 3 : 2;
    cp = p[0] & (n == 3 ? 0x0F : 0x1F);
    for (int i = 1; i < n; ++i) cp = (cp << 6) | (p[i] & 0x3F);
    EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.get(28, false), cp)) << ch;
  }
  // text drawn into a canvas (the card corners) has ink in it
  const ui::Canvas c = fonts.rasterize("Tiến lên", 28, true, ui::rgb(0xff0000));
  ASSERT_GT(c.width(), 0);
  // Counts pixels that are more than half opaque, so faint edge smoothing alone does not pass for
  // text.
  int inked = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) inked += c.at(x, y).a > 128;
  EXPECT_GT(inked, 100);
}
#endif

#ifdef VN_HAVE_SDL
// The sprite names its picture, so adding a new picture under that name must change the next draw,
// although the node itself is untouched. A texture kept by name alone would stay red.
TEST(SdlBackend, AReplacedPictureIsDrawnAgain) {
  Backend b(1280, 720);
  ASSERT_TRUE(b.window);
  ui::Atlas::instance().add("test_o_mau", 8, 8, [](ui::Canvas& c) { c.clear(ui::rgb(0xff0000)); });
  ui::Node root("R");
  root.size = {1280, 720};
  // At scale 1 the sprite covers x 590 to 690 and y 310 to 410, so the pixel read at (640, 360) is
  // in its middle.
  root.add<ui::Sprite>("O", "test_o_mau").size = {100, 100};
  b.renderer->draw(root);
  EXPECT_EQ(b.pixel(640, 360).r, 255);
  ui::Atlas::instance().add("test_khac", 8, 8, [](ui::Canvas& c) { c.clear(ui::rgb(0x00ff00)); });
  b.renderer->draw(root);
  EXPECT_EQ(b.pixel(640, 360).r, 255);  // another picture's arrival changes nothing here
  ui::Atlas::instance().add("test_o_mau", 8, 8, [](ui::Canvas& c) { c.clear(ui::rgb(0x0000ff)); });
  b.renderer->draw(root);
  EXPECT_EQ(b.pixel(640, 360).b, 255);
  EXPECT_EQ(b.pixel(640, 360).r, 0);
}
#endif

#ifdef VN_HAVE_SDL
// Pictures are painted by code in design units, so at scale 2 they can be painted again with more
// pixels instead of being stretched.
TEST(SdlBackend, OnABigWindowPicturesAreDrawnAtTwiceTheResolution) {
  Backend b(2560, 1440);  // the design space at scale 2
  ASSERT_TRUE(b.window);
  // red left half, blue right half, split at a unit edge
  ui::Atlas::instance().add("test_hai_mau", 10, 10, [](ui::Canvas& c) {
    // Units, not pixels: each half is 5 units wide and fills 10 window pixels here.
    c.fillRect(0, 0, 5, 10, ui::rgb(0xff0000));
    c.fillRect(5, 0, 5, 10, ui::rgb(0x0000ff));
  });
  ui::Node root("R");
  root.size = {1280, 720};
  root.add<ui::Sprite>("O", "test_hai_mau");
  b.renderer->draw(root);
  // the picture spans window x 1270..1290; its split at 1280 is sharp: no blended pixel
  const SDL_Color left = b.pixel(1279, 720), right = b.pixel(1280, 720);
  // Stretching a 10 x 10 texture with smoothing would mix the colours on both sides of the split,
  // and the checks for 0 would fail.
  EXPECT_EQ(left.r, 255);
  EXPECT_EQ(left.b, 0);
  EXPECT_EQ(right.b, 255);
  EXPECT_EQ(right.r, 0);
}
#endif
