#include "support/Helper.h"
#include "level/Screen.h"
#include "menus/Panel.h"
