#include "menus/SwitchLabel.h"

#include "platform/engine/Text.h"

Message SwitchLabel::Reading(const Message& what, bool on) {
    // TRANSLATORS: a switch of the options, e.g. "Sound: on".
    return (on ? tr("%s: on") : tr("%s: off")).arg(what);
}

void SwitchLabel::refresh() {
    Text* text = label.get();
    if (!text || !isOn) return;
    Message reading = Reading(what, isOn());
    if (text->text != reading) text->text = std::move(reading);
}
