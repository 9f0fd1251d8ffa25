// The scheduler under load: a thousand timers, routines, and a busy scene
// fast-forwarded through a minute of virtual time.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scheduler.h"

namespace {

// A thousand delayed calls, scheduled and run by fast-forward.
void BM_ThousandDelayedCalls(benchmark::State& state) {
  long fired = 0;
  for (auto _ : state) {
    platform::Scheduler s;
    int owner = 0;
    for (int i = 0; i < 1000; ++i) s.invoke(&owner, "t", 0.001 * (i % 97 + 1), [&fired] { ++fired; });
    while (s.fastForward()) {
    }
  }
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandDelayedCalls);

// A thousand repeating timers running through one virtual minute in 60 fps frames.
void BM_ThousandRepeatingTimersOneMinute(benchmark::State& state) {
  long fired = 0;
  for (auto _ : state) {
    platform::Scheduler s;
    int owner = 0;
    for (int i = 0; i < 1000; ++i)
      s.invokeRepeating(&owner, "poll" + std::to_string(i % 10), 0.01 * (i % 50), 0.25 + 0.05 * (i % 20),
                        [&fired] { ++fired; });
    s.runFrames(60, 1.0 / 60);
  }
  benchmark::DoNotOptimize(fired);
  state.counters["calls/run"] = benchmark::Counter(static_cast<double>(fired) / state.iterations());
}
BENCHMARK(BM_ThousandRepeatingTimersOneMinute)->Unit(benchmark::kMillisecond);

// Scheduling and cancelling by name, as a table controller does every turn.
void BM_InvokeAndCancelByName(benchmark::State& state) {
  platform::Scheduler s;
  int owner = 0;
  for (int i = 0; i < 1000; ++i) s.invokeRepeating(&owner, "bg" + std::to_string(i), 1, 1, [] {});
  for (auto _ : state) {
    s.invoke(&owner, "batDau", 0.5, [] {});
    s.cancel(&owner, "batDau");
  }
}
BENCHMARK(BM_InvokeAndCancelByName);

platform::Routine looper(long& ticks, double gap) {
  for (;;) {
    co_await platform::wait(gap);
    ++ticks;
  }
}

// A thousand routines that wait and wake, fast-forwarded through a minute.
void BM_ThousandRoutinesOneMinute(benchmark::State& state) {
  long ticks = 0;
  for (auto _ : state) {
    platform::Scheduler s;
    int owner = 0;
    for (int i = 0; i < 1000; ++i) s.start(&owner, looper(ticks, 0.5 + 0.1 * (i % 15)));
    s.runUntil(60);
    s.stopAll(&owner);
  }
  benchmark::DoNotOptimize(ticks);
  state.counters["wakes/run"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
}
BENCHMARK(BM_ThousandRoutinesOneMinute)->Unit(benchmark::kMillisecond);

}  // namespace
