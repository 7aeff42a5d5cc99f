/*
 * Builds the completion lines of one command by putting its name before each designer value, in
 * their order; no values give no lines.
 */
#include "devtools/console/Hint.h"

#if defined(QORV_DEVELOPMENT_BUILD)

#include <cctype>
#include <charconv>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <sstream>
#include <system_error>

namespace Qorv {

std::vector<std::string> Hint::List() const {
    std::vector<std::string> lines;
    lines.reserve(values.size());
    for (const std::string& value : values) lines.push_back(ToString(cheat) + " " + value);
    return lines;
}

} // namespace Qorv

#endif
