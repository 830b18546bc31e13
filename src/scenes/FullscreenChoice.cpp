/*
 * The options switch and the display's own toggle both store through keep(), as 1 or 0; only a
 * stored 1 reads as on.
 */
#include "scenes/FullscreenChoice.h"

#include "rules/OptionKeys.h"
#include "platform/engine/Display.h"
#include "platform/engine/Engine.h"

namespace FullscreenChoice {

bool Stored(const Settings& settings) { return settings.getInt(OptionKeys::Fullscreen, 0) == 1; }

namespace {
void keep(Engine& engine, bool on) { engine.settings().setInt(OptionKeys::Fullscreen, on ? 1 : 0); }
}  // namespace

void Choose(Engine& engine, bool on) {
    keep(engine, on);
    engine.display().setFullscreen(on);
}

void KeepDisplayToggles(Engine& engine) {
    // The handler keeps this pointer, so the engine must outlive it.
    Engine* e = &engine;
    engine.display().onFullscreenToggled([e](bool on) { keep(*e, on); });
}

}  // namespace FullscreenChoice
