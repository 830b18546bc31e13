#pragma once
#include <memory>

#include "rules/BoardLayout.h"
#include "rules/Common.h"
#include "board/GridManager.h"
#include "rules/LevelProfile.h"
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/engine/Template.h"
#include "platform/base/Vec3.h"

class Ball;

// Owns the board of a level scene: fills the grid at level start, makes the balls the
// gun shoots, snaps a stopped shot into the grid, explodes same-colour groups, drops
// balls left without support, reports a cleared board, pushes the board down a row and
// empties it for a restart. Holds balls only through the grid cells' references.
class BallManager : public Behaviour {
public:
    static constexpr int GridColumns = 13;
    static constexpr int GridRows = 30;
    static constexpr int CellSizeX = 80;
    static constexpr int CellSizeY = 75;

    Template BallTemplate;
    Template PandaTemplate;
    // Every ball of the board hangs under it; its local frame is the grid frame.
    Ref<GameObject> PivotGrid;
    // While set, the support check runs every fixed step.
    bool isExploded = false;

    void onStart() override;
    void onFixedStep() override;

    void FallBall();
    // Scene data: a designed board, filled instead of the random rows of the level's
    // profile (its rows and colours are the layout's own). Null: the random fill.
    void SetLayout(std::shared_ptr<const BoardLayout> layout) { _layout = std::move(layout); }
    const BoardLayout* Layout() const { return _layout.get(); }
    // The first call creates the grid and takes the level's rows and colours; later
    // calls refill the same grid with the same numbers.
    void InitBalls(const LevelProfile& level);
    // A bullet of a random colour: of the level's colours, or, on a designed board whose
    // bullets come from the board, of the colours still on it (the level's while none is).
    Ball* GenerateBallAsBullet();
    // On a board whose bullets come from the board: gives `bullet` a colour still on the
    // board when its own is gone from it. Draws nothing when its colour is still there.
    void KeepBulletOnBoard(Ball& bullet);
    Ball* instantiateNewBall(Common::BallColors color);
    Ball* instantiatePandaBall();
    void assignBallToGrid(Ball& ball, int x, int y);
    // Snap after touching a grid ball: the free neighbour of its cell nearest to the
    // bullet. False when there is none; the bullet is then removed.
    bool AssignBulletToGrid(Ball& bullet, const GridCell* gridCellClue);
    // Snap after touching the top boundary: the free top-row cell nearest to the bullet.
    // The surface's position plays no part. False when there is none.
    bool AssignBulletToGrid(Ball& bullet, Vec3 position);
    // The snap rule, for a shot whose centre stops at `worldPosition`: the free neighbour
    // of `touched` nearest to it, or with no touched cell (the boundary above the grid)
    // the free top-row cell nearest to it. Null when there is none. The snap itself and
    // every prediction of it (the aiming line, the built-in player) use this one rule.
    GridCell* FindSnapCell(const GridCell* touched, Vec3 worldPosition) const;
    void ExplodeSameColorBall(Ball& ball);
    bool checkAndExplodeSameColorBall(Ball& bullet);
    int removeAllUnHoldBall();
    void removeBallFromGrid(const GridCell& cell);
    void removeBallFromGame(Ball* ball);
    float PushDown();
    void ClearBalls();
    int countRemainingBalls() const;
    void checkClearBalls();
    void RegisterEventClearBall(Common::SimpleEvent e);
    void Reset();

    // Null until the first InitBalls.
    GridManager* GetGridManager() const { return _gridManager.get(); }
    int GetNumberOfInitRow() const { return _numberOfInitRow; }

private:
    Ball* instantiateFrom(const Template& recipe);
    // `touched` says what stopped the shot ("ball" or "wall"), for the event trace.
    bool snapInto(Ball& bullet, GridCell* cell, const char* touched);
    void traceBoard() const;
    Vec3 moveUnderPivot(Ball& bullet);
    bool bulletsFromBoard() const { return _layout && _layout->bullets == BoardLayout::Bullets::Board; }
    // The colours of the balls on the board, each once, lowest first.
    std::vector<Common::BallColors> coloursOnBoard() const;
    Common::BallColors drawBulletColour();

    std::shared_ptr<const BoardLayout> _layout;
    std::unique_ptr<GridManager> _gridManager;
    int _numberOfInitRow = 0;
    int _numberOfDiffColor = 0;
    Vec3 _originalPosition;
    Common::SimpleEvent _clearBallEvent;
};
