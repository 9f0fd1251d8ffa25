// The window verbs in a build without the SDL2 backend (VN_SDL=OFF).
#include <iostream>

#include "app/verbs.h"

namespace app {

int playWindow() {
  std::cerr << "vncards: this build has no window (configured with VN_SDL=OFF)\n";
  return 2;
}

int screenshot(const std::string&, const std::string&) {
  std::cerr << "vncards: this build cannot draw (configured with VN_SDL=OFF)\n";
  return 2;
}

}  // namespace app
