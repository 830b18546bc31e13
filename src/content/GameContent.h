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

// The engine's null devices over the game's books, with no services: the application adds
// the services it offers (app/GameServices.h).
EngineDevices HeadlessContentDevices();

// The picture the window shows as its icon.
inline constexpr std::string_view WindowIcon = ArtNames::Panda;
