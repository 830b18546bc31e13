#pragma once
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// How a board would play, foreseen by the level report's workers: each player plays the
// board with the same seeds, headless, in child processes of this binary, while a thread
// of its own waits on them, so the editor's frames never wait for a prediction.
namespace BoardPrediction {

// The players a prediction asks for, in the order the panel shows them.
std::vector<std::string> Players();

struct Plan {
    std::string program;            // the binary the workers run (normally this one)
    std::filesystem::path dataDir;  // the workers' data folder
    std::filesystem::path configFile;
    int seeds = 40;                 // runs per player, seeds 1 to `seeds`
    int workers = 5;
};

struct PlayerOutcome {
    std::string player;
    int runs = 0;
    int wins = 0;
    // The 95 % interval of the win rate (Wilson score), as fractions.
    double low = 0.0;
    double high = 0.0;
    std::optional<double> medianShots;  // over the won runs
    std::vector<int> winningShots;
};

struct Outcome {
    unsigned version = 0;  // the board version it foresees
    std::vector<PlayerOutcome> players;
    // The fewest shots for one, two and three stars, from `starPlayer`'s winning shots.
    std::array<int, 3> starShots{};
    std::string starPlayer;
    std::string error;  // a worker that failed; the rest is empty then
};

// The worker arguments that play `layoutFile` for `player`, `count` runs from `firstSeed`.
std::vector<std::string> WorkerArgs(const Plan& plan, const std::filesystem::path& layoutFile,
                                    const std::string& player, std::uint64_t firstSeed);
// Plays the board of `layoutFile` for one player on the plan's workers and sums it up;
// blocks until done. `stop` set aborts it (the workers are ended) with an empty outcome.
PlayerOutcome Predict(const Plan& plan, const std::filesystem::path& layoutFile, const std::string& player,
                      const std::atomic<bool>& stop);
// Sums up one player's runs.
PlayerOutcome Summarise(const std::string& player, const std::vector<std::pair<bool, int>>& wonAndShots);

// Runs one prediction at a time in its own thread. A request while one runs waits for it
// and replaces any request waiting before it: only the latest board is foreseen, and a
// running one is stopped when a newer board is asked for.
class Runner {
public:
    explicit Runner(Plan plan);
    ~Runner();  // stops the running prediction and waits for its thread
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Foresees the board of this layout text (written to a file of the data folder).
    void request(const std::string& layoutText, unsigned version);
    // The latest finished outcome not yet taken.
    std::optional<Outcome> take();
    bool busy() const;

private:
    void loop();

    Plan plan_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::pair<std::string, unsigned>> pending_;
    std::optional<Outcome> done_;
    bool running_ = false;
    bool quitting_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace BoardPrediction
