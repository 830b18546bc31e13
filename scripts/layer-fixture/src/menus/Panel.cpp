#include "menus/Panel.h"
#include "rules/Rule.h"
