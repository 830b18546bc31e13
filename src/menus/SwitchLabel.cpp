#include "menus/SwitchLabel.h"

#include "platform/engine/Text.h"

std::string SwitchLabel::Reading(const std::string& what, bool on) { return what + (on ? ": on" : ": off"); }

void SwitchLabel::refresh() {
    Text* text = label.get();
    if (!text || !isOn) return;
    std::string reading = Reading(what, isOn());
    if (text->text != reading) text->text = std::move(reading);
}
