#pragma once
#include "board/Grid.h"
#include "platform/base/Vec.h"
#include "play/Keys.h"
