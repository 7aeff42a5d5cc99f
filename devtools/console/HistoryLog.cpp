/*
 * Builds and renders a captured log line. Context and stack lines are capped in the same way as
 * the message, so no single line of an entry grows without limit.
 */
#include "devtools/console/HistoryLog.h"

#if defined(QORV_DEVELOPMENT_BUILD)

#include "core/text/ExtensionMethodsText.h"

#include <cstdio>
#include <ctime>

namespace Qorv {

HistoryLog::HistoryLog(std::string message, double clockSeconds, std::string context, std::vector<std::string> stack)
    : History(std::move(message), clockSeconds), context(Capped(std::move(context))), stack(std::move(stack)) {
    // The parameter of the same name has been moved from, so the member is named through this.
    for (std::string& line : this->stack) line = Capped(std::move(line));
}

std::string HistoryLog::HistoryString() const {
    std::string line = DateFormat() + Message();
    if (!context.empty()) line += " from " + ExtensionMethods::FormatString(context, "color:yellow");
    return line;
}

std::vector<std::string> HistoryLog::Stack(size_t start) const {
    // The range check keeps begin() + start inside the vector: of 8 lines, start 5 gives the last
    // three and start 8 gives none.
    if (!showStack || stack.empty() || start >= stack.size()) return {};
    return std::vector<std::string>(stack.begin() + static_cast<std::ptrdiff_t>(start), stack.end());
}

} // namespace Qorv

#endif
