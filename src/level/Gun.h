#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/base/Ref.h"
#include "platform/base/Vec3.h"

class Ball;
class Counter;
class GameManager;
class InputController;
struct ShotGuide;

// The launcher at the bottom of the playfield. Holds the current ball and the next one,
// turns toward the pointer within 60 degrees of straight up, fires the current ball along
// its up axis and, a tenth of a second later, moves the next ball up and takes a fresh
// one. While blocked it neither turns nor fires.
class Gun : public Behaviour {
public:
    static constexpr float ForceScale = 2000.0f;
    static constexpr float MaxAngleDegrees = 60.0f;
    static constexpr float ReloadSeconds = 0.1f;
    // Keys stop the gun this far inside its limit, where the pointer can still reach it.
    static constexpr float KeyTurnMargin = 0.5f;

    // The gun of the running level; a second gun in the same scene removes itself.
    static Ref<Gun> instance;

    Ref<InputController> Controller;
    // Shot strength: the ball is pushed with Force x 2000 for one fixed step.
    float Force = 0.0f;
    // Holder of the current ball; tagged "CurrentBall".
    Ref<GameObject> BulletTransform;
    Ref<GameObject> PreBulletTransform;
    // Fired balls fly under it.
    Ref<GameObject> BulletsRoot;

    void InitGun(GameManager& gameManager);
    void LoadDoneBullets(Ball& first, Ball& second);
    void LoadBullets(Ball& newBullet);
    void SwapBullets(Ball& newbullet);
    // Fires when loaded and not blocked; `guide`, when given, is what the aiming line
    // showed, and goes into the event trace with the shot.
    void shoot(Vec3 position, const ShotGuide* guide = nullptr);
    void rotateGun(Vec3 position);
    // Turns the gun by `degrees` clockwise, stopping just inside 60 degrees either side.
    void turnGun(float degrees);
    void BlockGun() { _isBlock = true; }
    void UnBlockGun() { _isBlock = false; }
    void ClearBullets();
    void ResetGunDirection();

    bool IsGunReady() const { return _isGunReady; }
    bool IsBlocked() const { return _isBlock; }
    Ball* CurrentBullet() const { return _bullet.get(); }
    Ball* NextBullet() const { return _preBullet.get(); }

    void onCreate() override;
    void onStart() override;

private:
    void registerEvents();
    static void seat(Ball& ball, GameObject* holder);

    Ref<Ball> _bullet;
    Ref<Ball> _preBullet;
    Ref<GameManager> _gameManager;
    Ref<Counter> _counter;
    bool _isGunReady = false;
    bool _isBlock = false;
};
