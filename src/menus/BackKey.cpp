#include "menus/BackKey.h"

#include "platform/engine/Engine.h"
#include "common/ModalPanel.h"

void BackKey::onFrame() {
    if (!action || !engine().input().backWentDown()) return;
    // An open options screen takes the key first.
    if (!ModalPanel::Back(engine())) action();
}
