/*
 * Makes the recipes for balls, blast, splash and aiming line: each is a name with a function that
 * fits out a fresh GameObject when the template is copied. The two balls share one recipe and
 * differ in name, layer and picture. Blast and splash share a simpler one that adds an image
 * alone. Because the functions run later, they must own what they capture or refer to data that
 * lasts.
 */
#include "scenes/LevelTemplates.h"

#include <string_view>

#include "rules/Common.h"
#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Layers.h"
#include "platform/engine/RigidBody.h"
#include "board/Ball.h"
#include "common/Counter.h"
#include "scenes/LevelLayout.h"
#include "common/GameLayers.h"

namespace {
// The layer and the pictures are looked up once, when the recipe is made, not for every ball.
Template ballRecipe(const char* name, const char* layer, std::string_view picture, const Template& blast) {
    const Picture look = ArtBook::picture(picture);
    // The shine belongs to the plain ball picture; the panda gets an empty Picture.
    const Picture shine = picture == ArtNames::Ball ? ArtBook::picture(ArtNames::BallShine) : Picture{};
    return Template{name, [layer = GameLayer(layer), look, shine, blast](GameObject& o) {
                        o.setTag(Common::TAG_BALL);
                        o.setLayer(layer);
                        auto& body = o.addComponent<RigidBody>();
                        body.setType(BodyType::Dynamic);
                        // Without gravity a shot keeps a straight line, and bullet mode asks for
                        // continuous collision checks so that a fast ball does not pass through
                        // another between two steps.
                        body.setGravityScale(0.0f);
                        body.setBullet(true);
                        body.setMass(1.0f);
                        auto& collider = o.addComponent<Collider>();
                        collider.setCircle(LevelLayout::BallRadius);
                        // A shot stops dead on the ball it touches; the side walls
                        // carry the rebound.
                        collider.setFriction(0.0f);
                        collider.setRestitution(0.0f);
                        auto& image = o.addComponent<Image>();
                        image.picture = look;
                        image.size = Vec2{LevelLayout::BallPictureSize, LevelLayout::BallPictureSize};
                        image.outline = true;
                        image.shine = shine;
                        o.addComponent<Counter>();
                        // The blast recipe was captured by value, so the ball recipe does not
                        // depend on the caller's template staying alive.
                        o.addComponent<Ball>().blastEffect = blast;
                    }};
}

Template pictureRecipe(const char* name, std::string_view picture, float size) {
    // Captures a view, not a copy, of the picture's name, so the characters behind it must outlive
    // the template. Unlike in the ball recipe, the picture is looked up at each copy.
    return Template{name, [picture, size](GameObject& o) {
                        auto& image = o.addComponent<Image>();
                        image.picture = ArtBook::picture(picture);
                        image.size = Vec2{size, size};
                    }};
}
}  // namespace

Template LevelTemplates::NormalBall(const Template& blast) {
    return ballRecipe("Ball", Common::LAYER_BALL, ArtNames::Ball, blast);
}

Template LevelTemplates::PandaBall(const Template& blast) {
    return ballRecipe("Panda", Common::LAYER_PANDA, ArtNames::Panda, blast);
}

Template LevelTemplates::Blast() { return pictureRecipe("Blast", ArtNames::Blast, LevelLayout::BlastSize); }

Template LevelTemplates::Drop() { return pictureRecipe("Drop", ArtNames::Splash, LevelLayout::SplashSize); }

Template LevelTemplates::AimSegment() {
    return Template{"AimSegment", [](GameObject& o) {
                        o.setTag(Common::TAG_TRAJECTORY);
                        auto& image = o.addComponent<Image>();
                        image.picture = ArtBook::picture(ArtNames::AimSegment);
                        // The width is used for both sides, so a piece is square.
                        image.size = Vec2{LevelLayout::AimSegmentWidth, LevelLayout::AimSegmentWidth};
                    }};
}
