/*
 * Adds a trace event with name, index and seed at each scene load; set the hook before the first
 * load to include it.
 */
#include "app/SceneTrace.h"

#include "platform/Engine.h"
#include "platform/EventTrace.h"

void TraceSceneEntries(Engine& engine) {
    engine.setSceneLoadedHook([](Engine& e) {
        EventTrace::Fields fields{{"name", e.activeSceneName()},
                                  {"index", e.activeSceneIndex()},
                                  {"seed", e.options().seed}};
        EventTrace::Emit("scene_entered", fields);
    });
}
