#pragma once
// How a game is set up, one value used in the same way by the room, the
// simulator and the tests: the seed of the game's draws, the bet, the chips,
// the first leader, fixed hands, the remote settings the game reads and the
// win statistics that steer the computer players.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace table {

// How the person has been doing, as the computer players weigh it. The table
// keeps it from game to game; a room starts it from the profile's defaults.
struct ThongKeThang {
  float vanThang = 1.0f;      // the person's win weight
  std::int32_t vanThua = 1;   // the computers' win weight
};

struct ThietLap {
  // The game's draws (the deck, the leader, the computer players) come from
  // it; none: the table keeps drawing from its own generators.
  std::optional<std::uint64_t> seed;
  std::optional<std::int32_t> cuoc;  // none: the stored bet level
  // Each seat's chips at the start, by seat ID; none: the purse and the draws.
  std::optional<std::array<std::int64_t, 4>> tien;
  // The first leader of the game by seat ID; -1: the game's own rule.
  int nguoiDiDau = -1;
  // The winner the game's rule starts from (the last game's first out), by
  // seat ID; -1: the table's own, -2: nobody (as at a table's first game).
  int thangVanTruoc = -1;
  // Fixed hands in card text by seat ID (tests and replays); empty: dealt.
  std::array<std::string, 4> baiCoDinh;
  // With fixed hands, the first cards of the stock in draw order (a game
  // with a stock); the rest of the deck follows.
  std::string nocCoDinh;
  // Each seat's running score at the start, by seat ID (a game played for
  // points); none: the stored scores.
  std::optional<std::array<std::int32_t, 4>> diem;
  // The remote settings the game reads, by key; a key missing here takes
  // the built-in default.
  std::map<std::string, std::int32_t> cauHinh;
  std::optional<ThongKeThang> thongKe;  // none: the table's own
  // Fair play: no preset deals, no card exchanges among computer seats, and
  // computer players read only what a person at the table could see.
  bool congBang = false;

  bool coBaiCoDinh() const {
    for (const std::string& s : baiCoDinh)
      if (!s.empty()) return true;
    return false;
  }
  std::int32_t cauHinhSo(const std::string& key, std::int32_t macDinh) const {
    const auto it = cauHinh.find(key);
    return it == cauHinh.end() ? macDinh : it->second;
  }
};

}  // namespace table
