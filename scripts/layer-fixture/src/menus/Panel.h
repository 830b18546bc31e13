#pragma once
#include "level/Screen.h"
#include "platform/base/Vec.h"
