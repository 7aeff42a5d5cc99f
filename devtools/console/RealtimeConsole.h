#pragma once

#if defined(QORV_DEVELOPMENT_BUILD)

#include "core/types/Cheat.h"
#include "core/contracts/IConsole.h"
#include "core/registry/StaticBehaviour.h"
#include "devtools/console/History.h"
#include "devtools/console/RealtimeDebug.h"
#include "engine/Fields.h"
#include "engine/platform/KeyCode.h"
#include "devtools/console/Hint.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// A run of text of one colour in a line the console shows (red, green, blue, alpha).
struct ConsoleRun {
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    std::string text;
};

/// The developer console (StaticType::Console), drawn over the game in development builds. The
/// open key (back quote) opens and closes it; it shows the last log lines and commands, takes a
/// command line "<command> [value]" with completion hints (Tab) and recall of earlier commands
/// (Up, Down), and sends each recognised command as Message::Cheat (layout: core/bus/Message.h) to its
/// subscribers (the profile, the scene service). With `debug` on it captures the log into its
/// history. History is a bounded ring of the last kHistoryLimit entries, each line at most
/// History::LineLimit bytes; the lines shown are laid out (split into coloured runs) only when the
/// history or the screen's height changes, not every frame.
class RealtimeConsole : public StaticBehaviour, public IConsole {
public:
    static constexpr size_t kHistoryLimit = 1000;

    ~RealtimeConsole() override;
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Console; }
    std::string Description() const override;
    bool IsEmpty() const override { return false; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    void Switch() override;
    bool DebugOn() const override { return debugColored; }
    bool IsOpen() const { return console; }

    /// Runs a command line as the Send button does: parses it, records it and clears the line.
    void Submit(const std::string& line);
    /// Recalls the previous (-1) or next (+1) command typed.
    void Recall(int direction);
    /// Puts the next completion hint into the command line.
    void NextHint();

    const std::string& CurrentCheat() const { return currentCheat; }
    void SetCurrentCheat(const std::string& value);
    const std::vector<std::string>& CurrentHints() const { return currentHints; }
    int CurrentHintId() const { return currentHintId; }
    const std::deque<std::shared_ptr<History>>& HistoryEntries() const { return history; }
    const std::deque<std::shared_ptr<History>>& HistoryCheats() const { return historyCheats; }
    /// The command words (the commands' names first) and the hint lines, in lower case.
    const std::vector<std::string>& Cheats() const { return cheats; }
    /// The history lines shown for the screen's height.
    int HistoryCount() const { return historyCount; }
    /// The lines of the history label: the last HistoryCount() lines.
    std::vector<std::string> ShownLines() const;
    /// The shown lines split into coloured runs, laid out again only after a change.
    const std::vector<std::vector<ConsoleRun>>& Layout();
    /// How often the shown lines were laid out.
    size_t Layouts() const { return layouts; }
    /// The log file's full path (never opened by the console).
    const std::string& LogFilePath() const { return logFilePath; }
    /// The log capture, while debug installed it.
    RealtimeDebug* Capture() const { return capture.get(); }

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, debug);
        QORV_FIELD(v, debugColored);
        QORV_FIELD(v, dontDestroyOnLoad);
        QORV_FIELD(v, hintHeight);
        QORV_FIELD(v, hintHeightAdditional);
        QORV_FIELD(v, version);
        QORV_FIELD(v, showLogsInConsole);
        QORV_FIELD(v, logFile);
        QORV_FIELD(v, hints);
        QORV_FIELD(v, openButton);
    }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct Parsed {
        Qorv::Cheat command = Qorv::Cheat::None;
        float value = 0.0f;
        std::string text;
        bool ok = false;
    };
    Parsed Parse(const std::string& line) const;
    void Use(const Parsed& parsed);
    void Reset();
    void Add(std::shared_ptr<History> entry, bool command);
    void CollectHints();
    void Draw();
    void DrawHints(float width, float height);

    bool debug = true;
    bool debugColored = true;
    bool dontDestroyOnLoad = true;
    float hintHeight = 16.0f;
    float hintHeightAdditional = 25.0f;
    std::string version = "0.1";
    bool showLogsInConsole = true;
    std::string logFile;
    std::vector<Hint> hints;
    Engine::Platform::KeyCode openButton = Engine::Platform::KeyCode::BackQuote;

    int currentHistoryId = 0;
    int currentHintId = -1;
    int historyCount = 20;
    bool console = false;
    bool currentHintsClear = true;
    std::string currentCheat;
    std::vector<std::string> currentHints;
    std::vector<std::string> cheats;
    std::deque<std::shared_ptr<History>> history;
    std::deque<std::shared_ptr<History>> historyCheats;
    std::string logFilePath;
    std::unique_ptr<RealtimeDebug> capture;
    // The command line was changed by the console (recall, a hint, a reset): the text field takes
    // it at its next draw.
    bool lineChanged = false;
    bool focusLine = false;
    // The shown lines as last laid out, for the history count they were laid out for; stale once
    // the history changes.
    std::vector<std::vector<ConsoleRun>> layout;
    int layoutCount = -1;
    bool layoutStale = true;
    size_t layouts = 0;
};

} // namespace Qorv

#endif
