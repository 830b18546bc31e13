#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/AutoPlayer.h"
#include "tools/PlayerModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "platform/json/EventTrace.h"
#include "scenes/LevelScene.h"
#include "support/GameDevices.h"

namespace {
constexpr double Frame = 1.0 / 60.0;

// One level played by a model for `frames` frames; its trace lines as written.
std::vector<EventTrace::Fields> play(const PlayerModel& model, std::uint64_t seed, long frames) {
    Engine engine(EngineOptions::Headless(seed), HeadlessGameDevices());
    engine.addScene("Level", [](Engine& e) { BuildLevelScene(e, LevelSceneSettings{{15, 5, 3}, 0, nullptr}); });
    AutoPlayer player(AutoPlayer::Mode::OneLevel, model, seed);
    player.attach(engine);
    std::vector<EventTrace::Fields> lines;
    engine.service<EventTrace>().listen([&](const EventTrace::Fields& line) {
        lines.push_back(line);
        lines.back()["frame"] = engine.time().frameCount();
    });
    engine.loadSceneNow("Level");
    for (long f = 0; f < frames && !player.finished(); ++f) EngineDriver::runFrame(engine, Frame);
    engine.service<EventTrace>().listen(nullptr);
    return lines;
}

std::vector<long> framesOf(const std::vector<EventTrace::Fields>& lines, const std::string& event) {
    std::vector<long> frames;
    for (const auto& line : lines)
        if (line.value("event", "") == event) frames.push_back(line["frame"].get<long>());
    return frames;
}
}  // namespace

// A model that neither thinks, slips nor strays is the built-in player, draw for draw.
TEST(AutoplayModel, AModelWithNoThinkNoiseOrTemperatureIsTheBuiltInPlayer) {
    const auto bot = play(PlayerModel::Bot(), 7, 1500);
    const auto zero = play(PlayerModel::Parse("think=0,noise=0,temp=0"), 7, 1500);
    ASSERT_GT(framesOf(bot, "shot").size(), 10u);
    EXPECT_EQ(zero, bot);
    EXPECT_NE(play(PlayerModel::Casual(), 7, 1500), bot) << "a person plays another game";
}

// Each shot waits the think time drawn for it from the model's own generator, counted
// from the frame the last shot landed; nothing else moves it while no push-down is near.
TEST(AutoplayModel, ThinkTimeDelaysEachShotAsDrawn) {
    const PlayerModel model = PlayerModel::Parse("think=1.5");
    const std::uint64_t seed = 11;
    const auto lines = play(model, seed, 2400);
    const std::vector<long> shots = framesOf(lines, "shot"), snaps = framesOf(lines, "snap"),
                            pushes = framesOf(lines, "push_down");
    ASSERT_GE(shots.size(), 8u);
    PlayerDraws draws(seed);
    std::vector<long> thinks;
    for (std::size_t i = 0; i < shots.size(); ++i)
        thinks.push_back(std::lround(model.thinkSeconds * std::exp(model.thinkLogSd * draws.normal()) * 60.0));
    int checked = 0;
    for (std::size_t k = 0; k + 1 < shots.size() && k < snaps.size(); ++k) {
        const long landed = snaps[k], next = shots[k + 1];
        bool pushNear = false;
        for (long p : pushes) pushNear = pushNear || (p >= landed - AutoPlayer::ShotFrames && p <= next + 1);
        if (pushNear) continue;
        // Ready from the landing on; the press comes when the think time is up and lifts
        // AimHoldFrames later, which fires.
        const long expected = landed + std::max(AutoPlayer::SettleFrames, thinks[k + 1]) - 1 + AutoplayPointer::AimHoldFrames;
        EXPECT_NEAR(static_cast<double>(next), static_cast<double>(expected), 2.0) << "shot " << k + 1;
        ++checked;
    }
    EXPECT_GE(checked, 5);
}
