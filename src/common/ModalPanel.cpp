/*
 * Searches the engine's panels on each call, so there is no list of open panels to keep up to
 * date.
 */
#include "common/ModalPanel.h"

#include "platform/engine/Engine.h"

bool ModalPanel::Back(Engine& engine) {
    for (ModalPanel* panel : engine.findObjectsOfType<ModalPanel>()) {
        if (!panel->IsOpen()) continue;
        panel->BackStep();
        return true;
    }
    return false;
}

bool ModalPanel::AnyOpen(Engine& engine) {
    for (ModalPanel* panel : engine.findObjectsOfType<ModalPanel>())
        if (panel->IsOpen()) return true;
    return false;
}
