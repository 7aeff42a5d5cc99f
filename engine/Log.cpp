/*
 * Turns log calls into entries and hands them to one process-wide current sink, which is the
 * stderr console until another is set. The level helpers go through Log::Write, which copies the
 * text and the context's name into the entry first. The console sink renders rich-text tags
 * through ToTerminal, which asks AnsiFor for colour codes. The sink and the debug switch are
 * function-local statics, so they are ready on first use, even from another file's static
 * initialiser. Nothing here locks around a sink change or a write.
 */
#include "engine/Log.h"

#include "engine/LogEntry.h"
#include "engine/LogLevel.h"

#include "engine/ILogSink.h"
#include "engine/Object.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace Engine {

namespace {

class ConsoleSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override {
        // Tested once, at the first line written, so redirecting stderr later does not change the
        // choice.
        static const bool colours = isatty(fileno(stderr)) != 0;
        const char* prefix = entry.level == LogLevel::Error ? "error: "
                           : entry.level == LogLevel::Warning ? "warning: " : "";
        std::string line = Log::ToTerminal(entry.text, colours);
        if (!entry.context.empty()) line += " (" + entry.context + ")";
        std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    }
};

ConsoleSink& Console() {
    static ConsoleSink sink;
    return sink;
}

// Returns a reference so that SetSink can assign through it; the pointer is not owned, so a sink
// must outlive its time as the current one.
ILogSink*& CurrentSink() {
    static ILogSink* sink = &Console();
    return sink;
}

// Maps a colour name or #rrggbb of a rich-text tag to an ANSI colour code.
const char* AnsiFor(std::string_view colour) {
    struct Named { std::string_view name; const char* code; };
    static constexpr Named table[] = {
        {"red", "31"}, {"green", "32"}, {"yellow", "33"}, {"blue", "34"}, {"magenta", "35"},
        {"purple", "35"}, {"cyan", "36"}, {"aqua", "36"}, {"white", "37"}, {"grey", "90"},
        {"gray", "90"}, {"black", "30"}, {"orange", "33"}, {"lime", "92"}, {"brown", "33"},
        {"olive", "33"}, {"teal", "36"}, {"navy", "34"}, {"silver", "37"}, {"maroon", "31"},
    };
    for (const auto& n : table)
        if (n.name == colour) return n.code;
    // Hex colours fall to the nearest basic colour by thresholds: #ffcc00 gives r 255, g 204, b 0,
    // which fails the red test because g is not below 120 and matches yellow, 33. Mixed or grey
    // values end as white, 37.
    if (colour.size() >= 7 && colour[0] == '#') {
        auto hex = [&](size_t i) { return std::strtol(std::string(colour.substr(i, 2)).c_str(), nullptr, 16); };
        long r = hex(1), g = hex(3), b = hex(5);
        if (r > 160 && g < 120 && b < 120) return "31";
        if (g > 160 && r < 120 && b < 120) return "32";
        if (b > 160 && r < 120 && g < 120) return "34";
        if (r > 160 && g > 160 && b < 120) return "33";
        if (g > 160 && b > 160 && r < 120) return "36";
        if (r > 160 && b > 160 && g < 120) return "35";
        return "37";
    }
    // An unknown name gives code 0, the terminal's default style.
    return "0";
}

} // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

namespace {

// Unset, empty and "0" mean off; other text, even "false", means on.
bool DebugFromEnvironment() {
    const char* asked = std::getenv("QORV_DEBUG_LOG");
    return asked && *asked && std::string_view(asked) != "0";
}

bool& DebugSetting() {
    static bool on = DebugFromEnvironment();
    return on;
}

} // namespace

void Log::Debug(std::string_view text, const Object* context) {
    if (DebugSetting()) Write(LogLevel::Info, text, context);
}

bool Log::DebugOn() { return DebugSetting(); }

bool Log::SetDebug(bool on) {
    const bool previous = DebugSetting();
    DebugSetting() = on;
    return previous;
}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    // The try also covers building the entry, since copying the text or asking the context for its
    // name can throw.
    try {
        LogEntry entry{level, std::string(text), context ? context->Name() : std::string()};
        CurrentSink()->Write(entry);
    } catch (...) {
        // Logging never throws into the game.
    }
}

ILogSink* Log::SetSink(ILogSink* sink) {
    ILogSink* previous = CurrentSink();
    CurrentSink() = sink ? sink : &Console();
    return previous;
}

std::string Log::ToTerminal(std::string_view text, bool colours) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    int open = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    std::string_view colour = tag.substr(6);
                    // Strips the quotes, so "red" with its quotes (5 characters) keeps the 3 in
                    // the middle; the size check stops a lone quote from wrapping size - 2 around.
                    if (!colour.empty() && (colour.front() == '"' || colour.front() == '\''))
                        colour = colour.substr(1, colour.size() >= 2 ? colour.size() - 2 : 0);
                    if (colours) out += std::string("\x1b[") + AnsiFor(colour) + "m";
                    ++open;
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    if (open > 0) --open;
                    if (colours) out += "\x1b[0m";
                    i = close + 1;
                    continue;
                }
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.starts_with("size=") ||
                    tag == "/size") {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Unrecognised tags and a '<' without a closing '>' reach this line and are copied as
        // ordinary text.
        out += text[i++];
    }
    // Resets a colour left open, so that it does not spill into later terminal output.
    if (colours && open > 0) out += "\x1b[0m";
    return out;
}

std::string DescribeException(std::exception_ptr error) {
    // Rethrowing is the way to reach the exception's type; error must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Engine
