#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"

class Text;

// The running score of a level and the count of pandas still on the board.
class Score : public Behaviour {
public:
    // The score of the running level; the newest score object wins.
    static Ref<Score> instance;

    int score = 0;
    int layer = 16;  // the panda layer
    Ref<Text> scoreTxt;
    Ref<Text> pandaTxt;
    Ref<Text> finalTxt;
    Ref<Text> finalPandaTxt;

    void AddPoint();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    int countPandas() const;
};
