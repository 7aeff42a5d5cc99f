#pragma once

#include "engine/ui/DrawItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::UI {

/// The font texts use when they name none: DejaVu Sans, shipped under the asset root.
inline constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

/// Metrics of one font at one pixel size and style, read from the font file. Widths of glyphs are
/// cached, so measuring a text costs a table lookup per character after its first use. Main thread
/// only.
class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Distance between two baselines.
    float LineHeight() const { return lineHeight; }
    /// Height above the baseline.
    float Ascent() const { return ascent; }
    /// Depth below the baseline (positive).
    float Descent() const { return descent; }
    /// Width of a UTF-8 text on one line (advances and kerning).
    float Measure(std::string_view utf8) const;
    /// Advance of one character.
    float Advance(char32_t codepoint) const;
    /// True when the font file was read; otherwise the metrics are estimates.
    bool Loaded() const { return font != nullptr; }

private:
    friend class Fonts;
    FontFace() = default;

    void* font = nullptr; // TTF_Font
    float lineHeight = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    int size = 0;
    mutable float ascii[128] = {};
    mutable bool asciiKnown[128] = {};
    mutable std::unordered_map<char32_t, float> others;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    // Widths of texts measured so far (words, mostly).
    mutable std::unordered_map<std::string, float, TextHash, std::equal_to<>> words;
};

/// Opens fonts once per path, pixel size and style and keeps them for the run. Needs no window:
/// the font library starts without video. A font that cannot be read is reported once and
/// measured with estimates, so layout still works.
class Fonts {
public:
    /// The face of a font file (path under the asset root) at a pixel size (1 to 1000) and style.
    static const FontFace& Get(std::string_view path, int pixelSize, FontStyle style);
    /// Closes every font (tests; the program at exit). Faces handed out before are gone.
    static void Clear();
    /// Goes up with every Clear: what holds faces keeps the generation it took them in.
    static uint64_t Generation();
};

/// Decodes one UTF-8 character at text[i] and moves i past it; malformed bytes give U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& i);
/// Appends one character to text as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

} // namespace Engine::UI
