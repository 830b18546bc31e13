#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineTestSupport.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineDriver.h"

// Services are listed by whoever builds the engine, made once it stands, called at their
// places in the frame and gone only after every scene object.
namespace {
using Log = std::vector<std::string>;

// Notes every call it gets into a log that outlives the engine.
struct Recorder {
    explicit Recorder(Engine& engine) : engine(&engine) {}
    void afterInput() {
        log->push_back("after input, pointer " + std::string(engine->input().pointerWentDown() ? "down" : "up"));
    }
    void poll() { log->push_back("poll"); }
    ~Recorder() { log->push_back("recorder gone"); }
    Engine* engine;
    std::shared_ptr<Log> log;
};

// Made without the engine; takes no part in frames.
struct Plain {
    int uses = 0;
};

class Caller : public Behaviour {
public:
    std::shared_ptr<Log> log;
    void onFrame() override { log->push_back("frame call"); }
    // A scene object going down with the engine still reaches the services.
    void onDetach() override { log->push_back("detached, plain used " + std::to_string(engine().service<Plain>().uses)); }
};

EngineDevices Listed(std::shared_ptr<Log> log) {
    EngineDevices devices;
    devices.services.add<Plain>().add<Recorder>([log](Engine& engine) {
        auto made = std::make_shared<Recorder>(engine);
        made->log = log;
        log->push_back("made with " + std::string(engine.service<Plain>().uses == 0 ? "plain ready" : "?"));
        return made;
    });
    return devices;
}
}  // namespace

TEST(EngineServices, MadeOnceInListedOrderCalledAtTheirPlacesAndGoneAfterTheScene) {
    auto log = std::make_shared<Log>();
    {
        Engine engine(EngineOptions::Headless(), Listed(log));
        EXPECT_EQ(*log, Log{"made with plain ready"});
        EXPECT_EQ(engine.service<Recorder>().log, log);
        engine.createObject("caller").addComponent<Caller>().log = log;
        EngineDriver::addFrameHook(engine, [](Engine& e) { EngineDriver::input(e).pointerDown({10, 10, 0}); });
        log->clear();

        EngineDriver::runFrame(engine, HeadlessFrame);
        EXPECT_EQ(*log, (Log{"after input, pointer down", "frame call", "poll"}));
        engine.service<Plain>().uses = 3;
        log->clear();
    }
    EXPECT_EQ(*log, (Log{"detached, plain used 3", "recorder gone"}));
}

TEST(EngineServices, EachEngineHasItsOwnAndOneNotListedIsAFault) {
    auto log = std::make_shared<Log>();
    Engine first(EngineOptions::Headless(), Listed(log));
    Engine second(EngineOptions::Headless(), Listed(log));
    first.service<Plain>().uses = 1;
    EXPECT_EQ(second.service<Plain>().uses, 0);
    EXPECT_NE(&first.service<Recorder>(), &second.service<Recorder>());

    Engine bare(EngineOptions::Headless());
    EXPECT_THROW(bare.service<Plain>(), std::logic_error);
}
