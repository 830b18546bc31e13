#include "scenes/Backdrop.h"

#include "platform/Engine.h"

void AddLevelBackdrop(Engine&, int) {}
