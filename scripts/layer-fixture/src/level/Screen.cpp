#include "level/Screen.h"
#include "menus/Panel.h"
