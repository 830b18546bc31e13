#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "common/GameLayers.h"
#include "rules/Common.h"

class Engine;
class Text;

// The panda balls still on the board: the balls on the panda layer.
int PandasOnBoard(const Engine& engine, int pandaLayer = GameLayer(Common::LAYER_PANDA));

// The running score of a level and the count of pandas still on the board.
class Score : public Behaviour {
public:
    // The score of the running level; the newest score object wins.
    static Ref<Score> instance;

    int score = 0;
    int layer = GameLayer(Common::LAYER_PANDA);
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
