// `vncards simulate`: whole games headless on the virtual clock, the person's
// seat played by the automatic player through the same buttons and taps a
// person uses, with the checks of every game. A broken check stops the run
// and names the seed of the game, which replays it alone:
//   vncards simulate --game tienlen --games 1 --seed <that seed>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/verbs.h"
#include "platform/log.h"
#include "tienlen/ban_choi_mo_phong.h"

namespace app {

namespace {

int simulateTienLen(int games, std::uint64_t seed, std::int32_t bet) {
  platform::log::setEcho(false);  // the computer player's refused plays are counted, not printed
  int soTuChoi = 0, soLoi = 0;
  const int sink = platform::log::addSink([&](platform::log::Level l, std::string_view text) {
    if (l != platform::log::Level::Error) return;
    if (text.find("the rules refuse") != std::string_view::npos)
      ++soTuChoi;
    else
      ++soLoi;
  });
  tlmn::MoPhongTlmn sim(bet);
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < games; ++i) {
    const std::uint64_t s = seed + static_cast<std::uint64_t>(i);
    const std::string loi = sim.choiMotVan(s);
    if (!loi.empty()) {
      platform::log::removeSink(sink);
      platform::log::setEcho(true);
      std::cerr << "vncards simulate: invariant broken in game " << i + 1 << " (seed " << s << "): " << loi
                << "\nreplay: vncards simulate --game tienlen --games 1 --seed " << s << " --bet " << bet
                << "\n";
      return 1;
    }
  }
  const double giay = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  platform::log::removeSink(sink);
  platform::log::setEcho(true);

  std::printf("tienlen: %lld games (seed %llu, bet %d), %lld ended by play, %.0f virtual seconds\n",
              static_cast<long long>(sim.soVan), static_cast<unsigned long long>(seed), bet,
              static_cast<long long>(sim.soVanChoiXong), sim.thoiGianAo);
  std::printf("%-6s %9s %8s %7s %14s %14s %12s %12s %12s %12s\n", "seat", "won", "instant", "cong",
              "chips won", "chips lost", "chop in", "chop out", "thoi in", "thoi out");
  const char* ten[] = {"Ban", "May 1", "May 2", "May 3"};
  for (int i = 0; i < 4; ++i) {
    const tlmn::SoLieuGhe& g = sim.ghe[i];
    std::printf("%-6s %9lld %8lld %7lld %14lld %14lld %12lld %12lld %12lld %12lld\n", ten[i],
                static_cast<long long>(g.thang), static_cast<long long>(g.thangTrang),
                static_cast<long long>(g.cong), static_cast<long long>(g.tienThang),
                static_cast<long long>(g.tienThua), static_cast<long long>(g.tratNhan),
                static_cast<long long>(g.tratTra), static_cast<long long>(g.thoiNhan),
                static_cast<long long>(g.thoiTra));
  }
  const auto& tu = sim.tuDong();
  std::printf("person's seat: %lld plays, %lld passes, %lld selections changed by the completion\n",
              static_cast<long long>(tu.soLanDanh), static_cast<long long>(tu.soLanBo),
              static_cast<long long>(tu.soLanLech));
  std::printf("computer plays refused by the rules (passed instead): %d; other error lines: %d\n", soTuChoi,
              soLoi);
  std::printf("all invariants held; %.0f games per second\n", giay > 0 ? sim.soVan / giay : 0.0);
  return 0;
}

}  // namespace

int simulate(const std::string& game, int games, std::uint64_t seed, std::int32_t bet) {
  if (game == "tienlen") return simulateTienLen(games, seed, bet);
  std::cerr << "vncards: no simulator for game \"" << game << "\" yet\n";
  return 2;
}

}  // namespace app
