/*
 * Gathers what the engine needs to run the game: a book of pictures, a book of clips and the list
 * of services. Book entries carry sizes or lengths at once, but hold functions for the costly
 * part, so painting and mixing wait until one is called.
 */
#include "content/GameContent.h"

#include <string>

#include "content/ArtBook.h"
#include "content/SynthClips.h"
#include "platform/adservice/AdService.h"
#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "platform/net/HttpClient.h"

namespace {

PictureImage imageOf(const ArtPixels& pixels) { return {pixels.width(), pixels.height(), pixels.rgba8()}; }

}  // namespace

std::shared_ptr<const PictureBook> GamePictures() {
    auto book = std::make_shared<PictureBook>();
    for (const std::string& name : ArtBook::names()) {
        Picture size = ArtBook::picture(name);
        // The functions outlive this loop, so each keeps its own copy of the name.
        book->add(name, {size.width, size.height, [name] { return imageOf(ArtBook::paint(name)); },
                         [name] { return imageOf(ArtBook::paintOutline(name)); }});
    }
    return book;
}

std::shared_ptr<const ClipBook> GameClips() {
    auto book = std::make_shared<ClipBook>();
    for (const std::string& name : SynthClips::names())
        book->add(name, {SynthClips::length(name), SynthClips::SampleRate, [name] { return SynthClips::samples(name); }});
    return book;
}

Services GameServices() {
    Services services;
    services.add<HttpClient>()
        .add<EventTrace>([](Engine& engine) {
            // Holds the engine by reference, so the trace must not be used after the engine is
            // gone.
            return std::make_shared<EventTrace>([&engine] { return engine.time().currentFrame(); });
        })
        .add<AdService>([](Engine& engine) {
            EventTrace& trace = engine.service<EventTrace>();
            return std::make_shared<AdService>(engine, [&trace](std::string_view event, const auto& fields) {
                // Leaves before any fields are copied when tracing is off.
                if (!trace.enabled()) return;
                EventTrace::Fields line = EventTrace::Fields::object();
                for (const auto& [key, value] : fields) line[std::string(key)] = value;
                trace.emit(event, line);
            });
        });
    return services;
}

// Devices not named here keep the defaults of EngineDevices.
EngineDevices HeadlessGameDevices() {
    return {.pictures = GamePictures(), .clips = GameClips(), .services = GameServices()};
}
