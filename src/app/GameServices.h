#pragma once
#include "platform/engine/EngineDevices.h"

// The services the game reaches through its engine: the HTTP client, the event trace
// (which every line numbers by the engine's frame) and the advert service writing to it.
Services GameServices();

// The engine's null devices over the game's books, with the game's services: headless
// runs, the level report, tests.
EngineDevices HeadlessGameDevices();
