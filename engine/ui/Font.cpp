/*
 * Measures text and converts UTF-8 for layout, with SDL_ttf metrics where a font opens and
 * estimates from the pixel size where none does. Fonts::Get builds each FontFace once and keeps it
 * in a static map that owns it; callers hold plain references, which end at Fonts::Clear. A face
 * fills its caches from const methods while it measures. Measure asks the library about the whole
 * text and adds up single advances only when there is no font or sizing fails.
 */
#include "engine/ui/Font.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/ui/DrawItem.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace Engine::UI {

namespace {

// Measured words per face before the cache starts afresh (menus reuse a few hundred words).
constexpr size_t kMaxCachedWords = 20000;

// The path is compared as text, so two spellings of one file make two faces. The numbers are
// compared first, which avoids most string comparisons between different sizes.
struct FaceKey {
    std::string path;
    int size;
    FontStyle style;
    bool operator<(const FaceKey& o) const {
        if (size != o.size) return size < o.size;
        if (style != o.style) return style < o.style;
        return path < o.path;
    }
};

// Faces sit behind unique_ptr, so their addresses hold while the map grows and when ownership
// moves into it.
std::map<FaceKey, std::unique_ptr<FontFace>, std::less<>>& Faces() {
    static std::map<FaceKey, std::unique_ptr<FontFace>, std::less<>> faces;
    return faces;
}

// A failed start is not remembered: the next face that is not yet cached tries again.
bool StartFontLibrary() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    Log::Error(std::string("Fonts: the font library did not start: ") + TTF_GetError());
    return false;
}

int StyleFlags(FontStyle style) {
    int flags = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_ITALIC;
    return flags;
}

} // namespace

// Puts the top bits in the lead byte and six bits in each following byte. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Needs i below text.size(). It moves i forward by at least one byte whatever it finds, so loops
// that run to the end of the text finish. The bytes E2 82 AC give 2, then 0x82, then 0x20AC.
char32_t NextCodepoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        // A continuation byte without a lead, or a byte from F8 up, is skipped alone.
        ++i;
        return 0xFFFD;
    }
    // The lead byte asks for more bytes than the text has left: the rest is consumed as one
    // U+FFFD, and nothing is read past the end.
    if (i + static_cast<size_t>(extra) >= text.size()) {
        i = text.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Stops on the offending byte without consuming it, so it is decoded next. In E2 41 42
            // the first call gives U+FFFD and the second gives 'A'.
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

FontFace::~FontFace() {
    if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
}

// ASCII has a flat table with separate known flags, because 0 is a possible width and cannot mark
// an empty slot. Other characters go into a map.
float FontFace::Advance(char32_t codepoint) const {
    if (codepoint < 128 && asciiKnown[codepoint]) return ascii[codepoint];
    if (codepoint >= 128) {
        if (auto it = others.find(codepoint); it != others.end()) return it->second;
    }
    // Used without a font and for a glyph the library has no metrics for: at size 20, about 11
    // pixels. The estimate is cached like a real width.
    float advance = static_cast<float>(size) * 0.55f;
    if (font) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(static_cast<TTF_Font*>(font), static_cast<Uint32>(codepoint), &minx, &maxx, &miny,
                               &maxy, &adv) == 0)
            advance = static_cast<float>(adv);
    }
    if (codepoint < 128) {
        ascii[codepoint] = advance;
        asciiKnown[codepoint] = true;
    } else {
        others[codepoint] = advance;
    }
    return advance;
}

float FontFace::Measure(std::string_view utf8) const {
    if (utf8.empty()) return 0.0f;
    if (!font) {
        float w = 0.0f;
        for (size_t i = 0; i < utf8.size();) w += Advance(NextCodepoint(utf8, i));
        return w;
    }
    // The transparent hash lets the view be looked up directly, so a cached text costs no string
    // allocation.
    if (auto it = words.find(utf8); it != words.end()) return it->second;
    if (words.size() >= kMaxCachedWords) words.clear();
    // The font library measures as it renders (kerning and shaping included), so what the window
    // back end paints fits the rectangles laid out here.
    int w = 0, h = 0;
    // The library needs a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    float width = 0.0f;
    if (TTF_SizeUTF8(static_cast<TTF_Font*>(font), text.c_str(), &w, &h) == 0) {
        width = static_cast<float>(w);
    } else {
        for (size_t i = 0; i < utf8.size();) width += Advance(NextCodepoint(utf8, i));
    }
    words.emplace(text, width);
    return width;
}

const FontFace& Fonts::Get(std::string_view path, int pixelSize, FontStyle style) {
    // Clamped before the key is made, so sizes 0 and 1 share one face.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto& faces = Faces();
    FaceKey key{std::string(path), pixelSize, style};
    if (auto it = faces.find(key); it != faces.end()) return *it->second;
    std::unique_ptr<FontFace> face(new FontFace());
    face->size = pixelSize;
    const float s = static_cast<float>(pixelSize);
    if (StartFontLibrary()) {
        if (auto file = Assets::Resolve(path)) {
            TTF_Font* font = TTF_OpenFont(file->string().c_str(), pixelSize);
            if (font) {
                TTF_SetFontStyle(font, StyleFlags(style));
                face->font = font;
                face->lineHeight = static_cast<float>(TTF_FontLineSkip(font));
                face->ascent = static_cast<float>(TTF_FontAscent(font));
                // The library gives the descent as a negative number; Descent() promises a
                // positive one.
                face->descent = static_cast<float>(-TTF_FontDescent(font));
            } else {
                Log::Error("Fonts: '" + std::string(path) + "' could not be opened (" + TTF_GetError() +
                           "); texts in it are measured by estimate");
            }
        }
    }
    // Covers a library that did not start, a path that did not resolve and a file that did not
    // open. At 100 pixels this gives a line of 117, ascent 93 and descent 24. The face is stored
    // like any other, so the file is not tried again until Clear.
    if (!face->font) {
        face->lineHeight = s * 1.17f;
        face->ascent = s * 0.93f;
        face->descent = s * 0.24f;
    }
    const FontFace& result = *face;
    faces.emplace(std::move(key), std::move(face));
    return result;
}

namespace {
uint64_t generation = 0;
} // namespace

// Destroying the faces closes their fonts and leaves earlier references dangling. The raised
// counter lets a holder notice that it must call Get again.
void Fonts::Clear() {
    Faces().clear();
    ++generation;
}

uint64_t Fonts::Generation() { return generation; }

} // namespace Engine::UI
