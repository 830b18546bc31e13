/*
 * Checks that a game's input, written down as text, plays back as the same game. FormatInputEvent
 * turns one event into a line; InputScript::Parse and Load turn lines back into entries, frame
 * durations and header values, or throw std::invalid_argument with a text that begins with the
 * source's name and the line number. Some tests exercise only that round trip in memory. Others
 * run the whole program with --input, --record and --replay and compare the files it leaves in a
 * temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/base/Key.h"
#include "support/AppRunSupport.h"
#include "tools/InputScript.h"

namespace {
// A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// A window's frames do not last 1/60 s: the recording keeps their durations and a
// replay runs exactly those frames, which a recording of the replay shows again.
TEST(Recording, AReplayRunsTheRecordedFrameDurations) {
    TempDir dir("recording");
    auto file = [&](const char* name) { return (dir.path / name).string(); };
    // Frames 0, 1 and 3 get durations of their own, all different from 1/60 s; frame 2 has an
    // event but no time line.
    std::ofstream(file("window.txt")) << "# hexpop recording\nseed 3\nscene Level1\nguide seen\n"
                                         "0 time 0.05\n1 time 0.25\n2 down 225 400\n3 time 0.0333\n4 up 225 400\n";
    std::string errors;
    ASSERT_EQ(RunHexpop("--headless --frames 40 --replay " + file("window.txt") + " --record " + file("again.txt") +
                            " --trace " + file("trace.jsonl") + " --data-dir " + file("data"),
                        &errors),
              0)
        << errors;
    InputScript again = InputScript::Load(file("again.txt"));
    EXPECT_EQ(again.seed, 3u);
    EXPECT_EQ(again.scene, "Level1");
    EXPECT_TRUE(again.guideSeen) << "the replay began with the guide seen, and so does its recording";
    // The doubles are compared exactly, so the recording has to write enough digits to give 0.0333
    // back unchanged. Frame 2 must not appear, as it had no duration in the replayed file.
    EXPECT_EQ(again.frameSeconds, (std::map<long, double>{{0, 0.05}, {1, 0.25}, {3, 0.0333}}));
    // Time lines go into frameSeconds and not into the entries, which leaves the press and the
    // release.
    ASSERT_EQ(again.entries.size(), 2u);
    EXPECT_EQ(again.entries[0].frame, 2);
    // The end comes from --frames 40, not from the last event on frame 4.
    EXPECT_EQ(again.endFrame, 40);
    EXPECT_NE(readFile(file("trace.jsonl")).find("\"event\":\"shot\""), std::string::npos);
}

TEST(Recording, MalformedLinesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"5 time\n", "s.txt:1: expected 'FRAME time SECONDS'"},
        {"guide\n", "s.txt:1: 'guide' takes 'seen' only"},
        {"5 time -1\n", "s.txt:1: a frame lasts 0 to 1 s, not -1"},
        {"5 time 2.5\n", "s.txt:1: a frame lasts 0 to 1 s, not 2.5"},
        {"5 time nan\n5 time nan\n", "s.txt:1: expected 'FRAME time SECONDS'"},
        {"5 time 1e999\n", "s.txt:1: expected 'FRAME time SECONDS'"},
        {"1 down nan 400\n", "s.txt:1: bad position 'nan 400'"},
        {"1 move 225 -inf\n", "s.txt:1: bad position '225 -inf'"},
        {"1 up 225 1e30\n", "s.txt:1: position '225 1e30' is far off the 450 x 800 screen"},
        {"\n7 jump 1 2\n", "s.txt:2: unknown event 'jump'"},
        {"3 down 1 2\n2 up 1 2\n", "s.txt:2: frame 2 comes before frame 3"},
        {"x down 1 2\n", "s.txt:1: expected a frame number"},
        {"1 key start\n", "s.txt:1: unknown key 'start'"},
        {"1 paddown space\n", "s.txt:1: unknown gamepad button 'space'"},
        {"1 keydown\n", "s.txt:1: expected 'FRAME keydown NAME'"},
        {"1 axis rightx 0.5\n", "s.txt:1: unknown axis 'rightx'"},
        {"1 axis leftx 1.5\n", "s.txt:1: axis value '1.5' is not between -1 and 1"},
        {"1 axis leftx\n", "s.txt:1: expected 'FRAME axis NAME VALUE'"},
        {"5 end\n6 down 1 2\n", "s.txt:2: nothing may follow the recording's end line"},
        {"4 focus-lost now\n", "s.txt:1: expected 'FRAME focus-lost'"},
    };
    for (auto [text, message] : cases) {
        try {
            InputScript::Parse(text, "s.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& e) {
            // rfind from position 0 can only match at the very start, so this asks for a prefix:
            // the file and line must come first, and more text may follow.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

// Every key and button the game can bind is written as a recording writes it and read
// back as the same event.
TEST(Recording, EveryKeyButtonAndAxisReadsBackAsWritten) {
    std::vector<InputEvent> events;
    // Walks the keys by number, so a key added to the enum is covered without a change here, as
    // long as the values run from 0 to KeyCount - 1.
    for (int k = 0; k < KeyCount; ++k)
        for (auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) events.push_back({type, {}, static_cast<Key>(k)});
    // Key::Escape only fills the place of the key, which comes before the axis in the initialiser.
    // -0.37 has no exact float, so its text must carry enough digits to give the same float back.
    events.push_back({InputEvent::Type::Axis, {}, Key::Escape, PadAxis::LeftX, -0.37f});
    events.push_back({InputEvent::Type::Axis, {}, Key::Escape, PadAxis::LeftY, 1.0f});
    std::string text;
    // All events share frame 4: a frame number may repeat, though not go back, and entries on the
    // same frame keep the order of their lines. The comparison by index below rests on that.
    for (const InputEvent& e : events) text += FormatInputEvent(4, e) + "\n";
    InputScript script = InputScript::Parse(text, "r.txt");
    ASSERT_EQ(script.entries.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& read = script.entries[i].event;
        EXPECT_EQ(read.type, events[i].type) << FormatInputEvent(4, events[i]);
        // An axis line names no key, so for an axis event the key is left out of the comparison by
        // putting Escape on both sides.
        EXPECT_EQ(read.type == InputEvent::Type::Axis ? Key::Escape : read.key, events[i].key) << FormatInputEvent(4, events[i]);
        EXPECT_EQ(read.axis, events[i].axis);
        EXPECT_EQ(read.value, events[i].value);
    }
}

// A game played with held keys, taps, a gamepad button and the stick replays exactly:
// the recording keeps when each key went down and up.
TEST(Recording, AKeyboardAndGamepadGameReplaysExactly) {
    TempDir dir("recording-keys");
    auto file = [&](const char* name) { return (dir.path / name).string(); };
    // Mixes keys held over many frames, two of them overlapping, with three short presses: space,
    // pad a and enter. Three shots are expected in the trace. The stick is set and later brought
    // back to 0.
    std::ofstream(file("keys.txt")) << "seed 5\nscene Level1\nguide seen\n"
                                       "30 keydown right\n55 keyup right\n60 key space\n"
                                       "120 keydown a\n121 keydown shift\n150 keyup a\n150 keyup shift\n160 pad a\n"
                                       "220 axis leftx -0.6\n260 axis leftx 0\n270 key enter\n";
    // Plays 400 frames and writes the trace under the given name; a null `record` leaves the
    // --record flag out.
    auto run = [&](const std::string& input, const char* trace, const char* record) {
        std::string errors;
        // A data directory each: a first run sends tracking that a second would not.
        EXPECT_EQ(RunHexpop("--headless --frames 400 " + input + " --trace " + file(trace) + " --data-dir " +
                                file(trace) + ".data" + (record ? std::string(" --record ") + file(record) : std::string()),
                            &errors),
                  0)
            << errors;
    };
    run("--scene Level1 --seed 5 --input " + file("keys.txt"), "a.jsonl", "rec.txt");
    // The replay is given no scene or seed, so both have to come from the recording, or the traces
    // would differ.
    run("--replay " + file("rec.txt"), "b.jsonl", nullptr);
    std::string played = readFile(file("a.jsonl"));
    size_t shots = 0;
    // Counts the shots by starting each search one character past the last hit.
    for (size_t at = played.find("\"event\":\"shot\""); at != std::string::npos; at = played.find("\"event\":\"shot\"", at + 1))
        ++shots;
    EXPECT_EQ(shots, 3u);
    // The replay matches only if the whole trace is equal, not just the number of shots.
    EXPECT_EQ(readFile(file("b.jsonl")), played);
    std::string recording = readFile(file("rec.txt"));
    EXPECT_NE(recording.find("30 keydown right"), std::string::npos) << recording;
    EXPECT_NE(recording.find("55 keyup right"), std::string::npos) << recording;
    // The script's short "160 pad a" is recorded as a press, "paddown"; a recording has a line of
    // its own for the release.
    EXPECT_NE(recording.find("160 paddown a"), std::string::npos) << recording;
    EXPECT_NE(recording.find("220 axis leftx -0.6"), std::string::npos) << recording;
}

// An error quotes only the head of a huge value.
TEST(Recording, AHugeWordIsQuotedShort) {
    try {
        // The frame number is valid, so the ten million letters are read as the name of the event
        // and end up in the error about it.
        InputScript::Parse("1 " + std::string(10'000'000, 'x') + " 1 2\n", "s.txt");
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u);
    }
}

// A window that lost the focus paused the game: its replay must pause at the same frame.
TEST(Recording, AFocusLossIsWrittenAndReadBack) {
    const InputEvent lost{InputEvent::Type::FocusLost, {}};
    const std::string line = FormatInputEvent(12, lost);
    EXPECT_EQ(line, "12 focus-lost");
    // The formatted line carries no newline of its own, so it is added here.
    InputScript script = InputScript::Parse(line + "\n", "s.txt");
    ASSERT_EQ(script.entries.size(), 1u);
    EXPECT_EQ(script.entries[0].frame, 12);
    EXPECT_EQ(script.entries[0].event.type, InputEvent::Type::FocusLost);
}

// SDL hides and shows a new window while it makes the renderer; a level opened straight
// away in a window must not take that for the player turning away and pause at once.
TEST(Recording, AWindowThatOpensIntoALevelDoesNotPauseIt) {
    TempDir dir("window-open");
    auto file = [&](const char* name) { return (dir.path / name).string(); };
    std::ofstream(file("shot.txt")) << "guide seen\n10 down 225 400\n14 up 225 400\n";
    std::string errors;
    // The one run in these tests without --headless, because it is the opening of the window
    // itself that could be taken for a lost focus.
    ASSERT_EQ(RunHexpop("--windowed --scene Level1 --frames 40 --input " + file("shot.txt") + " --record " +
                            file("run.txt") + " --trace " + file("trace.jsonl") + " --data-dir " + file("data"),
                        &errors),
              0)
        << errors;
    EXPECT_EQ(readFile(file("run.txt")).find("focus-lost"), std::string::npos);
    // The shot shows that the press on frame 10 reached a level that was running, which the
    // missing focus-lost line alone would not prove.
    EXPECT_NE(readFile(file("trace.jsonl")).find("\"event\":\"shot\""), std::string::npos);
}
