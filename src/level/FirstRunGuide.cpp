#include "level/FirstRunGuide.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"
#include "rules/OptionKeys.h"

namespace {
bool anyKeyWentDown(const Input& input) {
    for (int k = 0; k < KeyCount; ++k)
        if (input.keyWentDown(static_cast<Key>(k))) return true;
    return false;
}
}  // namespace

void FirstRunGuide::onStart() {
    bool done = engine().settings().getInt(OptionKeys::GuideDone, 0) == 1;
    show(startsHere && !done ? 0 : -1);
}

void FirstRunGuide::Restart() {
    engine().settings().setInt(OptionKeys::GuideDone, 0);
    show(0);
}

void FirstRunGuide::onFrame() {
    if (current_ < 0 || engine().time().frameCount() == shownFrame_) return;
    const Input& input = engine().input();
    if (!input.pointerReleased() && !anyKeyWentDown(input)) return;
    if (current_ + 1 < static_cast<int>(steps.size())) {
        show(current_ + 1);
        return;
    }
    Finish();
}

void FirstRunGuide::Finish() {
    engine().settings().setInt(OptionKeys::GuideDone, 1);
    show(-1);
}

void FirstRunGuide::show(int step) {
    current_ = step;
    shownFrame_ = engine().time().frameCount();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (GameObject* s = steps[i].get()) s->setActive(static_cast<int>(i) == step);
}
