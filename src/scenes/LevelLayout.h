#pragma once
#include <array>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/base/Screen.h"
#include "rules/Boosters.h"

// Where the level's parts stand, in screen pixels of the 450 x 800 portrait screen
// (origin bottom-left), and the numbers of their physics.
namespace LevelLayout {

inline constexpr float ScreenWidth = Screen::Size.x;
inline constexpr float ScreenHeight = Screen::Size.y;

// The 13-column grid frame is 1080 units wide; this fits it to the screen width, so one
// push-down of 75 units lowers the board by one row on screen (31.25 pixels).
inline constexpr float GridFrameWidth = 1080.0f;
inline constexpr float BoardScale = ScreenWidth / GridFrameWidth;
// The grid's top edge; the score bar sits above it.
inline constexpr Vec3 BoardOrigin{0.0f, 750.0f, 0.0f};

// Ball look and body, in grid units (an 80-unit cell).
inline constexpr float BallPictureSize = 80.0f;
inline constexpr float BallRadius = 38.0f;
inline constexpr float BallRadiusOnScreen = BallRadius * BoardScale;

// A shot leaves at Force x 2000 x 0.02 = 2000 pixels per second: a screen height in 0.4 s.
inline constexpr float GunForce = 50.0f;
inline constexpr Vec3 GunPosition{225.0f, 110.0f, 0.0f};
inline constexpr Vec3 GunBasePosition{225.0f, 96.0f, 0.0f};
inline constexpr Vec3 BarrelOffset{0.0f, 22.0f, 0.0f};
inline constexpr Vec2 BarrelSize{30.0f, 64.0f};
inline constexpr Vec2 GunBaseSize{96.0f, 56.0f};
inline constexpr Vec3 NextBallPosition{165.0f, 92.0f, 0.0f};

inline constexpr Vec3 DeadlinePosition{225.0f, 175.0f, 0.0f};
inline constexpr Vec2 DeadlineSize{ScreenWidth, 4.0f};
inline constexpr Vec2 DeadlinePictureSize{ScreenWidth, 8.0f};

// The physical side walls stand just outside the screen; the aiming line's walls stand
// one ball radius inside them, where the shot's centre turns.
inline constexpr float SideWallThickness = 40.0f;
inline constexpr float SideWallHeight = 2400.0f;
inline constexpr float AimWallLeft = BallRadiusOnScreen;
inline constexpr float AimWallRight = ScreenWidth - BallRadiusOnScreen;
inline constexpr float AimWallBottom = -400.0f;
inline constexpr float AimWallTop = 1600.0f;

// The ceiling above the grid, in grid units under the pusher: its lower face is the
// grid's top edge, and its picture reaches far above the screen so pushes never open a gap.
inline constexpr Vec2 CeilingSize{GridFrameWidth + 400.0f, 400.0f};
inline constexpr Vec2 CeilingEdgeSize{GridFrameWidth, 14.0f / BoardScale};
inline constexpr Vec2 CeilingPictureSize{GridFrameWidth, 3000.0f};

inline constexpr int BucketCount = 6;
inline constexpr float BucketWidth = ScreenWidth / BucketCount;
inline constexpr float BucketY = 30.0f;
inline constexpr Vec2 BucketPictureSize{72.0f, 60.0f};
inline constexpr Vec2 BucketMouth{70.0f, 40.0f};

inline constexpr float AimSegmentWidth = 33.0f;
// The faint ring on the cell the aiming line foresees: one ball across.
inline constexpr Vec2 LandingRingSize{BallPictureSize * BoardScale, BallPictureSize * BoardScale};
inline constexpr float BlastSize = 200.0f;
inline constexpr float SplashSize = 64.0f;

// The bar at the top.
inline constexpr Vec3 ScoreLabelPosition{60.0f, 789.0f, 0.0f};
inline constexpr Vec3 ScorePosition{60.0f, 767.0f, 0.0f};
inline constexpr Vec3 PandaIconPosition{200.0f, 775.0f, 0.0f};
inline constexpr Vec3 PandaCountPosition{240.0f, 775.0f, 0.0f};
inline constexpr Vec3 PauseButtonPosition{415.0f, 775.0f, 0.0f};
// The level's number on a plate between the pandas and the pause button; the panels
// wear the same plate across their top edge.
inline constexpr Vec3 LevelPlatePosition{330.0f, 775.0f, 0.0f};
inline constexpr Vec2 LevelPlateSize{96.0f, 30.0f};
inline constexpr int LevelPlateFontSize = 18;
inline constexpr Vec2 PauseButtonSize{50.0f, 40.0f};

// The boosters beside the gun, in the order of BoosterKinds; each count leaves room below
// it for a refill control.
struct BoosterPlace {
    Vec3 button;
    Vec3 count;
    Vec3 refillRoom;
    Color tint;  // of the button's ball
};
inline constexpr std::array<BoosterPlace, BoosterCount> BoosterPlaces{{
    {{40.0f, 125.0f, 0.0f}, {88.0f, 140.0f, 0.0f}, {88.0f, 105.0f, 0.0f}, {0.15f, 0.15f, 0.15f, 1.0f}},
    {{410.0f, 125.0f, 0.0f}, {362.0f, 140.0f, 0.0f}, {362.0f, 105.0f, 0.0f}, {0.75f, 0.9f, 1.0f, 1.0f}},
}};
constexpr const BoosterPlace& PlaceOf(Booster kind) { return BoosterPlaces[IndexOf(kind)]; }
inline constexpr Vec2 BoosterButtonSize{56.0f, 56.0f};

// A press that can do nothing now ("+" with no advert, a booster with none left) answers
// with a note just above the deadline: the gun's barrel reaches almost up to it.
inline constexpr Vec3 NotePosition{225.0f, DeadlinePosition.y + 40.0f, 0.0f};
inline constexpr Vec2 NoteSize{240.0f, 36.0f};
inline constexpr int NoteFontSize = 20;
inline constexpr Color NoteBacking{0.05f, 0.05f, 0.12f, 0.85f};

// The pause, win and game-over panels: the title at the top, what the level scored
// under it, and the controls in rows from the bottom up, so no part of a panel is empty.
inline constexpr Vec3 ScreenCentre = Screen::Centre;
inline constexpr Vec2 PanelSize{340.0f, 440.0f};
// The ink of the words on a panel or a card.
inline constexpr Color PanelInk{0.15f, 0.1f, 0.3f, 1.0f};
// A panel's title keeps this far from either side of the panel, clear of its rim.
inline constexpr float PanelTitleInset = 26.0f;
inline constexpr float PanelTitleY = 575.0f;
// The results stand centred under the title: "Score", its figure below, then the pandas;
// the win panel, a row taller, adds the stars and "New best!" under them. Each line is
// this far below the top of the results.
inline constexpr float PanelResultsTopY = 530.0f;
inline constexpr float WinResultsTopY = 578.0f;
inline constexpr float PanelFigureDrop = 30.0f;
inline constexpr float PanelPandasDrop = 68.0f;
inline constexpr float PanelStarsDrop = 103.0f;
inline constexpr float PanelNewBestDrop = 137.0f;
inline constexpr float PanelLastRowY = 235.0f;
inline constexpr float PanelButtonSpacing = 66.0f;
inline constexpr Vec2 PanelButtonSize{220.0f, 54.0f};
// The pause panel's sound and music switches share its last row.
inline constexpr float PanelSwitchOffsetX = 82.0f;
inline constexpr Vec2 PanelSwitchSize{150.0f, 54.0f};

}  // namespace LevelLayout
