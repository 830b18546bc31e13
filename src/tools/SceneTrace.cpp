/*
 * Installs a hook that emits a "scene_entered" event whenever the engine reports a scene loaded.
 * It reads the scene, the seed and any level profile from the engine at that moment.
 */
#include "tools/SceneTrace.h"

#include "platform/engine/Engine.h"
#include "platform/json/EventTrace.h"
#include "level/GameManager.h"

void TraceSceneEntries(Engine& engine) {
    engine.setSceneLoadedHook([](Engine& e) {
        EventTrace::Fields fields{{"name", e.activeSceneName()},
                                  {"index", e.activeSceneIndex()},
                                  {"seed", e.options().seed}};
        // Scenes without a GameManager, which have no level profile, are traced without the
        // "profile" field.
        if (auto* manager = e.findObjectOfType<GameManager>()) {
            const LevelProfile& level = manager->GetLevelProfile();
            fields["profile"] = {{"timeToPushDown", level.GetTimeToPushDown()},
                                 {"initRows", level.GetInitRow()},
                                 {"numberOfColors", level.GetNumColor()}};
        }
        e.service<EventTrace>().emit("scene_entered", fields);
    });
}
