#pragma once
#include "tracking/TrackingConfig.h"

class Engine;

// Scene data for the tracking objects, for the scene being built.
//
// The client and its trigger: a "TrackingClient" root with CustomAPIEvents (it
// survives scene changes; copies made by later scenes remove themselves) and a
// "TrackingTrigger" root with CustomAPIEventsHit that lives with the scene. Put them
// in every scene, so play time is counted wherever the player spends it, before anything
// that sends.
void AddTrackingClient(Engine& engine, const TrackingConfig& config);
// The postback sender: a "PostbackSender" root with CustomAPI (the first survives scene
// changes and looks the public address up in the background; copies remove themselves).
// Put it in every scene, so the lookup starts with the game whatever scene comes first.
void AddPostbackSender(Engine& engine, const TrackingConfig& config);
