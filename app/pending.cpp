// Verbs whose front end has not been built yet.
#include <iostream>

#include "app/verbs.h"

namespace app {

int simulate(const std::string& game, int, std::uint64_t) {
  std::cerr << "vncards: no simulator for game \"" << game << "\" yet\n";
  return 2;
}

}  // namespace app
