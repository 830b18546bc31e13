#include "support/Helper.h"
#include "board/Grid.h"
