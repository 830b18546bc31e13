/*
 * Finds the layer objects once at start, then puts the pictures of set backgroundNum on them.
 * NextBG() and BackBG() move that number and end in ChangeSprite(), which shows the whole set
 * again. A layer not found by name stays an empty reference and is skipped.
 */
#include "menus/BackgroundControl_0.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"

namespace {
void showPicture(GameObject* object, const Picture& picture) {
    if (!object) return;
    if (auto* image = object->getComponent<Image>()) image->picture = picture;
}
}  // namespace

void BackgroundControl_0::onStart() {
    for (int i = 0; i < LayerCount; ++i) {
        GameObject* layer = engine().findByName("Layer_" + std::to_string(i));
        Layer_Object[static_cast<std::size_t>(i)] = layer ? layer->ref() : Ref<GameObject>{};
    }
    ChangeSprite();
}

// Both arrows in one frame step forward and back again, so the set shows twice unchanged.
void BackgroundControl_0::onFrame() {
    const Input& input = engine().input();
    if (!arrowKeysSwitchSets) return;
    if (input.keyWentDown(Key::Right)) NextBG();
    if (input.keyWentDown(Key::Left)) BackBG();
}

void BackgroundControl_0::NextBG() {
    // max_backgroundNum is the last set's index, not a count: with 3, set 3 is followed by set 0.
    backgroundNum = backgroundNum + 1 > max_backgroundNum ? 0 : backgroundNum + 1;
    ChangeSprite();
}

void BackgroundControl_0::BackBG() {
    backgroundNum -= 1;
    if (backgroundNum < 0) backgroundNum = max_backgroundNum;
    ChangeSprite();
}

void BackgroundControl_0::ChangeSprite() {
    auto pictureOf = [this](int layer) -> const Picture& {
        // Set 2, layer 3 is entry 2 * 5 + 3 = 13. at() throws past the end, so Layer_Sprites needs
        // (max_backgroundNum + 1) * LayerCount pictures.
        return Layer_Sprites.at(static_cast<std::size_t>(backgroundNum * LayerCount + layer));
    };
    showPicture(Layer_Object[0].get(), pictureOf(0));
    for (int i = 1; i < LayerCount; ++i) {
        GameObject* layer = Layer_Object[static_cast<std::size_t>(i)].get();
        if (!layer) continue;
        showPicture(layer, pictureOf(i));
        showPicture(layer->child(0), pictureOf(i));
        showPicture(layer->child(1), pictureOf(i));
    }
}
