#pragma once
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/LoopbackServer.h"
#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "platform/net/HttpClient.h"
#include "tracking/TrackingConfig.h"
#include "platform/engine/EngineDriver.h"

inline constexpr double HeadlessFrame = 1.0 / 60.0;

// Null devices with the services tracking reaches: the HTTP client and the event trace.
inline EngineDevices HttpDevices() {
    EngineDevices devices;
    devices.services.add<HttpClient>().add<EventTrace>([](Engine& engine) {
        return std::make_shared<EventTrace>([&engine] { return engine.time().currentFrame(); });
    });
    return devices;
}

inline void RunFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) EngineDriver::runFrame(engine, HeadlessFrame);
}

// Runs frames, giving the network a moment between them, until `ready` holds or about
// ten seconds of real time have passed (room for a busy machine). Returns whether it held.
inline bool RunUntil(Engine& engine, const std::function<bool()>& ready) {
    for (int i = 0; i < 10000; ++i) {
        if (ready()) return true;
        EngineDriver::runFrame(engine, HeadlessFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ready();
}

// Runs frames until every request started so far has its answer; the server has
// recorded all of them by then.
inline bool Settle(Engine& engine) {
    return RunUntil(engine, [&engine] { return engine.service<HttpClient>().inFlight() == 0; });
}

// Path and query of each request, sorted: requests in flight together may reach the
// server in any order.
inline std::vector<std::string> Sorted(const std::vector<RecordedRequest>& requests) {
    std::vector<std::string> out;
    for (const auto& r : requests) out.push_back(r.path + "?" + r.query);
    std::sort(out.begin(), out.end());
    return out;
}

// Every address of the configuration pointing at the test server.
inline TrackingConfig ConfigFor(const LoopbackServer& server) {
    TrackingConfig config;
    config.server = server.base();
    config.postbackServer = server.base();
    config.addressEcho = server.base();
    return config;
}

// The keys of a raw query, in order.
inline std::vector<std::string> QueryKeys(const std::string& query) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        keys.push_back(pair.substr(0, pair.find('=')));
        start = end + 1;
    }
    return keys;
}

// A builder for a scene list: dummy scenes up to the ones a test cares about.
inline void AddScenes(Engine& engine, int count, const std::function<void(Engine&, int)>& build) {
    for (int i = 0; i < count; ++i)
        engine.addScene("Scene" + std::to_string(i), [build, i](Engine& e) { build(e, i); });
}
