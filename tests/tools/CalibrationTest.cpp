#include <gtest/gtest.h>

#include "support/AppRunSupport.h"
#include "support/GameDevices.h"
#include "scenes/GameConfig.h"
#include "scenes/LevelTable.h"
#include "tools/Calibration.h"
#include "tools/InputScript.h"

// Recordings of the model itself, with parameters known, give those parameters back:
// the think time within 10 %, its log-sd within 0.1, the aim noise within 25 % and the
// temperature within 35 %. (Wider noise reads low: a slip into the next cell's window is
// measured against that window; 2 degrees reads about 1.5.)
TEST(Calibration, RecoversTheParametersOfTheModelThatMadeTheRecordings) {
    TempDir data("calibrate");
    struct Case {
        const char* player;
        PlayerModel truth;
    };
    const LevelTable table = LevelTable::Load(LevelTable::Locate(std::filesystem::path(HEXPOP_BINARY).parent_path()));
    for (const Case& c : {Case{"casual", PlayerModel::Casual()}, Case{"skilled", PlayerModel::Skilled()}}) {
        const auto recording = data.path / "play.txt";
        std::string errors;
        ASSERT_EQ(RunHexpop(std::string("--headless --autoplay --frames 24000 --player ") + c.player + " --record " +
                                recording.string() + " --data-dir " + (data.path / c.player).string(),
                            &errors),
                  0)
            << errors;
        const std::vector<Calibration::Shot> shots = Calibration::Read(InputScript::Load(recording), table, GameConfig{}, HeadlessGameDevices);
        ASSERT_GT(shots.size(), 100u) << c.player;
        const std::optional<Calibration::Estimate> fit = Calibration::Fit(shots);
        ASSERT_TRUE(fit);
        const PlayerModel& got = fit->model;
        EXPECT_NEAR(got.thinkSeconds, c.truth.thinkSeconds, 0.10 * c.truth.thinkSeconds) << c.player;
        EXPECT_NEAR(got.thinkLogSd, c.truth.thinkLogSd, 0.1) << c.player;
        EXPECT_NEAR(got.aimNoiseDegrees, c.truth.aimNoiseDegrees, 0.25 * c.truth.aimNoiseDegrees) << c.player;
        EXPECT_NEAR(got.temperature, c.truth.temperature, 0.35 * c.truth.temperature) << c.player;
        EXPECT_GT(fit->temperatureSpread, 0.0);
        EXPECT_NE(Calibration::Describe(*fit).find("--player think="), std::string::npos);
    }
}

// The built-in player takes the best landing every time: no temperature explains it better than 0.
TEST(Calibration, AChoiceThatIsAlwaysTheBestFitsTemperatureZero) {
    Calibration::Shot shot;
    shot.values = {1.0, 13.0, 2.0};
    shot.chosen = 1;
    for (std::size_t i = 0; i < shot.values.size(); ++i)
        shot.reach.push_back(std::vector<int>(Calibration::Offsets().size(), static_cast<int>(i)));
    EXPECT_EQ(Calibration::FitTemperature({shot, shot, shot}, 0.0), 0.0);
    Calibration::Shot stray = shot;
    stray.chosen = 0;
    EXPECT_GT(Calibration::FitTemperature({shot, shot, stray}, 0.0), 1.0) << "one stray choice in three is no accident";
}
