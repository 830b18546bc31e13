/*
 * Checks the path from a player's language settings to a translated text. Match() picks a served
 * language from the wanted ones, Use() selects it, and a Message is turned into text through a
 * catalogue, a plural rule and placeholder filling. The catalogue tests read the .mo files in the
 * build folder, so those must be built first, and compare the program's own reader with gettext.
 * The chosen language is shared by the whole process, which is why tests that call Use() reset it
 * at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Message.h"
#include "platform/base/MoCatalog.h"
#include "platform/base/PluralRule.h"
#include "platform/base/Translation.h"

namespace {
const std::filesystem::path BuildDir = std::filesystem::path(HEXPOP_BINARY).parent_path();

// Takes one language per line from po/LINGUAS and skips blank lines and lines starting with #, so
// a newly listed language is tested without a change here.
std::vector<std::string> compiledLanguages() {
    std::vector<std::string> languages;
    std::ifstream list(std::filesystem::path(HEXPOP_SOURCE_DIR) / "po" / "LINGUAS");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') languages.push_back(line);
    return languages;
}

std::filesystem::path catalogueOf(const std::string& language) {
    return BuildDir / "locale" / language / "LC_MESSAGES" / "hexpop.mo";
}
}  // namespace

// Each test runs in a process of its own, so this Open() is the first and meets the
// player's LANGUAGE.
TEST(TranslationEnvironment, ThePlayersLanguagesOutliveTheGamesChoiceAndReachWhatItStarts) {
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::setenv("LANGUAGE", "pl:fr", 1);
    // Open() has to come before Use(), because Use() overwrites LANGUAGE and the player's own
    // value could no longer be read from the environment.
    Translation::Open("hexpop", Translation::Locate(BuildDir));
    Translation::Use("uk");
    EXPECT_STREQ(std::getenv("LANGUAGE"), "uk") << "gettext is told the game's choice";
    // LANGUAGE is split at its colons and comes ahead of LANG. LC_ALL and LC_MESSAGES were unset
    // above because they would outrank LANG.
    EXPECT_EQ(Translation::SystemLanguages(), (std::vector<std::string>{"pl", "fr", "de_DE.UTF-8"}));
    // This is the environment meant for programs the game starts, so it must carry the player's
    // LANGUAGE instead of the game's choice.
    const std::vector<std::string> inherited = Translation::PlayersEnvironment();
    int languages = 0;
    for (const std::string& entry : inherited) {
        if (entry.starts_with("LANGUAGE=")) {
            ++languages;
            EXPECT_EQ(entry, "LANGUAGE=pl:fr");
        }
        EXPECT_NE(entry, "LANGUAGE=uk");
    }
    // Counted because a second LANGUAGE entry would leave it open which one a started program
    // sees.
    EXPECT_EQ(languages, 1);
    EXPECT_TRUE(std::find(inherited.begin(), inherited.end(), "LANG=de_DE.UTF-8") != inherited.end());
    Translation::Use("");
}

TEST(TranslationMatch, PicksTheBestServedLanguageOrEnglish) {
    const std::vector<std::string> ours{"de", "fr", "pt_BR", "uk"};
    struct Case {
        std::vector<std::string> wanted;
        std::string chosen;
    };
    // Encoding and modifier are dropped, and case and the - or _ separator make no difference.
    // Another region of the same language will do, so pt_PT gets pt_BR. Wanted languages are tried
    // in order: ja is not served, so uk is taken, but en_GB ahead of de_DE ends the search, since
    // English needs no catalogue.
    const Case cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"de-AT"}, "de"},
        {{"pt_BR.utf8"}, "pt_BR"},
        {{"pt-br"}, "pt_BR"},
        {{"pt_PT.UTF-8"}, "pt_BR"},
        {{"fr_CA.UTF-8@euro"}, "fr"},
        {{"ja_JP.UTF-8", "uk_UA.UTF-8"}, "uk"},
        {{"en_GB.UTF-8", "de_DE.UTF-8"}, ""},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{"", "fr"}, "fr"},
        {{"ja"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& w : c.wanted) shown += w + " ";
        EXPECT_EQ(Translation::Match(c.wanted, ours), c.chosen) << shown;
    }
}

TEST(TranslationMessage, FillsPlaceholdersInTurnOrByPosition) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* filled;
    };
    // A numbered placeholder picks its argument by position, so "(%2$d von %1$d)" with 3 and 1
    // gives "(1 von 3)". A doubled percent sign becomes one, a percent sign that starts no
    // placeholder stays as it is, and a placeholder without an argument is filled with nothing.
    const Case cases[] = {
        {"Level %d", {"7"}, "Level 7"},
        {"%s: on", {"Sound"}, "Sound: on"},
        {"(%d/%d)", {"1", "3"}, "(1/3)"},
        {"(%2$d von %1$d)", {"3", "1"}, "(1 von 3)"},
        {"100%% sure %ld", {"5"}, "100% sure 5"},
        {"50% off", {}, "50% off"},
        {"a %d and %d", {"1"}, "a 1 and "},
        {"trailing %", {"1"}, "trailing %"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.format, c.args), c.filled) << c.format;
    // A message made of parts compares by how it is made, and reads in English before any catalogue.
    Message a = tr("Level %d").arg(7);
    EXPECT_EQ(a, tr("Level %d").arg(7));
    // The arguments count in the comparison, not only the format.
    EXPECT_FALSE(a == tr("Level %d").arg(8));
    EXPECT_EQ(a, "Level 7");
    // The number is given twice: trn() uses it to pick the form, and arg() puts it into the text.
    EXPECT_EQ(trn("%d panda saved", "%d pandas saved", 1).arg(1), "1 panda saved");
    EXPECT_EQ(trn("%d panda saved", "%d pandas saved", 2).arg(2), "2 pandas saved");
}

TEST(TranslationPluralRule, PicksEachLanguagesFormsAndRefusesWhatItCannotRead) {
    const PluralRule slavic("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    const PluralRule polish("nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    const PluralRule french("nplurals=2; plural=(n > 1);");
    struct Case {
        unsigned long n;
        unsigned long slavic, polish, french, english;
    };
    // The rows sit where the rules part. 21 ends in 1 and is not 11 modulo 100, so it takes form 0
    // in the first rule, but Polish keeps form 0 for exactly 1 and gives 2. 12 ends in 2 yet falls
    // between 10 and 20, so it takes form 2, as 111 does through its remainder 11. Zero is
    // singular in French and plural in English.
    const Case cases[] = {{0, 2, 2, 0, 1}, {1, 0, 0, 0, 0}, {2, 1, 1, 1, 1}, {4, 1, 1, 1, 1}, {5, 2, 2, 1, 1},
                          {11, 2, 2, 1, 1}, {12, 2, 2, 1, 1}, {21, 0, 2, 1, 1}, {22, 1, 1, 1, 1}, {111, 2, 2, 1, 1},
                          {101, 0, 2, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(slavic.index(c.n), c.slavic) << c.n;
        EXPECT_EQ(polish.index(c.n), c.polish) << c.n;
        EXPECT_EQ(french.index(c.n), c.french) << c.n;
        // A rule made without a header is the English one: form 0 for exactly 1, form 1 for the
        // rest.
        EXPECT_EQ(PluralRule().index(c.n), c.english) << c.n;
    }
    // In turn: no expression, an expression cut off, zero forms, a condition without its else
    // branch, a form count that is no number, and text left over after a complete expression.
    for (const char* bad : {"nplurals=2;", "nplurals=2; plural=(n != ;", "nplurals=0; plural=0;", "nplurals=2; plural=(n ? 1);",
                            "nplurals=x; plural=n;", "nplurals=2; plural=n n;"})
        EXPECT_THROW(PluralRule{bad}, std::invalid_argument) << bad;
}

// The browser's reader and the C library read msgfmt's files alike: every text, and every
// plural form for counts that reach each form of every language.
TEST(TranslationCatalogues, OurReaderAndGettextAgreeOnEveryTextOfEveryLanguage) {
    Translation::Open("hexpop", Translation::Locate(BuildDir));
    const auto languages = compiledLanguages();
    // Without this check, a missing or empty language list would let the loop below pass having
    // compared nothing.
    ASSERT_GE(languages.size(), 10u);
    for (const std::string& language : languages) {
        const MoCatalog catalogue = MoCatalog::Load(catalogueOf(language));
        ASSERT_FALSE(catalogue.ids().empty()) << language;
        Translation::Use(language);
        for (const std::string& id : catalogue.ids()) {
            ASSERT_NE(catalogue.find(id.c_str()), nullptr) << language << ": " << id;
            EXPECT_STREQ(Translation::Text(id.c_str()), catalogue.find(id.c_str())) << language << ": " << id;
        }
        const char* one = "%d panda saved";
        const char* many = "%d pandas saved";
        // Counting past 100 reaches rules that look at n % 100, where 111 must act like 11 and 121
        // like 21.
        for (unsigned long n = 0; n <= 125; ++n)
            EXPECT_STREQ(Translation::Plural(one, many, n), catalogue.findPlural(one, many, n)) << language << " " << n;
        // Agreement alone would not show a translation, as both readers could return the English
        // text; this one must differ from it.
        EXPECT_STRNE(Translation::Text("Play"), "Play") << language << " is still English";
    }
    Translation::Use("");
    EXPECT_STREQ(Translation::Text("Options"), "Options");
    EXPECT_STREQ(Translation::Plural("%d panda saved", "%d pandas saved", 1), "%d panda saved");
}

TEST(TranslationCatalogues, AMessageSetOnceFollowsTheLanguageAndAnUnknownOneShowsEnglish) {
    Translation::Open("hexpop", Translation::Locate(BuildDir));
    // Built before a language is chosen. It keeps the texts, count and argument and is translated
    // when compared, so the same object reads differently after each Use().
    const Message saved = trn("%d panda saved", "%d pandas saved", 3).arg(3);
    Translation::Use("ru");
    EXPECT_EQ(saved, "3 панды спасены");
    Translation::Use("pl");
    EXPECT_EQ(saved, "3 pandy uratowane");
    // There is no catalogue for this code, so the English forms are used, still with the plural
    // for 3.
    Translation::Use("xx");
    EXPECT_EQ(saved, "3 pandas saved");
    Translation::Use("");
    EXPECT_EQ(saved, "3 pandas saved");
}

TEST(TranslationCatalogues, ABrokenFileIsRefusedNamingIt) {
    std::ifstream in(catalogueOf("de"), std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string bytes = whole.str();
    // Makes sure that the fixed offsets and the 20-byte cut used below lie inside the file.
    ASSERT_GT(bytes.size(), 100u);
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string badMagic = bytes;
    // An MO file begins with a four-byte magic number, so changing its first byte is enough to
    // spoil it.
    badMagic[0] = 'x';
    std::string pastTheEnd = bytes;
    // Bytes 8 to 11 of the header hold the number of strings; in a little-endian file, 0x7f in
    // byte 10 raises it above eight million.
    pastTheEnd[10] = '\x7f';  // far more strings than the file holds
    // The MO header is 28 bytes long, so 20 bytes end inside it, while half the file keeps the
    // header but loses data it points to.
    const Case cases[] = {{"empty", ""}, {"cut short", bytes.substr(0, 20)}, {"no magic", badMagic},
                          {"cut in its strings", bytes.substr(0, bytes.size() / 2)}, {"too many strings", pastTheEnd}};
    for (const Case& c : cases) {
        try {
            MoCatalog::Parse(c.bytes, "broken.mo");
            ADD_FAILURE() << c.what << " was read";
        } catch (const std::invalid_argument& e) {
            // The message must start with the name passed to Parse(), which is how a reader of the
            // error learns which file was refused.
            EXPECT_EQ(std::string(e.what()).rfind("broken.mo: ", 0), 0u) << c.what << ": " << e.what();
        }
    }
}
