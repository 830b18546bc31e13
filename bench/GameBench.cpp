#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include <iostream>
#include <vector>

#include "FrameProfile.h"
#include "app/Devices.h"
#include "board/BallManager.h"
#include "board/GridManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "board/Ball.h"
#include "level/Deadline.h"
#include "level/Gun.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "tools/AutoPlayer.h"
#include "tools/AutoplayAim.h"
#include "platform/engine/EngineDriver.h"

// Whole frames of the real game, headless: what one frame of simulation costs, what a
// shot choice of the built-in player costs, and what drawing a frame costs offscreen.
namespace {
constexpr double FrameSeconds = 1.0 / 60.0;
// Game time a level may run idle before it is built again: well before the board,
// pushed down a row every few seconds, comes near the deadline.
constexpr int FramesPerLevelStart = 300;

struct Quiet {
    Quiet() {
        Log::SetEchoToStderr(false);
        // Drawing goes to SDL's software renderer on a surface, with no display or sound card.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

// A level scene of the real game in a headless engine, a settled second after its start.
struct Level {
    Quiet quiet;
    GameConfig config;
    std::unique_ptr<Engine> engine;
    std::string scene;

    explicit Level(int number, EngineOptions options = EngineOptions::Headless())
        : Level(GameSceneNames::Level(number), std::move(options)) {}
    Level(std::string name, EngineOptions options) : scene(std::move(name)) {
        EngineDevices devices = OpenDevices(options);
        engine = std::make_unique<Engine>(std::move(options), std::move(devices));
        RegisterGameScenes(*engine, config);
        restart();
    }
    void restart() {
        engine->loadSceneNow(scene);
        for (int i = 0; i < 60; ++i) EngineDriver::runFrame(*engine, FrameSeconds);
    }
    template <class T>
    T& find() {
        return *engine->findObjectOfType<T>();
    }
};

EngineOptions withScreen() {
    EngineOptions options = EngineOptions::Headless();
    // A screenshot due at the end gives the run an offscreen display (see OpenDevices).
    options.screenshot = std::filesystem::temp_directory_path() / "hexpop-bench-unused.png";
    return options;
}

// One idle frame of Level100: nobody touches the screen, the board waits.
void IdleLevel100Frame(benchmark::State& state) {
    Level level(100);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % FramesPerLevelStart == 0) {
            state.PauseTiming();
            level.restart();
            state.ResumeTiming();
        }
        EngineDriver::runFrame(*level.engine, FrameSeconds);
    }
}
BENCHMARK(IdleLevel100Frame);

// What a scene start costs in its frame: the scene before it torn down, then every object,
// component and body of the new one made, their creation and start-up calls included.
void SceneStart(benchmark::State& state, const char* scene) {
    Level level(scene, EngineOptions::Headless());
    for (auto _ : state) level.engine->loadSceneNow(level.scene);
    state.counters["objects"] = static_cast<double>(level.engine->allObjects().size());
}
BENCHMARK_CAPTURE(SceneStart, LevelMenu, "_LevelMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneStart, Level1, "Level1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneStart, Level100, "Level100")->Unit(benchmark::kMicrosecond);

// The fixed step in which the top row of Level100 goes and every ball under it falls.
void CascadeFrameLevel100(benchmark::State& state) {
    Level level(100);
    long dropped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level.restart();
        BallManager& manager = level.find<BallManager>();
        GridManager& grid = *manager.GetGridManager();
        int before = manager.countRemainingBalls();
        for (int x = 0; x < grid.GetGridSizeX(); ++x)
            if (grid.IsOccupiedBall(x, 0)) manager.removeBallFromGrid(*grid.GetGridCell(x, 0));
        manager.isExploded = true;
        state.ResumeTiming();
        EngineDriver::runFrame(*level.engine, Time::FixedDeltaTime);
        state.PauseTiming();
        dropped += before - manager.countRemainingBalls();
        state.ResumeTiming();
    }
    state.counters["balls_dropped"] = benchmark::Counter(static_cast<double>(dropped), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CascadeFrameLevel100);

// The built-in player's whole aim search for one shot on Level100.
void AutoplayShotChoiceLevel100(benchmark::State& state) {
    Level level(100);
    Gun& gun = level.find<Gun>();
    BallManager& manager = level.find<BallManager>();
    const GridManager& grid = *manager.GetGridManager();
    float radius = 0.0f;
    for (int x = 0; x < grid.GetGridSizeX() && radius == 0.0f; ++x)
        if (grid.IsOccupiedBall(x, 0)) {
            const GameObject& ball = grid.GetGridCell(x, 0)->Ball->gameObject();
            radius = ball.getComponent<Collider>()->radius() * ball.lossyScale().x;
        }
    AutoplayAim::View view{gun.gameObject().position().xy(), manager.PivotGrid.get(), &grid, radius,
                           level.find<Deadline>().gameObject().position().y, &manager};
    for (auto _ : state) {
        AutoplayAim aim(level.engine->physics(), view);
        std::optional<AutoplayAim::Shot> shot = aim.best(0, nullptr);
        benchmark::DoNotOptimize(shot);
        if (!shot) state.SkipWithError("no shot found on a full board");
    }
}
BENCHMARK(AutoplayShotChoiceLevel100);

// Reading a setting through the engine's store, backed by a real file.
void SettingsRead(benchmark::State& state) {
    Quiet quiet;
    const auto dir = std::filesystem::temp_directory_path() / ("hexpop-bench-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        EngineOptions options = EngineOptions::Headless();
        options.dataDir = dir;
        Engine engine(options, OpenDevices(options));
        engine.settings().setInt("LevelLock", 42);
        long sum = 0;
        for (auto _ : state) {
            sum += engine.settings().getInt("LevelLock", 0);
            benchmark::DoNotOptimize(sum);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SettingsRead);

// Drawing one Level100 frame with SDL's software renderer on an offscreen 450 x 800 surface.
void SoftwareDrawLevel100(benchmark::State& state) {
    Level level(100, withScreen());
    Display& display = level.engine->display();
    display.render(*level.engine);  // the first frame bakes what later frames reuse
    for (auto _ : state) display.render(*level.engine);
}
BENCHMARK(SoftwareDrawLevel100)->Unit(benchmark::kMillisecond);

// Ten minutes of the built-in player going through the menus and levels, with the real
// settings file: the slowest frame, the 99th percentile and the median as counters, and
// the slowest frames listed on stderr with what they did (scene builds, settings commits,
// shot choices, waits on the system, preemption by other processes). One pass; the
// counters are the figures. "worst_calm_us" leaves out the frames another process
// preempted, which on a shared machine are noise rather than the game's own cost.
void AutoplayWorstFrame(benchmark::State& state) {
    Quiet quiet;
    const auto dir = std::filesystem::temp_directory_path() / ("hexpop-bench-autoplay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        EngineOptions options = EngineOptions::Headless();
        options.dataDir = dir;
        AutoPlayer player;
        Engine engine(options, OpenDevices(options));
        GameConfig config;
        RegisterGameScenes(engine, config);
        player.attach(engine);
        engine.loadSceneNow("_StartMenu");
        FrameProfile profile(engine, player);
        for (long frame = 0; frame < state.range(0); ++frame) profile.runFrame(FrameSeconds);
        state.counters["worst_us"] = profile.percentile(1.0);
        state.counters["worst_calm_us"] = profile.percentile(1.0, true);
        state.counters["p99_us"] = profile.percentile(0.99);
        state.counters["median_us"] = profile.percentile(0.5);
        std::cerr << "AutoplayWorstFrame: the slowest frames\n";
        profile.printWorst(std::cerr, 12);
        profile.printKinds(std::cerr);
        engine.quit();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(AutoplayWorstFrame)->Arg(36000)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
