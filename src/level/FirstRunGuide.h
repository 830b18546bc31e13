#pragma once
#include <vector>

#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"

// The first-run guide: three short illustrated steps over the first level, shown until
// the player has seen them all once (the settings key OptionKeys::GuideDone). Each step
// goes at the next tap or key press. While a step shows, game time stands still and the
// gun takes no press, as under the pause: a newcomer reads without the board coming
// down. A press that closes a panel over the level or resumes it never moves it on.
class FirstRunGuide : public Behaviour {
public:
    // The steps in order; each is shown alone.
    std::vector<Ref<GameObject>> steps;
    // The level the guide opens in by itself (the first).
    int level = 0;
    bool startsHere = false;

    // Shows the guide from its first step (the options screen's switch).
    void Restart();
    // Marks the guide as seen and hides it.
    void Finish();
    bool Showing() const { return current_ >= 0; }

    void onStart() override;
    void onFrame() override;

private:
    void show(int step);
    bool panelShown() const;
    bool panelTakesPresses();

    int current_ = -1;
    long shownFrame_ = -1;
    long panelFrame_ = -1;
};
