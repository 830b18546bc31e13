/*
 * Each Show restarts the countdown that onFrame runs, and the object hides itself when it reaches
 * zero.
 */
#include "level/BriefNote.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"

void BriefNote::Show(const Message& text) {
    if (Text* t = line.get()) t->text = text;
    left_ = Seconds;
    gameObject().setActive(true);
}

void BriefNote::onFrame() {
    left_ -= engine().time().unscaledDeltaTime();
    if (left_ <= 0.0f) gameObject().setActive(false);
}
