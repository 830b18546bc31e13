#pragma once

class AimingShotLine;
class BallManager;
class Deadline;
class Engine;
class GameObject;
class Gun;
class InputController;
class Pusher;

// The playing parts of a level scene, laid out in screen pixels: the side walls and the
// aiming line's walls, the scaled board with its pivot and its ceiling on the pusher, the
// ball manager, the deadline, the input controller, the gun with its holders, the aiming
// line and the six buckets. The game manager is wired to them afterwards.
struct LevelPlayfield {
    GameObject* pivot = nullptr;
    BallManager* board = nullptr;
    Pusher* pusher = nullptr;
    Deadline* deadline = nullptr;
    InputController* input = nullptr;
    Gun* gun = nullptr;
    GameObject* aimLine = nullptr;

    static LevelPlayfield Build(Engine& engine);
};

// Which layers meet: shots meet the board's balls and the walls, the board's balls meet
// the deadline, falling balls meet only the buckets, and nothing else meets anything.
void ApplyLevelCollisionTable(Engine& engine);
