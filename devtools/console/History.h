#pragma once

#if defined(QORV_DEVELOPMENT_BUILD)

#include <string>
#include <vector>

namespace Qorv {

/// One line of the console's history: a command typed or a captured log line, with the local
/// clock time it was made at.
class History {
public:
    History(std::string message, double clockSeconds);
    virtual ~History() = default;

    const std::string& Message() const { return message; }
    /// "[HH:MM:SS] " in cyan.
    std::string DateFormat() const;
    /// The line as the console shows it.
    virtual std::string HistoryString() const { return {}; }
    /// The stack lines from an index on (none for a command).
    virtual std::vector<std::string> Stack(size_t start) const;
    virtual bool IsDebug() const { return false; }

private:
    std::string message;
    double clockSeconds;
};

/// A command typed into the console: " - done" in green when it was recognised, else
/// " - not found!" in red.
class HistoryCheat final : public History {
public:
    HistoryCheat(std::string message, double clockSeconds, bool isOk)
        : History(std::move(message), clockSeconds), isOk(isOk) {}
    bool IsOk() const { return isOk; }
    std::string HistoryString() const override;

private:
    bool isOk;
};

/// A captured log line, with the name of the object it concerns (" from <name>" in yellow).
class HistoryLog final : public History {
public:
    HistoryLog(std::string message, double clockSeconds, std::string context, std::vector<std::string> stack)
        : History(std::move(message), clockSeconds), context(std::move(context)), stack(std::move(stack)) {}
    std::string HistoryString() const override;
    /// The stack lines from an index on, only while showStack is on (nothing turns it on).
    std::vector<std::string> Stack(size_t start) const override;
    bool IsDebug() const override { return true; }

    bool showStack = false;

private:
    std::string context;
    std::vector<std::string> stack;
};

} // namespace Qorv

#endif
