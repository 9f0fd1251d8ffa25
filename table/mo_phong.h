#pragma once
// What the simulator does for every game that has a table: whole games
// headless on the virtual clock, each from its own seed, with the common
// checks (every card accounted for, the ledger balanced apart from the
// clamps at 0, an end within a bounded virtual time) and the game's own,
// statistics at the end, and the seed of a failing game printed for replay.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/random.h"
#include "platform/scheduler.h"
#include "table/ban_khung.h"
#include "table/thiet_lap.h"

namespace table {

class MoPhong {
 public:
  virtual ~MoPhong() = default;
  // Plays one whole game from the seed: empty when every check held, else
  // the check that broke.
  virtual std::string choiMotVan(std::uint64_t seed) = 0;
  // The statistics of the games played so far.
  virtual void inSoLieu(std::FILE* out) const = 0;
  virtual std::int64_t soVan() const = 0;
};

// The setup of a simulated game from its seed alone: the seed, the bet, who
// won the last game (none one time in five: a table's first game) and every
// seat's chips (the person's may be 0), drawn from r in that order; the game
// may draw more of r for its own setup.
ThietLap thietLapMoPhong(std::uint64_t seed, std::int32_t cuoc, platform::Random& r);

// Runs the table's game to its end, bounded in virtual time; empty, or the
// bound that broke.
std::string choiDenHet(platform::Scheduler& lich, const KhungBan& ban, double gioiHanGiay);

// Every card accounted for exactly once: dem[i] is how often card i was seen
// (in a hand, on the table, in a pile); ten(i) names it.
std::string kiemTraDemBai(const int* dem, int soLa, const std::function<std::string(int)>& ten);

// `vncards simulate`: games games of ten from seeds seed, seed + 1, ...;
// prints the statistics and returns 0, or names the failing seed and returns 1.
int chayMoPhong(MoPhong& mp, const std::string& ten, int games, std::uint64_t seed, std::int32_t cuoc);

}  // namespace table
