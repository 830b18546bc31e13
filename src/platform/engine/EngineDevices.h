#pragma once
#include <memory>

#include "platform/engine/Audio.h"
#include "platform/engine/ClipBook.h"
#include "platform/engine/Display.h"
#include "platform/engine/PictureBook.h"
#include "platform/engine/Services.h"
#include "platform/engine/Settings.h"

// What the engine runs on, chosen by whoever makes it (the application: SDL or nothing,
// an SQLite store or memory) and owned by the engine from then on. Whatever is left
// empty, the engine fills with its own: a NullDisplay, a NullAudio over the clip book,
// an in-memory Settings, empty books. The services listed are made once the engine stands.
struct EngineDevices {
    std::unique_ptr<Display> display = nullptr;
    std::unique_ptr<Audio> audio = nullptr;
    std::unique_ptr<Settings> settings = nullptr;
    std::shared_ptr<const PictureBook> pictures = nullptr;
    std::shared_ptr<const ClipBook> clips = nullptr;
    Services services{};
};
