#pragma once
#include "board/Grid.h"
