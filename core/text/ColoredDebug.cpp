/*
 * Turns bracketed text into rich-text tags by cutting the line at each "[" and pairing every piece
 * after the first with the colour at the same position. The single-colour overload adds the
 * brackets itself and goes through the same path.
 */
#include "core/text/ColoredDebug.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"

namespace Qorv {

namespace {

// Returns one part more than there are separators, empty ones included: "a[b]c[d]" cut at '['
// gives "a", "b]c" and "d]". The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t end = text.find(at);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string Colored(std::string_view text, const std::string& color) {
    return ExtensionMethods::FormatString(text, "color:" + color);
}

} // namespace

void ColoredDebug::Log(std::string_view message, const Engine::Object* context, RichColor color) {
    std::string text;
    text.reserve(message.size() + 2);
    text.append("[").append(message).append("]");
    Log(text, context, {ExtensionMethods::ToStringColor(color)});
}

void ColoredDebug::Log(std::string_view text, const Engine::Object* context, const std::vector<std::string>& colors) {
    const std::vector<std::string_view> parts = Split(text, '[');
    const size_t bracketed = parts.size() - 1;
    // "[a][b]" has three parts, the first empty, so it needs two colours. Surplus colours are
    // ignored.
    if (colors.size() < bracketed) {
        Engine::Log::Info("Parts: " + std::to_string(parts.size()) + "; Colors: " + std::to_string(colors.size()),
                          context);
        Engine::Log::Info(colors.empty() ? std::string(text) : Colored(text, colors.front()), context);
        return;
    }
    std::string out(parts.front());
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        const size_t close = part.find(']');
        // Without a closing bracket, close is npos and the whole rest of the part is coloured.
        out += Colored(part.substr(0, close), colors[i - 1]);
        // Everything after the closing bracket is kept as written, further "]" included, so no
        // text of the line is lost.
        if (close != std::string_view::npos) out.append(part.substr(close + 1));
    }
    Engine::Log::Info(out, context);
}

} // namespace Qorv
