/*
 * Parses the command line with CLI11 and passes the values to one of the app verbs, whose return
 * value becomes the exit code. Each option is bound to a local variable that already holds its
 * default, so an option that is not given simply leaves that value in place. The verbs run only
 * after the parse has succeeded, and without a subcommand the window opens.
 */
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/verbs.h"

int main(int argc, char** argv) {
  CLI::App cli{"vncards: Tiến lên miền Nam, Sâm lốc, Phỏm and Chắn against three computer players"};
  cli.set_version_flag("--version", std::string("vncards ") + VNCARDS_VERSION);
  // The minimum of zero is what lets a bare `vncards` reach playWindow(); the maximum of one keeps
  // the verbs exclusive.
  cli.require_subcommand(0, 1);

  auto* rules = cli.add_subcommand("rules", "rules console: one JSON query a line on stdin, one JSON answer a line on stdout");

  std::string scene = "SanhCho", out = "screenshot.png";
  auto* shot = cli.add_subcommand("screenshot", "render a scene to a PNG file without a display");
  shot->add_option("--scene", scene, "scene name")->capture_default_str();
  shot->add_option("--out", out, "PNG file to write")->capture_default_str();
  std::vector<std::string> actions;
  shot->add_option("--do", actions, "after the start, in order: press:BUTTON, tap:NODE, wait:SECONDS, until:NODE (frames until it shows), auto (the person's seat plays itself)");
  // Stays empty when the option is not given, and screenshot() then leaves the engine's language
  // as it is.
  std::string language;
  shot->add_option("--language", language, "English or Vietnamese (default: English)")
      ->check(CLI::IsMember({"English", "Vietnamese"}));

  std::string game = "tienlen";
  int games = 10;
  std::uint64_t seed = 1;
  auto* sim = cli.add_subcommand("simulate", "play whole games headless at simulated speed and check invariants");
  sim->add_option("--game", game, "tienlen, samloc, phom or chan")->capture_default_str();
  sim->add_option("--games", games, "number of games")->capture_default_str()->check(CLI::Range(1, std::numeric_limits<int>::max()));
  sim->add_option("--seed", seed, "random seed")->capture_default_str();
  std::int32_t bet = 100;
  sim->add_option("--bet", bet, "bet of the table")->capture_default_str()->check(CLI::Range(1, std::numeric_limits<int>::max()));

  // This macro returns from main itself on a parse error and for --help or --version.
  CLI11_PARSE(cli, argc, argv);

  if (rules->parsed()) return app::rulesConsole(std::cin, std::cout);
  if (shot->parsed()) return app::screenshot(scene, out, actions, language);
  if (sim->parsed()) return app::simulate(game, games, seed, bet);
  return app::playWindow();
}
