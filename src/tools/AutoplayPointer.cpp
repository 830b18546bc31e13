/*
 * Turns gestures into a queue of pointer events stamped with frames, which feed() hands on as
 * those frames come. The queue keeps the order of adding and feed() looks only at its front, so a
 * new gesture belongs after the last step of the one before.
 */
#include "tools/AutoplayPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/InputFeed.h"

void AutoplayPointer::tap(long frame, Vec3 at) {
    add(frame, InputEvent::Type::Down, at);
    add(frame + 1, InputEvent::Type::Up, at);
}

void AutoplayPointer::aim(long frame, Vec3 at) {
    add(frame, InputEvent::Type::Down, at);
    add(frame + 1, InputEvent::Type::Move, at + Vec3{2.0f, 0.0f, 0.0f});
    add(frame + 2, InputEvent::Type::Move, at);
    add(frame + AimHoldFrames, InputEvent::Type::Up, at);
}

void AutoplayPointer::drag(long frame, Vec3 from, Vec3 to) {
    add(frame, InputEvent::Type::Down, from);
    const float distance = (to - from).length();
    // A distance of 100 takes ceil(100 / 30) = 4 moves of 25 each; a drag of no length still gets
    // one move, which keeps the division below valid.
    const long moves = std::max(1L, static_cast<long>(std::ceil(distance / DragStep)));
    for (long i = 1; i <= moves; ++i)
        add(frame + i, InputEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    add(frame + moves + 1, InputEvent::Type::Up, to);
}

void AutoplayPointer::feed(long frame, InputFeed& input) {
    while (!steps_.empty() && steps_.front().frame <= frame) {
        const Step step = steps_.front();
        steps_.pop_front();
        input.feed(InputEvent{step.type, step.at});
    }
}
