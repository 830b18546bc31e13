/*
 * Turns the argument list into LaunchOptions, or throws std::invalid_argument at the first problem
 * it meets. ParseCommandLine walks the arguments and finds each flag's handler in one of two
 * tables, and the handler writes straight into the options. Once all are read, it checks which
 * flags may go together, then settles the data and log paths. FlagNames reads the same tables, so
 * a new entry there shows up by itself, while UsageText is written by hand and needs its own edit.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/base/Excerpt.h"
#include "platform/base/XdgDirs.h"
#include "rules/SceneNames.h"

namespace {
// The whole text must be the number: "12x" stops from_chars early and fails the end check, while
// empty text, a leading space or plus sign, and a value too large for T fail through ec. With an
// unsigned T, as for --seed, a minus sign is refused too.
template <class T>
T parseNumber(const std::string& flag, const std::string& value, T min) {
    T out{};
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    if (ec != std::errc() || end != value.data() + value.size() || out < min)
        throw std::invalid_argument(flag + ": not a valid number: '" + Excerpt(value) + "'");
    return out;
}


// "A-B" or a single level "A", within 1..100, A not after B.
LevelRange parseLevels(const std::string& flag, const std::string& value) {
    // "3-7" gives 3 to 7, and "5" has no dash, so substr takes it whole and it serves as both
    // ends. "3-" and "-7" leave an empty half, which parseNumber rejects, as it does the "2-3"
    // left over from "1-2-3".
    const auto dash = value.find('-');
    const std::string first = value.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : value.substr(dash + 1);
    LevelRange range{parseNumber<int>(flag, first, 1), parseNumber<int>(flag, last, 1)};
    // Checking last against the level count also bounds first, which may not exceed last.
    if (range.last > GameSceneNames::LevelCount || range.first > range.last)
        throw std::invalid_argument(flag + ": expected levels A-B with 1 <= A <= B <= 100, found '" + Excerpt(value) + "'");
    return range;
}

// The report plays this many runs a level at most: 10,000 levels' worth of one player.
constexpr int MaxSeeds = 10000;

int parseSeeds(const std::string& flag, const std::string& value) {
    // Zero and negative counts already fail here, with parseNumber's message.
    const int seeds = parseNumber<int>(flag, value, 1);
    if (seeds > MaxSeeds)
        throw std::invalid_argument(flag + ": at most " + std::to_string(MaxSeeds) + " runs a level, found '" +
                                    Excerpt(value) + "'");
    return seeds;
}

// Takes one recording or more: the arguments up to the next flag.
constexpr const char* CalibrateFlag = "--calibrate";

using ValueFlag = std::function<void(LaunchOptions&, const std::string& flag, const std::string& value)>;
using SwitchFlag = std::function<void(LaunchOptions&)>;

// Built on the first call and shared afterwards. Handlers run in argument order, so a repeated
// flag overwrites its earlier value, except --player, which adds another player to the list.
const std::map<std::string, ValueFlag>& valueFlags() {
    static const std::map<std::string, ValueFlag> flags = {
        {"--frames", [](LaunchOptions& o, auto& f, auto& v) { o.engine.maxFrames = parseNumber<long>(f, v, 0); }},
        {"--seed", [](LaunchOptions& o, auto& f, auto& v) { o.engine.seed = parseNumber<unsigned long long>(f, v, 0); }},
        {"--scene", [](LaunchOptions& o, auto&, auto& v) { o.scene = v; }},
        {"--data-dir", [](LaunchOptions& o, auto&, auto& v) { o.engine.dataDir = v; }},
        {"--config", [](LaunchOptions& o, auto&, auto& v) { o.config = v; }},
        {"--screenshot", [](LaunchOptions& o, auto&, auto& v) { o.engine.screenshot = v; }},
        {"--input", [](LaunchOptions& o, auto&, auto& v) { o.input = v; }},
        {"--record", [](LaunchOptions& o, auto&, auto& v) { o.record = v; }},
        {"--replay", [](LaunchOptions& o, auto&, auto& v) { o.replay = v; }},
        {"--trace", [](LaunchOptions& o, auto&, auto& v) { o.trace = v; }},
        {"--report", [](LaunchOptions& o, auto&, auto& v) { o.report = v; }},
        {"--levels", [](LaunchOptions& o, auto& f, auto& v) { o.levels = parseLevels(f, v); }},
        {"--seeds", [](LaunchOptions& o, auto& f, auto& v) { o.seeds = parseSeeds(f, v); }},
        {"--player", [](LaunchOptions& o, auto&, auto& v) { o.players.push_back(PlayerModel::Parse(v)); }},
        {"--edit", [](LaunchOptions& o, auto&, auto& v) { o.edit = v; }},
        {"--layouts", [](LaunchOptions& o, auto&, auto& v) { o.layouts = v; }},
    };
    return flags;
}

// These flags take no value: "--headless=1" matches neither table's rule and ends as an unknown
// argument.
const std::map<std::string, SwitchFlag>& switchFlags() {
    static const std::map<std::string, SwitchFlag> flags = {
        {"--headless", [](LaunchOptions& o) { o.engine.headless = true; }},
        {"--autoplay", [](LaunchOptions& o) { o.autoplay = true; }},
        {"--fullscreen", [](LaunchOptions& o) { o.engine.fullscreen = o.windowModeChosen = true; }},
        {"--windowed", [](LaunchOptions& o) {
             // windowModeChosen tells an explicit --windowed from no choice at all, since
             // fullscreen is false in both cases.
             o.engine.fullscreen = false;
             o.windowModeChosen = true;
         }},
        {"--help", [](LaunchOptions& o) { o.help = true; }},
        {"-h", [](LaunchOptions& o) { o.help = true; }},
        {"--version", [](LaunchOptions& o) { o.version = true; }},
        {"-V", [](LaunchOptions& o) { o.version = true; }},
    };
    return flags;
}
}  // namespace

LaunchOptions ParseCommandLine(const std::vector<std::string>& args) {
    LaunchOptions options;
    bool levelsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--" ends the flags, as in GNU tools; the game takes no other arguments.
        if (args[i] == "--") {
            // A "--" is therefore accepted only as the last argument.
            if (i + 1 < args.size()) throw std::invalid_argument("unexpected argument '" + Excerpt(args[i + 1]) + "' after --");
            break;
        }
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first "=" only, so "--player=think=1,noise=2" gives the flag "--player"
        // and the value "think=1,noise=2". Arguments with a single dash are not split.
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        // Handled outside the tables because it takes a list: "--calibrate=a b c" and "--calibrate
        // a b c" both collect a, b and c. The list ends at the next argument that starts with two
        // dashes, "--" included.
        if (flag == CalibrateFlag) {
            // Every argument up to the next flag is a recording.
            if (inlineValue && !value.empty()) options.calibrate.push_back(value);
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) options.calibrate.push_back(args[++i]);
            if (options.calibrate.empty()) throw std::invalid_argument(flag + ": needs one recording or more");
        } else if (auto s = switchFlags().find(flag); s != switchFlags().end() && !inlineValue) {
            s->second(options);
        } else if (auto v = valueFlags().find(flag); v != valueFlags().end()) {
            // The next argument is taken whatever it looks like, which lets "--report -" work.
            // Advancing i keeps the loop from reading the value again as a flag.
            if (!inlineValue) {
                if (i + 1 >= args.size()) throw std::invalid_argument(flag + ": needs a value");
                value = args[++i];
            }
            // Catches "--scene=" as well as an empty separate argument, so handlers never see an
            // empty value.
            if (value.empty()) throw std::invalid_argument(flag + ": needs a value");
            v->second(options, flag, value);
            // Remembered separately because levels has a default range, so its value can't show
            // whether the flag was given.
            levelsGiven = levelsGiven || flag == "--levels";
        } else {
            // Quotes the argument as typed, with any "=value" part that was split off above.
            throw std::invalid_argument("unknown argument '" + Excerpt(args[i]) + "' (see --help)");
        }
    }
    // The checks on combinations wait until every argument is read, so the order of the flags
    // doesn't matter.
    if (!options.input.empty() && !options.replay.empty())
        throw std::invalid_argument("--input and --replay cannot be used together");
    // Two hands on one pointer would play neither game.
    if (options.autoplay && (!options.input.empty() || !options.replay.empty()))
        throw std::invalid_argument("--autoplay cannot be used with --input or --replay");
    // Only the report plays a range of levels: taken alone the flag would be silently lost.
    if (levelsGiven && options.report.empty()) throw std::invalid_argument("--levels needs --report");
    if (options.seeds && options.report.empty()) throw std::invalid_argument("--seeds needs --report");
    if (!options.calibrate.empty() && (!options.report.empty() || options.autoplay))
        throw std::invalid_argument("--calibrate cannot be used with --report or --autoplay");
    if (!options.players.empty() && options.report.empty() && !options.autoplay)
        throw std::invalid_argument("--player needs --report or --autoplay");
    // Several players make several report columns; without a report, the check above has already
    // made sure that --autoplay is on.
    if (options.players.size() > 1 && options.report.empty())
        throw std::invalid_argument("--autoplay plays one --player");
    // The editor's prediction workers play its board and hand back runs; a report file rates levels.
    if (!options.edit.empty() && !options.report.empty() && (options.report != "-" || levelsGiven))
        throw std::invalid_argument("--edit plays its board for --report - alone (without --levels)");
    // A report of "-" means runs written to stdout, so it doesn't count as a file here.
    if (!options.layouts.empty() && (options.report.empty() || options.report == "-"))
        throw std::invalid_argument("--layouts needs --report FILE");
    if (!options.layouts.empty() && (levelsGiven || !options.edit.empty()))
        throw std::invalid_argument("--layouts rates the boards of its folder in place of --levels or --edit");
    if (!options.edit.empty() && (options.autoplay || !options.replay.empty()))
        throw std::invalid_argument("--edit cannot be used with --autoplay or --replay (F6 watches the built-in player)");
    // A given folder holds both saves and log, and returning here skips the home folder lookup, so
    // the game can start with HOME unset.
    if (!options.engine.dataDir.empty()) {
        options.dataDirGiven = true;
        options.logFile = options.engine.dataDir / LogFileName;
        return options;
    }
    const std::filesystem::path data = XdgDirs::DataHome(), state = XdgDirs::StateHome();
    // Either folder missing is an error, even if the other was found.
    if (data.empty() || state.empty())
        throw std::invalid_argument("no home folder to keep saves in (HOME is unset or relative): give --data-dir DIR");
    // Saves and log part ways here: with the usual XDG defaults they go to ~/.local/share/hexpop
    // and ~/.local/state/hexpop.
    options.engine.dataDir = data / "hexpop";
    options.logFile = state / "hexpop" / LogFileName;
    // The same log name inside the data folder; it is filled in only when no --data-dir was given.
    options.formerLogFile = options.engine.dataDir / LogFileName;
    return options;
}

// Starts with --calibrate, which is in neither table, then adds the value flags and the switches,
// each group in the sorted order of its map. Short forms such as "-h" are listed as names of their
// own, and the "--" terminator is left out.
std::vector<std::string> FlagNames() {
    std::vector<std::string> names{CalibrateFlag};
    for (const auto& [name, parse] : valueFlags()) names.push_back(name);
    for (const auto& [name, set] : switchFlags()) names.push_back(name);
    return names;
}

// Defaults and limits appear here as plain text, such as levels 1-100, so a change to a constant
// like LevelCount has to be repeated by hand.
std::string UsageText() {
    return "usage: hexpop [options]\n"
           "  --headless          no window and no sound; every frame lasts 1/60 s (deterministic)\n"
           "  --frames N          stop after N frames\n"
           "  --scene NAME        start in scene NAME instead of \"_StartMenu\"\n"
           "  --seed S            seed of the game's random numbers (default 1)\n"
           "  --data-dir DIR      settings, log and device identifier (default: saves in\n"
           "                      $XDG_DATA_HOME/hexpop, the log in $XDG_STATE_HOME/hexpop)\n"
           "  --config FILE       JSON settings over the built-in defaults (see CONFIGURATION in man hexpop)\n"
           "  --screenshot FILE   write a PNG of the screen after the last frame\n"
           "  --input FILE        scripted input: 'FRAME down|move|up X Y', 'FRAME key|keydown|keyup NAME',\n"
           "                      'FRAME pad|paddown|padup BUTTON' or 'FRAME axis leftx|lefty VALUE' per line\n"
           "  --record FILE       write the run's seed, start scene and every input event to FILE\n"
           "  --replay FILE       run a recording back (its seed, scene and input)\n"
           "  --trace FILE        write the game's events, one JSON object per line\n"
           "  --autoplay          the built-in player plays: menus, levels, adverts, next level\n"
           "  --report FILE       play levels headless with several seeds; write a Markdown table\n"
           "                      to FILE and a difficulty chart beside it (FILE with .svg),\n"
           "                      on one worker process per core; FILE - writes runs to stdout\n"
           "  --levels A-B        the levels --report plays (default 1-100; only with --report)\n"
           "  --layouts DIR       --report rates the designed boards of DIR (*.txt) in place of the\n"
           "                      levels, each as the level editor predicts it\n"
           "  --seeds N           runs a level for each player of --report (default 8)\n"
           "  --player P          who plays --report (several give several columns; default bot and\n"
           "                      casual) or --autoplay (default bot): bot, skilled, casual or\n"
           "                      think=S,noise=D,temp=T (think time median in seconds, aim noise in\n"
           "                      degrees, choice temperature)\n"
           "  --calibrate REC...  print the person model (think time, aim noise, temperature) that\n"
           "                      best explains recordings of people playing (made with --record)\n"
           "  --edit FILE         the level editor on the layout FILE (a new board if it does not\n"
           "                      exist); with --report -, plays that board and writes its runs\n"
           "  --fullscreen        start in desktop fullscreen (F11 toggles)\n"
           "  --windowed          start in a window (the default)\n"
           "  -h, --help          this text\n"
           "  -V, --version       the version\n"
           "  --                  ends the flags\n"
           "The full manual: man hexpop\n";
}
