/*
 * Answers from the running kernel and the DMI entry in sysfs, read afresh on each call and put
 * through PrintableText.
 */
#include <sys/utsname.h>

#include <fstream>

#include "platform/device/BrowserDescription.h"
#include "platform/device/DeviceInfo.h"

namespace {
constexpr const char* ProductNameFile = "/sys/class/dmi/id/product_name";
}

std::string DeviceInfo::OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return PrintableText(std::string(name.sysname) + " " + name.release + " " + name.machine);
}

std::string DeviceInfo::Model() {
    std::ifstream in(ProductNameFile);
    std::string product;
    // If the file can't be opened, the line stays empty and the fallback is returned.
    std::getline(in, product);
    product = PrintableText(product);
    return product.empty() ? ModelFallback : product;
}
