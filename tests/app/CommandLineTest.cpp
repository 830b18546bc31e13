/*
 * Checks the command line from two sides. In process, ParseCommandLine either fills the launch
 * options or throws std::invalid_argument with a text that names what it refused. From outside,
 * RunHexpop starts the built program, where a refusal has to come out as exit code 2 and a single
 * line of error text. One test in between holds the help text, the README and the manual page
 * against FlagNames, so the parser's own list decides what must be documented.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "support/AppRunSupport.h"
#include "app/CommandLine.h"

TEST(CommandLineParsing, ReadsEveryFlagAndRefusesBadOnesByName) {
    // Values come both as the next word and after an equals sign (--seed=9), and both forms have
    // to work side by side.
    auto o = ParseCommandLine({"--headless", "--frames", "120", "--scene", "Level1", "--seed=9", "--data-dir", "/tmp/x",
                               "--screenshot", "shot.png", "--fullscreen"});
    EXPECT_TRUE(o.engine.headless);
    EXPECT_EQ(o.engine.maxFrames, 120);
    EXPECT_EQ(o.scene, "Level1");
    EXPECT_EQ(o.engine.seed, 9u);
    EXPECT_EQ(o.engine.dataDir, "/tmp/x");
    EXPECT_EQ(o.engine.screenshot, "shot.png");
    EXPECT_TRUE(o.engine.fullscreen);

    struct Bad {
        std::vector<std::string> args;
        std::string named;
    };
    // A number has to be one to its last character: "1x" is refused although it starts with a
    // digit. A flag with its value missing and one with an empty value are both refused too.
    const Bad cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--seed", "1x"}, "--seed"},
        {{"--bogus"}, "--bogus"},
        {{"--scene", ""}, "--scene"},
    };
    for (const Bad& c : cases) {
        // A case that is wrongly accepted is recorded and the loop goes on, so one run shows every
        // bad case. An exception of another type is not caught here and fails the test.
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << "accepted " << c.named;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// As GNU tools have them: short help and version, and "--" closing the flags (the game takes
// no other arguments, so anything after it is refused by name).
TEST(CommandLineParsing, TakesShortHelpAndVersionAndTheEndOfTheFlags) {
    EXPECT_TRUE(ParseCommandLine({"-h"}).help);
    EXPECT_TRUE(ParseCommandLine({"-V"}).version);
    EXPECT_TRUE(ParseCommandLine({"--headless", "--"}).engine.headless);
    try {
        // --headless is a known flag, so only its place after "--" can be the reason to refuse it.
        ParseCommandLine({"--", "--headless"});
        ADD_FAILURE() << "took an argument after --";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'--headless' after --"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(UsageText().ends_with("man hexpop\n")) << "--help ends with where the full manual is";
    EXPECT_EQ(UsageText().find("README"), std::string::npos) << "the package installs no README";
}

namespace {
// A file that cannot be opened gives an empty string and no error, which is why the caller asserts
// that the texts are not empty before it searches them.
std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(HEXPOP_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `word` stands in `text` as a whole flag: "--level" is not found in "--levels".
bool mentions(const std::string& text, const std::string& word) {
    // A hit inside a longer flag does not end the search: in "--levels --level" the first hit is
    // followed by 's' and passed over, and the second one counts.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        // A hit at the very end of the text has no next character; a space stands in for it, so it
        // counts as whole.
        const char next = at + word.size() < text.size() ? text[at + word.size()] : ' ';
        // The cast is needed because isalnum is undefined for a negative char. The backslash is
        // there for the manual page, where a longer flag goes on with an escaped hyphen:
        // "\-\-data" must not be found in "\-\-data\-dir".
        if (!std::isalnum(static_cast<unsigned char>(next)) && next != '-' && next != '\\') return true;
    }
    return false;
}
}  // namespace

// A flag added to the parser and left out of any of the three places a player reads is
// a flag nobody finds.
TEST(CommandLineDocumentation, EveryFlagIsInTheHelpTheReadmeAndTheManPage) {
    const std::string usage = UsageText();
    const std::string readme = sourceFile("README.md");
    const std::string manPage = sourceFile("packaging/hexpop.6.in");
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(manPage.empty());
    for (const std::string& flag : FlagNames()) {
        std::string roff;  // the page writes each hyphen as \-
        // "--seed" becomes "\-\-seed", the form searched for in the manual page.
        for (char c : flag) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_TRUE(mentions(usage, flag)) << flag << " is missing from --help";
        // Only the opening backquote is asked for, so that a flag shown together with its value,
        // in one code span, counts as well.
        EXPECT_TRUE(mentions(readme, "`" + flag)) << flag << " is missing from README.md";
        EXPECT_TRUE(mentions(manPage, roff)) << flag << " is missing from packaging/hexpop.6.in";
    }
}

TEST(HexpopBinary, RunsHeadlessForAFixedNumberOfFrames) {
    TempDir data("run");
    std::string errors;
    EXPECT_EQ(RunHexpop("--headless --frames 120 --data-dir " + data.path.string(), &errors), 0) << errors;
    EXPECT_TRUE(std::filesystem::exists(data.path / "settings.db"));
    EXPECT_TRUE(std::filesystem::exists(data.path / "hexpop.log"));
}

TEST(HexpopBinary, BadArgumentsConfigurationsAndDataDirectoriesExitWithTwo) {
    TempDir data("bad");
    auto badConfig = data.path / "bad.json";
    // The unnamed stream is destroyed at the end of the statement, which writes the file out
    // before the game is started on it.
    std::ofstream(badConfig) << R"({"tracking": {"nonsense": 1}})";
    auto notJson = data.path / "broken.json";
    std::ofstream(notJson) << "{";
    // A plain file where a folder is wanted: nothing can be created below it, so "file/sub" fails
    // as a data directory and "file/r.md" as a report.
    auto blocker = data.path / "file";
    std::ofstream(blocker) << "x";
    std::string run = (data.path / "run").string();
    // Opening a FIFO that has no writer blocks a plain reader, so the game has to look at the kind
    // of file before it reads, or this case would hang.
    auto fifo = data.path / "fifo";
    ::mkfifo(fifo.c_str(), 0600);
    // The brackets balance, so the text is well-formed JSON and only its depth of 90,000 can be
    // the reason to refuse it.
    auto deep = data.path / "deep.json";
    std::ofstream(deep) << std::string(90'000, '[') << std::string(90'000, ']');
    // 1e999 is beyond the range of a double, which ends near 1.8e308.
    auto huge = data.path / "huge.json";
    std::ofstream(huge) << R"({"ads": {"auto_close_seconds": 1e999}})";
    // This folder stays empty, for the "holds no layout" case; the other gets one file whose third
    // line is the faulty one, hence the ":3:" expected below.
    auto noLayouts = data.path / "no-layouts";
    auto badLayouts = data.path / "bad-layouts";
    std::filesystem::create_directories(noLayouts);
    std::filesystem::create_directories(badLayouts);
    std::ofstream(badLayouts / "short.txt") << "name: Short\nboard:\n1 1 1\n";
    // Ends with the --layouts flag, so that each case only adds the folder.
    const std::string report = "--report " + (data.path / "r.md").string() + " --data-dir " + run + " --layouts ";
    struct Case {
        std::string args;
        std::string named;
    };
    // Some of these are well formed and refused for the company they keep: --levels 3 in a plain
    // run without --report, or --levels 2 together with --layouts.
    const Case cases[] = {
        {"--frames nope", "--frames"},
        {"--headless --frames 1 --scene NoSuchScene --data-dir " + data.path.string(), "NoSuchScene"},
        {"--headless --frames 1 --config " + badConfig.string() + " --data-dir " + data.path.string(),
         "tracking.nonsense"},
        {"--headless --frames 1 --config " + notJson.string() + " --data-dir " + data.path.string(), "broken.json"},
        {"--headless --frames 1 --data-dir " + (blocker / "sub").string(), (blocker / "sub").string()},
        {"--headless --frames 1 --input " + data.path.string() + " --data-dir " + run, "not a regular file"},
        {"--headless --frames 1 --replay " + fifo.string() + " --data-dir " + run, "not a regular file"},
        {"--headless --frames 1 --input /dev/zero --data-dir " + run, "not a regular file"},
        {"--headless --frames 1 --config " + deep.string() + " --data-dir " + run, "nested deeper"},
        {"--headless --frames 1 --config " + huge.string() + " --data-dir " + run, "huge.json"},
        {"--headless --frames 1 --config " + data.path.string() + " --data-dir " + run, "not a regular file"},
        {"--headless --frames 1 --report " + (blocker / "r.md").string() + " --data-dir " + run, "--report"},
        {"--headless --frames 1 --screenshot /proc/nowhere/s.png --data-dir " + run, "--screenshot"},
        {"--frames " + std::string(100'000, '7') + "x", "--frames"},
        {"--headless --frames 5 --levels 3 --data-dir " + run, "--levels"},
        {"--report r.md --player sloppy --data-dir " + run, "--player"},
        {"--report r.md --player think=-1 --data-dir " + run, "think"},
        {"--report r.md --seeds 0 --data-dir " + run, "--seeds"},
        {"--report r.md --seeds 10001 --data-dir " + run, "--seeds"},
        {"--headless --frames 5 --seeds 20 --data-dir " + run, "--seeds"},
        {"--headless --frames 5 --player casual --data-dir " + run, "--player"},
        {"--calibrate --data-dir " + run, "--calibrate"},
        {"--calibrate " + (data.path / "no-such-recording.txt").string() + " --data-dir " + run, "no-such-recording"},
        {"--headless --frames 1 --layouts " + badLayouts.string() + " --data-dir " + run, "--layouts"},
        {report + badLayouts.string() + " --levels 2", "--layouts"},
        {report + blocker.string(), "is not a folder"},
        {report + noLayouts.string(), "holds no layout"},
        {report + badLayouts.string(), (badLayouts / "short.txt").string() + ":3:"},
    };
    for (const Case& c : cases) {
        std::string errors;
        // The arguments are cut for the message because one case holds a number of 100,000 digits.
        EXPECT_EQ(RunHexpop(c.args, &errors), 2) << c.args.substr(0, 200);
        EXPECT_NE(errors.find(c.named), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "one line: " << errors;
        // The same long number must not be quoted back in full.
        EXPECT_LT(errors.size(), 400u) << c.named;
    }
    EXPECT_FALSE(std::filesystem::exists(data.path / "r.md")) << "a refused report writes nothing";
}

TEST(ReportLevels, ReadsARangeOrOneLevelAndRefusesTheRest) {
    EXPECT_EQ(ParseCommandLine({"--report", "r.md", "--levels", "3-7"}).levels, (LevelRange{3, 7}));
    // --levels stands before the --report it belongs to, so whether the two go together can only
    // be judged once all flags are read. The single level 12 becomes a range from 12 to 12.
    EXPECT_EQ(ParseCommandLine({"--levels=12", "--report=-"}).levels, (LevelRange{12, 12}));
    EXPECT_EQ(ParseCommandLine({"--report", "r.md"}).levels, (LevelRange{1, 100}));
    // "0-3" and "1-101" go one step past either end of the default range, "7-3" runs backwards,
    // and the rest are not one number or two joined by a hyphen.
    for (const char* bad : {"0-3", "7-3", "1-101", "a-b", "3-", "-4", "2-3-4"}) {
        try {
            ParseCommandLine({"--report", "r.md", "--levels", bad});
            ADD_FAILURE() << "accepted --levels " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--levels"), std::string::npos) << e.what();
        }
    }
}

TEST(ReportPlayers, PresetsAndParametersParseAndBadOnesAreNamed) {
    EXPECT_EQ(ParseCommandLine({"--report", "r.md"}).players.size(), 0u) << "the report's own default";
    // For a report --player may be given more than once, and the players keep the order of the
    // flags.
    const LaunchOptions o = ParseCommandLine(
        {"--report", "r.md", "--seeds", "200", "--player", "skilled", "--player", "think=1.5,noise=0.25,temp=3"});
    EXPECT_EQ(o.seeds, 200);
    ASSERT_EQ(o.players.size(), 2u);
    EXPECT_EQ(o.players[0].thinkSeconds, 1.2);
    EXPECT_EQ(o.players[0].aimNoiseDegrees, 0.5);
    EXPECT_EQ(o.players[0].temperature, 1.0);
    const PlayerModel& custom = o.players[1];
    EXPECT_EQ(custom.thinkSeconds, 1.5);
    // A parameter left out of the list keeps its default.
    EXPECT_EQ(custom.thinkLogSd, PlayerModel::DefaultThinkLogSd);
    EXPECT_EQ(custom.aimNoiseDegrees, 0.25);
    EXPECT_EQ(custom.temperature, 3.0);
    // Text has to write everything Parse needs: a field it dropped would come back as a default
    // and give a different text the second time.
    const PlayerModel again = PlayerModel::Parse(custom.Text());
    EXPECT_EQ(again.Text(), custom.Text()) << "a worker reads back the model it is handed";
    EXPECT_EQ(again.thinkSeconds, custom.thinkSeconds);
    const PlayerModel casual = PlayerModel::Parse("casual");
    EXPECT_EQ(casual.thinkSeconds, 2.0);
    EXPECT_EQ(casual.thinkLogSd, 0.4);
    EXPECT_EQ(casual.aimNoiseDegrees, 1.0);
    EXPECT_EQ(casual.temperature, 2.0);
    EXPECT_TRUE(PlayerModel::Parse("bot").exact());
    EXPECT_TRUE(PlayerModel::Parse("temp=0").exact());
    EXPECT_EQ(ParseCommandLine({"--autoplay", "--player", "casual"}).players.size(), 1u);
    // Preset names are matched with their case, an unknown key is refused even after a good one,
    // and a trailing comma counts as a broken entry.
    for (const char* bad : {"", "Casual", "think", "think=", "think=abc", "noise=-1", "temp=inf", "think=1,",
                            "think=1,speed=2", "nan=1"}) {
        try {
            PlayerModel::Parse(bad);
            ADD_FAILURE() << "accepted --player " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--player"), std::string::npos) << e.what();
        }
    }
    // Unlike a report, an autoplayed game has one player, so the second flag is refused though
    // both presets are valid.
    EXPECT_THROW(ParseCommandLine({"--autoplay", "--player", "bot", "--player", "casual"}), std::invalid_argument);
}
