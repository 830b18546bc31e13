/*
 * Turns a player description into numbers and supplies the random draws that play it out. Parse
 * takes a preset name or a list of key=value items, and Text writes a model back in a form Parse
 * accepts. PlayerDraws holds a generator of its own, seeded once: uniform() reads it, and normal()
 * and softmax() are built on uniform(). The draws form one sequence, so adding, dropping or
 * reordering a call changes the results of the later ones.
 */
#include "tools/PlayerModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <locale>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/base/Excerpt.h"

namespace {
// Holds makers, not models; being a sorted map, it makes PresetNames list bot, casual, skilled
// whatever the order written here.
const std::map<std::string, std::function<PlayerModel()>>& presets() {
    static const std::map<std::string, std::function<PlayerModel()>> table{
        {"bot", PlayerModel::Bot}, {"skilled", PlayerModel::Skilled}, {"casual", PlayerModel::Casual}};
    return table;
}

double parseValue(const std::string& whole, const std::string& key, const std::string& text) {
    // A stream in the classic locale: every platform's library reads decimals this way.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    // The first character must be a digit, which turns away signs, leading blanks and words; the
    // peek for the end turns away leftovers, so "1.5" passes while "-1", ".5" and "1.5x" throw.
    const bool read = !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) && (in >> value) &&
                      in.peek() == std::char_traits<char>::eof();
    if (!read || !std::isfinite(value) || value < 0.0)
        throw std::invalid_argument("--player: " + key + " must be a number of at least 0 in '" + Excerpt(whole) + "'");
    return value;
}

// Six significant digits without trailing zeros: 0.4 gives "0.4" and 2.0 gives "2".
std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Mixes the run's seed so the model's stream shares nothing with the game's.
std::uint64_t splitMix(std::uint64_t x) {
    // The SplitMix64 step: wrapping unsigned arithmetic, so neighbouring run seeds give widely
    // differing generator seeds.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

// The remaining fields keep their zero defaults, which is what makes exact() true for this preset.
PlayerModel PlayerModel::Bot() { return {"bot"}; }
PlayerModel PlayerModel::Skilled() { return {"skilled", 1.2, DefaultThinkLogSd, 0.5, 1.0}; }
PlayerModel PlayerModel::Casual() { return {"casual", 2.0, DefaultThinkLogSd, 1.0, 2.0}; }

std::vector<std::string> PlayerModel::PresetNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : presets()) names.push_back(name);
    return names;
}

PlayerModel PlayerModel::Parse(const std::string& text) {
    if (auto preset = presets().find(text); preset != presets().end()) return preset->second();
    if (text.empty()) throw std::invalid_argument("--player: needs bot, skilled, casual or think=S,noise=D,temp=T");
    PlayerModel model{text};
    bool logSdGiven = false;
    // The pointers lead into the local model, so storing a value through the map fills the model
    // directly. A key given twice keeps its last value.
    const std::map<std::string, double*> keys{{"think", &model.thinkSeconds},
                                              {"logsd", &model.thinkLogSd},
                                              {"noise", &model.aimNoiseDegrees},
                                              {"temp", &model.temperature}};
    std::string rest = text;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string item = rest.substr(0, comma);
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
        const auto eq = item.find('=');
        // An item without "=" counts as an unknown key, and so does an empty one, as between two
        // commas.
        auto key = eq == std::string::npos ? keys.end() : keys.find(item.substr(0, eq));
        if (key == keys.end())
            throw std::invalid_argument("--player: expected bot, skilled, casual or think=S,noise=D,temp=T, found '" +
                                        Excerpt(text) + "'");
        *key->second = parseValue(text, key->first, item.substr(eq + 1));
        logSdGiven = logSdGiven || key->first == "logsd";
        // After a last comma the rest is empty and the loop would end quietly, so this case is
        // caught here.
        if (comma != std::string::npos && rest.empty())
            throw std::invalid_argument("--player: a trailing comma in '" + Excerpt(text) + "'");
    }
    // "think=2" alone gets a spread of 0.4, while "think=2,logsd=0" keeps its explicit zero, which
    // is why a flag is used instead of testing the value.
    if (!logSdGiven && model.thinkSeconds > 0.0) model.thinkLogSd = DefaultThinkLogSd;
    return model;
}

std::string PlayerModel::Text() const {
    // A model bearing a preset's name is written as that name alone, without a look at its
    // numbers. One parsed from "think=2" becomes "think=2,logsd=0.4,noise=0,temp=0".
    if (presets().count(name)) return name;
    return "think=" + number(thinkSeconds) + ",logsd=" + number(thinkLogSd) + ",noise=" + number(aimNoiseDegrees) +
           ",temp=" + number(temperature);
}

PlayerDraws::PlayerDraws(std::uint64_t runSeed) : engine_(splitMix(runSeed)) {}

double PlayerDraws::uniform() {
    // 53 random bits: the same value on every platform, unlike the library's distributions.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double PlayerDraws::normal() {
    // Box-Muller from two uniforms; 1 - u keeps the logarithm finite.
    const double u = 1.0 - uniform();
    // Drawn in a statement of its own so the order of the two uniforms is fixed; each normal uses
    // up exactly two.
    const double v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * 3.14159265358979323846 * v);
}

// The temperature must be above 0: at 0 the best value's weight would be 0/0, so a caller wanting
// the best takes it without this call. An empty list gives 0 and uses no draw.
std::size_t PlayerDraws::softmax(const std::vector<double>& values, double temperature) {
    if (values.empty()) return 0;
    const double top = *std::max_element(values.begin(), values.end());
    std::vector<double> weights;
    double total = 0.0;
    // Measuring from the top value keeps the exponentials at 1 or below, so large values cannot
    // overflow. Values 1 and 0 at temperature 1 weigh 1 and 0.37; a uniform of 0.8 gives 1.09,
    // which passes the first and lands on the second.
    for (double v : values) total += weights.emplace_back(std::exp((v - top) / temperature));
    double at = uniform() * total;
    for (std::size_t i = 0; i < weights.size(); ++i)
        if ((at -= weights[i]) < 0.0) return i;
    // Reached only if rounding leaves a sliver after the last subtraction.
    return weights.size() - 1;
}
