#pragma once
#include <vector>

#include "platform/base/Ref.h"
#include "platform/engine/Behaviour.h"

// The first-run guide: three short illustrated steps over the first level, shown until
// the player has seen them all once (the settings key OptionKeys::GuideDone). Each step
// goes at the next tap or key press. The guide only shows: the taps and keys that move
// it on still play the level as always, so a game with the guide plays like one without.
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

    int current_ = -1;
    long shownFrame_ = -1;
};
