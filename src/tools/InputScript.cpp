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
struct KeyName {
    const char* name;
    Key key;
};
constexpr std::array<KeyName, 5> KeyNames{{
    {"escape", Key::Escape},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
}};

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
        if (w.size() < 2) fail("expected down, move, up, key, focus-lost or time after the frame number");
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
        } else if (w[1] == "key") {
            if (w.size() != 3) fail("expected 'FRAME key NAME'");
            auto k = std::find_if(KeyNames.begin(), KeyNames.end(), [&](const KeyName& n) { return w[2] == n.name; });
            if (k == KeyNames.end()) fail("unknown key '" + w[2] + "' (escape, left, right, up, down)");
            entry.event = InputEvent{InputEvent::Type::Key, {}, k->key};
        } else {
            auto p = std::find_if(PointerWords.begin(), PointerWords.end(),
                                  [&](const PointerWord& pw) { return w[1] == pw.word; });
            if (p == PointerWords.end()) fail("unknown event '" + w[1] + "' (down, move, up, key, focus-lost)");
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
    auto heldKeys = std::make_shared<std::vector<Key>>();
    engine.addFrameHook([shared, next, heldKeys](Engine& e) {
        Input& input = e.input();
        for (Key k : *heldKeys) input.keyUp(k);
        heldKeys->clear();
        long frame = e.time().frameCount();
        while (*next < shared->size() && (*shared)[*next].frame <= frame) {
            const InputEvent& ev = (*shared)[(*next)++].event;
            switch (ev.type) {
                case InputEvent::Type::Down: input.pointerDown(ev.position); break;
                case InputEvent::Type::Move: input.pointerMove(ev.position); break;
                case InputEvent::Type::Up: input.pointerUp(ev.position); break;
                case InputEvent::Type::Key:
                    input.keyDown(ev.key);
                    heldKeys->push_back(ev.key);
                    break;
                case InputEvent::Type::FocusLost: input.loseFocus(); break;
            }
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
    if (event.type == InputEvent::Type::Key) {
        auto k = std::find_if(KeyNames.begin(), KeyNames.end(), [&](const KeyName& n) { return n.key == event.key; });
        std::snprintf(buffer, sizeof buffer, "%ld key %s", frame, k != KeyNames.end() ? k->name : "escape");
        return buffer;
    }
    auto p = std::find_if(PointerWords.begin(), PointerWords.end(),
                          [&](const PointerWord& pw) { return pw.type == event.type; });
    // Nine significant digits bring a float back exactly.
    std::snprintf(buffer, sizeof buffer, "%ld %s %.9g %.9g", frame, p->word, event.position.x, event.position.y);
    return buffer;
}
