/*
 * Assembles the services an engine offers the game and plugs them into the headless devices. The
 * advert service's factory asks the engine for the event trace, and the trace reads its frame
 * number from the engine's clock. Both hold references, so neither may be used after the engine is
 * gone.
 */
#include "app/GameServices.h"

#include <string>

#include "content/GameContent.h"
#include "platform/adservice/AdService.h"
#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "platform/net/HttpClient.h"

Services GameServices() {
    Services services;
    services.add<HttpClient>()
        .add<EventTrace>([](Engine& engine) {
            return std::make_shared<EventTrace>([&engine] { return engine.time().currentFrame(); });
        })
        .add<AdService>([](Engine& engine) {
            EventTrace& trace = engine.service<EventTrace>();
            return std::make_shared<AdService>(engine, [&trace](std::string_view event, const auto& fields) {
                // Returns before copying the fields, so an advert event costs almost nothing while
                // tracing is off.
                if (!trace.enabled()) return;
                EventTrace::Fields line = EventTrace::Fields::object();
                for (const auto& [key, value] : fields) line[std::string(key)] = value;
                trace.emit(event, line);
            });
        });
    return services;
}

EngineDevices HeadlessGameDevices() {
    EngineDevices devices = HeadlessContentDevices();
    devices.services = GameServices();
    return devices;
}
