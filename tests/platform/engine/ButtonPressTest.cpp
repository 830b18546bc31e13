#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineDriver.h"

namespace {
// Two small buttons side by side and a big one below, each counting its presses by name.
struct Buttons {
    Engine engine{EngineOptions::Headless()};
    std::vector<std::string> pressed;
    std::vector<std::function<void(InputFeed&)>> next;

    Buttons() {
        EngineDriver::addFrameHook(engine, [this](Engine& e) {
            auto pending = std::move(next);
            next.clear();
            for (auto& feed : pending) feed(EngineDriver::input(e));
        });
        engine.addScene("Buttons", [this](Engine& e) {
            GameObject& hud = e.createObject("Hud");
            hud.addComponent<Canvas>();
            add(e, hud, "Left", {200, 400, 0}, {30, 30});
            add(e, hud, "Right", {240, 400, 0}, {30, 30});
            add(e, hud, "Wide", {220, 350, 0}, {300, 60});
        });
        engine.loadSceneNow("Buttons");
    }
    void add(Engine& e, GameObject& hud, const std::string& name, Vec3 at, Vec2 size) {
        GameObject& o = e.createObject(name, &hud);
        o.setPosition(at);
        Button& b = o.addComponent<Button>();
        b.size = size;
        b.onClick.push_back([this, name] { pressed.push_back(name); });
    }
    std::string tap(Vec3 at) {
        pressed.clear();
        next.push_back([at](InputFeed& in) {
            in.pointerDown(at);
            in.pointerUp(at);
        });
        EngineDriver::runFrame(engine, 1.0 / 60.0);
        EngineDriver::runFrame(engine, 1.0 / 60.0);
        return pressed.empty() ? "" : pressed.front();
    }
};
}  // namespace

// A finger-wide press area around buttons drawn smaller than a finger, that never takes a
// press from a button drawn under it and splits the gap between neighbours.
TEST(ButtonPress, SmallButtonsTakePressesAFingerWideAroundThemWithoutStealingFromNeighbours) {
    Buttons b;
    const struct {
        Vec3 at;
        const char* wanted;
    } Cases[] = {
        {{200, 400, 0}, "Left"},   // on it
        {{176, 400, 0}, "Left"},   // off its art, within a finger's reach
        {{200, 426, 0}, "Left"},
        {{219, 400, 0}, "Left"},   // the gap: the nearer centre
        {{221, 400, 0}, "Right"},
        {{200, 372, 0}, "Wide"},   // drawn Wide wins over Left's wider area
        {{200, 450, 0}, ""},       // beyond every press area
    };
    for (const auto& c : Cases) EXPECT_EQ(b.tap(c.at), c.wanted) << c.at.x << "," << c.at.y;
    for (const Engine::ButtonPlace& place : b.engine.buttonPlaces()) {
        EXPECT_GE(place.halfPressSize.x * 2, Button::MinimumPressSize);
        EXPECT_GE(place.halfPressSize.y * 2, Button::MinimumPressSize);
    }
}
