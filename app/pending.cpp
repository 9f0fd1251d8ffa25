// Verbs whose front end has not been built yet.
#include <iostream>

#include "app/verbs.h"

namespace app {

int playWindow() {
  std::cerr << "vncards: the window is not available in this build yet\n";
  return 2;
}

int screenshot(const std::string&, const std::string&) {
  std::cerr << "vncards: screenshot is not available in this build yet\n";
  return 2;
}

int simulate(const std::string& game, int, std::uint64_t) {
  std::cerr << "vncards: no simulator for game \"" << game << "\" yet\n";
  return 2;
}

}  // namespace app
