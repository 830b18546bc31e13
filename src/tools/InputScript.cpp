/*
 * Turns a recording's text into an InputScript, plays its events into an engine, and writes single
 * events, frame times and the run's end back as lines of the same format. Load reads the file and
 * hands the text to Parse, which checks it line by line and stops at the first bad line with
 * std::invalid_argument. Parse keeps frames in rising or equal order, and attach and framesNamed
 * rely on that order. One pair of word tables serves both directions, so what FormatInputEvent
 * writes is spelled as Parse reads it.
 */
#include "tools/InputScript.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/base/Excerpt.h"
#include "platform/base/FileText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"

namespace {
// The window lost the focus (or was minimised): the level pauses.
constexpr const char* FocusLostWord = "focus-lost";
constexpr const char* EndWord = "end";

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
// Tap, KeyDown and KeyUp each stand here twice, once for keys and once for the gamepad. Parse
// looks a row up by its word, FormatInputEvent by type and `pad` together, so that pair must stay
// unique.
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

// True only when the whole word is the number: "12x" stops at the x and fails, and a value too
// large for T fails through `ec`. No sign is accepted when T is unsigned, so a seed of "-1" is
// refused.
template <class T>
bool parseWhole(const std::string& word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// A finite number, whole word; "nan", "inf" and overflowing ones are not numbers here.
template <class T>
bool parseFinite(const std::string& word, T& out) {
    // std::stod throws both for a word that starts with no number and for one beyond a double's
    // range; either way the answer is false.
    try {
        std::size_t used = 0;
        double value = std::stod(word, &used);
        out = static_cast<T>(value);
        // The narrowed value is checked as well: 1e39 is finite as a double but beyond a float.
        // `out` may have been written even when this returns false, so callers use it only on
        // true.
        return used == word.size() && std::isfinite(value) && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

// A frame longer than this is no frame a window ever had; a replay would only stall.
constexpr double MaxFrameSeconds = 1.0;
// Positions further off the 450 x 800 screen than this are no pointer's.
constexpr float MinX = -450.0f, MaxX = 900.0f, MinY = -800.0f, MaxY = 1600.0f;
}  // namespace

// A file that can't be read throws the same type as a malformed line, so callers such as
// Calibration::Run need one handler for both.
InputScript InputScript::Load(const std::filesystem::path& file) {
    FileText read = FileText::Read(file, MaxFileBytes);
    if (!read.error.empty()) throw std::invalid_argument(file.string() + ": " + read.error);
    return Parse(read.text, file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& sourceName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    long lineNumber = 0;
    // The highest frame accepted so far, from event and time lines alike.
    long lastFrame = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Always throws, so the code after a failed check can rely on what was checked. It
        // captures the line number by reference and reports the current line.
        auto fail = [&](const std::string& reason) {
            throw std::invalid_argument(sourceName + ":" + std::to_string(lineNumber) + ": " + reason);
        };
        // Cut before the line is split, so a scene name can't contain '#'. Lines left blank are
        // skipped but still counted in error messages.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (w[0] == "guide") {
            if (w.size() != 2 || w[1] != "seen") fail("'guide' takes 'seen' only");
            script.guideSeen = true;
            continue;
        }
        if (w[0] == "seed" || w[0] == "scene") {
            if (w.size() < 2) fail("'" + Excerpt(w[0]) + "' needs a value");
            if (w[0] == "seed") {
                std::uint64_t seed = 0;
                if (w.size() != 2 || !parseWhole(w[1], seed)) fail("bad seed '" + Excerpt(w[1]) + "'");
                script.seed = seed;
            } else {
                // Scene names may hold blanks ("Main Menu").
                std::string name = line.substr(line.find("scene") + 5);
                // The search found the keyword itself, since only blanks can precede the first
                // word. Trimming both ends turns "scene  Main Menu" with a carriage return into
                // "Main Menu"; the check for a second word ensures something remains.
                name.erase(0, name.find_first_not_of(" \t"));
                name.erase(name.find_last_not_of(" \t\r") + 1);
                script.scene = name;
            }
            continue;
        }
        if (script.endFrame) fail("nothing may follow the recording's end line");
        Entry entry;
        // The sign needs its own test because a signed frame number parses with a minus.
        if (!parseWhole(w[0], entry.frame) || entry.frame < 0)
            fail("expected a frame number, found '" + Excerpt(w[0]) + "'");
        // Equal frames are allowed, so several events can share a frame and keep their file order.
        if (entry.frame < lastFrame) fail("frame " + Excerpt(w[0]) + " comes before frame " + std::to_string(lastFrame));
        if (w.size() < 2) fail("expected an event or 'time' after the frame number");
        if (w[1] == EndWord) {
            if (w.size() != 2) fail(std::string("expected 'FRAME ") + EndWord + "'");
            // This number is a count of frames, not the last one played: with "500 end",
            // Calibration::Read runs frames 0 to 499.
            script.endFrame = entry.frame;
            continue;
        }
        if (w[1] == "time") {
            double seconds = -1;
            if (w.size() != 3 || !parseFinite(w[2], seconds)) fail("expected 'FRAME time SECONDS'");
            if (seconds < 0 || seconds > MaxFrameSeconds) fail("a frame lasts 0 to 1 s, not " + Excerpt(w[2]));
            // Times are kept by frame and make no entry; a second time for the same frame replaces
            // the first.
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
                if (!axis) fail("unknown axis '" + Excerpt(w[2]) + "' (leftx, lefty)");
                if (!parseFinite(w[3], value) || !(value >= -1.0f && value <= 1.0f))
                    fail("axis value '" + Excerpt(w[3]) + "' is not between -1 and 1");
                // Key::Escape only fills the place before the axis; an axis event is written back
                // from its axis and value alone.
                entry.event = InputEvent{InputEvent::Type::Axis, {}, Key::Escape, *axis, value};
            } else {
                if (w.size() != 3) fail(std::string("expected 'FRAME ") + word->word + " NAME'");
                auto key = word->pad ? PadButtonNamed(w[2]) : KeyNamed(w[2]);
                if (!key) fail(std::string("unknown ") + (word->pad ? "gamepad button" : "key") + " '" + Excerpt(w[2]) + "'");
                entry.event = InputEvent{word->type, {}, *key};
            }
        } else {
            auto p = std::find_if(PointerWords.begin(), PointerWords.end(),
                                  [&](const PointerWord& pw) { return w[1] == pw.word; });
            if (p == PointerWords.end())
                fail("unknown event '" + Excerpt(w[1]) +
                     "' (down, move, up, key, keydown, keyup, pad, paddown, padup, axis, focus-lost)");
            float x = 0, y = 0;
            if (w.size() != 4) fail("expected 'FRAME " + Excerpt(w[1]) + " X Y'");
            if (!parseFinite(w[2], x) || !parseFinite(w[3], y))
                fail("bad position '" + Excerpt(w[2]) + " " + Excerpt(w[3]) + "'");
            // The limits themselves are accepted: x may be -450 or 900, one screen width beyond
            // either edge.
            if (x < MinX || x > MaxX || y < MinY || y > MaxY)
                fail("position '" + Excerpt(w[2]) + " " + Excerpt(w[3]) + "' is far off the 450 x 800 screen");
            entry.event = InputEvent{p->type, Vec3{x, y, 0}};
        }
        lastFrame = entry.frame;
        script.entries.push_back(entry);
    }
    return script;
}

// The hook shares ownership of a copy of the entries, so it doesn't depend on this script staying
// alive. Each call to attach starts its own replay from the first entry.
void InputScript::attach(Engine& engine) const {
    auto shared = std::make_shared<std::vector<Entry>>(entries);
    auto next = std::make_shared<std::size_t>(0);
    auto tapped = std::make_shared<std::vector<Key>>();
    EngineDriver::addFrameHook(engine, [shared, next, tapped](Engine& e) {
        InputFeed& input = EngineDriver::input(e);
        // A tapped key was held for the frame before this one.
        for (Key k : *tapped) input.keyUp(k);
        // Earlier taps are released before new events are fed, so the same key tapped on two
        // successive frames goes up and then down again.
        tapped->clear();
        long frame = e.time().frameCount();
        // Feeds everything due by now. With entries at frames 3, 3 and 7, frame 3 feeds two and
        // the third waits until the count reaches 7.
        while (*next < shared->size() && (*shared)[*next].frame <= frame) {
            const InputEvent& ev = (*shared)[(*next)++].event;
            input.feed(ev);
            if (ev.type == InputEvent::Type::Tap) tapped->push_back(ev.key);
        }
    });
}

// One past the last frame that has an event or a time, or 0 when there is neither. With a last
// event at 40 and a last time at 52 it gives 53; the end line isn't considered.
long InputScript::framesNamed() const {
    long last = -1;
    if (!entries.empty()) last = entries.back().frame;
    if (!frameSeconds.empty()) last = std::max(last, frameSeconds.rbegin()->first);
    return last + 1;
}

double InputScript::frameSecondsAt(long frame) const {
    auto it = frameSeconds.find(frame);
    return it == frameSeconds.end() ? StandardFrame : it->second;
}

std::string FormatRunEnd(long frames) { return std::to_string(frames) + " " + EndWord; }

std::string FormatFrameTime(long frame, double seconds) {
    char buffer[64];
    // Seventeen significant digits bring a double back exactly.
    std::snprintf(buffer, sizeof buffer, "%ld time %.17g", frame, seconds);
    return buffer;
}

// Focus loss and axis events are handled first because their lines carry no key name; what matches
// no key row is written as a pointer event with its position.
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
            // The name is copied into a std::string so that %s gets terminated text.
            std::snprintf(buffer, sizeof buffer, "%ld %s %s", frame, k.word, std::string(KeyName(event.key)).c_str());
            return buffer;
        }
    auto p = std::find_if(PointerWords.begin(), PointerWords.end(),
                          [&](const PointerWord& pw) { return pw.type == event.type; });
    // Nine significant digits bring a float back exactly.
    std::snprintf(buffer, sizeof buffer, "%ld %s %.9g %.9g", frame, p->word, event.position.x, event.position.y);
    return buffer;
}
