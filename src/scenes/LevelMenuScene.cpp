/*
 * Builds the level-choosing screen in one pass: a strip of buttons cut into screen-wide pages,
 * with dots, captions, foot buttons and the options screen laid over it. One LevelSelect component
 * sits on the strip and is handed its sprites, button refs, star texts, dots and page measures
 * here. Most presses come back to it through a ref that is checked when the press happens.
 * Keyboard focus moves the strip directly, by whole pages. What is created later is drawn on top,
 * so the order of creation matters.
 */
#include "scenes/LevelMenuScene.h"

#include <cmath>
#include <string>

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scenes/Backdrop.h"
#include "scenes/SceneWidgets.h"
#include "scenes/LevelTable.h"
#include "scenes/OptionsScreen.h"
#include "menus/LevelSelect.h"
#include "platform/base/Screen.h"
#include "menus/LevelSelectStars.h"
#include "menus/MenuFocus.h"
#include "menus/OptionsPanel.h"
#include "scenes/ObjectNames.h"

namespace {
using SceneWidgets::AddButton;
using SceneWidgets::AddText;

// The stars of a level's best score, under its number.
constexpr float StarLineY = -28.0f;
constexpr int StarSize = 21;
constexpr Color StarInk{0.45f, 0.12f, 0.02f, 1.0f};

constexpr int BackgroundSet = 1;

// The row is a strip of pages, one screen wide each, of 4 x 5 buttons read line by line.
struct RowLayout {
    static constexpr int Columns = 4;
    static constexpr int Lines = 5;
    static constexpr float PageWidth = Screen::Size.x;
    // Four columns 100 apart from here end at 375, which leaves the same 75 pixels free on both
    // sides of a 450-pixel page.
    static constexpr float FirstX = 75;
    // Five lines from here reach down to 190; with half a button below that the grid ends at 148,
    // just clear of the page dots.
    static constexpr float TopY = 590;
    static constexpr float Spacing = 100;
    static constexpr float ButtonSize = 84;
    static constexpr int PerPage = Columns * Lines;
    // Rounded up, so a part-filled last page still counts: 100 levels at 20 a page give 119 / 20 =
    // 5.
    static constexpr int Pages = (LevelSelect::LevelCount + PerPage - 1) / PerPage;
    // The page dots, under the grid and above the hint.
    static constexpr float DotsY = 128;
    static constexpr float DotSpacing = 22;
    static constexpr float DotSize = 12;

    static Vec3 place(int index) {
        const int page = index / (Columns * Lines);
        const int onPage = index % (Columns * Lines);
        return {page * PageWidth + FirstX + static_cast<float>(onPage % Columns) * Spacing,
                TopY - static_cast<float>(onPage / Columns) * Spacing, 0};
    }
};

// Wraps an action on the LevelSelect as a button callback. The ref is copied into the callback and
// looked up at each press, so a press after the component is gone does nothing.
template <class Action>
std::function<void()> on(const Ref<LevelSelect>& select, Action action) {
    return [select, action] {
        if (LevelSelect* s = select.get()) action(*s);
    };
}

// Fills the strip and the LevelSelect's arrays. Arrays are indexed from 0 while captions, names
// and Level() use numbers from 1, so level 1 is entry 0. The sprites are set first because each
// button is built with UnlockSprite.
void addLevelRow(Engine& engine, LevelSelect& select, const Ref<LevelSelect>& selectRef,
                 const std::vector<BestScores::StarShots>& starShots) {
    LevelSelectStars& stars = select.gameObject().addComponent<LevelSelectStars>();
    select.LockSprite = ArtBook::picture(ArtNames::ButtonLocked);
    select.UnlockSprite = ArtBook::picture(ArtNames::ButtonUnlocked);
    for (int i = 0; i < LevelSelect::LevelCount; ++i) {
        const int number = i + 1;
        GameObject& button = AddButton(engine, select.gameObject(), ObjectNames::LevelButton(number),
                                       RowLayout::place(i), {RowLayout::ButtonSize, RowLayout::ButtonSize},
                                       select.UnlockSprite, std::to_string(number),
                                       on(selectRef, [number](LevelSelect& s) { s.Level(number); }));
        // Reaches the number's caption as the button's first child, so it relies on AddButton
        // making the caption before the star line is added.
        button.child(0)->getComponent<Text>()->fontSize = 32;
        select.LevelButton[static_cast<std::size_t>(i)] = button.getRef<Button>();
        Text& starLine = *AddText(engine, button, "Stars", {0, StarLineY, 0}, "", StarSize, {RowLayout::ButtonSize, 20})
                              .getComponent<Text>();
        starLine.color = StarInk;
        stars.starTexts[static_cast<std::size_t>(i)] = starLine.gameObject().getRef<Text>();
        // A shorter list, or the empty default, leaves the remaining levels with their initial
        // star shots.
        if (static_cast<std::size_t>(i) < starShots.size()) stars.starShots[static_cast<std::size_t>(i)] = starShots[i];
    }
}

// One dot per page, centred under the grid; they stay put while the row slides.
void addPageDots(Engine& engine, GameObject& canvas, LevelSelect& select) {
    // The component gets the same measures that placed the buttons; paging and placing must agree
    // on them.
    select.pageCount = RowLayout::Pages;
    select.pageWidth = RowLayout::PageWidth;
    select.levelsPerPage = RowLayout::PerPage;
    // Centres the dots on x = 225: five dots 22 apart start at 225 - 44 = 181 and end at 269.
    const float firstX = 225 - RowLayout::DotSpacing * static_cast<float>(RowLayout::Pages - 1) * 0.5f;
    for (int page = 0; page < RowLayout::Pages; ++page) {
        GameObject& dot = SceneWidgets::AddPicture(
            engine, &canvas, "PageDot_" + std::to_string(page + 1),
            {firstX + RowLayout::DotSpacing * static_cast<float>(page), RowLayout::DotsY, 0},
            ArtBook::picture(ArtNames::Ball), {RowLayout::DotSize, RowLayout::DotSize},
            page == 0 ? LevelSelect::DotLit : LevelSelect::DotDim);
        // Pushed in page order, so a dot's index is its page's index.
        select.pageDots.push_back(dot.getRef<Image>());
    }
}

}  // namespace

// Keeps the table's order, since the menu matches entries to levels by position alone.
std::vector<BestScores::StarShots> StarShotsOf(const LevelTable& levels) {
    std::vector<BestScores::StarShots> out;
    for (const LevelTableRow& row : levels.rows()) out.push_back(row.starShots);
    return out;
}

void BuildLevelMenuScene(Engine& engine, const std::vector<BestScores::StarShots>& starShots) {
    // The arrow keys move the focus ring between the level buttons, nothing else.
    AddMenuBackdrop(engine, BackgroundSet, false);
    GameObject& canvas = SceneWidgets::AddCanvas(engine, "Canvas");

    GameObject& row = engine.createObject("LevelRow", &canvas);
    LevelSelect& select = row.addComponent<LevelSelect>();
    // Taken once the component exists on the row; the callbacks below share copies of it.
    Ref<LevelSelect> selectRef = row.getRef<LevelSelect>();
    addLevelRow(engine, select, selectRef, starShots);

    SceneWidgets::AddSceneryText(engine, canvas, "Title", {225, 750, 0}, tr("Choose a level"), 40, {420, 60});
    GameObject& display = SceneWidgets::AddSceneryText(engine, canvas, "LevelNumberDisplay", {225, 695, 0}, tr("All levels open"), 28);
    select.LevelNumberDisplay = display.getRef<Text>();
    addPageDots(engine, canvas, select);
    SceneWidgets::AddSceneryText(engine, canvas, "SlideHint", {225, 104, 0}, tr("Slide sideways for more levels"), 18);

    // Menu, the puzzle world beside the classic levels, and the options, across the foot.
    constexpr Vec2 FootButton{138, 64};
    AddButton(engine, canvas, "MenuButton", {78, 55, 0}, FootButton, ArtBook::picture(ArtNames::Button), tr("Menu"),
              on(selectRef, [](LevelSelect& s) { s.Menu(); }));
    AddButton(engine, canvas, "PuzzlesButton", {225, 55, 0}, FootButton, ArtBook::picture(ArtNames::Button), tr("Puzzles"),
              [&engine] { engine.loadScene(GameSceneNames::PuzzleMenu); });
    AddButton(engine, canvas, "OptionButton", {372, 55, 0}, FootButton, ArtBook::picture(ArtNames::Button), tr("Options"),
              on(selectRef, [](LevelSelect& s) { s.Option(); }));
    // Made after the buttons, so that it is drawn over them.
    select.OptionObj =
        AddOptionsScreen(engine, canvas, on(selectRef, [](LevelSelect& s) { s.ResetLevel(); })).gameObject().ref();
    // The focus slides the row a page at a time to show the button it moves to.
    SceneWidgets::AddMenuFocus(engine).reveal = [row = select.gameObject().ref()](GameObject& focused) {
        GameObject* strip = row.get();
        // Focus on anything that is not a direct child of the strip, such as a foot button, must
        // not move it.
        if (!strip || focused.parent() != strip) return;
        float x = focused.position().x;
        // Finds the whole pages between the button and the screen. At x = 825 the floor is 1 and
        // the shift -450; at x = -75 it is -1 and the shift +450; both land on 375. Plain
        // truncation would give 0 for -75 and leave that button off screen.
        float shift = -std::floor(x / RowLayout::PageWidth) * RowLayout::PageWidth;
        if (shift != 0.0f) strip->setPosition(strip->position() + Vec3{shift, 0.0f, 0.0f});
    };
}
