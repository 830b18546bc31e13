#pragma once
#include <memory>
#include <string_view>

#include "content/ArtNames.h"
#include "platform/engine/ClipBook.h"
#include "platform/engine/EngineDevices.h"
#include "platform/engine/PictureBook.h"

// The game's pictures (ArtBook) and sounds (SynthClips) as the engine's books.
std::shared_ptr<const PictureBook> GamePictures();
std::shared_ptr<const ClipBook> GameClips();

// The services the game reaches through its engine: the HTTP client, the event trace
// (which every line numbers by the engine's frame) and the advert service writing to it.
Services GameServices();

// The engine's null devices over the game's books, with the game's services: headless
// runs, the level report, tests.
EngineDevices HeadlessGameDevices();

// The picture the window shows as its icon.
inline constexpr std::string_view WindowIcon = ArtNames::Panda;
