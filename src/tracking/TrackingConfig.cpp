#include "tracking/TrackingConfig.h"

#include "platform/ConfigSection.h"

void TrackingConfig::read(ConfigSection& section) {
    section.read("server", server);
    section.finish();
}
