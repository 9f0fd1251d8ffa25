// Whole Tiến lên games headless on the virtual clock: the table's deal, turns,
// rounds and settlement, the computer players, the person's seat played by the
// automatic player through its taps and buttons, and the per-game checks.
// items_per_second is games per second.
#include <benchmark/benchmark.h>

#include "platform/log.h"
#include "tienlen/mo_phong_tlmn.h"

namespace {

void BM_TienLenWholeGame(benchmark::State& state) {
  platform::log::setEcho(false);
  tlmn::MoPhongTlmn sim(static_cast<std::int32_t>(state.range(0)));
  std::uint64_t seed = 1;
  const std::uint64_t khung0 = sim.engine().scheduler().frameCount();
  for (auto _ : state) {
    const std::string loi = sim.choiMotVan(seed++);
    if (!loi.empty()) {
      state.SkipWithError(("seed " + std::to_string(seed - 1) + ": " + loi).c_str());
      break;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  const double van = static_cast<double>(state.iterations());
  state.counters["frames_per_game"] =
      van > 0 ? static_cast<double>(sim.engine().scheduler().frameCount() - khung0) / van : 0;
  state.counters["virtual_s_per_game"] = sim.soVan() ? sim.thoiGianAo / static_cast<double>(sim.soVan()) : 0;
  platform::log::setEcho(true);
}
BENCHMARK(BM_TienLenWholeGame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
