#pragma once
#include <map>
#include <optional>
#include <vector>

#include "rules/Boosters.h"
#include "tools/AutoplayBoard.h"
#include "platform/base/Vec2.h"
#include "platform/engine/StillCasts.h"

class BallManager;
class Deadline;
class GameObject;
class Gun;
class GridManager;
class Physics;

// Chooses the player's next shot. It follows each candidate direction along the path the
// aiming line shows (ShotPath), takes the cell the board's snap rule gives there, and
// scores that landing on the board as read: what pops, what falls, how close to the
// deadline it stays. It reads the scene once, when made, and is used up before the scene
// changes (the next frame).
class AutoplayAim {
public:
    // The gun turns no further than this from straight up; the player keeps a margin.
    static constexpr float MaxDegrees = 58.0f;
    static constexpr float StepDegrees = 1.0f;

    // What the player sees of the level.
    struct View {
        Vec2 gun;
        const GameObject* pivot = nullptr;  // the board's frame: cells sit at its local positions
        const GridManager* grid = nullptr;
        float ballRadius = 0.0f;  // on screen
        float deadlineY = 0.0f;
        const BallManager* board = nullptr;  // whose snap rule says where a shot settles
    };
    // Where a shot first stops: beside a ball of the board, or under the ceiling.
    struct Touch {
        bool ceiling = false;
        AutoplayBoard::Cell touched;  // the ball it meets, when not the ceiling
        Vec2 centre;                  // the shot's centre at that moment
    };
    struct Shot {
        Vec2 direction;
        double value = 0.0;
        std::optional<AutoplayBoard::Cell> landing;  // where it settles (set by choices)
    };

    AutoplayAim(const Physics& physics, const View& view);
    // The view of a level whose gun, board and deadline these are; none while the board
    // has no grid or pivot yet.
    static std::optional<View> Look(const Gun& gun, const BallManager& board, const Deadline& deadline);

    // The best direction for a ball of `colour`; a booster shot (`booster` not null)
    // values the balls it knocks down within its reach.
    std::optional<Shot> best(int colour, const BoosterKind* booster) const;
    // One shot per distinct landing (the cell it settles in, or none), in the order the
    // sweep first meets them: its value, and the middle of the widest run of directions
    // that reach it at that value.
    std::vector<Shot> choices(int colour, const BoosterKind* booster) const;
    std::optional<Touch> trace(Vec2 direction) const;
    // The free cell the shot settles in, as the board snaps it.
    std::optional<AutoplayBoard::Cell> settle(const Touch& touch) const;
    double value(const Touch& touch, int colour, const BoosterKind* booster) const;

    // `direction` turned by `degrees`, clockwise (toward the right wall) for a positive turn.
    static Vec2 Turned(Vec2 direction, double degrees);
    static double DegreesOf(Vec2 direction);

    // Some ball of the board hangs fewer than `rows` rows above the deadline.
    bool nearLine(float rows) const;

    const AutoplayBoard& board() const { return board_; }
    Vec2 cellOnScreen(AutoplayBoard::Cell cell) const;

private:
    // Calls `each` with every direction of the sweep that meets something and its touch,
    // until `each` returns false.
    template <class Each>
    void sweep(Each each) const;
    float rowsAboveLine(Vec2 onScreen) const;
    // What a plain shot of `colour` settling in the free `cell` is worth.
    double landingValue(AutoplayBoard::Cell cell, int colour) const;
    // Every free cell a shot can settle in.
    std::vector<AutoplayBoard::Cell> landingCells() const;
    // What plain shots of one colour are worth, cell by cell, for one sweep: many of its
    // directions settle in the same cell, and each cell is worked out once.
    struct Worths {
        int colour = 0;
        std::vector<std::optional<double>> byCell;  // row by row
        double most = 0.0;                          // the best of every landing cell
    };
    // None worked out yet.
    Worths unknownWorths(int colour) const;
    // Every landing cell's worth filled in, and the best of them.
    Worths landingWorths(int colour) const;
    // What the sweep's `touch` is worth: `value`, with plain shots read from `worths`.
    double valueOf(const Touch& touch, const BoosterKind* booster, Worths& worths) const;

    StillCasts casts_;
    View view_;
    AutoplayBoard board_;
    std::map<const GameObject*, AutoplayBoard::Cell> cellOf_;
};
