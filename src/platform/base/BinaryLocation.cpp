/*
 * Follows the Linux link /proc/self/exe to the running binary and returns its parent folder.
 */
#include "platform/base/BinaryLocation.h"

#include <stdexcept>
#include <system_error>

std::filesystem::path RunningBinaryDir() {
    std::error_code ec;
    auto binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error("/proc/self/exe: cannot find the running binary (" + ec.message() + ")");
    return binary.parent_path();
}
