/*
 * Builds what a level shows over its playfield on two canvases: a HUD with score, pause button and
 * boosters, and a higher-ordered one with the pause, win, game-over and options screens. Build
 * makes the HUD first, because its ButtonUI is what buttons on both canvases call. The three panel
 * screens come from one shared helper and start hidden, after which Build adds their own extras.
 * The returned struct holds plain pointers to the texts and roots that later code updates or
 * shows. Button handlers keep plain pointers to the ButtonUI and the game manager, so both must
 * outlive the buttons.
 */
#include "scenes/LevelScreens.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "level/GameManager.h"
#include "scenes/AudioSwitches.h"
#include "scenes/GuideOverlay.h"
#include "scenes/LevelLayout.h"
#include "scenes/OptionsScreen.h"
#include "scenes/SceneWidgets.h"
#include "menus/OptionsPanel.h"
#include "level/BriefNote.h"
#include "level/ButtonUI.h"
#include "level/TextMirror.h"
#include "scenes/ObjectNames.h"

namespace L = LevelLayout;
namespace W = SceneWidgets;

namespace {
// The screens' order must stay above the HUD's, or their shade would no longer lie in front of the
// pause and booster buttons it has to cover.
constexpr int HudCanvasOrder = 10;
constexpr int ScreenCanvasOrder = 20;
constexpr Color ButtonTint = Color::White();
constexpr int LabelSize = 22;
constexpr Color Shade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color StarInk{0.95f, 0.65f, 0.05f, 1.0f};
constexpr Color PlateTint{1.0f, 0.85f, 0.35f, 1.0f};

// "Level 12", or "Puzzle 3" in the puzzle world.
Message plateLabel(const GameManager& manager) {
    // A puzzle number of zero or less means the level is not a puzzle, and the plain level number
    // is shown instead.
    const int puzzle = manager.PuzzleNumber();
    return puzzle > 0 ? tr("Puzzle %d").arg(puzzle) : tr("Level %d").arg(manager.LevelNumber());
}

// "Level N" on a small plate, centred at `at`.
void addLevelPlate(Engine& engine, GameObject& parent, const std::string& name, Vec3 at, const Message& label) {
    // The text is a child of the plate at offset zero and has the plate's own size, so the label
    // stays centred wherever the plate is put.
    GameObject& plate = W::AddPicture(engine, &parent, name, at, ArtBook::picture(ArtNames::Button), L::LevelPlateSize, PlateTint);
    W::AddText(engine, plate, name + "Text", Vec3{}, label, L::LevelPlateFontSize, L::LevelPlateSize)
        .getComponent<Text>()
        ->color = L::PanelInk;
}

struct PanelButton {
    const char* name;
    Message label;
    std::function<void()> action;
};

GameObject& addCanvas(Engine& engine, const char* name, int order) {
    GameObject& root = engine.createObject(name);
    root.addComponent<Canvas>().sortingOrder = order;
    return root;
}

// A dimmed screen with a panel, a title and a column of buttons that ends `rowsBelow`
// rows above the panel's last row (room for what the caller adds there); hidden at first.
// `rowsAbove` makes the panel that many rows taller, upward, for a longer column.
GameObject& addPanelScreen(Engine& engine, GameObject& canvas, const char* name, Message title,
                           const Message& plate, const std::vector<PanelButton>& buttons, int rowsBelow = 0, int rowsAbove = 0) {
    // Extra height in pixels for the added rows: the panel gets taller by `grow` but its centre
    // rises by half of that, so its bottom edge and the last button row stay where they are.
    const float grow = static_cast<float>(rowsAbove) * L::PanelButtonSpacing;
    GameObject& screen = engine.createObject(name, &canvas);
    // The shade takes every press that misses the panel's own buttons, so the controls of
    // the level behind it (pause, boosters) cannot be pressed through a shown screen.
    W::AddPicture(engine, &screen, std::string(name) + " Shade", L::ScreenCentre, ArtBook::picture(ArtNames::White),
                  Vec2{L::ScreenWidth, L::ScreenHeight}, Shade)
        .addComponent<::Button>()
        .size = Vec2{L::ScreenWidth, L::ScreenHeight};
    W::AddPicture(engine, &screen, std::string(name) + " Panel", L::ScreenCentre + Vec3{0.0f, grow * 0.5f, 0.0f},
                  ArtBook::picture(ArtNames::Panel), L::PanelSize + Vec2{0.0f, grow});
    // The title rises by the full `grow`, as the panel's top edge does, and its box is narrowed by
    // the inset on both sides.
    W::AddText(engine, screen, std::string(name) + " Title", Vec3{L::ScreenCentre.x, L::PanelTitleY + grow, 0.0f}, title, 34,
               Vec2{L::PanelSize.x - 2.0f * L::PanelTitleInset, 48.0f})
        .getComponent<Text>()
        ->color = L::PanelInk;
    // Top edge of the enlarged panel. The level plate is centred on it, so half of the plate
    // stands out above the panel.
    const float panelTop = L::ScreenCentre.y + L::PanelSize.y * 0.5f + grow;
    addLevelPlate(engine, screen, std::string(name) + " Level", Vec3{L::ScreenCentre.x, panelTop, 0.0f}, plate);
    // Height of the first button, counted up from the last row. Five buttons with one row below
    // start five spacings above PanelLastRowY and end one spacing above it; three buttons with
    // none below start two above and end on it. The size is cast to int before the subtraction so
    // that an empty list gives -1 and does not wrap.
    float y = L::PanelLastRowY + static_cast<float>(rowsBelow + static_cast<int>(buttons.size()) - 1) * L::PanelButtonSpacing;
    for (const PanelButton& b : buttons) {
        W::AddButton(engine, screen, b.name, Vec3{L::ScreenCentre.x, y, 0.0f}, L::PanelButtonSize,
                     ArtBook::picture(ArtNames::Button), b.label, b.action, LabelSize, ButtonTint);
        y -= L::PanelButtonSpacing;
    }
    // Callers may still add children to the hidden screen through the returned reference, as Build
    // does with the switches and the results.
    screen.setActive(false);
    return screen;
}

// The two figures that change during play; the "Score" caption is fixed, so no pointer to it is
// kept.
struct Results {
    Text* score;
    Text* pandas;
};

// "Score", its figure and the pandas line, each centred, from `top` down.
Results addResults(Engine& engine, GameObject& screen, const std::string& prefix, float top) {
    // Makes one centred line `drop` below `top`, in a box 8 taller than its font size. The prefix
    // keeps object names apart between the screens, such as FinalScoreText and OverScoreText.
    auto line = [&](const std::string& name, float drop, Message text, int size) -> Text& {
        return *W::AddText(engine, screen, prefix + name, Vec3{L::ScreenCentre.x, top - drop, 0.0f}, text, size,
                           Vec2{300.0f, static_cast<float>(size) + 8.0f})
                    .getComponent<Text>();
    };
    Text& label = line("ScoreLabel", 0.0f, tr("Score"), 22);
    Text& score = line("ScoreText", L::PanelFigureDrop, "0", 32);
    Text& pandas = line("PandaText", L::PanelPandasDrop, "", 22);
    for (Text* t : {&label, &score, &pandas}) t->color = L::PanelInk;
    return {&score, &pandas};
}

// The press that spends a booster must never also fire the ball: the gun is held for a
// moment even when there is no booster left to spend.
std::function<void()> boosterPress(GameManager& manager, Booster kind) {
    // The returned handler keeps this pointer, not a copy of the manager, so the manager must live
    // as long as the booster button.
    GameManager* target = &manager;
    return [target, kind] {
        target->GunBlocker();
        target->UseBooster(kind);
    };
}
// A booster pressed (or its key) with none of it left says so, rather than do nothing.
void addBoosterNote(Engine& engine, GameObject& hud, GameManager& manager) {
    // One note serves all the boosters: it is made once, hidden, and given a new text for the
    // booster that ran out.
    GameObject& note = W::AddPicture(engine, &hud, "BoosterNote", L::NotePosition, ArtBook::picture(ArtNames::White),
                                     L::NoteSize, L::NoteBacking);
    BriefNote& brief = note.addComponent<BriefNote>();
    brief.line = W::AddText(engine, note, "BoosterNoteText", Vec3{}, "", L::NoteFontSize, L::NoteSize).getRef<Text>();
    note.setActive(false);
    // Assigning here replaces any handler set before. The handler holds a Ref and checks it, so a
    // call that comes after the note is gone does nothing.
    manager.onBoosterEmpty = [shown = note.getRef<BriefNote>()](const BoosterKind& booster) {
        if (BriefNote* n = shown.get()) n->Show(tr(booster.noneLeft.data()));
    };
}
}  // namespace

// The order of the steps matters: the ButtonUI must exist before the handlers that capture it, the
// win results before the mirrors that read them, and the options screen comes last.
LevelScreens LevelScreens::Build(Engine& engine, GameManager& manager) {
    LevelScreens parts;
    GameObject& hud = addCanvas(engine, "HUD", HudCanvasOrder);
    parts.hud = &hud;
    ButtonUI& buttons = hud.addComponent<ButtonUI>();
    // Captured by value in the handlers below. Buttons on the screens canvas use it as well, so
    // the HUD object has to live as long as they do.
    ButtonUI* ui = &buttons;

    W::AddText(engine, hud, "ScoreLabel", L::ScoreLabelPosition, tr("SCORE"), 14, Vec2{100.0f, 18.0f});
    parts.score =
        W::AddText(engine, hud, "ScoreText", L::ScorePosition, "0", 26, Vec2{100.0f, 30.0f}).getComponent<Text>();
    W::AddPicture(engine, &hud, "PandaIcon", L::PandaIconPosition, ArtBook::picture(ArtNames::Panda),
                  Vec2{32.0f, 32.0f});
    parts.pandas =
        W::AddText(engine, hud, "PandaText", L::PandaCountPosition, "0", 26, Vec2{50.0f, 30.0f}).getComponent<Text>();
    W::AddButton(
        engine, hud, "PauseButton", L::PauseButtonPosition, L::PauseButtonSize, ArtBook::picture(ArtNames::Button),
        "II", [ui] { ui->PauseButton(); }, LabelSize, ButtonTint);

    // The count text is stored by IndexOf, not by loop position, so that readers of boosterCounts
    // find it under the same index. The buttons share the ball picture and differ by the tint and
    // place that the layout gives for the booster.
    for (const BoosterKind& booster : BoosterKinds) {
        const L::BoosterPlace& place = L::PlaceOf(booster.kind);
        W::AddButton(engine, hud, std::string(booster.button), place.button, L::BoosterButtonSize,
                     ArtBook::picture(ArtNames::Ball), "", boosterPress(manager, booster.kind), LabelSize, place.tint);
        parts.boosterCounts[IndexOf(booster.kind)] =
            W::AddText(engine, hud, std::string(booster.countText), place.count, "0", 24, Vec2{40.0f, 30.0f})
                .getComponent<Text>();
    }
    addBoosterNote(engine, hud, manager);

    const Message plate = plateLabel(manager);
    addLevelPlate(engine, hud, "LevelPlate", L::LevelPlatePosition, plate);
    AddFirstRunGuide(engine, hud, manager.LevelNumber() == 1);

    GameObject& screens = addCanvas(engine, "Screens", ScreenCanvasOrder);
    // Made last of the screens, so it is drawn over the pause screen it opens from.
    auto options = std::make_shared<Ref<OptionsPanel>>();
    // Continue on the win screen calls the manager directly, while the other screen buttons go
    // through the ButtonUI or the options panel.
    GameManager* gm = &manager;
    // Five buttons need a panel one row taller, and the one row kept free below them is where the
    // audio switches go. Changing the number of buttons means adjusting the last two arguments as
    // well.
    parts.pause = &addPanelScreen(engine, screens, "PauseScreen", tr("PAUSED"), plate,
                                  {{"ResumeButton", tr("Resume"), [ui] { ui->ResumeButton(); }},
                                   {"RestartButton", tr("Restart"), [ui] { ui->RestartButton(); }},
                                   {"HomeButton", tr("Home"), [ui] { ui->HomeButton(); }},
                                   {"LevelButton", tr("Levels"), [ui] { ui->LevelButton(); }},
                                   {"OptionsButton", tr("Options"),
                                    [options] {
                                        // The options panel does not exist yet when this handler
                                        // is made. The handler shares the holder that Build fills
                                        // at its end and reads it at the press; a Ref copied now
                                        // would stay empty.
                                        if (OptionsPanel* panel = options->get()) panel->Open();
                                    }}},
                                  1, 1);
    // A side of -1 puts the sound switch left of centre and +1 puts the music switch right of it,
    // both on the row left free under the buttons. As children of the pause screen they are hidden
    // and shown with it.
    for (auto [which, side] : {std::pair{AudioSwitch::Sound, -1.0f}, std::pair{AudioSwitch::Music, 1.0f}})
        AddAudioSwitch(engine, *parts.pause, which,
                       Vec3{L::ScreenCentre.x + side * L::PanelSwitchOffsetX, L::PanelLastRowY, 0.0f},
                       L::PanelSwitchSize);
    // The added row above makes room for the results, stars and best-score line; the three buttons
    // still fill the lowest rows.
    parts.win = &addPanelScreen(engine, screens, ObjectNames::WinScreen, tr("LEVEL CLEARED"), plate,
                                {{ObjectNames::ContinueButton, tr("Continue"), [gm] { gm->LevelCleared(); }},
                                 {"WinRestartButton", tr("Restart"), [ui] { ui->RestartButton(); }},
                                 {"WinHomeButton", tr("Home"), [ui] { ui->HomeButton(); }}},
                                0, 1);
    const Results won = addResults(engine, *parts.win, "Final", L::WinResultsTopY);
    parts.finalScore = won.score;
    parts.finalPandas = won.pandas;
    // The stars and the best-score line start empty and keep their places under the results; the
    // code that receives these pointers supplies the text.
    parts.winStars = W::AddText(engine, *parts.win, "WinStars", Vec3{L::ScreenCentre.x, L::WinResultsTopY - L::PanelStarsDrop, 0.0f}, "", 38,
                                Vec2{300.0f, 44.0f})
                         .getComponent<Text>();
    parts.winStars->color = StarInk;
    parts.newBest = W::AddText(engine, *parts.win, "NewBest", Vec3{L::ScreenCentre.x, L::WinResultsTopY - L::PanelNewBestDrop, 0.0f}, "", 22,
                               Vec2{300.0f, 28.0f})
                        .getComponent<Text>();
    parts.newBest->color = L::PanelInk;
    parts.gameOver = &addPanelScreen(engine, screens, ObjectNames::GameOverScreen, tr("GAME OVER"), plate,
                                     {{ObjectNames::OverRestartButton, tr("Restart"), [ui] { ui->RestartButton(); }},
                                      {"OverHomeButton", tr("Home"), [ui] { ui->HomeButton(); }},
                                      {"OverLevelButton", tr("Levels"), [ui] { ui->LevelButton(); }}});
    // The score writes the win screen's figures; the game-over screen shows the same.
    const Results lost = addResults(engine, *parts.gameOver, "Over", L::PanelResultsTopY);
    // Copies run from the win screen's texts to the game-over ones, so whoever updates the score
    // has one pair to write. The mirrors sit on the screens canvas, which Build leaves active, and
    // not on either of the two screens, which start hidden.
    for (auto [from, to] : {std::pair{won.score, lost.score}, std::pair{won.pandas, lost.pandas}}) {
        TextMirror& mirror = screens.addComponent<TextMirror>();
        mirror.source = from->gameObject().getRef<Text>();
        mirror.target = to->gameObject().getRef<Text>();
    }
    *options = AddOptionsScreen(engine, screens).gameObject().getRef<OptionsPanel>();
    return parts;
}

