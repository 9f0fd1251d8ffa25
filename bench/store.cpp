// Store writes per second: in memory and in SQLite (WAL, synchronous=NORMAL,
// one committed transaction per write) on a temporary file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/log.h"
#include "platform/store.h"

namespace {

// Times integer and string writes and integer reads on a key-value store, in memory or in a SQLite
// file. Each benchmark builds its store before the timed loop, so opening it is not measured. The
// SQLite runs work in a fresh temporary directory whose owner is declared ahead of the store, so
// the directory is removed only after the store is destroyed.
struct TempFile {
  std::filesystem::path dir;
  TempFile() {
    std::string t = (std::filesystem::temp_directory_path() / "vncards-bench-XXXXXX").string();
    // mkdtemp fills in the X's inside the buffer it is given, so the template has to be a writable
    // string.
    dir = mkdtemp(t.data());
  }
  ~TempFile() {
    // The error_code overload reports a failure without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string path() const { return (dir / "profile.db").string(); }
};

template <typename Make>
void writes(benchmark::State& state, Make make) {
  auto store = make();
  std::int64_t i = 0;
  for (auto _ : state) store->setInt("key_tien_nguoi_choi", ++i);
  state.SetItemsProcessed(state.iterations());
}

void BM_MemoryStoreSetInt(benchmark::State& state) {
  writes(state, [] { return std::make_unique<platform::MemoryStore>(); });
}
BENCHMARK(BM_MemoryStoreSetInt);

void BM_SqliteStoreSetInt(benchmark::State& state) {
  TempFile f;
  writes(state, [&] { return std::make_unique<platform::SqliteStore>(f.path()); });
}
BENCHMARK(BM_SqliteStoreSetInt);

void BM_SqliteStoreSetString(benchmark::State& state) {
  TempFile f;
  platform::SqliteStore st(f.path());
  const std::string picture(40000, 'Q');  // a cached picture in Base64
  int i = 0;
  // Keys run anh1 to anh7, then anh0, so from the ninth write on each key has been written before.
  for (auto _ : state) st.setString("anh" + std::to_string(++i % 8), picture);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(picture.size()));
}
BENCHMARK(BM_SqliteStoreSetString);

void BM_SqliteStoreGetInt(benchmark::State& state) {
  TempFile f;
  platform::SqliteStore st(f.path());
  st.setInt("key_tien_nguoi_choi", 5000);
  std::int64_t sum = 0;
  for (auto _ : state) sum += st.getInt("key_tien_nguoi_choi", 0);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteStoreGetInt);

}  // namespace
