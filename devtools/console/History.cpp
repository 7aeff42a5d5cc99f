/*
 * Holds the base of a console history entry: the text is capped once, on construction, while the
 * time stamp is made anew each time the entry is shown.
 */
#include "devtools/console/History.h"

#if defined(QORV_DEVELOPMENT_BUILD)

#include "core/text/ExtensionMethodsText.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Qorv {

History::History(std::string message, double clockSeconds)
    : message(Capped(std::move(message))), clockSeconds(clockSeconds) {}

std::string History::Capped(std::string text) {
    if (text.size() <= LineLimit) return text;
    // A three-byte character that starts at byte 998 covers 998 to 1000, so cut steps back from
    // 1000 to 998 and the whole character goes.
    size_t cut = LineLimit;
    // Never in the middle of a UTF-8 character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + " [cut]";
}

std::string History::DateFormat() const {
    // A clock that is not finite counts as 0, because converting it to an integer would be
    // undefined.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(std::isfinite(clockSeconds) ? clockSeconds : 0.0));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return ExtensionMethods::FormatString("[" + std::string(text) + "] ", "color:cyan");
}

std::vector<std::string> History::Stack(size_t) const { return {}; }

} // namespace Qorv

#endif
