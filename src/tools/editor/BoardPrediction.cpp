/*
 * Predicts how hard an edited board is by having worker processes play it, away from the caller's
 * thread. request leaves a board for the Runner's thread, which writes it to a file, runs Predict
 * for each player and leaves the outcome for take. One mutex guards the hand-over, and the stop
 * flag cuts a prediction short when a newer board arrives or the Runner is destroyed. The version
 * given with a request comes back in its outcome, so the caller can match the two.
 */
#include "tools/editor/BoardPrediction.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "tools/LevelReport.h"
#include "tools/ReportWorkers.h"

namespace BoardPrediction {
namespace {
// Each worker plays the report's usual number of runs, so 40 seeds take five workers.
const int RunsPerWorker = LevelReport::Plan{}.seedsPerLevel;

// Thrown from a worker's line to end the workers when a newer board is asked for.
struct Stopped {};

// The file the workers read the board from: one per prediction in flight, in the data folder.
std::filesystem::path BoardFile(const Plan& plan) { return plan.dataDir / "editor-prediction.txt"; }
}  // namespace

std::vector<std::string> Players() { return {"bot", "skilled", "casual"}; }

std::vector<std::string> WorkerArgs(const Plan& plan, const std::filesystem::path& layoutFile, const std::string& player,
                                    std::uint64_t firstSeed) {
    std::vector<std::string> args{"--report", "-", "--edit", layoutFile.string(), "--seed", std::to_string(firstSeed),
                                  "--data-dir", plan.dataDir.string()};
    args.insert(args.end(), {"--player", player});
    if (!plan.configFile.empty()) args.insert(args.end(), {"--config", plan.configFile.string()});
    return args;
}

// Without a win the median stays unset, while the interval is still worked out.
PlayerOutcome Summarise(const std::string& player, const std::vector<std::pair<bool, int>>& wonAndShots) {
    PlayerOutcome out;
    out.player = player;
    out.runs = static_cast<int>(wonAndShots.size());
    std::vector<double> shots;
    for (const auto& [won, count] : wonAndShots)
        if (won) {
            ++out.wins;
            out.winningShots.push_back(count);
            shots.push_back(count);
        }
    const LevelReport::Interval interval = LevelReport::Wilson(out.wins, out.runs);
    out.low = interval.low;
    out.high = interval.high;
    if (!shots.empty()) out.medianShots = LevelReport::Median(shots);
    return out;
}

PlayerOutcome Predict(const Plan& plan, const std::filesystem::path& layoutFile, const std::string& player,
                      const std::atomic<bool>& stop) {
    std::vector<ReportWorkers::Job> jobs;
    // Seeds start at 1 and go out in blocks. If a worker plays 8, then 20 seeds need workers
    // starting at 1, 9 and 17.
    for (int first = 0, id = 0; first < plan.seeds; first += RunsPerWorker, ++id)
        jobs.push_back({id, player + " seeds from " + std::to_string(first + 1),
                        WorkerArgs(plan, layoutFile, player, static_cast<std::uint64_t>(first + 1))});
    std::vector<std::pair<bool, int>> runs;
    ReportWorkers::Callbacks callbacks;
    callbacks.line = [&](int, const std::string& line) {
        if (stop) throw Stopped{};
        if (const auto run = LevelReport::ParseRunLine(line);
            run && static_cast<int>(run->seed) <= plan.seeds)
            runs.emplace_back(run->won, run->shots);
    };
    callbacks.finished = [&](int) {
        // Checked here as well as at each line, so a stop is noticed even when a worker ends
        // without writing more.
        if (stop) throw Stopped{};
    };
    try {
        ReportWorkers::RunAll(plan.program, jobs, plan.workers, callbacks);
    } catch (const Stopped&) {
        // An empty outcome looks like zero runs, so the caller must check the stop flag before
        // using it.
        return {};
    }
    return Summarise(player, runs);
}

// The thread may enter loop() before the constructor ends, so the members it uses must be declared
// ahead of thread_.
Runner::Runner(Plan plan) : plan_(std::move(plan)), thread_([this] { loop(); }) {}

Runner::~Runner() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the thread cannot miss the change between testing its condition
        // and going to sleep. The join then waits for a running prediction to notice the stop.
        quitting_ = true;
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Runner::request(const std::string& layoutText, unsigned version) {
    {
        std::lock_guard lock(mutex_);
        // Replaces a board still waiting, so of several quick edits only the newest gets played.
        pending_.emplace(layoutText, version);
        if (running_) stop_ = true;
    }
    wake_.notify_all();
}

std::optional<Outcome> Runner::take() {
    std::lock_guard lock(mutex_);
    std::optional<Outcome> out = std::move(done_);
    // Moving from an optional leaves it holding a value, so it is emptied by hand; otherwise the
    // next call would return a hollow outcome.
    done_.reset();
    return out;
}

bool Runner::busy() const {
    std::lock_guard lock(mutex_);
    // A board passes from waiting to running under one lock, so there is no gap in which this says
    // false.
    return running_ || pending_.has_value();
}

void Runner::loop() {
    for (;;) {
        std::pair<std::string, unsigned> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || pending_; });
            if (quitting_) return;
            job = std::move(*pending_);
            pending_.reset();
            running_ = true;
            // Cleared in the same locked step that takes the board, so a stop meant for this
            // board, which can only come later, is not wiped out.
            stop_ = false;
        }
        Outcome outcome;
        outcome.version = job.second;
        try {
            const std::filesystem::path file = BoardFile(plan_);
            // The temporary stream closes at the end of this statement, so the file is written out
            // before a worker opens it.
            std::ofstream(file) << job.first;
            for (const std::string& player : Players()) {
                PlayerOutcome played = Predict(plan_, file, player, stop_);
                // Tested before the result is kept, since a stopped Predict returns an empty one.
                if (stop_) break;
                outcome.players.push_back(std::move(played));
            }
        } catch (const std::runtime_error& e) {
            // Players already finished are dropped, so an outcome carries either results or an
            // error.
            outcome.players.clear();
            outcome.error = e.what();
        }
        std::lock_guard lock(mutex_);
        running_ = false;
        // A real failure is still handed over even if a stop came in meanwhile.
        if (stop_ && outcome.error.empty()) continue;  // a newer board waits, or the editor closes
        // The stars are set by the least practised player the prediction plays.
        for (const PlayerOutcome& p : outcome.players)
            if (p.player == "casual" || outcome.starPlayer.empty()) {
                outcome.starPlayer = p.player;
                outcome.starShots = LevelReport::StarShots(p.winningShots);
            }
        // Overwrites an outcome nobody has taken yet, so take returns the latest.
        done_ = std::move(outcome);
    }
}

}  // namespace BoardPrediction
