#include "level/Screen.h"
#include "tracking/Post.h"
#include "menus/Panel.h"
