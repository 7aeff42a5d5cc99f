#pragma once

#if defined(QORV_DEVELOPMENT_BUILD)

#include <string>
#include <vector>

namespace Qorv {

/// One line of the console's history: a command typed or a captured log line, with the local
/// clock time it was made at.
class History {
public:
    /// Longest message kept, in bytes: a longer one is cut there (at a whole character) and marked,
    /// so that a huge log line costs the console no more than a screen's width of text.
    static constexpr size_t LineLimit = 1000;

    History(std::string message, double clockSeconds);
    /// text cut to LineLimit bytes with " [cut]" after it; shorter text as it is.
    static std::string Capped(std::string text);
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

} // namespace Qorv

#endif
