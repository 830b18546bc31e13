#pragma once
#include "platform/engine/Template.h"

// The recipes a level copies during play.
namespace LevelTemplates {

// A normal ball: tag and layer "Ball", a dynamic body without gravity that flies straight
// and never tunnels, a circle of 38 grid units that rebounds without loss, its picture,
// its timer and the Ball behaviour (with the blast it shows as a bomb).
Template NormalBall(const Template& blast);
// The same with the panda's picture, on the panda layer.
Template PandaBall(const Template& blast);
Template Blast();
// The splash of a ball caught by its bucket.
Template Drop();
// One piece of the aiming line, tagged "Trajectory".
Template AimSegment();

}  // namespace LevelTemplates
