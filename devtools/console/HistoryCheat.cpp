/*
 * Renders a typed command as time stamp, message and coloured verdict; the verdict is fixed when
 * the entry is built and says only whether the command was recognised.
 */
#include "devtools/console/HistoryCheat.h"

#if defined(QORV_DEVELOPMENT_BUILD)

#include "core/text/ExtensionMethodsText.h"

#include <cstdio>
#include <ctime>

namespace Qorv {

std::string HistoryCheat::HistoryString() const {
    return DateFormat() + Message() +
           (isOk ? ExtensionMethods::FormatString(" - done", "color:green")
                 : ExtensionMethods::FormatString(" - not found!", "color:red"));
}

} // namespace Qorv

#endif
