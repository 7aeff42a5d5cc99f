#pragma once

#if defined(QORV_DEVELOPMENT_BUILD)

#include "devtools/console/History.h"

#include <string>
#include <vector>

namespace Qorv {

/// A captured log line, with the name of the object it concerns (" from <name>" in yellow).
class HistoryLog final : public History {
public:
    HistoryLog(std::string message, double clockSeconds, std::string context, std::vector<std::string> stack);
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
