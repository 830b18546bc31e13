#include "ui/BackKey.h"

#include "platform/Engine.h"

void BackKey::onFrame() {
    if (action && engine().input().backWentDown()) action();
}
