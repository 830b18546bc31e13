#pragma once
// A whole headless game for a suite: the game's books with the application's services
// (HTTP, the event trace, adverts). The services list is the application's, so the suites
// of the layers below it reach it through this helper and link the application.
#include "app/GameServices.h"
