#pragma once
#include "tracking/TrackingConfig.h"

class Engine;

// Scene data for the tracking objects, for the scene being built.
//
// The client and its trigger: a "TrackingClient" root with CustomAPIEvents (it
// survives scene changes; copies made by later scenes remove themselves) and a
// "TrackingTrigger" root with CustomAPIEventsHit that lives with the scene. Put them
// in "_StartMenu" and in every level scene, before anything that sends.
void AddTrackingClient(Engine& engine, const TrackingConfig& config);
// The postback sender: a "PostbackSender" root with CustomAPI (looks the public
// address up at start-up, blocking that frame). Put it in every level scene.
void AddPostbackSender(Engine& engine, const TrackingConfig& config);
