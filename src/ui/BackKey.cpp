#include "ui/BackKey.h"

#include "platform/engine/Engine.h"

void BackKey::onFrame() {
    if (action && engine().input().backWentDown()) action();
}
