#include "scenes/Backdrop.h"

#include <array>
#include <string>

#include "content/ArtNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "scenes/MenuArt.h"
#include "menus/BackgroundControl_0.h"
#include "menus/Parallax.h"
#include "menus/ParallaxBackground_0.h"
#include "platform/base/Screen.h"

namespace {
constexpr float ScreenWidth = Screen::Size.x;
constexpr float ScreenHeight = Screen::Size.y;
constexpr int CloudLayer = 3;

// Sky, far hills, near hills, clouds, ground: the far ones keep up with the camera, the
// ground lags most, and the clouds drift between the hills.
constexpr std::array<float, ArtNames::BackgroundLayers> MenuLayerSpeeds{1.0f, 0.85f, 0.6f, 0.75f, 0.3f};
// World units per second: the built-in 1.5 is too slow to see on a 450-pixel screen.
constexpr float MenuDriftSpeed = 20.0f;

GameObject& addPicture(Engine& engine, std::string name, GameObject* parent, Vec3 position, const Picture& picture) {
    GameObject& object = engine.createObject(std::move(name), parent);
    object.setLocalPosition(position);
    Image& image = object.addComponent<Image>();
    image.picture = picture;
    image.size = {ScreenWidth, ScreenHeight};
    return object;
}
}  // namespace

void AddLevelBackdrop(Engine& engine, int backgroundSet) {
    GameObject& root = engine.createObject("Backdrop");
    root.setLocalPosition({ScreenWidth / 2, ScreenHeight / 2, 0});
    for (int layer = 0; layer < ArtNames::BackgroundLayers; ++layer) {
        GameObject& picture =
            addPicture(engine, "Backdrop_" + std::to_string(layer), &root, {}, BackgroundArt(backgroundSet, layer));
        if (layer == CloudLayer) picture.addComponent<Parallax>();
    }
}

void AddMenuBackdrop(Engine& engine, int backgroundSet, bool arrowKeysSwitchSets) {
    engine.camera().setLocalPosition({0, 0, 0});
    ParallaxBackground_0& drift = engine.createObject("ParallaxBackground").addComponent<ParallaxBackground_0>();
    drift.Camera_Move = true;
    drift.Camera_MoveSpeed = MenuDriftSpeed;

    BackgroundControl_0& sets = engine.createObject("BackgroundControl").addComponent<BackgroundControl_0>();
    sets.backgroundNum = backgroundSet;
    sets.arrowKeysSwitchSets = arrowKeysSwitchSets;
    for (int set = 0; set < ArtNames::BackgroundSets; ++set)
        for (int layer = 0; layer < ArtNames::BackgroundLayers; ++layer)
            sets.Layer_Sprites.push_back(BackgroundArt(set, layer));

    for (int layer = 0; layer < ArtNames::BackgroundLayers; ++layer) {
        const Picture picture = BackgroundArt(backgroundSet, layer);
        GameObject& object = addPicture(engine, "Layer_" + std::to_string(layer), nullptr, {}, picture);
        // The copies either side cover the screen while the layer lags up to a width behind.
        if (layer > 0) {
            addPicture(engine, object.name() + "_Left", &object, {-ScreenWidth, 0, 0}, picture);
            addPicture(engine, object.name() + "_Right", &object, {ScreenWidth, 0, 0}, picture);
        }
        auto slot = static_cast<std::size_t>(layer);
        drift.Layer_Objects[slot] = object.ref();
        drift.Layer_Speed[slot] = MenuLayerSpeeds[slot];
    }
}
