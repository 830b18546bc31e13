#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// How a person differs from the built-in player's perfect, instant and greedy play: a
// pause to think before each shot, a hand that releases a little off the chosen line, and
// a choice that sometimes takes a landing worth less than the best.
struct PlayerModel {
    std::string name;  // "bot", "skilled", "casual", or the parameters as given
    // Think time before each shot, counted from the moment the gun stands loaded with
    // nothing in flight: lognormal with this median (seconds) and log-sd; 0 for none.
    double thinkSeconds = 0.0;
    double thinkLogSd = 0.0;
    // The released direction turns by a normal draw of this standard deviation (degrees).
    double aimNoiseDegrees = 0.0;
    // A softmax over the distinct landing cells, in the player's own value units; 0 takes
    // the best one, as the built-in player always did.
    double temperature = 0.0;

    // The log-sd of a think time given as "think=S" alone.
    static constexpr double DefaultThinkLogSd = 0.4;

    // True when the model changes nothing: the built-in player as it always played.
    bool exact() const { return thinkSeconds <= 0.0 && aimNoiseDegrees <= 0.0 && temperature <= 0.0; }

    static PlayerModel Bot();
    static PlayerModel Skilled();
    static PlayerModel Casual();
    // A preset name or "think=S,noise=D,temp=T" (any of the three, in any order, the
    // others 0; "logsd=L" sets the think time's spread). Throws std::invalid_argument with
    // one line naming what is wrong.
    static PlayerModel Parse(const std::string& text);
    // The preset names, for messages and help.
    static std::vector<std::string> PresetNames();
    // The text Parse reads back to this model.
    std::string Text() const;
};

// The model's own draws, apart from the game's generator so the game's draws stay the
// same whatever the model does: seeded from the run's seed, one stream per run.
class PlayerDraws {
public:
    explicit PlayerDraws(std::uint64_t runSeed);
    // A standard normal draw.
    double normal();
    // A uniform draw in [0, 1).
    double uniform();
    // Index drawn with probability proportional to exp(values[i] / temperature).
    std::size_t softmax(const std::vector<double>& values, double temperature);

private:
    std::mt19937_64 engine_;
};
