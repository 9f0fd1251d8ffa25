#!/usr/bin/env bash
# The test command; CI runs it through .ci/run. Installs what is missing, then
# runs the steps at the bottom in order, each timed; the first that fails stops
# the run. Warnings are errors in every build here.
#
#   scripts/test.sh                  every step
#   scripts/test.sh tests threads    only the steps named
#
# VN_JOBS: parallel jobs (default: every core); VN_SIM_GAMES: games simulated
# for each game with a table (default 3000); VN_FUZZ_SECONDS: time for each fuzz
# target (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=${VN_JOBS:-$(nproc)}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The sanitizer build (g++, AddressSanitizer + UBSan, the benchmarks too) and
# every test, the layer check among them.
tests() {
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVN_SANITIZE=ON -DVN_BENCH=ON -DVN_WERROR=ON >/dev/null
  cmake --build build/test -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/test --output-on-failure -j "$jobs"
}

# The games `vncards simulate --game` takes, from its own help.
simulate_games() {
  "$1" simulate --help | sed -n 's/^ *--game [^ ]* *//p' | tr ', ' '\n\n' | grep -vx -e '' -e or
}

# The release build (g++, as scripts/play.sh builds it), and whole games of
# every game that has a table, with their checks.
release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVN_TESTS=OFF -DVN_WERROR=ON >/dev/null
  cmake --build build/release -j "$jobs" --target vncards
  local exe=build/release/app/vncards games g out rc
  games=$(simulate_games "$exe")
  [ -n "$games" ] || { echo "no game found in '$exe simulate --help'"; return 1; }
  for g in $games; do
    rc=0
    out=$("$exe" simulate --game "$g" --games "${VN_SIM_GAMES:-3000}" --seed 1 2>&1) || rc=$?
    if [ $rc -eq 2 ] && grep -q "no simulator" <<<"$out"; then
      echo "simulate $g: no table yet"
    elif [ $rc -ne 0 ]; then
      echo "$out"
      return 1
    else
      echo "simulate $g: $(tail -n 1 <<<"$out")"
    fi
  done
}

# The clang build of the libraries with the libFuzzer targets (ASan + UBSan),
# each target run for a bounded time on its corpus in fuzz/corpus/<name>. What a
# run adds goes to build/fuzz/work/<name>, a finding to build/fuzz/findings/.
fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DVN_FUZZ=ON -DVN_TESTS=OFF -DVN_SDL=OFF -DVN_WERROR=ON >/dev/null
  cmake --build build/fuzz -j "$jobs"
  local src n log rc
  mkdir -p build/fuzz/findings
  for src in fuzz/*.cpp; do
    n=$(basename "$src" .cpp)
    log=build/fuzz/work/$n.log
    mkdir -p "build/fuzz/work/$n"
    rc=0
    build/fuzz/fuzz/fuzz_"$n" -max_total_time="${VN_FUZZ_SECONDS:-10}" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$n-" "build/fuzz/work/$n" "fuzz/corpus/$n" \
      >"$log" 2>&1 || rc=$?
    if [ $rc -ne 0 ]; then
      tail -n 60 "$log"
      echo "fuzz_$n found a fault: the input is in build/fuzz/findings/"
      return 1
    fi
    echo "fuzz_$n: $(grep -m1 '^stat::number_of_executed_units' "$log" | sed 's/.*: *//') runs, corpus $(ls "fuzz/corpus/$n" | wc -l) + $(ls "build/fuzz/work/$n" | wc -l) new"
  done
}

# The tests of the code that starts threads (the platform: the download and
# remote-settings workers, routines resumed on another thread, the URL opener's
# reaper) under ThreadSanitizer, built with clang.
threads() {
  CC=clang CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only" -DVN_TSAN=ON -DVN_SDL=OFF -DVN_WERROR=ON >/dev/null
  cmake --build build/tsan -j "$jobs" --target test_platform
  export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
  quiet build/tsan/platform.log build/tsan/tests/platform/test_platform
}

# quiet LOG COMMAND...: runs a test executable with its output in LOG; prints
# gtest's summary line, or the end of the log when it fails.
quiet() {
  local log=$1 rc=0
  shift
  "$@" >"$log" 2>&1 || rc=$?
  if [ $rc -ne 0 ]; then
    tail -n 80 "$log"
    echo "$* failed (the whole output is in $log)"
    return 1
  fi
  echo "$(basename "$1"): $(grep -m1 '^\[  PASSED  \]' "$log")"
}

# The CPU time (user + system, in seconds) of the commands run so far, as
# `times` wrote it into the file $1 (written in this shell, not a subshell).
cpu() {
  tail -n 1 "$1" | awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%d", t }'
}

timings=()
selected=("$@")
mkdir -p build
step() {
  local name=$1 start=$SECONDS
  shift
  if [ ${#selected[@]} -gt 0 ] && [[ " ${selected[*]} " != *" $name "* ]]; then return 0; fi
  echo "== $name"
  times >build/times.start
  "$@"
  times >build/times.end
  timings+=("$name: $((SECONDS - start)) s (CPU $(($(cpu build/times.end) - $(cpu build/times.start))) s)")
  echo "== ${timings[-1]}"
}

step tests   tests
step release release
step install scripts/check-install.sh
step fuzz    fuzz
step threads threads
step web     scripts/check-web.sh   # the browser build, played in headless Chromium

[ ${#timings[@]} -gt 0 ] || { echo "no step named: ${selected[*]}"; exit 2; }
printf '== passed: %s\n' "${timings[@]}"
