#include "ui/LinksConfig.h"

#include "platform/ConfigSection.h"

void LinksConfig::read(ConfigSection& section) {
    section.read("website", website);
    section.read("facebook", facebook);
    section.read("instagram", instagram);
    section.finish();
}
