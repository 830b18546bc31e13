#pragma once
#include <cstdint>
#include <functional>

// The small shared vocabulary of the board and level play.
namespace Common {

// The logical colour of a ball; matching, buckets and boosters compare these values.
enum class BallColors : std::int32_t {
    None = 0,  // no colour: panda balls keep it, so they never join a group
    Red = 1,
    Blue = 2,
    Green = 3,
    Yellow = 4,
    Cyan = 5,
    Grey = 6,
    Black = 7,  // also the bomb booster's colour
    White = 8,  // also the freeze booster's colour
};

enum class GameState : std::int32_t { Playing = 0, Gameover = 1 };

// Physics layer names.
inline constexpr const char* LAYER_BALL = "Ball";
inline constexpr const char* LAYER_FALLBALL = "FallBall";
inline constexpr const char* LAYER_BULLET = "Bullet";
inline constexpr const char* LAYER_WALL = "Wall";
inline constexpr const char* LAYER_WALL_LINE = "WallForAimingLine";
inline constexpr const char* LAYER_DEADLINE = "Deadline";
inline constexpr const char* LAYER_NONE = "NoInteraction";
inline constexpr const char* LAYER_PUSHER = "Pusher";
inline constexpr const char* LAYER_BUCKET = "Bucket";
inline constexpr const char* LAYER_PANDA = "Panda";

// Object tags.
inline constexpr const char* TAG_BALL = "Ball";
inline constexpr const char* TAG_BULLET = "Bullet";
inline constexpr const char* TAG_WALL = "Wall";
inline constexpr const char* TAG_CURRENT_BALL = "CurrentBall";
inline constexpr const char* TAG_TRAJECTORY = "Trajectory";

// The board's single-slot callback: registering replaces, an empty slot is skipped.
using SimpleEvent = std::function<void()>;

}  // namespace Common
