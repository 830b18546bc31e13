#pragma once
#include <array>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Picture.h"
#include "platform/base/Ref.h"

class GameObject;

// Switches a five-layer background between picture sets: the arrow keys step through
// them, wrapping around at both ends. The layers are the objects "Layer_0" to
// "Layer_4"; layers 1 to 4 each carry two copies as children that tile beside them.
class BackgroundControl_0 : public Behaviour {
public:
    static constexpr int LayerCount = 5;

    int backgroundNum = 0;
    // Picture of layer i of set b at b * LayerCount + i.
    std::vector<Picture> Layer_Sprites;
    std::array<Ref<GameObject>, LayerCount> Layer_Object{};
    int max_backgroundNum = 3;
    // Off where the arrow keys belong to the focus ring alone (the level select).
    bool arrowKeysSwitchSets = true;

    void NextBG();
    void BackBG();
    void ChangeSprite();

    void onStart() override;
    void onFrame() override;
};
