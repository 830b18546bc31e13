#include "app/Game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tools/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Devices.h"
#include "app/GameServices.h"
#include "app/LogFile.h"
#include "tools/InputScript.h"
#include "tools/RunRecorder.h"
#include "tools/Calibration.h"
#include "tools/LevelReport.h"
#include "tools/PageProbe.h"
#include "tools/SceneTrace.h"
#include "tools/ReportWorkers.h"
#include "tools/editor/EditorSession.h"
#include "platform/json/ConfigSection.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "platform/base/Excerpt.h"
#include "platform/base/BinaryLocation.h"
#include "platform/base/Log.h"
#include "platform/base/FolderLock.h"
#include "platform/base/Translation.h"
#include "platform/base/StopSignals.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/SqliteSettingsStorage.h"
#include "rules/OptionKeys.h"
#include "scenes/FullscreenChoice.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "menus/GameLanguages.h"
#include "scenes/WindowPlaceMemory.h"
#include "platform/engine/EngineDriver.h"

namespace {
constexpr int BadUsage = 2;

int fail(const std::string& message, int code) {
    std::cerr << "hexpop: " << message << "\n";
    return code;
}

namespace fs = std::filesystem;

// The data directory must exist and take a write before anything starts. A new one is
// made readable by its owner alone; an existing one keeps the rights it has (it may be a
// folder others share). None of our files in it is written through a symbolic link.
std::string checkDataDir(const fs::path& named) {
    const fs::path dir = named.lexically_normal();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        if (fs::path parent = dir.parent_path(); !parent.empty()) fs::create_directories(parent, ec);
        if (::mkdir(dir.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            return "cannot create data directory " + named.string() + ": " + std::strerror(errno);
    }
    const std::string settings = SettingsFileName;
    for (const std::string& name : {settings, settings + "-wal", settings + "-shm", std::string(LogFileName),
                                    std::string(LogFileName) + ".1", std::string(DeviceInfo::IdentifierFile),
                                    std::string(FolderLock::FileName)})
        if (fs::is_symlink(dir / name, ec))
            return "data directory " + named.string() + ": " + name + " is a symbolic link; not following it";
    // One probe per process: the report's workers check the folder they share at once. The
    // probe of an older build, shared by all, is a leftover to clear; neither is written through.
    ::unlink((dir / ".write-test").c_str());
    const fs::path probe = dir / (".write-test-" + std::to_string(::getpid()));
    ::unlink(probe.c_str());
    // Making a file is the test, not filling one: a full disk still lets the store be read
    // and its changes kept until there is room again.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return "cannot write in data directory " + named.string() + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

// An output named on the command line must take a write before anything is made: a file
// that exists is opened for appending (and left as it is), one that does not is created
// and removed again.
std::string checkWritable(const std::string& flag, const fs::path& file) {
    std::error_code ec;
    bool existed = fs::exists(file, ec);
    // A device or a FIFO (/dev/null, a pipe) takes the output as it goes.
    if (existed && !fs::is_regular_file(file, ec) && !fs::is_character_file(file, ec) && !fs::is_fifo(file, ec))
        return flag + ": " + file.string() + " is not a regular file";
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | (existed ? 0 : O_CREAT | O_EXCL), 0644);
    if (fd < 0) return flag + ": cannot write " + file.string() + " (" + std::strerror(errno) + ")";
    ::close(fd);
    if (!existed) fs::remove(file, ec);
    return {};
}

// The scene list holds scenes made from data (the puzzle world's) too, so a name is looked
// up in the list itself, on an engine of its own with no data directory: nothing is made.
bool knownScene(const std::string& name, const GameConfig& config) {
    Engine names(EngineOptions::Headless(), HeadlessGameDevices());
    RegisterGameScenes(names, config);
    return names.sceneIndexOf(name) >= 0;
}

struct NamedFile {
    std::string flag;
    fs::path file;
};

// Two names of one file: the same file when both exist, else the same place. A device
// (/dev/null for two outputs) holds nothing to damage.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::is_regular_file(a, ec) && fs::equivalent(a, b, ec);
    return fs::weakly_canonical(fs::absolute(a, ec), ec) == fs::weakly_canonical(fs::absolute(b, ec), ec);
}

std::vector<NamedFile> outputsOf(const LaunchOptions& launch) {
    std::vector<NamedFile> outputs;
    for (auto [flag, file] : {std::pair{"--trace", launch.trace}, std::pair{"--record", launch.record},
                              std::pair{"--screenshot", launch.engine.screenshot}})
        if (!file.empty()) outputs.push_back({flag, file});
    if (!launch.report.empty() && launch.report != "-") {
        auto files = LevelReport::FilesOf(launch.report, !launch.layouts.empty());
        for (const fs::path& file : {files.markdown, files.chart, files.table})
            if (!file.empty()) outputs.push_back({"--report", file});
    }
    return outputs;
}

// Every output goes to a file of its own, none onto an input (a recording written over
// the script it plays would destroy it), and each takes a write.
std::string checkOutputs(const LaunchOptions& launch) {
    const std::vector<NamedFile> outputs = outputsOf(launch);
    std::vector<NamedFile> inputs;
    for (auto [flag, file] :
         {std::pair{"--input", launch.input}, std::pair{"--replay", launch.replay}, std::pair{"--config", launch.config}})
        if (!file.empty()) inputs.push_back({flag, file});
    inputs.push_back({"the level table", LevelTable::Locate()});
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const NamedFile& out = outputs[i];
        for (std::size_t j = 0; j < i; ++j)
            if (sameFile(out.file, outputs[j].file))
                return out.flag + " and " + outputs[j].flag + " name the same file " + out.file.string();
        for (const NamedFile& in : inputs)
            if (sameFile(out.file, in.file))
                return out.flag + ": " + out.file.string() + " is also read as " + in.flag;
    }
    for (const NamedFile& out : outputs)
        if (auto problem = checkWritable(out.flag, out.file); !problem.empty()) return problem;
    return {};
}

// Everything the running game's frames reach. It lives on the heap: in the browser the
// frame loop goes on after this function's stack is gone, for as long as the page.
struct Session {
    LaunchOptions launch;
    std::optional<InputScript> script;
    GameConfig config;
    // One game per data directory, for the whole run.
    std::unique_ptr<FolderLock> dataLock;
    // Before the engine, so they outlive every frame that calls them; the player is made for --autoplay.
    std::optional<AutoPlayer> player;
    std::unique_ptr<EditorSession> editor;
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
            // A replay ends where its recording did, unless --frames says otherwise; one cut
            // short (a killed run has no "end" line) at its last line.
            if (launch.engine.maxFrames < 0) launch.engine.maxFrames = script->endFrame.value_or(script->framesNamed());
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
    // Nothing is made, in the data directory or anywhere, before every flag has passed.
    try {
        if (!knownScene(launch.scene, config)) return fail("--scene: unknown scene '" + Excerpt(launch.scene) + "'", BadUsage);
    } catch (const std::runtime_error& e) {
        return fail(e.what(), BadUsage);
    }
    // The editor's board is read before anything is made; a worker reads it as it plays.
    std::optional<EditorDocument> document;
    if (!launch.edit.empty() && launch.report.empty()) {
        try {
            document = EditorDocument::Open(launch.edit);
        } catch (const LayoutError& e) {
            return fail(std::string("--edit: ") + e.what(), BadUsage);
        }
    }
    // So are the boards --layouts rates: one that cannot be played stops the report before it starts.
    LevelReport::Plan plan;
    if (!launch.layouts.empty()) {
        try {
            LevelReport::UseLayoutsOf(plan, launch.layouts);
        } catch (const std::runtime_error& e) {
            return fail(std::string("--layouts: ") + e.what(), BadUsage);
        }
    }
    if (auto problem = checkOutputs(launch); !problem.empty()) return fail(problem, BadUsage);
    if (auto problem = checkDataDir(launch.engine.dataDir); !problem.empty()) return fail(problem, BadUsage);
    // A report's workers share the directory of the run that started them, which holds it.
    if (launch.report != "-") {
        session->dataLock = std::make_unique<FolderLock>(launch.engine.dataDir);
        if (!session->dataLock->held()) return fail(session->dataLock->error(), BadUsage);
    }
    if (auto problem = OpenLogFile(launch.logFile, launch.formerLogFile); !problem.empty()) return fail(problem, BadUsage);
    // Where one run's lines begin in a log that holds many.
    Log::Info("hexpop " HEXPOP_VERSION " run started, pid " + std::to_string(::getpid()));

    if (!launch.calibrate.empty()) {
        try {
            return Calibration::Run(launch.calibrate, config, HeadlessGameDevices);
        } catch (const std::runtime_error& e) {
            return fail(e.what(), 1);
        }
    }
    if (!launch.report.empty()) {
        try {
            if (plan.boards.empty()) plan.levels = launch.levels;
            plan.firstSeed = launch.engine.seed;
            plan.dataDir = launch.engine.dataDir;
            plan.handDataDirOn = launch.dataDirGiven;
            plan.configFile = launch.config;
            if (launch.seeds) plan.seedsPerLevel = *launch.seeds;
            if (!launch.players.empty()) plan.players = launch.players;
            plan.devices = HeadlessGameDevices;
            plan.layout = launch.edit;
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
        session->engine = std::make_unique<Engine>(launch.engine, OpenDevices(launch.engine));
        Engine& engine = *session->engine;
        // The player's fullscreen choice, unless the command line said otherwise; F11 changes it.
        if (!launch.windowModeChosen && FullscreenChoice::Stored(engine.settings())) engine.display().setFullscreen(true);
        FullscreenChoice::KeepDisplayToggles(engine);
        GameLanguages::Apply(engine.settings());
        WindowPlaceMemory::RestoreAndKeep(engine);
        RegisterGameScenes(engine, config);
        ShowButtonsToPage(engine);
        if (document) {
            // Five workers of eight runs give the 40 seeds of a player at once.
            BoardPrediction::Plan prediction{ReportWorkers::SelfPath(), launch.engine.dataDir, launch.config, 40,
                                             std::min(5, ReportWorkers::CoreCount())};
            session->editor = std::make_unique<EditorSession>(std::move(*document), launch.engine.dataDir, prediction);
            session->editor->attach(engine);
            launch.scene = EditorSession::SceneName;
        }
        if (script) script->attach(engine);
        if (script && script->guideSeen) engine.settings().setInt(OptionKeys::GuideDone, 1);
        if (launch.autoplay) {
            const PlayerModel model = launch.players.empty() ? PlayerModel::Bot() : launch.players.front();
            session->player.emplace(AutoPlayer::Mode::Tour, model, launch.engine.seed);
            session->player->attach(engine);
        }
        // A replay runs the recorded frames' durations, whatever the machine's pace.
        Engine::FrameClock replayClock;
        if (!launch.replay.empty())
            replayClock = [&script](long frame, double) { return script->frameSecondsAt(frame); };
        RunRecorder& recorder = session->recorder;
        if (!launch.record.empty()) {
            if (!recorder.open(launch.record, launch.engine.seed, launch.scene,
                               engine.settings().getInt(OptionKeys::GuideDone, 0) == 1))
                return fail("--record: " + recorder.error(), BadUsage);
            recorder.attach(engine, replayClock);
        } else if (replayClock) {
            EngineDriver::setFrameClock(engine, replayClock);
        }
        if (!launch.trace.empty()) {
            if (!engine.service<EventTrace>().open(launch.trace))
                return fail("--trace: " + engine.service<EventTrace>().error(), BadUsage);
            TraceSceneEntries(engine);
        }
        // The signals are caught from the first line of main; one that came during the
        // start-up ends the run at its first frame.
        EngineDriver::addFrameHook(engine, [told = false](Engine& e) mutable {
            if (!StopSignalled()) return;
            if (!told) Log::Write(std::string("stopping on ") + StopSignalName());
            told = true;
            e.application().quit();
        });
        // A data folder removed and made again mid-run is locked again, about once a second.
        if (FolderLock* lock = session->dataLock.get(); lock && lock->held())
            EngineDriver::addFrameHook(engine, [lock, frame = 0L, told = false](Engine&) mutable {
                if (++frame % 60 != 0 || lock->retake() || told) return;
                Log::Write(lock->error());
                told = true;
            });
        engine.loadSceneNow(launch.scene);
        int code = engine.run();
        // A recording or trace that lost a line is a failed run, said in one line.
        if (!recorder.detach(engine)) return fail("--record: " + recorder.error(), 1);
        if (EventTrace& trace = engine.service<EventTrace>(); !trace.close()) return fail("--trace: " + trace.error(), 1);
        return code;
    } catch (const SettingsStoreError& e) {
        return fail(e.what(), BadUsage);
    } catch (const std::runtime_error& e) {
        return fail(e.what(), 1);
    }
}
