#pragma once
// The verbs of the vncards command line.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace app {

// `vncards`: the window on the main lobby.
int playWindow();
// `vncards screenshot --scene NAME --out FILE.png`
int screenshot(const std::string& scene, const std::string& out);
// `vncards rules`: one JSON query a line in, one JSON answer a line out.
int rulesConsole(std::istream& in, std::ostream& out);
// `vncards simulate --game G --games N --seed S [--bet B]`
int simulate(const std::string& game, int games, std::uint64_t seed, std::int32_t bet = 100);

}  // namespace app
