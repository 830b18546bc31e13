#include "level/Deadline.h"

#include <array>
#include <string_view>

#include "rules/Common.h"
#include "common/GameLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/RigidBody.h"
#include "level/GameManager.h"

namespace {
// Balls held on the board: pandas hang there too, and one below the line must lose the
// level as any other ball does. Shots in flight and balls leaving the board do not.
constexpr std::array<std::string_view, 2> BoardLayers{Common::LAYER_BALL, Common::LAYER_PANDA};

bool onBoard(const GameObject& object) {
    for (std::string_view name : BoardLayers)
        if (object.layer() == GameLayer(name)) return true;
    return false;
}
}  // namespace

void Deadline::onStart() { _rigidBody = gameObject().getRef<RigidBody>(); }

void Deadline::InitLine(GameManager& gameManager) { _gameManager = gameManager.gameObject().getRef<GameManager>(); }

bool Deadline::IsTripped() const {
    const RigidBody* body = _rigidBody.get();
    return body && body->type() == BodyType::Kinematic;
}

void Deadline::onTriggerEnter(GameObject& other) {
    // A push-down can bring a whole row onto the line in one step; the entries of that
    // step arrive one after another, and only the first may lose the level.
    if (IsTripped() || !onBoard(other)) return;
    if (GameManager* manager = _gameManager.get()) manager->OnGameover();
    if (RigidBody* body = _rigidBody.get()) body->setType(BodyType::Kinematic);
}

void Deadline::Reset() {
    if (RigidBody* body = _rigidBody.get()) body->setType(BodyType::Dynamic);
}
