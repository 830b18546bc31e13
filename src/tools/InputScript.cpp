#include "tools/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace {
// The window lost the focus (or was minimised): the level pauses.
constexpr const char* FocusLostWord = "focus-lost";

struct PointerWord {
    const char* word;
    InputEvent::Type type;
};
constexpr std::array<PointerWord, 3> PointerWords{{
    {"down", InputEvent::Type::Down},
    {"move", InputEvent::Type::Move},
    {"up", InputEvent::Type::Up},
}};

// The words of key, gamepad and stick events; a recording writes the held forms.
struct KeyWord {
    const char* word;
    InputEvent::Type type;
    bool pad;
};
constexpr std::array<KeyWord, 7> KeyWords{{
    {"key", InputEvent::Type::Tap, false},
    {"keydown", InputEvent::Type::KeyDown, false},
    {"keyup", InputEvent::Type::KeyUp, false},
    {"pad", InputEvent::Type::Tap, true},
    {"paddown", InputEvent::Type::KeyDown, true},
    {"padup", InputEvent::Type::KeyUp, true},
    {"axis", InputEvent::Type::Axis, true},
}};

const KeyWord* keyWordNamed(const std::string& word) {
    for (const KeyWord& k : KeyWords)
        if (word == k.word) return &k;
    return nullptr;
}

template <class T>
bool parseWhole(const std::string& word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

bool parseFloat(const std::string& word, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(word, &used);
        return used == word.size();
    } catch (const std::exception&) {
        return false;
    }
}
bool parseSeconds(const std::string& word, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(word, &used);
        return used == word.size();
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& sourceName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    long lineNumber = 0;
    long lastFrame = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        auto fail = [&](const std::string& reason) {
            throw std::invalid_argument(sourceName + ":" + std::to_string(lineNumber) + ": " + reason);
        };
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (w[0] == "seed" || w[0] == "scene") {
            if (w.size() < 2) fail("'" + w[0] + "' needs a value");
            if (w[0] == "seed") {
                std::uint64_t seed = 0;
                if (w.size() != 2 || !parseWhole(w[1], seed)) fail("bad seed '" + w[1] + "'");
                script.seed = seed;
            } else {
                // Scene names may hold blanks ("Main Menu").
                std::string name = line.substr(line.find("scene") + 5);
                name.erase(0, name.find_first_not_of(" \t"));
                name.erase(name.find_last_not_of(" \t\r") + 1);
                script.scene = name;
            }
            continue;
        }
        Entry entry;
        if (!parseWhole(w[0], entry.frame) || entry.frame < 0) fail("expected a frame number, found '" + w[0] + "'");
        if (entry.frame < lastFrame) fail("frame " + w[0] + " comes before frame " + std::to_string(lastFrame));
        if (w.size() < 2) fail("expected an event or 'time' after the frame number");
        if (w[1] == "time") {
            double seconds = -1;
            if (w.size() != 3 || !parseSeconds(w[2], seconds)) seconds = -1;
            if (seconds < 0) fail("expected 'FRAME time SECONDS'");
            script.frameSeconds[entry.frame] = seconds;
            lastFrame = entry.frame;
            continue;
        }
        if (w[1] == FocusLostWord) {
            if (w.size() != 2) fail(std::string("expected 'FRAME ") + FocusLostWord + "'");
            entry.event = InputEvent{InputEvent::Type::FocusLost, {}};
        } else if (auto word = keyWordNamed(w[1])) {
            if (word->type == InputEvent::Type::Axis) {
                float value = 0;
                if (w.size() != 4) fail("expected 'FRAME axis NAME VALUE'");
                auto axis = PadAxisNamed(w[2]);
                if (!axis) fail("unknown axis '" + w[2] + "' (leftx, lefty)");
                if (!parseFloat(w[3], value) || !(value >= -1.0f && value <= 1.0f))
                    fail("axis value '" + w[3] + "' is not between -1 and 1");
                entry.event = InputEvent{InputEvent::Type::Axis, {}, Key::Escape, *axis, value};
            } else {
                if (w.size() != 3) fail(std::string("expected 'FRAME ") + word->word + " NAME'");
                auto key = word->pad ? PadButtonNamed(w[2]) : KeyNamed(w[2]);
                if (!key) fail(std::string("unknown ") + (word->pad ? "gamepad button" : "key") + " '" + w[2] + "'");
                entry.event = InputEvent{word->type, {}, *key};
            }
        } else {
            auto p = std::find_if(PointerWords.begin(), PointerWords.end(),
                                  [&](const PointerWord& pw) { return w[1] == pw.word; });
            if (p == PointerWords.end())
                fail("unknown event '" + w[1] +
                     "' (down, move, up, key, keydown, keyup, pad, paddown, padup, axis, focus-lost)");
            float x = 0, y = 0;
            if (w.size() != 4) fail("expected 'FRAME " + w[1] + " X Y'");
            if (!parseFloat(w[2], x) || !parseFloat(w[3], y)) fail("bad position '" + w[2] + " " + w[3] + "'");
            entry.event = InputEvent{p->type, Vec3{x, y, 0}};
        }
        lastFrame = entry.frame;
        script.entries.push_back(entry);
    }
    return script;
}

void InputScript::attach(Engine& engine) const {
    auto shared = std::make_shared<std::vector<Entry>>(entries);
    auto next = std::make_shared<std::size_t>(0);
    auto tapped = std::make_shared<std::vector<Key>>();
    engine.addFrameHook([shared, next, tapped](Engine& e) {
        Input& input = e.input();
        // A tapped key was held for the frame before this one.
        for (Key k : *tapped) input.keyUp(k);
        tapped->clear();
        long frame = e.time().frameCount();
        while (*next < shared->size() && (*shared)[*next].frame <= frame) {
            const InputEvent& ev = (*shared)[(*next)++].event;
            input.feed(ev);
            if (ev.type == InputEvent::Type::Tap) tapped->push_back(ev.key);
        }
    });
}

double InputScript::frameSecondsAt(long frame) const {
    auto it = frameSeconds.find(frame);
    return it == frameSeconds.end() ? StandardFrame : it->second;
}

std::string FormatFrameTime(long frame, double seconds) {
    char buffer[64];
    // Seventeen significant digits bring a double back exactly.
    std::snprintf(buffer, sizeof buffer, "%ld time %.17g", frame, seconds);
    return buffer;
}

std::string FormatInputEvent(long frame, const InputEvent& event) {
    char buffer[96];
    if (event.type == InputEvent::Type::FocusLost) {
        std::snprintf(buffer, sizeof buffer, "%ld %s", frame, FocusLostWord);
        return buffer;
    }
    if (event.type == InputEvent::Type::Axis) {
        std::snprintf(buffer, sizeof buffer, "%ld axis %s %.9g", frame, std::string(PadAxisName(event.axis)).c_str(),
                      event.value);
        return buffer;
    }
    for (const KeyWord& k : KeyWords)
        if (k.type == event.type && k.pad == IsPadButton(event.key)) {
            std::snprintf(buffer, sizeof buffer, "%ld %s %s", frame, k.word, std::string(KeyName(event.key)).c_str());
            return buffer;
        }
    auto p = std::find_if(PointerWords.begin(), PointerWords.end(),
                          [&](const PointerWord& pw) { return pw.type == event.type; });
    // Nine significant digits bring a float back exactly.
    std::snprintf(buffer, sizeof buffer, "%ld %s %.9g %.9g", frame, p->word, event.position.x, event.position.y);
    return buffer;
}
