/*
 * Plays whole games without a display and checks them. chayMoPhong gives each game its own seed
 * through MoPhong::choiMotVan and stops at the first one that returns an error text. The other
 * functions are the parts a game's simulator builds on: a setup drawn from the seed, a run bounded
 * in virtual time and a count of the cards. An empty string means success in each check.
 */
#include "table/mo_phong.h"

#include <array>
#include <chrono>
#include <iostream>

#include "platform/log.h"

namespace table {

ThietLap thietLapMoPhong(std::uint64_t seed, std::int32_t cuoc, platform::Random& r) {
  ThietLap tl;
  tl.seed = seed;
  tl.cuoc = cuoc;
  const int nhat = r.range(0, 5);  // 4: the first game of a table
  // Draws of 0 to 3 name the winning seat, and 4 becomes -2 for no earlier winner. The draws keep
  // this order, winner and then seats 0 to 3, because another order would turn the same seed into
  // a different game.
  tl.thangVanTruoc = nhat < 4 ? nhat : -2;
  std::array<std::int64_t, 4> tien{};
  tien[0] = static_cast<std::int64_t>(r.range(0, 168)) * cuoc;
  for (int id = 1; id < 4; ++id) tien[id] = static_cast<std::int64_t>(r.range(1, 168)) * cuoc;
  tl.tien = tien;
  return tl;
}

std::string choiDenHet(platform::Scheduler& lich, const KhungBan& ban, double gioiHanGiay) {
  // Headless, nothing runs per frame: one frame as long as the bound plays the
  // whole game, every event in time order at its own virtual time.
  const double conLai = gioiHanGiay - ban.thoiGianVan();
  // Dividing by the time scale makes the frame cover conLai in virtual time: 600 seconds left at
  // scale 2 need a frame of 300.
  if (!ban.ketThuc() && conLai > 0) lich.frame(conLai / (lich.timeScale() > 0 ? lich.timeScale() : 1));
  if (!ban.ketThuc())
    return ban.dangChoi() ? "the game did not end within the time bound" : "the game stopped before its end";
  return {};
}

std::string kiemTraDemBai(const int* dem, int soLa, const std::function<std::string(int)>& ten) {
  // A count of 0 is a lost card and 2 a duplicated one; the first wrong card ends the check.
  for (int i = 0; i < soLa; ++i)
    if (dem[i] != 1) return "card " + ten(i) + " is accounted for " + std::to_string(dem[i]) + " times";
  return {};
}

int chayMoPhong(MoPhong& mp, const std::string& ten, int games, std::uint64_t seed, std::int32_t cuoc) {
  platform::log::setEcho(false);  // the computer players' refused moves are counted, not printed
  int soTuChoi = 0, soLoi = 0;
  // The sink writes to counters on this stack frame, so both ways out remove it before returning.
  const int sink = platform::log::addSink([&](platform::log::Level l, std::string_view text) {
    if (l != platform::log::Level::Error) return;
    if (text.find("refuse") != std::string_view::npos)
      ++soTuChoi;
    else
      ++soLoi;
  });
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < games; ++i) {
    // Game i depends on its own seed only, so a failure replays alone: from seed 100, the fourth
    // game is rerun with seed 103.
    const std::uint64_t s = seed + static_cast<std::uint64_t>(i);
    const std::string loi = mp.choiMotVan(s);
    if (!loi.empty()) {
      platform::log::removeSink(sink);
      platform::log::setEcho(true);
      std::cerr << "vncards simulate: invariant broken in game " << i + 1 << " (seed " << s << "): " << loi
                << "\nreplay: vncards simulate --game " << ten << " --games 1 --seed " << s << " --bet " << cuoc
                << "\n";
      return 1;
    }
  }
  const double giay = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  platform::log::removeSink(sink);
  platform::log::setEcho(true);
  mp.inSoLieu(stdout);
  std::printf("computer plays refused by the rules (passed instead): %d; other error lines: %d\n", soTuChoi,
              soLoi);
  std::printf("all invariants held; %.0f games per second\n",
              giay > 0 ? static_cast<double>(mp.soVan()) / giay : 0.0);
  return 0;
}

}  // namespace table
