#include "platform/engine/Engine.h"
#include "Grid.h"
#include "board/Missing.h"
#include "platform/engine/EngineDriver.h"
