#include "scenes/GuideOverlay.h"

#include <string>

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "scenes/LevelLayout.h"
#include "scenes/SceneWidgets.h"
#include "level/FirstRunGuide.h"

namespace W = SceneWidgets;

namespace {
constexpr Vec3 Centre{225.0f, 420.0f, 0.0f};
constexpr Vec2 PanelSize{410.0f, 170.0f};
// The picture on the left, the words on the right, clear of the panel's border on both
// sides and of the hint below them; they take as many lines as their language needs.
constexpr float PictureX = -120.0f;
constexpr float WordsX = 65.0f;
constexpr float WordsY = 14.0f;
constexpr Vec2 WordsBox{236.0f, 92.0f};
constexpr Vec2 HintBox{236.0f, 22.0f};
constexpr int WordsSize = 20;
constexpr Color Hint{0.35f, 0.35f, 0.45f, 1.0f};
constexpr Color Red{0.9f, 0.1f, 0.05f, 1.0f};
constexpr Color Blue{0.05f, 0.25f, 0.95f, 1.0f};

struct Step {
    const char* words;
    void (*illustrate)(Engine&, GameObject&);
};

void picture(Engine& engine, GameObject& step, std::string_view art, Vec3 at, Vec2 size, Color tint = Color::White()) {
    W::AddPicture(engine, &step, std::string("GuideArt"), at, ArtBook::picture(art), size, tint);
}

// The gun with its dotted path rising to the right.
void aiming(Engine& engine, GameObject& step) {
    picture(engine, step, ArtNames::GunBase, {PictureX, -45, 0}, {60, 40});
    // The dots climb from (-111, -13) to (-84, 38), leading to the ball at (-72, 52).
    for (int i = 1; i <= 4; ++i)
        picture(engine, step, ArtNames::AimSegment, {PictureX + 9.0f * i, -30.0f + 17.0f * i, 0}, {12, 12}, Red);
    picture(engine, step, ArtNames::Ball, {PictureX + 48, 52, 0}, {24, 24}, Blue);
}

// Three balls of a colour bursting.
void matching(Engine& engine, GameObject& step) {
    picture(engine, step, ArtNames::Blast, {PictureX, 0, 0}, {110, 110});
    for (int i = -1; i <= 1; ++i) picture(engine, step, ArtNames::Ball, {PictureX + 28.0f * i, 0, 0}, {28, 28}, Red);
}

// The board low over the red line.
void deadline(Engine& engine, GameObject& step) {
    for (int i = -1; i <= 1; ++i) picture(engine, step, ArtNames::Ball, {PictureX + 28.0f * i, 10, 0}, {28, 28}, Blue);
    // The balls reach down to -4 and the line's top edge is at -19, which leaves a gap of 15.
    picture(engine, step, ArtNames::Deadline, {PictureX, -22, 0}, {110, 6});
}

const Step Steps[] = {
    {N_("Hold to aim: the line shows the path"), aiming},
    {N_("Let go to fire; three of a colour pop together"), matching},
    {N_("Keep the balls above the red line to win"), deadline},
};
}  // namespace

FirstRunGuide& AddFirstRunGuide(Engine& engine, GameObject& canvas, bool firstLevel) {
    GameObject& root = engine.createObject("FirstRunGuide", &canvas);
    FirstRunGuide& guide = root.addComponent<FirstRunGuide>();
    guide.startsHere = firstLevel;
    // TRANSLATORS: the guide's step and the number of steps, e.g. "(1/3)".
    const Message onward =
        engine.application().touchOnly() ? tr("Tap to go on (%d/%d)") : tr("Tap or press a key (%d/%d)");
    int number = 0;
    for (const Step& s : Steps) {
        ++number;
        GameObject& step = engine.createObject("GuideStep" + std::to_string(number), &root);
        step.setLocalPosition(Centre);
        W::AddPanel(engine, step, "GuidePanel", {}, PanelSize);
        s.illustrate(engine, step);
        W::AddText(engine, step, "GuideWords", {WordsX, WordsY, 0}, tr(s.words), WordsSize, WordsBox)
            .getComponent<Text>()
            ->color = LevelLayout::PanelInk;
        W::AddText(engine, step, "GuideHint", {WordsX, -55, 0},
                   Message(onward).arg(number).arg(static_cast<long>(std::size(Steps))), 15, HintBox)
            .getComponent<Text>()
            ->color = Hint;
        step.setActive(false);
        guide.steps.push_back(step.ref());
    }
    return guide;
}
