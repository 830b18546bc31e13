#include "platform/engine/Engine.h"
#include "rules/Rule.h"
