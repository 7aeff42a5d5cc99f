#pragma once

#if defined(QORV_DEVELOPMENT_BUILD)

#include "devtools/console/History.h"

#include <string>

namespace Qorv {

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

} // namespace Qorv

#endif
