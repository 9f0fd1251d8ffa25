// Linked into every test executable: headless drivers and the source tree's
// assets unless the caller chose otherwise, so a test run straight from the
// build folder behaves like one under ctest or scripts/test.sh.
#include <cstdlib>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VN_ASSETS", VN_SOURCE_DIR "/assets", 0);
  }
} const testEnvironment;
}  // namespace
