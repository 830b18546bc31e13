#include "platform/engine/Engine.h"
#include "Grid.h"
#include "board/Missing.h"
