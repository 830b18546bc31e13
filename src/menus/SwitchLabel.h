#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/base/Message.h"
#include "platform/base/Ref.h"

class Text;

// Keeps a switch's label reading "<what>: on" or "<what>: off" after the switch itself,
// from its start-up on and every frame, so the label is right whoever flips the switch
// (its button, another screen, a setting read after the scene was built).
class SwitchLabel : public Behaviour {
public:
    Message what;
    std::function<bool()> isOn;
    Ref<Text> label;

    static Message Reading(const Message& what, bool on);

    void onStart() override { refresh(); }
    void onFrame() override { refresh(); }

private:
    void refresh();
};
