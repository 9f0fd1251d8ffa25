// Whole Phỏm games headless on the virtual clock: the deal, every turn (eat
// or draw, discard, lay-down, sends), the payments with the pot, ù or the
// ranking at the end of the pile, the computer players, the person's seat
// played by the automatic player through its buttons, and the simulator's
// checks (the 52 cards at every turn). items_per_second is games per second.
#include <benchmark/benchmark.h>

#include "phom/mo_phong_phom.h"
#include "platform/log.h"

namespace {

void BM_PhomWholeGame(benchmark::State& state) {
  platform::log::setEcho(false);
  Phom::MoPhongPhom sim(static_cast<std::int32_t>(state.range(0)));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const std::string loi = sim.choiMotVan(seed++);
    if (!loi.empty()) {
      state.SkipWithError(("seed " + std::to_string(seed - 1) + ": " + loi).c_str());
      break;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.counters["virtual_s_per_game"] = sim.soVan() ? sim.thoiGianAo / static_cast<double>(sim.soVan()) : 0;
  platform::log::setEcho(true);
}
BENCHMARK(BM_PhomWholeGame)->Arg(50)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
