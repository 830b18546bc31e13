#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"

class Text;

// Shows on `target` what `source` shows, every frame: one figure on two screens (the
// score on the win and the game-over screen) written by one owner.
class TextMirror : public Behaviour {
public:
    Ref<Text> source;
    Ref<Text> target;

    void onFrame() override;
};
