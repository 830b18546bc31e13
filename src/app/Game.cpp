#include "app/Game.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "tools/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Devices.h"
#include "app/GameServices.h"
#include "tools/InputScript.h"
#include "tools/RunRecorder.h"
#include "tools/LevelReport.h"
#include "tools/SceneTrace.h"
#include "platform/json/ConfigSection.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "platform/base/Excerpt.h"
#include "platform/base/BinaryLocation.h"
#include "platform/base/Log.h"
#include "platform/base/Translation.h"
#include "platform/base/StopSignals.h"
#include "platform/store/SqliteSettingsStorage.h"
#include "scenes/FullscreenChoice.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "menus/GameLanguages.h"
#include "platform/engine/EngineDriver.h"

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

// An output named on the command line must take a write before any level is played: a
// file that exists is opened for appending (and left as it is), one that does not is
// created and removed again.
std::string checkWritable(const std::string& flag, const std::filesystem::path& file) {
    std::error_code ec;
    bool existed = std::filesystem::exists(file, ec);
    if (existed && !std::filesystem::is_regular_file(file, ec)) return flag + ": " + file.string() + " is not a regular file";
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | (existed ? 0 : O_CREAT | O_EXCL), 0644);
    if (fd < 0) return flag + ": cannot write " + file.string() + " (" + std::strerror(errno) + ")";
    ::close(fd);
    if (!existed) std::filesystem::remove(file, ec);
    return {};
}

// Everything the running game's frames reach. It lives on the heap: in the browser the
// frame loop goes on after this function's stack is gone, for as long as the page.
struct Session {
    LaunchOptions launch;
    std::optional<InputScript> script;
    GameConfig config;
    // Before the engine, so it outlives every frame that calls it.
    AutoPlayer player;
    std::unique_ptr<Engine> engine;
    RunRecorder recorder;
};
}  // namespace

int RunGame(const std::vector<std::string>& args) {
    auto session = std::make_unique<Session>();
    LaunchOptions& launch = session->launch;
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
    // The catalogues beside the binary (or where it is installed), opened while this is the
    // only thread.
    Translation::Open("hexpop", Translation::Locate(RunningBinaryDir()));
    std::optional<InputScript>& script = session->script;
    try {
        if (!launch.input.empty()) script = InputScript::Load(launch.input);
        if (!launch.replay.empty()) {
            script = InputScript::Load(launch.replay);
            if (script->seed) launch.engine.seed = *script->seed;
            if (script->scene) launch.scene = *script->scene;
            // A replay ends where its recording did, unless --frames says otherwise.
            if (script->endFrame && launch.engine.maxFrames < 0) launch.engine.maxFrames = *script->endFrame;
            launch.engine.platformInput = false;
        }
    } catch (const std::invalid_argument& e) {
        return fail(e.what(), BadUsage);
    }
    GameConfig& config = session->config;
    try {
        if (!launch.config.empty()) config = GameConfig::Load(launch.config);
    } catch (const ConfigError& e) {
        return fail(std::string("bad configuration: ") + e.what(), BadUsage);
    }
    // A game installed without its level table, or with a malformed one, cannot start; say
    // where it was looked for or what is wrong in it.
    try {
        LevelTable::Load(LevelTable::Locate());
    } catch (const LevelTableError& e) {
        return fail(e.what(), BadUsage);
    }
    for (auto [flag, file] : {std::pair{"--screenshot", launch.engine.screenshot}, std::pair{"--report", launch.report}}) {
        if (file.empty() || file == "-") continue;
        if (auto problem = checkWritable(flag, file); !problem.empty()) return fail(problem, BadUsage);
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
            plan.devices = HeadlessGameDevices;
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
        AutoPlayer& player = session->player;
        session->engine = std::make_unique<Engine>(launch.engine, OpenDevices(launch.engine));
        Engine& engine = *session->engine;
        // The player's fullscreen choice, unless the command line said otherwise; F11 changes it.
        if (!launch.windowModeChosen && FullscreenChoice::Stored(engine.settings())) engine.display().setFullscreen(true);
        FullscreenChoice::KeepDisplayToggles(engine);
        GameLanguages::Apply(engine.settings());
        RegisterGameScenes(engine, config);
        if (engine.sceneIndexOf(launch.scene) < 0) return fail("--scene: unknown scene '" + Excerpt(launch.scene) + "'", BadUsage);
        if (script) script->attach(engine);
        if (launch.autoplay) player.attach(engine);
        // A replay runs the recorded frames' durations, whatever the machine's pace.
        Engine::FrameClock replayClock;
        if (!launch.replay.empty())
            replayClock = [&script](long frame, double) { return script->frameSecondsAt(frame); };
        RunRecorder& recorder = session->recorder;
        if (!launch.record.empty()) {
            if (!recorder.open(launch.record, launch.engine.seed, launch.scene))
                return fail("--record: cannot write " + launch.record.string(), BadUsage);
            recorder.attach(engine, replayClock);
        } else if (replayClock) {
            EngineDriver::setFrameClock(engine, replayClock);
        }
        if (!launch.trace.empty()) {
            if (!engine.service<EventTrace>().open(launch.trace))
                return fail("--trace: cannot write " + launch.trace.string(), BadUsage);
            TraceSceneEntries(engine);
        }
        CatchStopSignals();
        EngineDriver::addFrameHook(engine, [](Engine& e) {
            if (StopSignalled()) e.application().quit();
        });
        engine.loadSceneNow(launch.scene);
        int code = engine.run();
        recorder.detach(engine);
        return code;
    } catch (const SettingsStoreError& e) {
        return fail(e.what(), BadUsage);
    } catch (const std::runtime_error& e) {
        return fail(e.what(), 1);
    }
}
