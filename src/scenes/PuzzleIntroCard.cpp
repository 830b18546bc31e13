/*
 * Builds the card that introduces a designed board: a panel under the HUD with the name and, where
 * there is one, a teaching text. A PuzzleIntro component on the card receives refs to the panel's
 * image and to each line of text, so whatever is added to the card must also be listed there.
 */
#include "scenes/PuzzleIntroCard.h"

#include "level/PuzzleIntro.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelScene.h"
#include "scenes/SceneWidgets.h"

namespace W = SceneWidgets;

namespace {
// 20 px clear of the screen's sides; the words keep clear of the panel's rim. The teaching
// takes up to three lines of its size; a card with no teaching is the name's row alone.
constexpr Vec3 CardCentre{225.0f, 300.0f, 0.0f};
constexpr float CardWidth = 410.0f;
constexpr float NameRowHeight = 60.0f;
constexpr float TeachingRowHeight = 92.0f;
constexpr float WordsWidth = 370.0f;
constexpr float NameBoxHeight = 42.0f;
constexpr float TeachingBoxHeight = 72.0f;
constexpr int NameSize = 30;
constexpr int TeachingSize = 20;
constexpr Color TeachingInk{0.3f, 0.25f, 0.45f, 1.0f};
}  // namespace

void AddPuzzleIntroCard(Engine& engine, GameObject& hud, const BoardIntro& intro) {
    // The name decides alone: a teaching text without a name shows no card.
    if (intro.name.empty()) return;
    const bool taught = !intro.teaches.empty();
    const float height = NameRowHeight + (taught ? TeachingRowHeight : 0.0f);
    // The lines are placed from the card's centre. With teaching the height is 152 and the top is
    // 76, so the name sits at 46 and the teaching at -30; without it the top is 30 and the name is
    // at 0.
    const float top = height * 0.5f;
    GameObject& card = W::AddPanel(engine, hud, "PuzzleIntro", CardCentre, Vec2{CardWidth, height});
    PuzzleIntro& look = card.addComponent<PuzzleIntro>();
    look.pictures.push_back(card.getRef<Image>());
    auto words = [&](const char* name, float y, const Message& text, int size, float boxHeight, Color ink) {
        GameObject& line = W::AddText(engine, card, name, Vec3{0.0f, y, 0.0f}, text, size, Vec2{WordsWidth, boxHeight});
        line.getComponent<Text>()->color = ink;
        look.texts.push_back(line.getRef<Text>());
    };
    words("PuzzleIntroName", top - NameRowHeight * 0.5f, intro.name, NameSize, NameBoxHeight, LevelLayout::PanelInk);
    if (taught)
        words("PuzzleIntroTeaching", top - NameRowHeight - TeachingRowHeight * 0.5f, intro.teaches, TeachingSize,
              TeachingBoxHeight, TeachingInk);
}
