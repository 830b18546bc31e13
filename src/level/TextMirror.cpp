/*
 * Copies the text only when it differs, and only while both references are set.
 */
#include "level/TextMirror.h"

#include "platform/engine/Text.h"

void TextMirror::onFrame() {
    const Text* from = source.get();
    Text* to = target.get();
    if (from && to && to->text != from->text) to->text = from->text;
}
