// `vncards simulate`: whole games headless on the virtual clock, the person's
// seat played by the automatic player through the same buttons and taps a
// person uses, with the checks of every game. A broken check stops the run
// and names the seed of the game, which replays it alone:
//   vncards simulate --game tienlen --games 1 --seed <that seed>
#include <iostream>
#include <memory>

#include "app/verbs.h"
#include "samloc/mo_phong_sam.h"
#include "chan/mo_phong_chan.h"
#include "table/mo_phong.h"
#include "phom/mo_phong_phom.h"
#include "tienlen/mo_phong_tlmn.h"

namespace app {

namespace {
// The games that have a table, by the name the command line takes.
std::unique_ptr<table::MoPhong> moPhong(const std::string& game, std::int32_t bet) {
  if (game == "tienlen") return std::make_unique<tlmn::MoPhongTlmn>(bet);
  if (game == "samloc") return std::make_unique<SamLoc::MoPhongSam>(bet);
  if (game == "phom") return std::make_unique<Phom::MoPhongPhom>(bet);
  if (game == "chan") return std::make_unique<Chan::MoPhongChan>();
  return nullptr;
}
}  // namespace

int simulate(const std::string& game, int games, std::uint64_t seed, std::int32_t bet) {
  std::unique_ptr<table::MoPhong> mp = moPhong(game, bet);
  if (!mp) {
    std::cerr << "vncards: no simulator for game \"" << game << "\" yet\n";
    return 2;
  }
  return table::chayMoPhong(*mp, game, games, seed, bet);
}

}  // namespace app
