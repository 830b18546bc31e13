#pragma once
#include "board/Grid.h"
#include "common/Keys.h"
