#include "platform/base/Vec.h"
