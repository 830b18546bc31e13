#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/AppRunSupport.h"

namespace {
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    return whole.str();
}

// One autoplayed run in the language the environment asks for, on a machine that need
// not have that locale: its trace, log and last screen.
struct LanguageOutput {
    std::string trace, log, screen;
};
LanguageOutput play(const std::string& name, const std::string& environment) {
    TempDir dir("language-" + name);
    const std::string args = "--headless --autoplay --frames 2400 --seed 3 --data-dir " + (dir.path / "data").string() +
                             " --trace " + (dir.path / "t.jsonl").string() + " --screenshot " + (dir.path / "s.png").string();
    std::string errors;
    const std::string unset = "-u LANGUAGE -u LC_MESSAGES ";
    EXPECT_EQ(RunHexpop(args, &errors, unset + OffscreenEnvironment + " " + environment), 0) << name << ": " << errors;
    return {contents(dir.path / "t.jsonl"), LogWithoutStamps(dir.path / "data" / "hexpop.log"), contents(dir.path / "s.png")};
}
}  // namespace

// The texts change with the language; what the game writes down for itself never does.
TEST(LanguageRun, AGermanRunsLogAndTraceAreTheEnglishRunsByteForByte) {
    const LanguageOutput english = play("en", "LC_ALL=C LANG=C");
    const LanguageOutput german = play("de", "LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8");
    const LanguageOutput french = play("fr", "LC_ALL= LANG=fr_FR.UTF-8");
    ASSERT_FALSE(english.trace.empty());
    ASSERT_FALSE(english.log.empty());
    EXPECT_EQ(german.trace, english.trace);
    EXPECT_EQ(german.log, english.log);
    EXPECT_EQ(french.trace, english.trace);
    EXPECT_NE(german.screen, english.screen) << "the German run showed English texts";
    EXPECT_NE(french.screen, german.screen) << "the French run showed German texts";
}
