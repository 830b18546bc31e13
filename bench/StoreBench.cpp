#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/SqliteSettingsStorage.h"

namespace {
// A settings file of its own in the temp directory, removed afterwards.
struct StoreFile {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hexpop-store-bench-" + std::to_string(::getpid()));
    StoreFile() { std::filesystem::create_directories(dir); }
    ~StoreFile() { std::filesystem::remove_all(dir); }
};
}  // namespace

// What the end of a frame costs when the frame wrote: a clear and its count, and a flag,
// in the frame's one transaction (WAL, synchronous=NORMAL: no fsync per commit).
static void BM_FrameCommitOfThreeKeys(benchmark::State& state) {
    StoreFile file;
    auto settings = OpenSqliteSettings(file.dir / "settings.db");
    int value = 0;
    for (auto _ : state) {
        ++value;
        settings->setInts({{"LevelCleared", value}, {"LevelClearedCount", value}});
        settings->setInt("30sec", value);
        benchmark::DoNotOptimize(settings->commit());
    }
}
BENCHMARK(BM_FrameCommitOfThreeKeys);

// A frame that wrote nothing: the commit is a check of an empty list.
static void BM_FrameCommitWithNothingWritten(benchmark::State& state) {
    StoreFile file;
    auto settings = OpenSqliteSettings(file.dir / "settings.db");
    for (auto _ : state) benchmark::DoNotOptimize(settings->commit());
}
BENCHMARK(BM_FrameCommitWithNothingWritten);

// The tracking trigger's per-frame reads: from memory, never a query.
static void BM_ReadOneKey(benchmark::State& state) {
    StoreFile file;
    auto settings = OpenSqliteSettings(file.dir / "settings.db");
    settings->setInt("Level1Reached", 1);
    for (auto _ : state) benchmark::DoNotOptimize(settings->getInt("Level1Reached"));
}
BENCHMARK(BM_ReadOneKey);
