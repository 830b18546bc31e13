/*
 * Checks the system name, model and identifier that DeviceInfo reports against uname, the
 * machine's own files and the stored device-id. The identifier tests give UniqueIdentifier a
 * temporary directory, then read device-id back to compare it with the returned value.
 */
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/device/DeviceInfo.h"
#include "support/LogCapture.h"

namespace {
// The third group starts with the version digit 4 and the fourth with 8, 9, a or b, the variant
// bits. Upper case does not match.
const std::regex Uuid4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

// Returns the line without its newline, or an empty string when the file is missing or empty.
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        // Clears leftovers of a run that had the same process id. The directory is not created
        // here, so the first identifier test also shows that UniqueIdentifier makes it.
        std::filesystem::remove_all(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};
}  // namespace

TEST(DeviceValues, OperatingSystemAndModelDescribeThisMachine) {
    utsname name{};
    ASSERT_EQ(uname(&name), 0);
    EXPECT_EQ(DeviceInfo::OperatingSystem(), std::string(name.sysname) + " " + name.release + " " + name.machine);
    std::string model = DeviceInfo::Model();
    EXPECT_FALSE(model.empty());
    std::string product = firstLine("/sys/class/dmi/id/product_name");
    // True for a missing file, an empty line and one of spaces alone. With a real product name
    // only a non-empty model is required.
    if (product.find_first_not_of(' ') == std::string::npos) {
        EXPECT_EQ(model, "Desktop");
    }
}

TEST(DeviceValues, IdentifierIsARandomUuidKeptInTheDataDirectory) {
    TempDir dir("hexpop-device-id");
    std::string id = DeviceInfo::UniqueIdentifier(dir.path);
    EXPECT_TRUE(std::regex_match(id, Uuid4)) << id;
    EXPECT_EQ(firstLine(dir.path / "device-id"), id);
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(dir.path), id);
    EXPECT_NE(id, firstLine("/etc/machine-id"));

    TempDir other("hexpop-device-id-other");
    EXPECT_NE(DeviceInfo::UniqueIdentifier(other.path), id);
}

TEST(DeviceValues, IdentifierStoredByAnEarlierRunIsKeptAndAGarbledOneReplaced) {
    TempDir earlier("hexpop-device-id-earlier");
    std::filesystem::create_directories(earlier.path);
    std::ofstream(earlier.path / "device-id") << "0f2b6c1e-3a4d-4e5f-8a9b-0c1d2e3f4a5b\n";
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(earlier.path), "0f2b6c1e-3a4d-4e5f-8a9b-0c1d2e3f4a5b");

    // Left garbled by hand, or empty by a crash or a full disk: replaced, with one line,
    // by an id only its owner can read.
    for (const char* stored : {"not an id\n", ""}) {
        // A directory of its own: an id once known stays the same for the run.
        TempDir garbled(std::string("hexpop-device-id-garbled-") + (*stored ? "text" : "empty"));
        std::filesystem::create_directories(garbled.path);
        std::ofstream(garbled.path / "device-id") << stored;
        LogCapture log;
        std::string id = DeviceInfo::UniqueIdentifier(garbled.path);
        log.stop();
        const std::vector<std::string>& lines = log.lines;
        EXPECT_TRUE(std::regex_match(id, Uuid4)) << id;
        EXPECT_EQ(firstLine(garbled.path / "device-id"), id);
        EXPECT_EQ(lines.size(), 1u) << stored;
        // Keeps only the group and other bits: mode 0600 leaves none and passes, while 0644 leaves
        // 044 and fails.
        auto others = std::filesystem::status(garbled.path / "device-id").permissions() &
                      (std::filesystem::perms::group_all | std::filesystem::perms::others_all);
        EXPECT_EQ(others, std::filesystem::perms::none);
    }
}

TEST(DeviceValues, WithoutADataDirectoryTheIdentifierLivesInMemoryForTheRun) {
    // The empty path means no directory, so the second call can only match the first through
    // memory.
    std::string id = DeviceInfo::UniqueIdentifier({});
    EXPECT_TRUE(std::regex_match(id, Uuid4)) << id;
    EXPECT_EQ(DeviceInfo::UniqueIdentifier({}), id);
}
