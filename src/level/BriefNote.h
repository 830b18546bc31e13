#pragma once
#include "platform/base/Message.h"
#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"

class Text;

// A line shown for a moment over play, on the object it sits on (hidden until shown):
// the answer to a press that can do nothing now. Its time is real time, so it goes away
// even while the game is paused.
class BriefNote : public Behaviour {
public:
    static constexpr float Seconds = 1.5f;

    Ref<Text> line;

    void Show(const Message& text);

    void onFrame() override;

private:
    float left_ = 0.0f;
};
