#include "tools/PageProbe.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"

namespace {
Engine* shown = nullptr;

void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    out += '"';
}
}  // namespace

void ShowButtonsToPage(Engine& engine) { shown = &engine; }

// The active scene's buttons, as a JSON array of {name, x, y, halfWidth, halfHeight,
// pressHalfWidth, pressHalfHeight, pressable} in screen pixels (origin bottom-left, y up), in draw order. The text stays
// valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hexpop_buttons() {
    static std::string text;
    text = "[";
    if (shown)
        for (const Engine::ButtonPlace& place : shown->buttonPlaces()) {
            if (text.size() > 1) text += ',';
            text += "{\"name\":";
            appendQuoted(text, place.object->name());
            char numbers[240];
            std::snprintf(numbers, sizeof numbers,
                          ",\"x\":%.1f,\"y\":%.1f,\"halfWidth\":%.1f,\"halfHeight\":%.1f,\"pressHalfWidth\":%.1f,"
                          "\"pressHalfHeight\":%.1f,\"pressable\":%s}",
                          place.centre.x, place.centre.y, place.halfSize.x, place.halfSize.y, place.halfPressSize.x,
                          place.halfPressSize.y, place.button->interactable ? "true" : "false");
            text += numbers;
        }
    text += "]";
    return text.c_str();
}
