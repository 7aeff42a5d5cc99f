#pragma once

#include "core/text/RichColor.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

namespace Qorv {

/// Information log lines whose bracketed parts are coloured with rich-text tags.
class ColoredDebug {
public:
    /// Logs the whole message in one colour.
    static void Log(std::string_view message, const Engine::Object* context, RichColor color);

    /// Logs the text with each "[...]" part wrapped in the next colour of the list (a colour name
    /// such as "red", or "#RRGGBB") and its brackets dropped: "Load [done]" with {"green"} gives
    /// "Load <color=green>done</color>". With fewer colours than bracketed parts it logs the counts
    /// ("Parts: 3; Colors: 1") and then the whole text in the first colour, or plain without one.
    static void Log(std::string_view text, const Engine::Object* context, const std::vector<std::string>& colors);
};

} // namespace Qorv
