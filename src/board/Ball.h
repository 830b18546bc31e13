#pragma once
#include <string_view>

#include "rules/Boosters.h"
#include "rules/Common.h"
#include "platform/engine/Behaviour.h"
#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/base/Routine.h"
#include "platform/engine/Template.h"
#include "platform/base/Vec3.h"

class BallManager;
class Collider;
class Counter;
class GridCell;
class Image;
class RigidBody;

// Every ball of a level: on the board, waiting in the gun, in flight, exploding or
// falling. Its tag and layer tell which: "Ball"/"Ball" on the board, "Bullet"/"Bullet"
// for the gun, and a ball leaving the board keeps the tag "Ball" while it moves to
// "NoInteraction" and then "FallBall". Expects a RigidBody, a Collider, an Image and a
// Counter on its object.
class Ball : public Behaviour {
public:
    // Draws the ball; its tint shows the colour and its outline follows it. Taken from
    // the ball's own object at creation when the scene leaves it unset.
    Ref<Image> sprite;
    bool BombBall = false;
    bool FrozenBall = false;
    // The flag above that arms this ball with a booster of the kind.
    bool& Armed(Booster kind);
    bool Armed(Booster kind) const;
    // The booster this ball is armed with (the first in BoosterKinds when several are);
    // null for a plain ball.
    const BoosterKind* ArmedWith() const;
    // Shown where a bomb lands.
    Template blastEffect;

    Common::BallColors GetBallColor() const { return _color; }
    GridCell* GetGridPosition() const { return _gridPosition; }
    void SetGridPosition(GridCell* cell) { _gridPosition = cell; }
    // Held in its grid cell: placed there and neither exploded, dropped nor knocked down since.
    bool IsOnBoard() const;
    void Init(BallManager& manager);
    bool IsMoving() const { return _isMoving; }

    void SetBallColor(Common::BallColors color);
    // Gives the ball the freeze's colour under ice (a freeze booster's catch): it keeps
    // the frozen look.
    void Freeze(Common::BallColors color);
    // The drawn colour of a logical colour; the seven real colours also set the outline.
    Color getRealColor(Common::BallColors color);
    // The drawn colour of a logical colour, for pictures of balls that are not balls (the editor's).
    static Color DrawnColour(Common::BallColors color);
    // The dark outline of a ball drawn in `drawn`.
    static Color RimOf(Color drawn);

    // Stops the ball where it is: it no longer moves or falls.
    void FixPosition();
    void SetGravity();
    // A continuous force for the next physics step; marks the ball as moving.
    void addForce(Vec3 force);
    void releaseFromGun(GameObject* bulletRoot);
    void WasShoot(GameObject* bulletRoot, Vec3 force);
    // Moves the ball to the named layer and has its contacts evaluated anew.
    void SetNewLayer(std::string_view newLayer);

    // Hand this ball to the ball manager's snap; false when it found no cell (the ball
    // is then gone).
    bool AssignBulletToGrid(const GridCell* gridClue);
    bool AssignBulletToGrid(Vec3 position);

    void RemoveBall();
    void EffectExplodeBall();
    void EffectFallingBall();
    // Knocks the ball off the board for a booster: its cell empties at once, and the ball
    // is removed 2.5 s later.
    void MakeBallFall();
    // A ball leaving the board touches nothing for 0.2 s, then goes where buckets catch it.
    Routine scoreCouroutine();

    void onCreate() override;
    void onContactBegin(const Contact& contact) override;

private:
    bool frozen_ = false;
    void becomeGridBall();
    void landPlainShot(GameObject& other, bool touchedBall);
    // Booster shots: every ball of the board within the booster's reach of this one, and
    // this one, is knocked down; then the kind's own effect.
    void strikeAround(const BoosterKind& booster);
    void showBlast();
    void leaveBoard();
    void addOwnPoint();

    Common::BallColors _color = Common::BallColors::None;
    GridCell* _gridPosition = nullptr;
    Ref<RigidBody> _rigidBody;
    Ref<Collider> _collider;
    bool _isMoving = false;
    Ref<BallManager> _ballManager;
    Ref<Counter> _counter;
};
