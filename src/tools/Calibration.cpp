#include "tools/Calibration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>

#include "tools/AutoplayAim.h"
#include "tools/InputScript.h"
#include "tools/LevelReport.h"
#include "board/BallManager.h"
#include "board/Ball.h"
#include "level/Deadline.h"
#include "level/Gun.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"
#include "platform/json/EventTrace.h"
#include "rules/OptionKeys.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"

namespace Calibration {
namespace {
// A pause this long before a shot is a person away from the game, not thinking.
constexpr double LongestThink = 30.0;
// A recording's replay runs this far past its last event when it names no end.
constexpr long TrailingFrames = 600;
constexpr int Resamples = 100;
// The aim around each landing is tried this far either side, in these steps (degrees).
constexpr int OffsetSteps = 12;
constexpr double OffsetStep = 0.25;

// What the player faced at the press that fired: read at the start of the release's frame.
struct Pending {
    long frame = -1;
    Shot shot;
};

double mean(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

double sd(const std::vector<double>& v) {
    const double m = mean(v);
    double sum = 0.0;
    for (double x : v) sum += (x - m) * (x - m);
    return v.size() > 1 ? std::sqrt(sum / static_cast<double>(v.size() - 1)) : 0.0;
}

// How likely a slip of each of Offsets() is under normal noise of `noise` degrees.
std::vector<double> slipWeights(double noise) {
    const std::vector<double> offsets = Offsets();
    std::vector<double> weights;
    double total = 0.0;
    for (double o : offsets)
        total += weights.emplace_back(noise > 0.0 ? std::exp(-0.5 * (o / noise) * (o / noise)) : (o == 0.0 ? 1.0 : 0.0));
    for (double& w : weights) w /= total;
    return weights;
}

double logLikelihood(const std::vector<Shot>& shots, double temperature, const std::vector<double>& slips) {
    // A floor for a landing no tried aim reaches, so one odd shot cannot rule a temperature out.
    constexpr double Floor = 1e-4;
    double sum = 0.0;
    for (const Shot& s : shots) {
        if (!s.chosen || s.values.empty() || s.reach.size() != s.values.size()) continue;
        const double top = *std::max_element(s.values.begin(), s.values.end());
        double total = 0.0, reached = 0.0;
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            const double weight = std::exp((s.values[i] - top) / temperature);
            total += weight;
            double into = 0.0;
            for (std::size_t k = 0; k < slips.size(); ++k)
                if (s.reach[i][k] == static_cast<int>(*s.chosen)) into += slips[k];
            reached += weight * into;
        }
        sum += std::log(std::max(reached / total, Floor));
    }
    return sum;
}

// The point estimate of every figure; `thinks` and the rest are the shots' readings.
Estimate estimateOf(const std::vector<Shot>& shots) {
    std::vector<double> logThinks, offsets;
    for (const Shot& s : shots) {
        if (s.thinkSeconds && *s.thinkSeconds > 0.0 && *s.thinkSeconds < LongestThink)
            logThinks.push_back(std::log(*s.thinkSeconds));
        if (s.aimOffsetDegrees) offsets.push_back(std::abs(*s.aimOffsetDegrees));
    }
    Estimate e;
    e.shots = static_cast<int>(shots.size());
    e.model.thinkSeconds = logThinks.empty() ? 0.0 : std::exp(mean(logThinks));
    e.model.thinkLogSd = sd(logThinks);
    // The median absolute offset of a normal is 0.6745 of its standard deviation; the
    // median keeps slips that reached another cell's window from swamping it.
    e.model.aimNoiseDegrees = LevelReport::Median(offsets) / 0.6744897501960817;
    e.model.temperature = FitTemperature(shots, e.model.aimNoiseDegrees);
    return e;
}
}  // namespace

std::vector<Shot> Read(const InputScript& recording, const LevelTable& table, const GameConfig& config,
                       const Devices& devices) {
    std::map<long, Vec2> releases;
    std::vector<long> presses;
    for (const InputScript::Entry& entry : recording.entries) {
        if (entry.event.type == InputEvent::Type::Up) releases[entry.frame] = entry.event.position.xy();
        if (entry.event.type == InputEvent::Type::Down) presses.push_back(entry.frame);
    }
    Engine engine(EngineOptions::Headless(recording.seed.value_or(1)), devices());
    RegisterGameScenes(engine, config, table);
    // As the recorded run began: a player who had seen the first-run guide did not see it again.
    if (recording.guideSeen) engine.settings().setInt(OptionKeys::GuideDone, 1);
    recording.attach(engine);
    EngineDriver::setFrameClock(engine, [&recording](long frame, double) { return recording.frameSecondsAt(frame); });

    std::vector<Shot> shots;
    std::vector<double> clock{0.0};  // seconds at the start of each frame
    Pending pending;
    long current = 0;            // the frame being played, as the input counts it
    std::optional<long> landed;  // the frame the last shot settled in, while nothing came between
    EngineDriver::addFrameHook(engine, [&](Engine& e) {
        const long frame = current = e.time().frameCount();
        // A release that fired nothing pressed a button (a booster): the wait after it is
        // not the thinking before a shot.
        if (pending.frame >= 0) landed.reset();
        pending = {};
        while (static_cast<long>(clock.size()) <= frame)
            clock.push_back(clock.back() + recording.frameSecondsAt(static_cast<long>(clock.size()) - 1));
        auto release = releases.find(frame);
        Gun* gun = e.findObjectOfType<Gun>();
        BallManager* board = e.findObjectOfType<BallManager>();
        Deadline* deadline = e.findObjectOfType<Deadline>();
        const Ball* ball = gun ? gun->CurrentBullet() : nullptr;
        if (release == releases.end() || !ball || !board || !deadline) return;
        const std::optional<AutoplayAim::View> view = AutoplayAim::Look(*gun, *board, *deadline);
        if (!view) return;
        AutoplayAim aim(e.physics(), *view);
        const Vec2 direction = (release->second - view->gun).normalized();
        const std::vector<AutoplayAim::Shot> choices = aim.choices(static_cast<int>(ball->GetBallColor()), nullptr);
        pending = {frame, {}};
        for (const AutoplayAim::Shot& c : choices) pending.shot.values.push_back(c.value);
        auto landingOf = [&](Vec2 d) -> std::optional<std::size_t> {
            std::optional<AutoplayAim::Touch> touch = aim.trace(d);
            if (!touch) return std::nullopt;
            const std::optional<AutoplayBoard::Cell> cell = aim.settle(*touch);
            for (std::size_t i = 0; i < choices.size(); ++i)
                if (choices[i].landing == cell) return i;
            return std::nullopt;
        };
        pending.shot.chosen = landingOf(direction);
        if (pending.shot.chosen)
            pending.shot.aimOffsetDegrees =
                AutoplayAim::DegreesOf(direction) - AutoplayAim::DegreesOf(choices[*pending.shot.chosen].direction);
        for (const AutoplayAim::Shot& c : choices) {
            std::vector<int>& reach = pending.shot.reach.emplace_back();
            for (double offset : Offsets()) {
                const std::optional<std::size_t> to = landingOf(AutoplayAim::Turned(c.direction, offset));
                reach.push_back(to ? static_cast<int>(*to) : -1);
            }
        }
        auto press = std::upper_bound(presses.begin(), presses.end(), frame);
        if (landed && press != presses.begin() && *std::prev(press) >= *landed)
            pending.shot.thinkSeconds = clock[static_cast<std::size_t>(*std::prev(press))] -
                                        clock[static_cast<std::size_t>(*landed)];
    });
    engine.service<EventTrace>().listen([&](const EventTrace::Fields& line) {
        const std::string event = line.value("event", "");
        if (event == "shot") {
            // A release the game fired as a plain shot; a booster's values mean nothing here.
            if (pending.frame == current && !line.value("bomb", false) && !line.value("freeze", false))
                shots.push_back(pending.shot);
            pending = {};
            landed.reset();
        } else if (event == "snap") {
            landed = current;
        } else if (event == "push_down" || event == "scene_entered") {
            landed.reset();
        }
    });
    engine.loadSceneNow(recording.scene.value_or("_StartMenu"));
    const long end = recording.endFrame.value_or(
        (recording.entries.empty() ? 0 : recording.entries.back().frame) + TrailingFrames);
    for (long frame = 0; frame < end; ++frame) EngineDriver::runFrame(engine, recording.frameSecondsAt(frame));
    engine.service<EventTrace>().listen(nullptr);
    engine.quit();
    return shots;
}

std::vector<double> Offsets() {
    std::vector<double> offsets;
    for (int k = -OffsetSteps; k <= OffsetSteps; ++k) offsets.push_back(OffsetStep * k);
    return offsets;
}

double FitTemperature(const std::vector<Shot>& shots, double noiseDegrees) {
    const std::vector<double> slips = slipWeights(noiseDegrees);
    // The likeliest temperature on a logarithmic grid, then narrowed by golden sections.
    constexpr double Lowest = 0.02, Highest = 50.0;
    constexpr int Steps = 60;
    const double ratio = std::pow(Highest / Lowest, 1.0 / Steps);
    int bestStep = 0;
    double best = -1e300;
    for (int i = 0; i <= Steps; ++i)
        if (double l = logLikelihood(shots, Lowest * std::pow(ratio, i), slips); l > best) best = l, bestStep = i;
    if (bestStep == 0) return 0.0;  // the best landing every time: no temperature explains it better
    double a = std::log(Lowest * std::pow(ratio, bestStep - 1)), b = std::log(Lowest * std::pow(ratio, bestStep + 1));
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 40; ++i) {
        const double c = b - golden * (b - a), d = a + golden * (b - a);
        if (logLikelihood(shots, std::exp(c), slips) > logLikelihood(shots, std::exp(d), slips)) b = d;
        else a = c;
    }
    return std::exp((a + b) / 2.0);
}

std::optional<Estimate> Fit(const std::vector<Shot>& shots) {
    if (shots.empty()) return std::nullopt;
    Estimate e = estimateOf(shots);
    // The spread: bootstrap resamples of the shots, from a fixed seed so a run repeats.
    std::mt19937_64 draw(1);
    std::vector<double> think, logSd, noise, temperature;
    for (int r = 0; r < Resamples; ++r) {
        std::vector<Shot> resample;
        for (std::size_t i = 0; i < shots.size(); ++i) resample.push_back(shots[draw() % shots.size()]);
        const Estimate b = estimateOf(resample);
        think.push_back(b.model.thinkSeconds);
        logSd.push_back(b.model.thinkLogSd);
        noise.push_back(b.model.aimNoiseDegrees);
        temperature.push_back(b.model.temperature);
    }
    e.thinkSpread = sd(think);
    e.logSdSpread = sd(logSd);
    e.noiseSpread = sd(noise);
    e.temperatureSpread = sd(temperature);
    e.model.name = "calibrated";
    return e;
}

std::string Describe(const Estimate& e) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "from %d shots: think time %.2f s (+- %.2f), log-sd %.2f (+- %.2f); aim noise %.2f degrees "
                  "(+- %.2f); temperature %.2f (+- %.2f)\n--player think=%.2f,logsd=%.2f,noise=%.2f,temp=%.2f\n",
                  e.shots, e.model.thinkSeconds, e.thinkSpread, e.model.thinkLogSd, e.logSdSpread,
                  e.model.aimNoiseDegrees, e.noiseSpread, e.model.temperature, e.temperatureSpread,
                  e.model.thinkSeconds, e.model.thinkLogSd, e.model.aimNoiseDegrees, e.model.temperature);
    return text;
}

int Run(const std::vector<std::filesystem::path>& recordings, const GameConfig& config, const Devices& devices) {
    const LevelTable table = LevelTable::Load(LevelTable::Locate());
    std::vector<Shot> shots;
    for (const std::filesystem::path& file : recordings) {
        try {
            const std::vector<Shot> read = Read(InputScript::Load(file), table, config, devices);
            if (read.empty()) {
                std::cerr << "hexpop: --calibrate: " << file.string() << " holds no shot of a level\n";
                return 2;
            }
            shots.insert(shots.end(), read.begin(), read.end());
        } catch (const std::invalid_argument& e) {
            std::cerr << "hexpop: --calibrate: " << e.what() << "\n";
            return 2;
        }
    }
    std::cout << Describe(*Fit(shots));
    return 0;
}

}  // namespace Calibration
