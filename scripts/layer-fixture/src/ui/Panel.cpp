#include "ui/Panel.h"
#include "play/Keys.h"
