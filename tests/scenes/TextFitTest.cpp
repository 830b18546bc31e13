#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameDevices.h"
#include "common/BoardEffects.h"
#include "platform/adservice/AdOverlay.h"
#include "platform/base/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/ScreenNote.h"
#include "platform/sdl/TextFitter.h"
#include "scenes/GameConfig.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelTable.h"
#include "scenes/PuzzleWorld.h"
#include "support/EngineTestSupport.h"
#include "menus/GameLanguages.h"

// Every text of every language, drawn at its size into its box, fits without being set
// smaller than TextFitter::SmallestShare of its size. The texts are those the scenes are
// built with, and those the game sets later into a text of a scene (a note, a countdown, a
// switch's other state), listed below by the object that shows them; every text of the
// template must be met one way or the other.
namespace {
const std::filesystem::path Source = HEXPOP_SOURCE_DIR;

std::vector<std::string> languages() {
    std::vector<std::string> list{""};
    std::ifstream in(Source / "po" / "LINGUAS");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') list.push_back(line);
    return list;
}

// The template's texts that the game draws: the code's and the shipped puzzles' (the
// desktop files' own are left out).
std::set<std::string> drawnTemplateIds() {
    std::ifstream in(Source / "po" / "hexpop.pot");
    std::stringstream whole;
    whole << in.rdbuf();
    std::set<std::string> ids;
    const std::string text = whole.str();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\n\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string block = text.substr(start, end - start);
        start = end + 2;
        std::smatch id;
        if (!std::regex_search(block, id, std::regex("\nmsgid \"(.+)\"")) && !std::regex_search(block, id, std::regex("^msgid \"(.+)\"")))
            continue;
        if (block.find("src/") == std::string::npos && block.find("data/layouts/") == std::string::npos) continue;
        ids.insert(id[1]);
    }
    return ids;
}

// What the game sets into a scene's text after building it, by the text's object; every
// shipped puzzle's card is laid out in the one puzzle's card the test builds.
std::map<std::string, std::vector<Message>> laterTexts(const PuzzleWorld& puzzles) {
    std::map<std::string, std::vector<Message>> later;
    for (const auto& layout : puzzles.levels) {
        later["PuzzleIntroName"].push_back(PuzzleWorld::Translated(layout->name));
        later["PuzzleIntroTeaching"].push_back(PuzzleWorld::Translated(layout->teaches));
    }
    later["BoosterNoteText"] = {tr("No bombs left"), tr("No freezes left")};
    later["NewBest"] = {tr("New best!")};
    // A phone's guide: the same hint without the key.
    later["GuideHint"] = {tr("Tap to go on (%d/%d)").arg(3).arg(3)};
    for (const char* plate : {"LevelPlateText", "PauseScreen LevelText", "WinScreen LevelText", "GameOverScreen LevelText"})
        later[plate] = {tr("Level %d").arg(100), tr("Puzzle %d").arg(30)};
    later["LevelNumberDisplay"] = {tr("All levels open"), tr("Level %d").arg(100), tr("Level %d").arg(88)};
    for (const char* pandas : {"FinalPandaText", "OverPandaText"})
        for (long n : {1L, 2L, 5L, 22L, 100L}) later[pandas].push_back(trn("%d panda saved", "%d pandas saved", n).arg(n));
    std::vector<Message>& countdown = later["Advert Countdown"];
    countdown = {tr("Reward earned! Close the advert"), tr("Close the advert to go on")};
    for (long n : {1L, 2L, 5L, 30L}) {
        countdown.push_back(trn("Reward in %d second", "Reward in %d seconds", n).arg(n));
        countdown.push_back(trn("Close in %d second", "Close in %d seconds", n).arg(n));
    }
    std::vector<Message>& language = later["OptionsLanguageLabel"];
    for (const GameLanguages::Language& l : GameLanguages::All()) {
        language.push_back(tr("Language: %s").arg(l.name));
        language.push_back(tr("Language: Auto (%s)").arg(l.name));
    }
    std::vector<Message> caps = {tr("press a key"), tr("LEFT"), tr("RIGHT"), tr("UP"), tr("DOWN"), tr("ENTER"),
                                 tr("SPACE"), tr("BACKSPACE"), tr("SHIFT"), tr("TAB"), tr("RIGHT SHIFT")};
    for (const char* action : {"TurnLeft", "TurnRight", "Fine", "Fire", "Bomb", "Freeze", "Pause"})
        for (int slot = 0; slot < 2; ++slot) later["Key" + std::string(action) + std::to_string(slot) + "Label"] = caps;
    return later;
}

// A switch shows either state, whichever it is built in.
std::vector<Message> bothStates(const Message& shown) {
    if (!shown.id() || (std::string(shown.id()) != "%s: on" && std::string(shown.id()) != "%s: off") || shown.args().empty())
        return {shown};
    return {tr("%s: on").arg(shown.args()[0]), tr("%s: off").arg(shown.args()[0])};
}

// The translated texts a message is made of, its arguments' included.
void idsOf(const Message& m, std::set<std::string>& ids) {
    if (m.id()) ids.insert(m.id());
    for (const Message& a : m.args()) idsOf(a, ids);
}

std::string pathOf(const GameObject& o) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

class TextFit : public ::testing::Test {
protected:
    void SetUp() override { Translation::Open("hexpop", Translation::Locate(std::filesystem::path(HEXPOP_BINARY).parent_path())); }
    void TearDown() override { Translation::Use(""); }

    // Every text of the scene now built, in every language.
    void checkScene(Engine& engine, const std::string& scene) {
        const auto later = laterTexts(puzzles);
        for (GameObject* object : engine.allObjects()) {
            for (Text* text : object->getComponents<Text>()) {
                std::vector<Message> shown = bothStates(text->text);
                if (auto it = later.find(object->name()); it != later.end())
                    shown.insert(shown.end(), it->second.begin(), it->second.end());
                for (const Message& m : shown) check(*object, *text, m, scene);
            }
        }
    }

    void check(const GameObject& object, const Text& text, const Message& message, const std::string& scene) {
        std::set<std::string> ids;
        idsOf(message, ids);
        if (ids.empty()) return;
        met.insert(ids.begin(), ids.end());
        const Vec3 scale = object.lossyScale();
        const int pixels = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * std::abs(scale.y)));
        const float boxW = std::abs(text.size.x * scale.x);
        const float boxH = std::abs(text.size.y * scale.y);
        for (const std::string& language : languages()) {
            Translation::Use(language);
            const std::string& words = message.str();
            const TextFitter::Layout layout = fitter.layOut(words, pixels, boxW, boxH);
            EXPECT_TRUE(layout.fits) << (language.empty() ? "en" : language) << ": \"" << *ids.begin() << "\" as \"" << words
                                     << "\" overflows " << scene << ": " << pathOf(object) << " (box " << boxW << " x "
                                     << boxH << " at " << pixels << " px; needs " << layout.pixelSize << " px in "
                                     << layout.lines.size() << " lines)";
        }
        Translation::Use("");
    }

    TextFitter fitter{FontLocator::sans()};
    std::set<std::string> met;
    const PuzzleWorld puzzles = PuzzleWorld::Load(Source / "data" / "layouts");
};
}  // namespace

TEST_F(TextFit, EveryMessageOfEveryLanguageFitsItsBoxOnEveryScreen) {
    const LevelTable levels = LevelTable::Load(Source / "data" / "levels.csv");
    for (const char* scene : {"_StartMenu", "_LevelMenu", "Main Menu", "Level1", "_GameCompleted", "_PuzzleMenu",
                              "Puzzle1", "_MyLevels", "_MyLevel"}) {
        Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
        engine.application().setBrowserEnabled(false);
        RegisterGameScenes(engine, GameConfig{}, levels, puzzles);
        engine.loadSceneNow(scene);
        // The calls a big drop earns are made when one happens.
        if (BoardEffects* effects = engine.findObjectOfType<BoardEffects>())
            for (const BoardEffects::Call& call : BoardEffects::Calls) effects->DropCall(call.dropped);
        for (bool rewarded : {false, true})
            for (bool testMode : {false, true}) AdOverlay(engine, rewarded, testMode);
        checkScene(engine, scene);
    }
    // The window's own note after a screenshot: one line over whatever scene is shown.
    {
        Engine engine{EngineOptions::Headless(), HeadlessGameDevices()};
        GameObject& note = engine.createObject("ScreenNote");
        Text& line = note.addComponent<Text>();
        line.fontSize = ScreenNote::TextPixels;
        line.size = {static_cast<float>(ScreenNote::WidestLine), 1.5f * ScreenNote::TextPixels};
        for (const Message& m : {tr("Screenshot saved: %s").arg(std::string("hexpop-2027-01-01-205959-2.png")),
                                 tr("Screenshot not saved: no pictures folder"), tr("Screenshot not saved (see the log)")})
            check(note, line, m, "the window");
    }
    for (const std::string& id : drawnTemplateIds()) EXPECT_TRUE(met.count(id)) << "\"" << id << "\" was drawn in no box: show it in a scene or list it with the text that shows it";
}
