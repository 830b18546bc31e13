#include "app/Game.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "tools/AutoPlayer.h"
#include "app/CommandLine.h"
#include "tools/InputScript.h"
#include "ui/OptionKeys.h"
#include "tools/RunRecorder.h"
#include "tools/LevelReport.h"
#include "tools/SceneTrace.h"
#include "platform/json/ConfigSection.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "platform/base/Log.h"
#include "platform/base/StopSignals.h"
#include "platform/store/SqliteSettingsStorage.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"

namespace {
constexpr int BadUsage = 2;

int fail(const std::string& message, int code) {
    std::cerr << "hexpop: " << message << "\n";
    return code;
}

// The data directory must exist and take a write before anything starts.
std::string checkDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create data directory " + dir.string() + ": " + ec.message();
    // Progress, the device identifier and the log are the player's alone.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    auto probe = dir / ".write-test";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) return "cannot write in data directory " + dir.string();
    }
    std::filesystem::remove(probe, ec);
    return {};
}
}  // namespace

int RunGame(const std::vector<std::string>& args) {
    LaunchOptions launch;
    try {
        launch = ParseCommandLine(args);
    } catch (const std::invalid_argument& e) {
        return fail(e.what(), BadUsage);
    }
    if (launch.help) {
        std::cout << UsageText();
        return 0;
    }
    if (launch.version) {
        std::cout << "hexpop " << HEXPOP_VERSION << "\n";
        return 0;
    }
    std::optional<InputScript> script;
    try {
        if (!launch.input.empty()) script = InputScript::Load(launch.input);
        if (!launch.replay.empty()) {
            script = InputScript::Load(launch.replay);
            if (script->seed) launch.engine.seed = *script->seed;
            if (script->scene) launch.scene = *script->scene;
            launch.engine.platformInput = false;
        }
    } catch (const std::invalid_argument& e) {
        return fail(e.what(), BadUsage);
    }
    GameConfig config;
    try {
        if (!launch.config.empty()) config = GameConfig::Load(launch.config);
    } catch (const ConfigError& e) {
        return fail(std::string("bad configuration: ") + e.what(), BadUsage);
    }
    // A game installed without its level table cannot start; say where it was looked for.
    try {
        LevelTable::Locate();
    } catch (const LevelTableMissing& e) {
        return fail(e.what(), BadUsage);
    }
    if (auto problem = checkDataDir(launch.engine.dataDir); !problem.empty()) return fail(problem, BadUsage);
    if (!Log::OpenFile(launch.engine.dataDir / "hexpop.log"))
        return fail("cannot write log file in " + launch.engine.dataDir.string(), BadUsage);

    if (!launch.report.empty()) {
        try {
            LevelReport::Plan plan;
            plan.levels = launch.levels;
            plan.firstSeed = launch.engine.seed;
            plan.dataDir = launch.engine.dataDir;
            plan.configFile = launch.config;
            if (launch.report == "-") {
                LevelReport::Stream(std::cout, plan, config);
                return 0;
            }
            return LevelReport::Write(launch.report, plan);
        } catch (const std::runtime_error& e) {
            return fail(e.what(), 1);
        }
    }

    try {
        // Declared before the engine, so it outlives every frame that calls it.
        AutoPlayer player;
        Engine engine(launch.engine);
        // The options screen's fullscreen switch, unless the command line said otherwise.
        if (!launch.windowModeChosen && engine.display() && engine.settings().getInt(OptionKeys::Fullscreen, 0) == 1)
            engine.display()->setFullscreen(true);
        RegisterGameScenes(engine, config);
        if (engine.sceneIndexOf(launch.scene) < 0) return fail("--scene: unknown scene '" + launch.scene + "'", BadUsage);
        if (script) script->attach(engine);
        if (launch.autoplay) player.attach(engine);
        // A replay runs the recorded frames' durations, whatever the machine's pace.
        Engine::FrameClock replayClock;
        if (!launch.replay.empty())
            replayClock = [&script](long frame, double) { return script->frameSecondsAt(frame); };
        RunRecorder recorder;
        if (!launch.record.empty()) {
            if (!recorder.open(launch.record, launch.engine.seed, launch.scene))
                return fail("--record: cannot write " + launch.record.string(), BadUsage);
            recorder.attach(engine, replayClock);
        } else if (replayClock) {
            engine.setFrameClock(replayClock);
        }
        if (!launch.trace.empty()) {
            if (!EventTrace::Open(launch.trace, [&engine] { return engine.time().currentFrame(); }))
                return fail("--trace: cannot write " + launch.trace.string(), BadUsage);
            TraceSceneEntries(engine);
        }
        CatchStopSignals();
        engine.addFrameHook([](Engine& e) {
            if (StopSignalled()) e.application().quit();
        });
        engine.loadSceneNow(launch.scene);
        int code = engine.run();
        EventTrace::Close();
        recorder.detach(engine);
        return code;
    } catch (const SettingsStoreError& e) {
        return fail(e.what(), BadUsage);
    } catch (const std::runtime_error& e) {
        return fail(e.what(), 1);
    }
}
