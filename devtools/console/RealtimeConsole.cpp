/*
 * Runs the developer console: the frame step polls the open key and works out how many lines fit,
 * and a pass registered with DevGui draws the window and acts on its keys. A submitted line is
 * parsed against the command words, recorded and, when recognised, sent on as a Cheat message.
 * Captured log lines arrive through Reaction and join the same bounded history. Recall, hints and
 * resets change the command line through SetCurrentCheat, whose flag makes the text field take
 * over the new text when it is next drawn.
 */
#include "devtools/console/RealtimeConsole.h"
#include "devtools/console/Hint.h"

#if defined(QORV_DEVELOPMENT_BUILD)

#include "core/text/ExtensionMethodsText.h"
#include "devtools/gui/DevGui.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/WallClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/IPlatform.h"
#include "devtools/console/HistoryCheat.h"
#include "devtools/console/HistoryLog.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

namespace Qorv {

using Engine::Platform::KeyCode;

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so each byte passes through unsigned char; UTF-8
    // text has bytes that are negative as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> SplitBlanks(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// A number in the C locale's form, the whole word; nothing for a word that is not one. A number
// that is not finite or does not fit a float is refused (out of range).
enum class NumberRead { NotANumber, Number, Refused };
NumberRead ReadNumber(const std::string& word, float& out) {
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // from_chars takes no leading plus, so it is skipped: "+5" reads as 5, and a lone "+" leaves
    // nothing and is not a number.
    if (first != last && *first == '+') ++first;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(first, last, value);
    // This test comes before the range test so that only whole words can be refused: "1e99" is
    // consumed to its end and refused below, while "12abc" stops at the a and counts as text.
    if (end != last || first == last) return NumberRead::NotANumber;
    if (error == std::errc::result_out_of_range) return NumberRead::Refused;
    if (error != std::errc()) return NumberRead::NotANumber;
    // from_chars also accepts the words inf and nan without an error.
    if (!std::isfinite(value)) return NumberRead::Refused;
    out = value;
    return NumberRead::Number;
}

std::string FloatText(float value) {
    std::array<char, 64> buffer{};
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f gives "0.1"; the result has no terminating zero, hence the end pointer.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

ImVec4 ColourOf(std::string_view name) {
    if (name == "cyan" || name == "aqua") return {0.3f, 0.95f, 0.95f, 1.0f};
    if (name == "green") return {0.35f, 0.9f, 0.35f, 1.0f};
    if (name == "red") return {1.0f, 0.35f, 0.35f, 1.0f};
    if (name == "yellow") return {1.0f, 0.92f, 0.3f, 1.0f};
    if (name == "magenta") return {1.0f, 0.4f, 1.0f, 1.0f};
    if (name == "orange") return {1.0f, 0.65f, 0.2f, 1.0f};
    if (name == "grey" || name == "silver") return {0.7f, 0.7f, 0.7f, 1.0f};
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

void SetColour(ConsoleRun& run, const ImVec4& colour) {
    run.colour[0] = colour.x;
    run.colour[1] = colour.y;
    run.colour[2] = colour.z;
    run.colour[3] = colour.w;
}

// One line of rich text as runs: colour tags change the colour, other tags are dropped.
std::vector<ConsoleRun> RichRuns(const std::string& line) {
    std::vector<ConsoleRun> runs;
    // Open colours form a stack with white at the bottom. The bottom entry is never popped, so
    // back() stays valid even with surplus closing tags.
    std::vector<ImVec4> colours{ColourOf("white")};
    std::string run;
    // Ends the current run in the colour on top of the stack, so it must be called before the
    // stack changes: "a<color=red>b</color>c" gives a in white, b in red and c in white.
    auto flush = [&] {
        if (run.empty()) return;
        ConsoleRun& made = runs.emplace_back();
        SetColour(made, colours.back());
        made.text = std::move(run);
        // A moved-from string has unspecified contents, so it is emptied before more text is
        // added.
        run.clear();
    };
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '<') {
            const size_t close = line.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = line.substr(i + 1, close - i - 1);
                if (tag.rfind("color=", 0) == 0) {
                    flush();
                    // A colour name that ColourOf does not know is pushed as white, which keeps
                    // the closing tags paired.
                    colours.push_back(ColourOf(tag.substr(6)));
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    flush();
                    if (colours.size() > 1) colours.pop_back();
                    i = close + 1;
                    continue;
                }
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.rfind("size=", 0) == 0 || tag == "/size") {
                    i = close + 1;
                    continue;
                }
            }
        }
        // A "<" that starts no known tag is plain text, as in "a < b". Only that one character is
        // taken, so a real tag further on is still found.
        run.push_back(line[i++]);
    }
    flush();
    return runs;
}

// Draws one laid-out line.
void DrawRuns(const std::vector<ConsoleRun>& runs) {
    bool first = true;
    for (const ConsoleRun& run : runs) {
        if (!first) ImGui::SameLine(0.0f, 0.0f);
        // The text is passed as an argument to "%s", so percent signs in a log line are not read
        // as a format.
        ImGui::TextColored(ImVec4(run.colour[0], run.colour[1], run.colour[2], run.colour[3]), "%s", run.text.c_str());
        first = false;
    }
    // A line without runs still takes up one row.
    if (first) ImGui::TextUnformatted("");
}

} // namespace

RealtimeConsole::~RealtimeConsole() = default;

std::string RealtimeConsole::Description() const { return Owner() ? Owner()->Name() : std::string("RealtimeConsole"); }

void RealtimeConsole::OnCreated() {
    StaticBehaviour::OnCreated();
    cheats.clear();
    // The command names go in first and in enum order, so a command's index in cheats equals its
    // index in Values(); Parse depends on this.
    for (Qorv::Cheat command : Engine::EnumNames<Qorv::Cheat>::Values()) cheats.push_back(Lower(ToString(command)));
    for (const Hint& hint : hints)
        for (const std::string& line : hint.List()) cheats.push_back(Lower(line));

    const std::string name = logFile.empty() ? std::string("Tessarks.log") : logFile;
    logFilePath = (Engine::Files::Root() / name).string();
    if (debug) {
        // Logged before the capture exists, so this line does not enter the history; the awake
        // line below follows the subscription and can.
        Engine::Log::Debug(Description() + " fullPath: " + logFilePath, this);
        capture = std::make_unique<RealtimeDebug>();
        capture->AddSubscriber(this);
        Engine::Log::Debug(Description() + " awake!", this);
    }
    if (Owner()) {
        DevGui& gui = DevGui::On(*Owner());
        // The pass holds a plain pointer to this console, and OnDestroyed removes it by the same
        // key.
        gui.AddPass(this, [this] { Draw(); });
        // The open key's character is the key's, not the command line's.
        gui.SwallowCharacter('`');
    }
    Reset();
}

void RealtimeConsole::OnDestroyed() {
    if (Owner())
        if (DevGui* gui = Owner()->GetComponent<DevGui>()) gui->RemovePasses(this);
    // Destroying the capture ends its calls to Reaction before the base class is torn down.
    capture.reset();
    StaticBehaviour::OnDestroyed();
}

void RealtimeConsole::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Debug || !showLogsInConsole) return;
    // The indexes count within one type, not across the whole list: the text is the first string,
    // the context the second, and the stack the first list of strings.
    const std::string text = ExtensionMethods::Get<std::string>(parameters, 0);
    const std::string context = ExtensionMethods::Get<std::string>(parameters, 1);
    auto stack = ExtensionMethods::Get<std::vector<std::string>>(parameters, 0);
    Add(std::make_shared<HistoryLog>(text, Engine::WallClock::Now(), context, std::move(stack)), false);
}

void RealtimeConsole::OnFrame() {
    const Engine::Platform::IPlatform& platform = Engine::Platform::Platform::Current();
    if (const_cast<Engine::Platform::IPlatform&>(platform).Input().GetKeyDown(openButton)) Switch();
    const int height = const_cast<Engine::Platform::IPlatform&>(platform).Screen().Height();
    // A height of 1080 gives (270 - 48) / 14 + 1 = 16 lines in integer arithmetic. A very low
    // screen gives zero or less, which ShownLines treats as none.
    historyCount = (height / 4 - 48) / 14 + 1;
}

void RealtimeConsole::Switch() {
    console = !console;
    Reset();
}

void RealtimeConsole::Reset() {
    SetCurrentCheat({});
    // Recall walks the commands typed, so it starts past the last of them.
    currentHistoryId = static_cast<int>(historyCheats.size());
    focusLine = true;
}

// While the text field is being edited ImGui works on its own buffer, so assigning the string is
// not enough; lineChanged tells the callback in Draw to replace that buffer.
void RealtimeConsole::SetCurrentCheat(const std::string& value) {
    currentCheat = value;
    lineChanged = true;
}

// Commands go into both lists and share one entry. Each list is trimmed on its own, so a command
// that log lines have pushed out of the history can still be recalled.
void RealtimeConsole::Add(std::shared_ptr<History> entry, bool command) {
    layoutStale = true;
    history.push_back(entry);
    if (history.size() > kHistoryLimit) history.pop_front();
    if (!command) return;
    historyCheats.push_back(std::move(entry));
    if (historyCheats.size() > kHistoryLimit) historyCheats.pop_front();
}

// Each early return leaves ok false and the command None. Words after the second are ignored.
RealtimeConsole::Parsed RealtimeConsole::Parse(const std::string& line) const {
    Parsed parsed;
    const std::vector<std::string> words = SplitBlanks(line);
    if (words.empty()) return parsed;
    const std::string word = Lower(words[0]);
    const auto found = std::find(cheats.begin(), cheats.end(), word);
    const size_t index = found == cheats.end() ? 0 : static_cast<size_t>(found - cheats.begin());
    const std::vector<Qorv::Cheat> commands = Engine::EnumNames<Qorv::Cheat>::Values();
    // Index 0 stands both for a word not found and for the first enum name, so neither is run.
    // Indexes from commands.size() on are hint lines, which can be completed but are not commands.
    if (index == 0 || index >= commands.size()) return parsed;
    if (words.size() > 1) {
        float number = 0.0f;
        // A second word of 2.5 goes into value and abc goes into text; the other field keeps its
        // default.
        switch (ReadNumber(words[1], number)) {
        case NumberRead::Number: parsed.value = number; break;
        case NumberRead::NotANumber: parsed.text = words[1]; break;
        // Not a usable number: the command is refused as a whole.
        case NumberRead::Refused: return parsed;
        }
    }
    parsed.command = commands[index];
    parsed.ok = true;
    return parsed;
}

void RealtimeConsole::Use(const Parsed& parsed) {
    // Switched before the message goes out, so a subscriber that asks DebugOn() while handling it
    // sees the new state.
    if (parsed.command == Qorv::Cheat::Debug) debugColored = !debugColored;
    if (debug)
        Engine::Log::Info("Use cheat [" + ToString(parsed.command) + "]! Parameters [float:" + FloatText(parsed.value) +
                              "; string:" + parsed.text + "]",
                          this);
    // Subscribers get the command, the float and the string in this order, with 0 and an empty
    // string where no value was typed.
    Event(Qorv::Message::Cheat, {parsed.command, parsed.value, parsed.text});
}

void RealtimeConsole::Submit(const std::string& line) {
    if (line.empty()) return;
    const Parsed parsed = Parse(line);
    // Recorded before it runs, so log lines the command causes come after it in the history.
    Add(std::make_shared<HistoryCheat>(line, Engine::WallClock::Now(), parsed.ok), true);
    // Draw passes currentCheat itself as line, and Reset empties it, so line must not be read from
    // here on; parsed holds its own copies.
    Reset();
    if (parsed.ok) Use(parsed);
}

// Steps through the typed commands and wraps at both ends. With three commands and the index at 3
// after a reset, -1 gives 2, the newest, and +1 gives 4, which wraps to 0, the oldest; -1 from 0
// wraps to 2.
void RealtimeConsole::Recall(int direction) {
    if (historyCheats.empty()) return;
    currentHistoryId += direction;
    const int last = static_cast<int>(historyCheats.size()) - 1;
    if (currentHistoryId > last) currentHistoryId = 0;
    if (currentHistoryId < 0) currentHistoryId = last;
    SetCurrentCheat(historyCheats[static_cast<size_t>(currentHistoryId)]->Message());
}

void RealtimeConsole::CollectHints() {
    // While the flag is set the list is rebuilt from the typed prefix on each draw. After Tab it
    // is off, so the earlier matches stay although the line now holds a complete hint, and the
    // next Tab can move on to the following one.
    if (currentHintsClear) {
        currentHints.clear();
        currentHintId = -1;
    }
    if (currentCheat.empty()) return;
    for (const std::string& entry : cheats) {
        if (entry.size() < currentCheat.size() || entry.compare(0, currentCheat.size(), currentCheat) != 0) continue;
        // The list may have been kept from the last draw, and a hint line may repeat a command
        // name, so an entry already present is not added twice.
        if (std::find(currentHints.begin(), currentHints.end(), entry) == currentHints.end()) currentHints.push_back(entry);
    }
}

void RealtimeConsole::NextHint() {
    if (currentHints.empty()) return;
    currentHintId += 1;
    if (currentHintId >= static_cast<int>(currentHints.size())) currentHintId = 0;
    SetCurrentCheat(currentHints[static_cast<size_t>(currentHintId)]);
    focusLine = true;
    // Tab is a key too, so Draw has already set this flag in the same pass; without turning it off
    // here, CollectHints would drop the list and the chosen position at once.
    currentHintsClear = false;
}

std::vector<std::string> RealtimeConsole::ShownLines() const {
    // From the newest entry back: only the lines shown are made.
    const size_t shown = static_cast<size_t>(std::max(0, historyCount));
    std::vector<std::string> lines;
    for (auto entry = history.rbegin(); entry != history.rend() && lines.size() < shown; ++entry) {
        // Lines are gathered bottom up, an entry's stack before its own text, so the final reverse
        // puts the text above its stack and the oldest entry at the top. When room runs out, the
        // upper lines are the ones left out.
        std::vector<std::string> stack = (*entry)->Stack(5);
        for (auto line = stack.rbegin(); line != stack.rend() && lines.size() < shown; ++line)
            lines.push_back(std::move(*line));
        if (lines.size() < shown) lines.push_back((*entry)->HistoryString());
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

// Returns the member itself, so the reference shows new contents after a later call that lays the
// lines out again.
const std::vector<std::vector<ConsoleRun>>& RealtimeConsole::Layout() {
    if (!layoutStale && layoutCount == historyCount) return layout;
    layout.clear();
    for (const std::string& line : ShownLines()) layout.push_back(RichRuns(line));
    layoutCount = historyCount;
    layoutStale = false;
    ++layouts;
    return layout;
}

void RealtimeConsole::Draw() {
    if (!console) return;
    Engine::Platform::IPlatform& platform = Engine::Platform::Platform::Current();
    const float width = static_cast<float>(std::max(1, platform.Screen().Width()));
    const float height = static_cast<float>(std::max(1, platform.Screen().Height()));
    const Engine::Platform::FrameInput& input = platform.Input();

    // A key went down: the hints are collected afresh (Tab keeps them).
    bool anyKey = !input.TypedText().empty();
    for (KeyCode key : Engine::EnumNames<KeyCode>::Values()) anyKey = anyKey || input.GetKeyDown(key);
    if (anyKey) currentHintsClear = true;

    constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    ImGui::SetNextWindowPos(ImVec2(5.0f, 5.0f));
    ImGui::SetNextWindowSize(ImVec2(width - 10.0f, height / 4.0f + 35.0f));
    // ImGui takes the window's identity from the part from "###" on, so a different version in the
    // title still means the same window.
    const std::string title = "Realtime Console " + version + "###CheatWindow";
    if (ImGui::Begin(title.c_str(), nullptr, kFixed)) {
        ImGui::BeginChild("History", ImVec2(width - 20.0f, height / 4.0f - 30.0f));
        for (const std::vector<ConsoleRun>& line : Layout()) DrawRuns(line);
        // Called after the last line on each draw, which keeps the newest line in view at the
        // bottom.
        ImGui::SetScrollHereY(1.0f);
        ImGui::EndChild();

        ImGui::SetNextItemWidth(std::max(40.0f, width - 215.0f));
        if (focusLine) {
            // The focus request applies to the next widget, so nothing may come between this and
            // the text field.
            ImGui::SetKeyboardFocusHere();
            focusLine = false;
        }
        // This flag runs the callback on each frame the field is active, which is the only time
        // its edit buffer can be replaced.
        const ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackAlways;
        ImGui::InputText(
            "##Cheat", &currentCheat, flags,
            [](ImGuiInputTextCallbackData* data) {
                auto* self = static_cast<RealtimeConsole*>(data->UserData);
                if (self->lineChanged) {
                    // The console changed the line: the field shows it, the cursor at its end.
                    data->DeleteChars(0, data->BufTextLen);
                    data->InsertChars(0, self->currentCheat.c_str());
                    data->CursorPos = data->BufTextLen;
                    data->SelectionStart = data->SelectionEnd = data->CursorPos;
                    self->lineChanged = false;
                }
                return 0;
            },
            this);
        // Nothing to give the field while it is not being edited.
        if (!ImGui::IsItemActive()) lineChanged = false;
        ImGui::SameLine();
        const bool send = ImGui::Button("Send", ImVec2(95.0f, 30.0f));
        ImGui::SameLine();
        const bool close = ImGui::Button("Close", ImVec2(95.0f, 30.0f));

        // One action at most is taken per draw, with submitting first. The keys are read from the
        // platform input, so they do not depend on the text field being active.
        if (send || input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
            Submit(currentCheat);
        } else if (close) {
            Switch();
        } else if (input.GetKeyDown(KeyCode::UpArrow)) {
            Recall(-1);
        } else if (input.GetKeyDown(KeyCode::DownArrow)) {
            Recall(1);
        } else if (input.GetKeyDown(KeyCode::Tab)) {
            NextHint();
        }
    }
    // ImGui requires End after each Begin, even one that returned false.
    ImGui::End();
    // Runs after the keys have been handled, so the hints match the line as it now stands; an
    // empty line after Enter leaves none.
    CollectHints();
    // console is tested again because Close may have shut the window during this same draw.
    if (console && !currentHints.empty()) DrawHints(width, height);
}

void RealtimeConsole::DrawHints(float width, float height) {
    // NoFocusOnAppearing leaves the keyboard with the command line when this window turns up in
    // the middle of typing.
    constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoFocusOnAppearing;
    const float count = static_cast<float>(currentHints.size());
    ImGui::SetNextWindowPos(ImVec2(15.0f, height / 4.0f + 40.0f));
    // The height grows with the list: with the default fields, three hints give 25 + 16 * 3 = 73.
    ImGui::SetNextWindowSize(ImVec2(std::max(120.0f, width / 8.0f), hintHeightAdditional + hintHeight * count));
    if (ImGui::Begin("HINTS", nullptr, kFixed)) {
        for (size_t i = 0; i < currentHints.size(); ++i) {
            // currentHintId is -1 until Tab is pressed, so no hint is highlighted before then.
            if (static_cast<int>(i) == currentHintId) ImGui::TextColored(ColourOf("yellow"), "%s", currentHints[i].c_str());
            else ImGui::TextUnformatted(currentHints[i].c_str());
        }
    }
    ImGui::End();
}

} // namespace Qorv

#endif
