#include <emscripten.h>

#include "platform/device/BrowserDescription.h"
#include "platform/device/DeviceInfo.h"

namespace {
// The browser's user agent, cut to `size` bytes with its end.
EM_JS(void, userAgentInto, (char* out, int size), { stringToUTF8(navigator.userAgent || "", out, size); });

EM_JS(int, touchPoints, (), { return navigator.maxTouchPoints || 0; });

// Longer than any real user agent.
constexpr int AgentBytes = 1024;

BrowserDescription described() {
    char agent[AgentBytes];
    userAgentInto(agent, AgentBytes);
    return DescribeBrowser(agent, touchPoints());
}
}  // namespace

std::string DeviceInfo::OperatingSystem() { return described().operatingSystem; }

std::string DeviceInfo::Model() { return described().model; }
