#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "board/GridManager.h"
#include "rules/HexBoard.h"
#include "platform/engine/Engine.h"
#include "board/Ball.h"

namespace {
// Every heap allocation of the benchmark binary, so a run can report how many it made.
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
// A full 13 x 30 board: 375 balls, one in every valid cell.
struct FullBoard {
    Engine engine{EngineOptions::Headless()};
    GridManager grid{13, 30, 80, 75};
    struct Placed {
        int x, y;
        Ref<Ball> ball;
    };
    std::vector<Placed> balls;

    FullBoard() {
        for (int x = 0; x < grid.GetGridSizeX(); ++x)
            for (int y = 0; y < grid.GetGridSizeY(); ++y)
                if (grid.IsValidGridPosition(x, y)) {
                    GameObject& o = engine.createObject("Ball");
                    o.addComponent<Ball>();
                    balls.push_back({x, y, o.getRef<Ball>()});
                }
        refill();
    }
    void refill() {
        for (const Placed& p : balls) grid.RegisterBall(p.x, p.y, p.ball);
    }
    void emptyTopRow() {
        for (int x = 0; x < grid.GetGridSizeX(); ++x) grid.RemoveBallFromGridCell(*grid.GetGridCell(x, 0));
    }
};

// What every fixed step costs while explosions settle and nothing is left to fall.
void SupportCheckFullBoardNothingFalls(benchmark::State& state) {
    FullBoard board;
    long before = allocations.load();
    for (auto _ : state) {
        std::vector<Ball*> dropped = board.grid.GetListUnHoldBallsAndUnHoldFromGridRecursive();
        benchmark::DoNotOptimize(dropped.data());
        if (!dropped.empty()) state.SkipWithError("a held board dropped balls");
    }
    state.counters["allocs_per_check"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SupportCheckFullBoardNothingFalls);

// The top row gone: all 362 balls below it fall, then a second pass finds nothing.
void SupportCheckFullBoardEverythingFalls(benchmark::State& state) {
    FullBoard board;
    for (auto _ : state) {
        state.PauseTiming();
        board.refill();
        board.emptyTopRow();
        state.ResumeTiming();
        std::vector<Ball*> dropped = board.grid.GetListUnHoldBallsAndUnHoldFromGridRecursive();
        benchmark::DoNotOptimize(dropped.data());
        if (dropped.size() != 362) state.SkipWithError("the cascade did not drop every hanging ball");
    }
}
BENCHMARK(SupportCheckFullBoardEverythingFalls);

// The rule alone, on the board value the built-in player tries its shots on: no cells to read.
void SupportCheckBoardValueFullBoard(benchmark::State& state) {
    HexBoard full(13, 30);
    for (int y = 0; y < full.rows(); ++y)
        for (int x = 0; x < full.columns(); ++x)
            if (full.valid(x, y)) full.set(x, y, 1);
    long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(full.dropUnheld());
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_check"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SupportCheckBoardValueFullBoard);
}  // namespace
