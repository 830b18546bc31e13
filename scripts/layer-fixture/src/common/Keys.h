#pragma once
#include "rules/Rule.h"
#include "board/Grid.h"
