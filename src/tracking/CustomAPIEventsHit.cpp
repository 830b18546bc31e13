#include "tracking/CustomAPIEventsHit.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/engine/Settings.h"
#include "tracking/CustomAPIEvents.h"
#include "tracking/Milestones.h"
#include "tracking/TrackingKeys.h"

namespace {
constexpr int StartAppId = 8;

// The shortest text that reads back as the same float, e.g. "60.01667" (nine significant
// digits always do).
std::string floatText(float value) {
    std::array<char, 32> text{};
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text.data(), text.size(), "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text.data(), nullptr) == value) break;
    }
    return std::string(text.data());
}
}  // namespace

void CustomAPIEventsHit::onStart() {
    CustomAPIEvents* api = CustomAPIEvents::myApi.get();
    if (!api) return;
    api->ImpressionCount(StartAppId);
    if (engine().settings().getInt(TrackingKeys::Installed, 0) == 1) api->DAUCount(StartAppId);
}

void CustomAPIEventsHit::onFrame() {
    // Without a client nothing is sent and no flag is stored, so the milestones wait.
    if (!CustomAPIEvents::myApi) return;
    CheckEvents();
    checkPlayTime(engine().time().time());
}

void CustomAPIEventsHit::CheckEvents() {
    int scene = engine().activeSceneIndex();
    for (const Milestone& m : Milestones())
        if (m.kind == Milestone::Kind::Level && m.buildIndex == scene && engine().settings().getInt(m.flag, 0) != 1)
            send(m);
}

void CustomAPIEventsHit::checkPlayTime(float playTime) {
    Settings& settings = engine().settings();
    for (const Milestone& m : Milestones()) {
        if (m.kind != Milestone::Kind::PlayTime) continue;
        if (settings.getInt(m.flag, 0) == 1 || !sawPast(m) || !(playTime > m.seconds)) continue;
        if (m.carriesInstall && settings.getInt(TrackingKeys::FirstTimeOpen, 0) != 1) {
            settings.setInt(TrackingKeys::Installed, 1);
            CustomAPIEvents::myApi->InstallCount(m.appId);
        }
        send(m);
    }
    for (const Milestone& m : Milestones())
        if (m.kind == Milestone::Kind::PlayTime && playTime > m.seconds) sawPast(m) = true;
}

// The flag is stored before the request leaves, so a request lost on the way is
// never repeated.
void CustomAPIEventsHit::send(const Milestone& m) {
    engine().settings().setInt(m.flag, 1);
    if (m.logsPlayTime) Log::Info(floatText(engine().time().time()));
    CustomAPIEvents& api = *CustomAPIEvents::myApi;
    api.PreparefornewEvents();
    api.HitEvents(config.eventKey(m.flag), m.appId);
}

bool& CustomAPIEventsHit::sawPast(const Milestone& m) {
    struct Slot {
        float seconds;
        bool CustomAPIEventsHit::*field;
    };
    static constexpr std::array<Slot, 5> Slots{{{30.0f, &CustomAPIEventsHit::Sent_30},
                                               {60.0f, &CustomAPIEventsHit::Sent_60},
                                               {90.0f, &CustomAPIEventsHit::Sent_90},
                                               {120.0f, &CustomAPIEventsHit::Sent_120},
                                               {180.0f, &CustomAPIEventsHit::Sent_180}}};
    // Every play-time row of the table has its slot; the last one takes anything later.
    for (const Slot& s : Slots)
        if (m.seconds <= s.seconds) return this->*s.field;
    return this->*Slots.back().field;
}
