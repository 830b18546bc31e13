#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/AdsTestSupport.h"
#include "support/AppRunSupport.h"
#include "app/GameServices.h"
#include "platform/adservice/AdService.h"
#include "platform/engine/EngineDriver.h"
#include "tools/InputScript.h"
#include "tools/SceneTrace.h"
#include "platform/json/EventTrace.h"
#include "support/LevelFixture.h"

namespace {
std::vector<nlohmann::json> readTrace(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const nlohmann::json* firstOf(const std::vector<nlohmann::json>& events, const std::string& kind) {
    for (const auto& e : events)
        if (e["event"] == kind) return &e;
    return nullptr;
}
}  // namespace

// A red shot straight up from the gun meets the red pair of row 0; it snaps under them,
// the three explode in ring order with the shot last, and the blue balls that hung from
// the right-hand red ball fall row by row.
TEST(GameTrace, AScriptedShotShowsTheSnapTheExplosionOrderAndTheDropOrder) {
    TempDir dir("trace-shot");
    auto file = dir.path / "shot.jsonl";
    LevelFixture level(LevelProfile{15, 3, 3});
    ASSERT_TRUE(level.engine.service<EventTrace>().open(file));
    level.clearBoard();
    level.place(6, 0, BallColors::Red);
    level.place(7, 0, BallColors::Red);
    level.place(7, 1, BallColors::Blue);
    level.place(8, 2, BallColors::Blue);
    level.place(0, 0, BallColors::Green);
    level.shoot(Vec3{225, 600, 0}, BallColors::Red);
    level.engine.service<EventTrace>().close();

    auto events = readTrace(file);
    const auto* shot = firstOf(events, "shot");
    const auto* snap = firstOf(events, "snap");
    const auto* explosion = firstOf(events, "explosion");
    const auto* drop = firstOf(events, "drop");
    ASSERT_TRUE(shot && snap && explosion && drop) << readFile(file);
    EXPECT_EQ((*shot)["color"], 1);
    EXPECT_EQ((*snap)["cell"], nlohmann::json::parse("[6,1]"));
    EXPECT_EQ((*snap)["from"], "ball");
    EXPECT_EQ((*explosion)["cells"], nlohmann::json::parse("[[6,0],[7,0],[6,1]]"));
    EXPECT_EQ((*drop)["cells"], nlohmann::json::parse("[[7,1],[8,2]]"));
    EXPECT_LT((*shot)["frame"].get<long>(), (*snap)["frame"].get<long>());
}

TEST(GameTrace, ARecordedHeadlessGameReplaysToTheSameTrace) {
    TempDir dir("trace-replay");
    auto p = [&](const char* name) { return (dir.path / name).string(); };
    std::string errors;
    ASSERT_EQ(RunHexpop("--headless --autoplay --seed 4 --frames 1500 --record " + p("r.txt") + " --trace " +
                            p("a.jsonl") + " --data-dir " + p("one"),
                        &errors),
              0)
        << errors;
    // The replay ends by itself where the recording did.
    ASSERT_EQ(RunHexpop("--headless --replay " + p("r.txt") + " --trace " + p("b.jsonl") +
                            " --data-dir " + p("two"),
                        &errors),
              0)
        << errors;
    std::string a = readFile(p("a.jsonl")), b = readFile(p("b.jsonl"));
    EXPECT_NE(a.find("\"event\":\"shot\""), std::string::npos) << "the recorded game fired shots";
    EXPECT_NE(a.find("\"seed\":4"), std::string::npos);
    EXPECT_EQ(a, b);
}

namespace {
std::uint64_t digest(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}
}  // namespace

// Looks and sounds never change the game: ten minutes of autoplay trace byte for byte the
// game the build before the bursts, pop-ups, sweeps and cues played. The pin holds for one
// level table; a new table (or a new rule) plays another game, and its pin is taken from
// a build of that change without new looks.
TEST(GameTrace, TenMinutesOfAutoplayPlayTheSameGameWithTheLooksAndSounds) {
    constexpr std::uint64_t PinnedTable = 9865524720399619823ull;
    constexpr std::uint64_t PinnedTrace = 615104135180497286ull;
    const std::uint64_t table = digest(readFile(std::string(HEXPOP_SOURCE_DIR) + "/data/levels.csv"));
    if (table != PinnedTable) GTEST_SKIP() << "data/levels.csv changed (digest " << table << "): the pinned trace is of the old table";
    TempDir dir("trace-looks");
    std::string errors;
    ASSERT_EQ(RunHexpop("--headless --autoplay --seed 1 --frames 36000 --trace " + (dir.path / "t.jsonl").string() +
                            " --data-dir " + (dir.path / "data").string(),
                        &errors),
              0)
        << errors;
    const std::string trace = readFile(dir.path / "t.jsonl");
    for (const char* kind : {"explosion", "drop", "bucket_catch", "push_down", "win"})
        EXPECT_NE(trace.find("\"event\":\"" + std::string(kind) + "\""), std::string::npos) << kind;
    EXPECT_EQ(digest(trace), PinnedTrace);
}

// Input lines and trace lines number frames alike: what a line at frame N does carries N.
TEST(GameTrace, EventsCarryTheFrameOfTheInputLineThatCausedThem) {
    TempDir dir("trace-frames");
    auto file = dir.path / "frames.jsonl";
    LevelFixture level;
    InputScript::Parse("10 down 225 400\n26 up 225 400\n40 key escape\n", "frames.txt").attach(level.engine);
    ASSERT_TRUE(level.engine.service<EventTrace>().open(file));
    TraceSceneEntries(level.engine);
    for (int i = 0; i < 45; ++i) level.frame();
    level.engine.service<EventTrace>().close();

    auto events = readTrace(file);
    const auto* shot = firstOf(events, "shot");
    const auto* entered = firstOf(events, "scene_entered");
    ASSERT_TRUE(shot && entered) << readFile(file);
    EXPECT_EQ((*shot)["frame"], 26);
    EXPECT_EQ((*entered)["name"], "_LevelMenu");
    EXPECT_EQ((*entered)["frame"], 40);
}

// Two engines in one process (the level report's runs, tests) each trace only their own
// game, numbered by their own frames.
TEST(GameTrace, EachEngineTracesOnlyItsOwnGame) {
    struct Traced {
        Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
        std::vector<std::string> heard;
        Traced() {
            engine.addScene("Menu", [](Engine&) {});
            TraceSceneEntries(engine);
            engine.service<EventTrace>().listen([this](const EventTrace::Fields& line) {
                heard.push_back(line["event"].get<std::string>() + " " + std::to_string(line["frame"].get<long>()));
            });
        }
    };
    Traced quiet;
    Traced busy;
    for (int i = 0; i < 5; ++i) EngineDriver::runFrame(busy.engine, 1.0 / 60.0);
    busy.engine.loadSceneNow("Menu");
    EXPECT_EQ(busy.heard, std::vector<std::string>{"scene_entered 4"});
    EXPECT_TRUE(quiet.heard.empty());
    quiet.engine.loadSceneNow("Menu");
    EXPECT_EQ(quiet.heard, std::vector<std::string>{"scene_entered 0"});
}

// The advert service answers in step 1, before the frame's game calls: its lines, and what
// its listeners trace in answer, carry the frame they happen in, as input lines number it.
TEST(GameTrace, AdvertLinesCarryTheFrameTheyHappenIn) {
    Engine engine(EngineOptions::Headless(), HeadlessGameDevices());
    std::vector<std::string> heard;
    engine.service<EventTrace>().listen([&heard](const EventTrace::Fields& line) {
        std::string callback = line.value("callback", line.value("operation", ""));
        heard.push_back(callback + " " + std::to_string(line["frame"].get<long>()));
    });
    // The close control, pressed at frame 10, once the interstitial may be closed.
    InputScript::Parse("10 down 405 755\n10 up 405 755\n", "close.txt").attach(engine);
    AdService& ads = engine.service<AdService>();
    AdServiceSettings units;
    units.interstitialUnits = {"Inter"};
    ads.configure(units);
    std::vector<std::string> calls;
    RecordingListener listener(calls);
    ads.initialize("1234567", true, listener);
    ads.load("Inter", listener);
    for (int i = 0; i < 3; ++i) EngineDriver::runFrame(engine, 1.0);
    ads.show("Inter", listener);
    while (engine.time().frameCount() <= 10) EngineDriver::runFrame(engine, 1.0);

    EXPECT_EQ(heard, (std::vector<std::string>{"initialize 0", "load 0", "initialization_complete 0", "loaded 0",
                                               "show 2", "show_started 3", "show_completed 10"}));
    EXPECT_EQ(calls.back(), "completed Inter COMPLETED");
}
