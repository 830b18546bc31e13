/*
 * Builds short-lived scene objects for the events of a level. look places an object, picture or
 * words gives it something to draw, and a FadingLook carries its motion, scaling and life time.
 * Bursts take a detour: Burst queues them, and onFrame makes them within a budget for the frame.
 * Most sizes and speeds are multiples of ballSize, so the looks keep their proportions when it
 * changes.
 */
#include "common/BoardEffects.h"

#include <cmath>
#include <numbers>

#include "platform/base/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "common/FadingLook.h"

namespace {
constexpr int SparksPerBall = 8;
constexpr float FlashSeconds = 0.18f;
constexpr float SparkSeconds = 0.45f;
constexpr float PopupSeconds = 0.9f;
constexpr float CallSeconds = 1.3f;
constexpr float GlowSeconds = 0.5f;
constexpr float HopSeconds = 0.35f;
constexpr float ConfettiSeconds = 1.8f;
constexpr int ConfettiPieces = 70;
constexpr float GreySeconds = 60.0f;  // the veil stays until the scene goes
constexpr Color PopupInk{1.0f, 0.97f, 0.75f, 1.0f};
constexpr Color CallInk{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color Outline{0.15f, 0.05f, 0.25f, 1.0f};
constexpr Color Grey{0.45f, 0.45f, 0.48f, 0.92f};
constexpr Color ConfettiColours[] = {{1.0f, 0.3f, 0.3f, 1.0f}, {0.3f, 0.6f, 1.0f, 1.0f}, {0.3f, 0.9f, 0.4f, 1.0f},
                                     {1.0f, 0.9f, 0.2f, 1.0f}, {0.9f, 0.4f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
}  // namespace

Ref<BoardEffects> BoardEffects::instance_;

BoardEffects* BoardEffects::Instance() { return instance_.get(); }

// Held as a Ref, so once this object is destroyed Instance() returns null rather than a dangling
// pointer.
void BoardEffects::onCreate() { instance_ = gameObject().getRef<BoardEffects>(); }

const char* BoardEffects::CallFor(int dropped) {
    const char* call = nullptr;
    // Relies on Calls rising: the last entry reached wins. A drop of 13 passes 6 and 12 but not
    // 20, which gives "Amazing!".
    for (const Call& c : Calls)
        if (dropped >= c.dropped) call = c.text;
    return call;
}

// The upper bound of the draw is exclusive, so it yields 0 to 1000 and both lo and hi can come
// out. Between 4 and 8, a draw of 250 gives 5.
float BoardEffects::between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(random_.range(0, 1001)) / 1000.0f; }

GameObject& BoardEffects::look(const std::string& name, Vec3 at) {
    GameObject& object = engine().createObject(name);
    object.setPosition(at);
    return object;
}

namespace {
Image& picture(GameObject& object, const Picture& shape, float size, Color tint) {
    Image& image = object.addComponent<Image>();
    image.picture = shape;
    image.size = Vec2{size, size};
    image.color = tint;
    return image;
}

Text& words(GameObject& object, Message line, int fontSize, Color ink) {
    Text& text = object.addComponent<Text>();
    text.text = std::move(line);
    text.fontSize = fontSize;
    // The box spans the whole screen width, so a long line has room, and is half as high again as
    // the font.
    text.size = Vec2{static_cast<float>(Screen::Width), static_cast<float>(fontSize) * 1.5f};
    text.color = ink;
    text.outlineWidth = 2;
    text.outlineColor = Outline;
    return text;
}
}  // namespace

void BoardEffects::Burst(Vec3 at, Color color) {
    waiting_.push_back({at, color});
    // Called directly so that the burst shows in this very frame while the budget lasts; otherwise
    // it waits its turn in the queue.
    onFrame();
}

void BoardEffects::onFrame() {
    const long frame = engine().time().frameCount();
    // Runs once for each Burst as well as for the frame itself, so the budget is renewed only when
    // the frame number changes. Twenty bursts asked for in one frame are made as 8, 8 and 4 over
    // three frames.
    if (frame != burstFrame_) {
        burstFrame_ = frame;
        burstsMade_ = 0;
    }
    for (; !waiting_.empty() && burstsMade_ < BurstsPerFrame; ++burstsMade_) {
        // makeBurst gets a reference into the queue, so the entry may be popped only afterwards.
        makeBurst(waiting_.front());
        waiting_.pop_front();
    }
}

void BoardEffects::makeBurst(const WaitingBurst& burst) {
    const Vec3 at = burst.at;
    const Color color = burst.color;
    GameObject& flash = look("PopFlash", at);
    picture(flash, round, ballSize, Color{1.0f, 1.0f, 1.0f, 0.9f});
    FadingLook& flashLife = flash.addComponent<FadingLook>();
    flashLife.seconds = FlashSeconds;
    flashLife.toScale = 1.7f;
    // One random turn for the whole ring, up to the 45 degrees between two of its eight sparks; a
    // larger turn would only repeat the same patterns.
    const float turn = between(0.0f, 2.0f * std::numbers::pi_v<float> / SparksPerBall);
    for (int i = 0; i < SparksPerBall; ++i) {
        GameObject& spark = look("PopSpark", at);
        picture(spark, dot, ballSize * between(0.55f, 0.8f), color);
        FadingLook& life = spark.addComponent<FadingLook>();
        const float angle = turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / SparksPerBall;
        const float speed = ballSize * between(4.0f, 8.0f);
        life.velocity = Vec3{std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        life.gravity = ballSize * 12.0f;
        life.seconds = SparkSeconds * between(0.8f, 1.2f);
        life.toScale = 0.3f;
        life.holdShare = 0.4f;
    }
}

void BoardEffects::ScorePopup(Vec3 at, int points) {
    GameObject& popup = look("ScorePopup", at);
    // Larger for more: 20 px for a few points, up to 40 for a big group.
    const int size = 20 + std::min(20, points);
    words(popup, "+" + std::to_string(points), size, PopupInk);
    FadingLook& life = popup.addComponent<FadingLook>();
    life.velocity = Vec3{0.0f, ballSize * 2.0f, 0.0f};
    life.seconds = PopupSeconds;
    life.fromScale = 0.8f;
    life.toScale = 1.15f;
    life.holdShare = 0.5f;
}

void BoardEffects::DropCall(int dropped) {
    const char* call = CallFor(dropped);
    if (!call) return;
    GameObject& shout = look("DropCall", Vec3{Screen::Width * 0.5f, Screen::Height * 0.45f, 0.0f});
    // words sets an outline of 2 for every text; the large call overrides it with 3.
    words(shout, tr(call), 44, CallInk).outlineWidth = 3;
    FadingLook& life = shout.addComponent<FadingLook>();
    life.seconds = CallSeconds;
    life.fromScale = 0.6f;
    life.toScale = 1.2f;
    life.holdShare = 0.6f;
}

void BoardEffects::BucketGlow(Vec3 at, Color color) {
    GameObject& glow = look("BucketGlow", at);
    // Keeps the bucket's hue but sets its own opacity, whatever alpha the caller passed.
    picture(glow, dot, ballSize * 3.0f, Color{color.r, color.g, color.b, 0.8f});
    FadingLook& life = glow.addComponent<FadingLook>();
    life.seconds = GlowSeconds;
    life.fromScale = 0.7f;
    life.toScale = 1.3f;
}

void BoardEffects::BucketHop(Vec3 at, Color color) {
    GameObject& hop = look("BucketHop", at);
    picture(hop, round, ballSize, color);
    FadingLook& life = hop.addComponent<FadingLook>();
    // Rising at 5 ball sizes a second against a steady pull of 30, the ball is back at its start
    // after 2 * 5 / 30 = 0.33 seconds, just within HopSeconds.
    life.velocity = Vec3{0.0f, ballSize * 5.0f, 0.0f};
    life.gravity = ballSize * 30.0f;
    life.seconds = HopSeconds;
    life.holdShare = 0.6f;
}

void BoardEffects::Confetti() {
    for (int i = 0; i < ConfettiPieces; ++i) {
        const float x = between(0.0f, static_cast<float>(Screen::Width));
        // Pieces start at the top edge or up to 120 above it and move down, so they drift into
        // view rather than appear in the middle of the screen.
        GameObject& piece = look("Confetti", Vec3{x, Screen::Height + between(0.0f, 120.0f), 0.0f});
        const Color& tint = ConfettiColours[random_.range(0, static_cast<int>(std::size(ConfettiColours)))];
        Image& image = picture(piece, plain, 1.0f, tint);
        // Replaces the square size given to picture, which makes each piece an upright strip.
        image.size = Vec2{between(6.0f, 10.0f), between(10.0f, 16.0f)};
        FadingLook& life = piece.addComponent<FadingLook>();
        life.velocity = Vec3{between(-60.0f, 60.0f), between(-260.0f, -140.0f), 0.0f};
        life.gravity = 120.0f;
        life.spin = between(-8.0f, 8.0f);
        // Life times from 1.44 to 2.16 seconds, together with the random delay, keep the pieces
        // from vanishing all at once.
        life.seconds = ConfettiSeconds * between(0.8f, 1.2f);
        life.holdShare = 0.7f;
        life.delay = between(0.0f, 0.4f);
    }
}

void BoardEffects::GreyOver(Vec3 at, float delay) {
    GameObject& veil = look("GreyVeil", at);
    picture(veil, round, ballSize, Grey);
    FadingLook& life = veil.addComponent<FadingLook>();
    life.seconds = GreySeconds;
    life.holdShare = 1.0f;
    life.delay = delay;
}
