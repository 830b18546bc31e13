#pragma once
#include "platform/engine/Engine.h"
#include "level/Screen.h"
