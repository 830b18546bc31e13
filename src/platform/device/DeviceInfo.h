#pragma once
#include <filesystem>
#include <string>

// What the device says about itself, read when asked.
class DeviceInfo {
public:
    // The kernel's name, release and machine, e.g. "Linux 6.1.0-13-amd64 x86_64"; in the
    // browser build, the platform and browser its user agent names ("Android 14, Chrome 120").
    static std::string OperatingSystem();
    // The DMI product name, or "Desktop" when the machine does not give one; in the
    // browser build, the device class: "Phone", "Tablet" or "Desktop".
    static std::string Model();
    // A random UUID made on the first run and kept in "<dataDir>/device-id"; with no
    // data directory it lives in memory for the run. Never derived from the machine id,
    // so it cannot be tied to other software on the machine.
    static std::string UniqueIdentifier(const std::filesystem::path& dataDir);

    static constexpr const char* ModelFallback = "Desktop";
    static constexpr const char* IdentifierFile = "device-id";
};
