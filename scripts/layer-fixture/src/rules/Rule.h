#pragma once
#include "platform/base/Vec.h"
#include "platform/engine/Engine.h"
