#pragma once
#include "platform/base/Vec.h"
