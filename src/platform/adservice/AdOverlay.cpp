/*
 * Builds the advert as a tree of engine objects under one root and afterwards reaches them only
 * through handles, which may have gone empty. It keeps no time and attaches no action to the close
 * button: its owner passes in the countdown line and whether closing is allowed, and asks closeHit
 * about presses. Destroying an AdOverlay leaves its objects standing, so the owner has to call
 * remove().
 */
#include "platform/adservice/AdOverlay.h"

#include <array>
#include <cmath>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/base/Screen.h"

namespace {
constexpr Vec3 ScreenCentre = Screen::Centre;
constexpr Vec3 TitlePlace{225, 635, 0};
constexpr Vec3 CopyPlace = Screen::Centre;
constexpr Vec3 CountdownPlace{225, 200, 0};
constexpr Vec3 ClosePlace{405, 755, 0};
constexpr float CloseSize = 64;
constexpr float BallSize = 70;

constexpr Color Backdrop{0.07f, 0.09f, 0.20f, 0.97f};
constexpr Color Panel{0.16f, 0.22f, 0.42f, 1.0f};
constexpr Color CloseFace{0.85f, 0.85f, 0.90f, 1.0f};
constexpr Color CloseWaiting{0.45f, 0.45f, 0.50f, 1.0f};

struct AdBall {
    Vec3 place;
    Color tint;
};
// The centres lie 50 apart and each ball is 70 wide, so neighbours overlap by 20; the row is
// centred on x = 225.
constexpr std::array<AdBall, 5> Balls{{
    {{125, 520, 0}, {0.92f, 0.25f, 0.25f, 1}},
    {{175, 520, 0}, {0.25f, 0.50f, 0.95f, 1}},
    {{225, 520, 0}, {0.98f, 0.85f, 0.20f, 1}},
    {{275, 520, 0}, {0.30f, 0.80f, 0.35f, 1}},
    {{325, 520, 0}, {0.35f, 0.85f, 0.90f, 1}},
}};

Image& addImage(GameObject& o, std::string_view art, Vec2 size, Color tint) {
    auto& image = o.addComponent<Image>();
    const PictureBook& book = o.engine().pictures();
    // A name the book lacks still gives a Picture carrying that name, so building the overlay does
    // not depend on the book's contents.
    image.picture = book.contains(art) ? book.picture(art) : Picture{std::string(art)};
    image.size = size;
    image.color = tint;
    return image;
}

Text& addText(Engine& engine, GameObject& parent, const char* name, Vec3 place, Message line, int fontSize) {
    GameObject& o = engine.createObject(name, &parent);
    o.setPosition(place);
    auto& text = o.addComponent<Text>();
    text.text = std::move(line);
    text.fontSize = fontSize;
    text.size = {420, 60};
    return text;
}
}  // namespace

AdOverlay::AdOverlay(Engine& engine, bool rewarded, bool testMode) : engine_(&engine) {
    GameObject& root = engine.createObject(RootName);
    root.addComponent<Canvas>().sortingOrder = SortingOrder;
    // The root has to outlive a scene change, or a load during the advert would take it down.
    engine.dontDestroyOnLoad(root);
    root_ = root.ref();

    GameObject& backdrop = engine.createObject("Advert Backdrop", &root);
    backdrop.setPosition(ScreenCentre);
    addImage(backdrop, AdOverlay::SquarePicture, Screen::Size, Backdrop);

    GameObject& panel = engine.createObject("Advert Panel", &root);
    panel.setPosition(ScreenCentre + Vec3{0, 60, 0});
    addImage(panel, AdOverlay::SquarePicture, {390, 440}, Panel);

    addText(engine, root, "Advert Title", TitlePlace, testMode ? tr("TEST ADVERT") : tr("ADVERT"), 40);
    for (const AdBall& ball : Balls) {
        GameObject& o = engine.createObject("Advert Ball", &root);
        o.setPosition(ball.place);
        addImage(o, AdOverlay::BallPicture, {BallSize, BallSize}, ball.tint);
    }
    addText(engine, root, "Advert Copy", CopyPlace,
            rewarded ? tr("Watch it all for a free booster!") : tr("Pop them all in hexpop!"), 24);
    // Starts blank; the first setCountdown fills it in.
    countdown_ = addText(engine, root, "Advert Countdown", CountdownPlace, "", 28).gameObject().getRef<Text>();

    GameObject& close = engine.createObject(CloseName, &root);
    close.setPosition(ClosePlace);
    addImage(close, AdOverlay::SquarePicture, {CloseSize, CloseSize}, CloseWaiting);
    auto& button = close.addComponent<Button>();
    button.size = {CloseSize, CloseSize};
    // Closing starts out forbidden, matching the CloseWaiting tint; setCountdown changes both
    // together.
    button.interactable = false;
    close_ = close.getRef<Button>();
    // The mark gets the same place as the button it hangs under, so these places are screen
    // positions, not offsets from the parent.
    addText(engine, close, "Advert Close Mark", ClosePlace, "X", 36).size = {CloseSize, CloseSize};
}

void AdOverlay::setCountdown(const Message& line, bool closable) {
    if (auto* text = countdown_.get()) text->text = line;
    if (auto* button = close_.get()) {
        button->interactable = closable;
        if (auto* face = button->gameObject().getComponent<Image>()) face->color = closable ? CloseFace : CloseWaiting;
    }
}

// Tests the pointer against the button's square, edges included: at x = 405 and 64 wide, it
// reaches from 373 to 437. It does not look at interactable, so a hit alone does not mean that the
// advert may be closed.
bool AdOverlay::closeHit(Vec3 pointer) const {
    auto* button = close_.get();
    if (!button) return false;
    Vec3 centre = button->gameObject().position();
    return std::abs(pointer.x - centre.x) <= button->size.x * 0.5f &&
           std::abs(pointer.y - centre.y) <= button->size.y * 0.5f;
}

// An object whose destruction has been requested counts as gone at once, even while its handle
// still finds it.
bool AdOverlay::onScreen() const { return root_ && !root_->destroyRequested(); }

// May be called again, or after something else took the objects down: destroy is asked for only
// while they stand, and the handle is dropped either way.
void AdOverlay::remove() {
    if (onScreen()) engine_->destroy(*root_);
    root_.reset();
}
