#pragma once
#include <vector>

#include "platform/base/Vec2.h"
#include "level/ShotGuide.h"

class BallManager;
class GameObject;
class Physics;
class StillCasts;

// Where a shot goes: its centre runs straight from the gun, turns at the aiming walls
// (where the ball's edge meets a side wall) with its x reversed, and stops where the
// ball, `radius` pixels round, first touches what stops a shot: an object tagged "Ball"
// or "Wall" on a layer a shot meets (a ball or panda of the board, or the boundary above
// the grid, under which the centre stops a radius short). The aiming line draws it and
// the built-in player aims by it, so both foresee the same landing.
struct ShotPath {
    // More than a shot ever makes inside the playfield; a path that needs more ends unmet.
    static constexpr int MaxSegments = 12;

    // The shot's centre: where it starts, every turn, and where it touches.
    std::vector<Vec2> points;
    // What stopped it; null when nothing did.
    GameObject* touched = nullptr;

    // The scene as a shot meets it, for tracing paths while nothing moves.
    static StillCasts Scene(const Physics& physics);
    static ShotPath Trace(const StillCasts& scene, Vec2 origin, Vec2 direction, float radius);
    bool ceiling() const;
    // What the path says of the landing, by the board's own snap rule.
    ShotGuide guide(const BallManager& board) const;
};
