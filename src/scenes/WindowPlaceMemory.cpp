/*
 * Reads the stored window place once at start, hands it to the display when complete, and then
 * writes each newly reported place back under the same keys.
 */
#include "scenes/WindowPlaceMemory.h"

#include <array>
#include <string_view>

#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"

namespace WindowPlaceMemory {

namespace {
using Place = Display::WindowPlace;

// Pairs a key with its member, so that reading and writing walk one table and cannot disagree.
struct Field {
    std::string_view key;
    int Place::*member;
};
constexpr std::array<Field, 5> Fields{{
    {"WindowScreen", &Place::screen},
    {"WindowX", &Place::x},
    {"WindowY", &Place::y},
    {"WindowWidth", &Place::width},
    {"WindowHeight", &Place::height},
}};
}  // namespace

void RestoreAndKeep(Engine& engine) {
    Settings& settings = engine.settings();
    Place stored;
    bool complete = true;
    for (const Field& f : Fields) {
        // One missing key rejects the whole place.
        complete = complete && settings.hasKey(f.key);
        stored.*f.member = settings.getInt(f.key);
    }
    if (complete) engine.display().restoreWindowPlace(stored);
    // The handler outlives this call, so the settings must outlive it.
    Settings* kept = &settings;
    engine.display().onWindowPlaced([kept](const Place& place) {
        for (const Field& f : Fields) kept->setInt(f.key, place.*f.member);
    });
}

}  // namespace WindowPlaceMemory
