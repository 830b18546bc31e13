#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "platform/base/Message.h"
#include "platform/base/Color.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Picture.h"

// The looks of a level's moments: a burst on every popped ball, a score pop-up at the
// group, a call for a big drop, a glow on a bucket that catches its own colour, confetti
// at a win and a grey sweep at a loss. Each look is an ordinary scene object of its own
// (a picture or a text with a FadingLook) that removes itself; none of them touches the
// play. Their randomness comes from a generator of their own, never the game's, so a seed
// plays the same game with or without them.
class BoardEffects : public Behaviour {
public:
    // The effects of the running level; null outside one.
    static BoardEffects* Instance();

    // The dropped count from which a drop earns a call, and the calls, from the least.
    struct Call {
        int dropped;
        const char* text;
    };
    static constexpr Call Calls[] = {{6, N_("Great!")}, {12, N_("Amazing!")}, {20, N_("Incredible!")}};
    // The call a drop of `dropped` balls earns; null below the first.
    static const char* CallFor(int dropped);

    // A ball's drawn size on the screen; the looks are measured in it.
    float ballSize = 34.0f;
    // The pictures the looks are made of: a ball's round (flashes, the grey veil), a soft
    // dot (sparks, glows) and a plain square (confetti).
    Picture round;
    Picture dot;
    Picture plain;

    // Bursts made in one frame at most: those of a bigger group follow in the next frames,
    // in order (a frame later is not seen), so that one pop never makes hundreds of
    // objects in a single frame.
    static constexpr int BurstsPerFrame = 8;

    void Burst(Vec3 at, Color color);
    void ScorePopup(Vec3 at, int points);
    void DropCall(int dropped);
    void BucketGlow(Vec3 at, Color color);
    // A caught ball's last bounce in its bucket: up a little and down, fading.
    void BucketHop(Vec3 at, Color color);
    void Confetti();
    // A grey veil over a ball, shown after `delay` seconds (the loss's sweep from the bottom).
    void GreyOver(Vec3 at, float delay);

    void onCreate() override;
    void onFrame() override;

private:
    struct WaitingBurst {
        Vec3 at;
        Color color;
    };
    void makeBurst(const WaitingBurst& burst);
    GameObject& look(const std::string& name, Vec3 at);
    float between(float lo, float hi);

    // Seeded the same in every level: the looks are the same each time, and apart from the game's draws.
    Random random_{0x5eedf00du};
    std::deque<WaitingBurst> waiting_;
    long burstFrame_ = -1;  // the frame the count below is of
    int burstsMade_ = 0;
    static Ref<BoardEffects> instance_;
};
