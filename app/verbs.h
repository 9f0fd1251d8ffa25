#pragma once
// The verbs of the vncards command line.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `vncards`: the window on the main lobby.
int playWindow();
// `vncards screenshot --scene NAME --out FILE.png [--do ACTION]...`; the actions
// run in order after the scene has started: "press:NAME" presses a button as a
// player would, "tap:NAME" clicks the first shown button inside the named node
// (a card of the hand), "wait:SECONDS" lets virtual time pass, "until:NAME" runs
// frames until the named node shows (new games started as they end), "auto"
// lets the computer player play the person's seat at a table.
int screenshot(const std::string& scene, const std::string& out, const std::vector<std::string>& actions = {},
               const std::string& language = {});
// `vncards rules`: one JSON query a line in, one JSON answer a line out.
int rulesConsole(std::istream& in, std::ostream& out);
// `vncards simulate --game G --games N --seed S [--bet B]`
int simulate(const std::string& game, int games, std::uint64_t seed, std::int32_t bet = 100);

}  // namespace app
