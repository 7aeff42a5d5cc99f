// The developer console: command lines as the profile and scene services hear them, completion
// hints, recall of earlier commands, the bounded history, the log capture, and typing through the
// immediate-mode window on a headless platform.

#if defined(QORV_DEVELOPMENT_BUILD)

#include "tests/devtools/ConsoleFixture.h"

#include "core/types/Cheat.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticContainer.h"
#include "devtools/console/RealtimeConsole.h"
#include "devtools/gui/DevGui.h"
#include "engine/Log.h"
#include "engine/LogLevel.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace DevtoolsTest {

using Engine::Platform::KeyCode;
using Qorv::Cheat;
using Qorv::RealtimeConsole;

namespace {

// Submits command lines to a console built from JSON and records what its subscribers receive,
// then drives the same console through key presses and typed text. A line goes through Submit,
// enters the history, and reaches the recorder as a cheat message if it is recognised. Log lines
// enter the same history through the capture, so tests that count or index entries have to allow
// for both kinds. Tests that use the window open it with a key and run frames before they type or
// look at it.
struct Heard {
    Cheat cheat;
    float value;
    std::string text;
};

// Stands in for the services that listen to the console, and keeps cheat messages in the order
// they arrive.
class CheatRecorder final : public Qorv::ISubscriber {
public:
    std::string Description() const override { return "CheatRecorder"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        if (message != Qorv::Message::Cheat) return;
        // The index counts among parameters of the same type, so 0 is asked for three times: the
        // first Cheat, the first float and the first string.
        heard.push_back({Qorv::ExtensionMethods::Get<Cheat>(parameters, 0), Qorv::ExtensionMethods::Get<float>(parameters, 0),
                         Qorv::ExtensionMethods::Get<std::string>(parameters, 0)});
    }
    std::vector<Heard> heard;
};

// The hint values are joined to the command word when shown: the entry for cheat 2 gives "credits
// 100" and "credits 1000".
constexpr const char* kConsole = R"({"name": "Console", "components": [{"type": "RealtimeConsole",
    "hints": [{"cheat": 2, "values": ["100", "1000"]}, {"cheat": 7, "values": ["0.5"]}]}]})";

} // namespace

class Console : public DevtoolsFixture {
protected:
    // A GoogleTest ASSERT cannot be used in a constructor, so a failed build leaves console null
    // and the tests that use it assert the pointer first.
    Console() {
        object = Build(kConsole);
        console = object ? object->GetComponent<RealtimeConsole>() : nullptr;
        if (console) console->AddSubscriber(&recorder);
        Step();
    }
    ~Console() override {
        // The recorder is a member of this class and is destroyed before the world in the base
        // fixture, so the console must drop its pointer to it here.
        if (console) console->RemoveSubscriber(&recorder);
    }

    Engine::SceneObject* object = nullptr;
    RealtimeConsole* console = nullptr;
    CheatRecorder recorder;
};

TEST_F(Console, CommandLinesAreRecognisedByTheirFirstWordAndSendTheirValue) {
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(Qorv::ExtensionsBase::Instance<RealtimeConsole>(Qorv::StaticType::Console), console);
    struct Case {
        const char* line;
        // Empty when the line must be refused and no message sent.
        std::optional<Heard> sent;
    };
    // A value counts as a number only if the whole word is one: "12abc" goes out as text with the
    // number 0. Words after the value are ignored, so "100 more" sends 100. 1e99 and -1e40 lie
    // outside the range of a float, which ends near 3.4e38, and are refused like nan and inf.
    const std::vector<Case> cases{
        {"credits 5000", Heard{Cheat::Credits, 5000.0f, ""}},
        {"setmap abc", Heard{Cheat::SetMap, 0.0f, "abc"}},
        {"Slomo 0.5", Heard{Cheat::Slomo, 0.5f, ""}},
        {"expa -12", Heard{Cheat::Expa, -12.0f, ""}},
        {"gametype", Heard{Cheat::GameType, 0.0f, ""}},
        // The decimal mark is the point whatever the locale: "1,5" is a text.
        {"credits 1,5", Heard{Cheat::Credits, 0.0f, "1,5"}},
        {"credits 12abc", Heard{Cheat::Credits, 0.0f, "12abc"}},
        {"fly 3", std::nullopt},
        {"none", std::nullopt},
        // A hint line is no command word.
        {"credits 100 more", Heard{Cheat::Credits, 100.0f, ""}},
        // Numbers a command cannot use are refused as a whole.
        {"credits nan", std::nullopt},
        {"slomo inf", std::nullopt},
        {"credits 1e99", std::nullopt},
        {"expa -1e40", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this the count of one below would include messages from earlier cases.
        recorder.heard.clear();
        console->Submit(c.line);
        ASSERT_FALSE(console->HistoryCheats().empty());
        // Taken from the list of commands, because the last entry of the whole history may be a
        // log line. Refused lines are in this list as well.
        const std::string shown = console->HistoryCheats().back()->HistoryString();
        EXPECT_NE(shown.find(std::string(c.line)), std::string::npos);
        if (c.sent) {
            ASSERT_EQ(recorder.heard.size(), 1u);
            EXPECT_EQ(recorder.heard[0].cheat, c.sent->cheat);
            EXPECT_EQ(recorder.heard[0].value, c.sent->value);
            EXPECT_EQ(recorder.heard[0].text, c.sent->text);
            EXPECT_NE(shown.find("<color=green> - done</color>"), std::string::npos) << shown;
        } else {
            EXPECT_TRUE(recorder.heard.empty());
            EXPECT_NE(shown.find("<color=red> - not found!</color>"), std::string::npos) << shown;
        }
        // The field is emptied whether the line was accepted or refused.
        EXPECT_EQ(console->CurrentCheat(), "");
    }
    EXPECT_TRUE(log.Contains("Use cheat [Credits]! Parameters [float:5000; string:]"));
}

TEST_F(Console, TheDebugCommandTogglesTheColouredFlagWhateverItsCase) {
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->DebugOn());
    console->Submit("DEBUG");
    EXPECT_FALSE(console->DebugOn());
    console->Submit("debug");
    EXPECT_TRUE(console->DebugOn());
    // The command flips the console's own flag and is still sent to subscribers, once per submit.
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(recorder.heard[0].cheat, Cheat::Debug);
}

TEST_F(Console, RecallWalksTheCommandsTypedNotTheLogLinesAndWraps) {
    ASSERT_NE(console, nullptr);
    console->Submit("credits 1");
    Engine::Log::Info("a line between the commands");
    console->Submit("expa 2");
    Engine::Log::Info("another line");
    // The walk starts past the newest command. Going back gives "expa 2", then "credits 1", then
    // wraps to the newest again. Going forward from there wraps to "credits 1", moves to "expa 2"
    // and wraps once more.
    const std::vector<std::pair<int, std::string>> steps{
        {-1, "expa 2"}, {-1, "credits 1"}, {-1, "expa 2"}, {1, "credits 1"}, {1, "expa 2"}, {1, "credits 1"}};
    for (const auto& [direction, expected] : steps) {
        console->Recall(direction);
        EXPECT_EQ(console->CurrentCheat(), expected);
    }
}

TEST_F(Console, RecallWithoutCommandsDoesNothing) {
    ASSERT_NE(console, nullptr);
    console->SetCurrentCheat("typed");
    console->Recall(-1);
    // With nothing to recall, the text being typed must survive.
    EXPECT_EQ(console->CurrentCheat(), "typed");
}

TEST_F(Console, TheHistoryKeepsOnlyItsLastEntries) {
    ASSERT_NE(console, nullptr);
    const size_t limit = RealtimeConsole::kHistoryLimit;
    // Five commands too many, numbered from 0, push out 0 to 4. The oldest one left is "credits 5"
    // and the newest carries limit + 4.
    for (size_t i = 0; i < limit + 5; ++i) console->Submit("credits " + std::to_string(i));
    EXPECT_EQ(console->HistoryEntries().size(), limit);
    // Accepted commands also leave log lines among the entries, yet the full number of commands is
    // still here, so commands are kept in a list with a limit of its own.
    ASSERT_EQ(console->HistoryCheats().size(), limit);
    EXPECT_EQ(console->HistoryCheats().front()->Message(), "credits 5");
    console->Recall(-1);
    EXPECT_EQ(console->CurrentCheat(), "credits " + std::to_string(limit + 4));
}

TEST_F(Console, TheHistoryShownFollowsTheScreenHeight) {
    ASSERT_NE(console, nullptr);
    platform.screen.SetSize(1920, 1080);
    // The count is read after a frame, so that the console has met the new screen size.
    Step();
    EXPECT_EQ(console->HistoryCount(), 16);
    // Each command leaves itself and a log line, which is far more than the 16 lines shown. The
    // last pair therefore fills indices 14 and 15.
    for (int i = 0; i < 30; ++i) console->Submit("credits " + std::to_string(i));
    const std::vector<std::string> lines = console->ShownLines();
    ASSERT_EQ(lines.size(), 16u);
    // The last command and the log line of its use close the history.
    EXPECT_NE(lines[14].find("credits 29"), std::string::npos) << lines[14];
    EXPECT_NE(lines[15].find("Use cheat [Credits]"), std::string::npos) << lines[15];
}

TEST_F(Console, CapturedLogLinesEnterTheHistoryWithTheirObject) {
    ASSERT_NE(console, nullptr);
    ASSERT_NE(console->Capture(), nullptr);
    // The object passed along is the one whose name, "Console", appears in the history line below.
    Engine::Log::Warning("the tide is out", object);
    ASSERT_FALSE(console->HistoryEntries().empty());
    const auto& entry = console->HistoryEntries().back();
    EXPECT_TRUE(entry->IsDebug());
    EXPECT_EQ(entry->Message(), "the tide is out");
    EXPECT_NE(entry->HistoryString().find(" from <color=yellow>Console</color>"), std::string::npos);
    // The line still reaches the log as before.
    EXPECT_TRUE(log.Contains("the tide is out", Engine::LogLevel::Warning));
    EXPECT_NE(console->LogFilePath().find("Tessarks.log"), std::string::npos);
}

TEST_F(Console, WithoutDebugTheLogIsLeftAlone) {
    Engine::SceneObject* quiet =
        Build(R"({"name": "Quiet", "components": [{"type": "RealtimeConsole", "debug": false}]})");
    ASSERT_NE(quiet, nullptr);
    auto* second = quiet->GetComponent<RealtimeConsole>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Capture(), nullptr);
    // Compared with the size before rather than with zero, so the test does not depend on what the
    // console holds after it is built. The fixture's own console goes on capturing meanwhile.
    const size_t before = second->HistoryEntries().size();
    Engine::Log::Info("not captured");
    EXPECT_EQ(second->HistoryEntries().size(), before);
}

TEST_F(Console, HintsCompareTheTypedTextUnchangedAndTabWalksThem) {
    ASSERT_NE(console, nullptr);
    Key(KeyCode::BackQuote);
    ASSERT_TRUE(console->IsOpen());
    Step(2);
    Type("cre");
    Step();
    EXPECT_EQ(console->CurrentCheat(), "cre");
    // The bare command word comes first, followed by its values in the order of the JSON.
    EXPECT_EQ(console->CurrentHints(), (std::vector<std::string>{"credits", "credits 100", "credits 1000"}));
    // The first Tab takes hint 0 and the next one hint 1. The list being walked stays the same
    // although Tab itself changes the text in the field.
    Key(KeyCode::Tab);
    EXPECT_EQ(console->CurrentCheat(), "credits");
    EXPECT_EQ(console->CurrentHintId(), 0);
    Key(KeyCode::Tab);
    EXPECT_EQ(console->CurrentCheat(), "credits 100");
    EXPECT_EQ(console->CurrentHintId(), 1);

    // Submit accepts "DEBUG" in any case, but hints are matched by exact letters, so "DEB" finds
    // nothing. The empty text and the End key leave the field as it is and only give the console
    // frames to work out its hints.
    console->SetCurrentCheat("DEB");
    Type("");
    Key(KeyCode::End);
    EXPECT_TRUE(console->CurrentHints().empty());
}

TEST_F(Console, TheOpenKeyTheFieldAndReturnSendACommand) {
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->IsOpen());
    // A real keyboard delivers the character along with the key. It must not land in the field:
    // "`credits" would not be recognised, and the command below would never be heard.
    platform.input.Text("`");
    Key(KeyCode::BackQuote);
    ASSERT_TRUE(console->IsOpen());
    Step(2);
    Type("credits 5000");
    Key(KeyCode::Return);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].cheat, Cheat::Credits);
    EXPECT_EQ(recorder.heard[0].value, 5000.0f);
    EXPECT_EQ(console->CurrentCheat(), "");
    // Up brings the line back into the field.
    Key(KeyCode::UpArrow);
    EXPECT_EQ(console->CurrentCheat(), "credits 5000");
    // The key that opens the console also closes it, and the recalled line is dropped with it.
    Key(KeyCode::BackQuote);
    EXPECT_FALSE(console->IsOpen());
    EXPECT_EQ(console->CurrentCheat(), "");
}

TEST_F(Console, TheOpenWindowTakesThePointerFromTheCanvasBelowItAndGivesItBackWhenClosed) {
    ASSERT_NE(console, nullptr);
    // Screen pixels, bottom-left origin: the console stands at the top of the screen.
    const glm::vec2 underTheWindow(static_cast<float>(platform.screen.Width()) * 0.5f, static_cast<float>(platform.screen.Height()) - 40.0f);
    const glm::vec2 farBelow(static_cast<float>(platform.screen.Width()) * 0.5f, 5.0f);
    EXPECT_FALSE(Qorv::DevGui::TakesPointerAt(underTheWindow));
    Key(KeyCode::BackQuote);
    ASSERT_TRUE(console->IsOpen());
    Step(2);
    EXPECT_TRUE(Qorv::DevGui::TakesPointerAt(underTheWindow));
    // The pointer is taken only where the window lies, not over the whole screen while it is open.
    EXPECT_FALSE(Qorv::DevGui::TakesPointerAt(farBelow));
    Key(KeyCode::BackQuote);
    // The window is immediate-mode, so frames without it have to run before its area is given up.
    Step(2);
    EXPECT_FALSE(Qorv::DevGui::TakesPointerAt(underTheWindow));
}

// A huge log line is kept cut to the line limit (never inside a character), and what the open
// console draws is laid out only when it changes, not every frame.
TEST_F(Console, LinesAreCappedAndLaidOutOnlyWhenTheyChange) {
    ASSERT_NE(console, nullptr);
    // 1 << 20 is 1,048,576 characters in a single line.
    Engine::Log::Warning(std::string(1 << 20, 'x'), object);
    const std::string& kept = console->HistoryEntries().back()->Message();
    EXPECT_EQ(kept, std::string(Qorv::History::LineLimit, 'x') + " [cut]");
    // The two bytes of the accented letter lie on either side of the limit. Cutting there would
    // leave half a character, so the whole letter goes and one byte less than the limit is kept.
    const std::string accented = std::string(Qorv::History::LineLimit - 1, 'a') + "\xC3\xA9" + "tail";
    EXPECT_EQ(Qorv::History::Capped(accented), std::string(Qorv::History::LineLimit - 1, 'a') + " [cut]");
    EXPECT_EQ(Qorv::History::Capped("short"), "short");

    platform.input.Text("`");
    Key(KeyCode::BackQuote);
    ASSERT_TRUE(console->IsOpen());
    Step(10);
    const size_t opened = console->Layouts();
    EXPECT_GE(opened, 1u);
    Step(10);
    EXPECT_EQ(console->Layouts(), opened) << "nothing changed";
    Engine::Log::Info("one more line");
    Step(5);
    // Five frames pass but only one line was added, so the layout is built exactly once more.
    EXPECT_EQ(console->Layouts(), opened + 1);
    for (const auto& line : console->Layout()) {
        size_t length = 0;
        for (const auto& run : line) length += run.text.size();
        // A drawn line is split into runs, so their lengths are added up. Twice the limit leaves
        // room for what is shown around the capped message.
        EXPECT_LE(length, 2 * Qorv::History::LineLimit);
    }
}

} // namespace DevtoolsTest

#endif
