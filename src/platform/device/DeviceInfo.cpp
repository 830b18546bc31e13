#include "platform/device/DeviceInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/OutputFile.h"

namespace {
std::string newUuid() {
    std::random_device entropy;
    std::array<unsigned char, 16> bytes{};
    for (auto& b : bytes) b = static_cast<unsigned char>(entropy() & 0xFF);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += Hex[bytes[i] >> 4];
        out += Hex[bytes[i] & 0x0F];
    }
    return out;
}

bool isUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = text[i];
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (dash ? c != '-' : !hex) return false;
    }
    return true;
}

// The stored id, or nothing when the file is missing; a file that holds anything but an
// id (empty after a crash, edited by hand) is reported once and replaced.
std::string readStoredId(const std::filesystem::path& file) {
    std::error_code ec;
    // A symbolic link is not ours to read: it is refused when the id is written.
    if (!std::filesystem::exists(file, ec) || std::filesystem::is_symlink(file, ec)) return {};
    std::ifstream in(file);
    std::string id;
    std::getline(in, id);
    if (isUuid(id)) return id;
    Log::Write("Device identifier in " + file.string() + " is malformed; replacing it");
    return {};
}

// Written whole or not at all, so neither a crash nor a full disk ever leaves half an id
// under the name; a symbolic link in its place is not written through.
bool storeId(const std::filesystem::path& file, const std::string& id) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return OutputFile::WriteWhole(file, id + '\n', OutputFile::Links::Refuse, S_IRUSR | S_IWUSR).empty();
}
}  // namespace

std::string DeviceInfo::UniqueIdentifier(const std::filesystem::path& dataDir) {
    // Once known, an id stays the same for the run whatever happens to the file.
    static std::mutex guard;
    static std::map<std::filesystem::path, std::string> known;
    std::lock_guard lock(guard);
    auto found = known.find(dataDir);
    if (found != known.end()) return found->second;

    std::string id;
    if (!dataDir.empty()) {
        auto file = dataDir / IdentifierFile;
        id = readStoredId(file);
        if (id.empty()) {
            id = newUuid();
            if (!storeId(file, id))
                Log::Write("Device identifier could not be written to " + file.string() + "; using one for this run only");
        }
    } else {
        id = newUuid();
    }
    known.emplace(dataDir, id);
    return id;
}
