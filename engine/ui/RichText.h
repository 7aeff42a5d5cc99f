#pragma once

#include "engine/ui/DrawItem.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// A piece of text in one style.
struct TextSpan {
    std::string text;
    FontStyle style = FontStyle::Normal;
    /// The colour a color tag gave, or none (the text's own colour).
    std::optional<Color> color;
    /// The size a size tag gave, or 0 (the text's own size).
    int size = 0;
    bool operator==(const TextSpan&) const = default;
};

/// Splits rich text into spans. Tags: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>
/// (red, green, blue, white, black, yellow, cyan, magenta, grey, orange, ...), <size=N>, each closed
/// by </b>, </i>, </color>, </size>; tags nest. A tag that is not one of these, is malformed or is
/// closed out of order is shown as written. "&lt;", "&gt;" and "&amp;" show "<", ">" and "&" (that is
/// how EscapeRichText keeps a value literal). With rich false the whole text is one span, as written.
std::vector<TextSpan> ParseRichText(std::string_view text, bool rich = true);

/// The text a value shows literally inside rich text: "<", ">" and "&" become "&lt;", "&gt;" and
/// "&amp;". Use it for every value a player controls (names) that goes into rich text.
std::string EscapeRichText(std::string_view text);

/// The text without its tags, as it would show.
std::string StripRichText(std::string_view text);

/// A colour by name or #RRGGBB / #RRGGBBAA, as color tags take it; nullopt for anything else.
std::optional<Color> ParseColor(std::string_view text);

} // namespace Engine::UI
