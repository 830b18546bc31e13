#pragma once
// For the engine's own Box2D code only: game pixels against Box2D's metres, and the collider
// a fixture was made for.
#include <cstdint>

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "platform/base/Vec2.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Physics.h"

inline b2Vec2 toMetres(Vec2 pixels) { return {pixels.x / Physics::PixelsPerMetre, pixels.y / Physics::PixelsPerMetre}; }

inline Vec2 toPixels(b2Vec2 metres) { return Vec2{metres.x, metres.y} * Physics::PixelsPerMetre; }

inline Collider& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

inline GameObject& objectOf(b2Fixture& fixture) { return colliderOf(fixture).gameObject(); }
