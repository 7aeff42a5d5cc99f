/*
 * Turns marked-up text into runs of uniformly styled text, and colour strings into colours.
 * ParseRichText scans from left to right, gathering characters in a buffer; ReadTag checks each
 * candidate tag, ParseColor or a number parse checks its value, and a stack of open tags remembers
 * the style to go back to. The buffer is flushed into a span before the style changes, so each
 * span carries the style its characters were read under. EscapeRichText writes the entities that
 * the scan decodes, and StripRichText runs the same scan and keeps just the text.
 */
#include "engine/ui/RichText.h"

#include "engine/EnumNames.h"
#include "engine/ui/DrawItem.h"

#include <charconv>
#include <string>

namespace Engine::UI {

namespace {

using EnumDetail::EqualsIgnoreCase;

struct NamedColor {
    const char* name;
    Color color;
};

// Channels run from 0 to 1. Some names share a colour (cyan and aqua, grey and gray), and green is
// half as bright as lime. A name added here works in ParseColor and so in color tags too.
constexpr NamedColor kNamedColors[] = {
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},       {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},         {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},      {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},        {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},     {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},        {"orange", {1.0f, 0.647f, 0.0f, 1.0f}},
    {"purple", {0.5f, 0.0f, 0.5f, 1.0f}},      {"brown", {0.647f, 0.165f, 0.165f, 1.0f}},
    {"silver", {0.753f, 0.753f, 0.753f, 1.0f}}, {"navy", {0.0f, 0.0f, 0.5f, 1.0f}},
    {"teal", {0.0f, 0.5f, 0.5f, 1.0f}},        {"olive", {0.5f, 0.5f, 0.0f, 1.0f}},
    {"maroon", {0.5f, 0.0f, 0.0f, 1.0f}},      {"darkblue", {0.0f, 0.0f, 0.627f, 1.0f}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1.0f}},
};

// Gives -1 for a character that is not a hex digit, which ParseColor tests before it combines two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The style in force between tags.
struct Style {
    bool bold = false;
    bool italic = false;
    // No value here, like a size of 0 below, means that no tag has set it and the text's own
    // setting applies.
    std::optional<Color> color;
    int size = 0;

    FontStyle Font() const {
        return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                    : (italic ? FontStyle::Italic : FontStyle::Normal);
    }
};

enum class Tag { Bold, Italic, Color, Size };

// Keeps the whole style from before the tag, so closing restores outer values: in
// <color=red>a<color=blue>b</color>c the c is red again.
struct Open {
    Tag tag;
    Style before;
};

// Reads a tag "<...>" at text[i]; gives false for anything that is not a known, well-formed tag.
bool ReadTag(std::string_view body, bool& closing, Tag& tag, std::string_view& value) {
    // The body comes without its angle brackets: "/b" gives closing and the name "b".
    closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    // One pair of matching quotes is dropped. The length check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (EqualsIgnoreCase(name, "b")) tag = Tag::Bold;
    else if (EqualsIgnoreCase(name, "i")) tag = Tag::Italic;
    else if (EqualsIgnoreCase(name, "color")) tag = Tag::Color;
    else if (EqualsIgnoreCase(name, "size")) tag = Tag::Size;
    else return false;
    const bool needsValue = tag == Tag::Color || tag == Tag::Size;
    // A closing tag takes no value. Of the opening tags, color and size need one and b and i
    // refuse one, so <color> and <b=1> both stay text.
    if (closing) return eq == std::string_view::npos;
    return needsValue ? !value.empty() : eq == std::string_view::npos;
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
        // With six digits the loop fills three channels and alpha keeps its 1. For example #FF8000
        // gives 255/255, 128/255 and 0/255, about (1, 0.5, 0, 1).
        if (text.size() != 6 && text.size() != 8) return std::nullopt;
        float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t k = 0; k < text.size() / 2; ++k) {
            const int hi = HexDigit(text[2 * k]), lo = HexDigit(text[2 * k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color(parts[0], parts[1], parts[2], parts[3]);
    }
    for (const auto& named : kNamedColors)
        if (EqualsIgnoreCase(text, named.name)) return named.color;
    return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view text, bool rich) {
    std::vector<TextSpan> spans;
    if (!rich) {
        // Empty text gives no spans at all, in this mode as in the rich one.
        if (!text.empty()) spans.push_back(TextSpan{std::string(text), FontStyle::Normal, std::nullopt, 0});
        return spans;
    }
    Style style;
    std::vector<Open> open;
    std::string current;
    // Ends the current run under the style in force, so it must be called before style is
    // assigned; afterwards the pending text would take the new look.
    const auto flush = [&] {
        if (current.empty()) return;
        TextSpan span{std::move(current), style.Font(), style.color, style.size};
        // A moved-from string has an unspecified value, so it is cleared before more text is
        // appended.
        current.clear();
        // Neighbours of equal style are joined: "a<b></b>b" ends as one span "ab".
        if (!spans.empty() && spans.back().style == span.style && spans.back().color == span.color &&
            spans.back().size == span.size)
            spans.back().text += span.text;
        else
            spans.push_back(std::move(span));
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Decoded characters go straight to the buffer and are not scanned again, so "&lt;" cannot
        // start a tag and "&amp;lt;" shows as "&lt;". The entity names match in lower case only.
        if (c == '&') {
            const std::string_view rest = text.substr(i);
            if (rest.starts_with("&lt;")) {
                current += '<';
                i += 4;
                continue;
            }
            if (rest.starts_with("&gt;")) {
                current += '>';
                i += 4;
                continue;
            }
            if (rest.starts_with("&amp;")) {
                current += '&';
                i += 5;
                continue;
            }
        }
        if (c == '<') {
            const size_t end = text.find('>', i + 1);
            const size_t nextOpen = text.find('<', i + 1);
            // Another '<' before the '>' means this one is plain text: in "a < b <i>c</i>" the
            // first '<' is shown and <i> still works.
            if (end != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > end)) {
                bool closing = false;
                Tag tag = Tag::Bold;
                std::string_view value;
                if (ReadTag(text.substr(i + 1, end - i - 1), closing, tag, value)) {
                    bool taken = false;
                    if (closing) {
                        // Only the innermost open tag may close.
                        if (!open.empty() && open.back().tag == tag) {
                            flush();
                            style = open.back().before;
                            open.pop_back();
                            taken = true;
                        }
                    } else {
                        // The change is made on a copy, so a refused value leaves the style and
                        // the stack as they were.
                        Style next = style;
                        bool valid = true;
                        if (tag == Tag::Bold) next.bold = true;
                        else if (tag == Tag::Italic) next.italic = true;
                        else if (tag == Tag::Color) {
                            auto color = ParseColor(value);
                            valid = color.has_value();
                            next.color = color;
                        } else {
                            int size = 0;
                            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
                            // The whole value must be a number from 1 to 1000; "12px" stops the
                            // parse early and is refused.
                            valid = ec == std::errc() && ptr == value.data() + value.size() && size >= 1 && size <= 1000;
                            next.size = size;
                        }
                        if (valid) {
                            flush();
                            open.push_back({tag, style});
                            style = next;
                            taken = true;
                        }
                    }
                    if (taken) {
                        i = end + 1;
                        continue;
                    }
                }
            }
        }
        // A refused tag lands here too. Just its '<' is taken as text and the scan goes on behind
        // it, so entities inside the refused tag are still decoded.
        current += c;
        ++i;
    }
    // Writes the last run. Tags still open at the end need no closing; their style reaches to the
    // end of the text.
    flush();
    return spans;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each source character is replaced once, so the '&' of an added entity is not escaped again.
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // Entities come out decoded, so "&lt;b&gt;" gives "<b>"; escape the result before putting it
    // into rich text again.
    for (const auto& span : ParseRichText(text)) out += span.text;
    return out;
}

} // namespace Engine::UI
