#include "platform/engine/BrowserLauncher.h"

#include <emscripten.h>

namespace {
// A new tab that cannot reach back into the game's page ("noopener" also means the
// browser tells nothing back). Browsers allow it only while they handle a press, which
// is when the game asks.
EM_JS(void, openTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
}  // namespace

bool LaunchBrowser(const std::string& url) {
    openTab(url.c_str());
    return true;
}
