/*
 * Checks how OutputFile puts bytes on disk: atomically, where the name keeps the old content until
 * close() succeeds, or as a stream. Each test starts with a folder of its own holding one file
 * that reads "old", so a test can tell whether that file was replaced and, by counting directory
 * entries, whether a temporary file stayed behind. Failures are read from flush(), close() and
 * error(), or from the text WriteWhole() returns, which is empty on success.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/OutputFile.h"

namespace fs = std::filesystem;

namespace {
class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests running at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("hexpop-output-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "out.txt";
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the test begins.
        std::ofstream(file) << "old";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string text() const {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int filesInDir() const { return static_cast<int>(std::distance(fs::directory_iterator(dir), {})); }

    fs::path dir, file;
};
}  // namespace

// The name holds the old file or the whole new one: nothing in between, nothing left beside.
TEST_F(OutputFileTest, AnAtomicFileReplacesTheOldOneOnlyWhenClosed) {
    {
        OutputFile out(file, OutputFile::Mode::Atomic);
        out.write("new ");
        out.write(std::string(200'000, 'x'));
        ASSERT_TRUE(out.flush());
        // Even a successful flush must not show the new text under the final name.
        EXPECT_EQ(text(), "old");
        EXPECT_TRUE(out.close()) << out.error();
    }
    EXPECT_EQ(text().substr(0, 4), "new ");
    EXPECT_EQ(text().size(), 200'004u);
    {
        OutputFile abandoned(file, OutputFile::Mode::Atomic);
        // Leaving the scope without close() abandons the write: the earlier content stays and no
        // second file remains.
        abandoned.write("half");
    }
    EXPECT_EQ(text().substr(0, 4), "new ");
    EXPECT_EQ(filesInDir(), 1);
}

TEST_F(OutputFileTest, AFailedWriteIsReportedNamingTheFileAndTheReason) {
    // Linux's /dev/full refuses every write with ENOSPC, which gives a full disk on demand. The
    // failure must still be reported by close() after flush() has met it.
    OutputFile full("/dev/full", OutputFile::Mode::Stream);
    full.write("lost");
    EXPECT_FALSE(full.flush());
    EXPECT_FALSE(full.close());
    EXPECT_EQ(full.error(), "cannot write /dev/full (No space left on device)");

    OutputFile nowhere(dir / "no" / "such" / "folder.txt", OutputFile::Mode::Atomic);
    EXPECT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.error().find("folder.txt"), std::string::npos) << nowhere.error();
}

// Past the file-size limit an atomic write fails whole: the old file stays, nothing is left.
TEST_F(OutputFileTest, AnAtomicWritePastTheSizeLimitLeavesTheOldFile) {
    // The size limit and the signal setting belong to the whole process, so a child takes them on.
    // Ignoring SIGXFSZ turns the kill into an EFBIG error, and _exit() keeps the child from
    // running the rest of the test program.
    pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 10,000 bytes against a limit of 4096, so the write fails partway.
        std::string error = OutputFile::WriteWhole(file, std::string(10'000, 'y'));
        ::_exit(error.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(text(), "old");
    EXPECT_EQ(filesInDir(), 1);
}

TEST_F(OutputFileTest, OurOwnFilesAreNotWrittenThroughALink) {
    const fs::path link = dir / "link";
    fs::create_symlink(file, link);
    for (auto mode : {OutputFile::Mode::Stream, OutputFile::Mode::Atomic}) {
        OutputFile out(link, mode, OutputFile::Links::Refuse);
        out.write("through");
        EXPECT_FALSE(out.close());
        EXPECT_NE(out.error().find("link"), std::string::npos) << out.error();
    }
    EXPECT_EQ(text(), "old");
    EXPECT_TRUE(fs::is_symlink(link));
}

// Named through a link, the file it points at is replaced and the link stays; a device
// or a FIFO is written in place, never replaced by a file.
TEST_F(OutputFileTest, AnAtomicFileGoesThroughALinkAndIntoADeviceInPlace) {
    const fs::path link = dir / "link";
    fs::create_symlink(file, link);
    EXPECT_EQ(OutputFile::WriteWhole(link, "through"), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(text(), "through");
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader must be open before the write, since opening a FIFO for writing normally blocks
    // until there is one; O_NONBLOCK lets this open return without a writer.
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(OutputFile::WriteWhole(pipe, "in place"), "");
    char got[16] = {};
    // "in place" is 8 bytes, and the zeroed rest of the buffer ends the string.
    EXPECT_EQ(::read(reader, got, sizeof got), 8);
    ::close(reader);
    EXPECT_EQ(std::string(got), "in place");
    EXPECT_TRUE(fs::is_fifo(pipe));
    // The file, the link and the pipe, with no temporary file beside them.
    EXPECT_EQ(filesInDir(), 3);
}
