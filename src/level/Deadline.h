#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"

class GameManager;
class RigidBody;

// The loss line across the playfield below the board. Its body is dynamic with no
// gravity and a trigger collider, so it meets the static balls of the board; the first
// board ball that touches it loses the level, after which the body turns kinematic and
// meets nothing until Reset.
class Deadline : public Behaviour {
public:
    void InitLine(GameManager& gameManager);
    void Reset();
    bool IsTripped() const;

    void onStart() override;
    void onTriggerEnter(GameObject& other) override;

private:
    Ref<GameManager> _gameManager;
    Ref<RigidBody> _rigidBody;
};
