#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {

// Room for rounding when a line is tested against the rectangle's height.
constexpr float kFitTolerance = 0.5f;

FontStyle Combine(FontStyle a, FontStyle b) {
    const int bits = static_cast<int>(a) | static_cast<int>(b);
    return static_cast<FontStyle>(bits);
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Builds lines from spans; see Text for the rules.
class LineBuilder {
public:
    LineBuilder(const std::string& font, int fontSize, FontStyle baseStyle, float lineSpacing, float maxWidth, bool wrap)
        : font(font), fontSize(fontSize), baseStyle(baseStyle), lineSpacing(lineSpacing), maxWidth(maxWidth),
          wrap(wrap && maxWidth > 0.0f && std::isfinite(maxWidth)) {}

    TextLayout Build(const std::vector<TextSpan>& spans) {
        for (const TextSpan& span : spans) {
            const FontStyle style = Combine(baseStyle, span.style);
            const int size = span.size > 0 ? span.size : fontSize;
            const FontFace& face = Fonts::Get(font, size, style);
            const std::string& t = span.text;
            for (size_t i = 0; i < t.size();) {
                if (t[i] == '\n') {
                    EndWord();
                    pendingSpaces.clear();
                    pendingSpaceWidth = 0.0f;
                    EndLine(face);
                    ++i;
                    continue;
                }
                const bool space = IsSpace(t[i]);
                size_t j = i;
                while (j < t.size() && t[j] != '\n' && IsSpace(t[j]) == space) ++j;
                Atom atom{std::string(t.substr(i, j - i)), style, span.color, size, &face, 0.0f};
                atom.width = face.Measure(atom.text);
                if (space) {
                    EndWord();
                    pendingSpaceWidth += atom.width;
                    pendingSpaces.push_back(std::move(atom));
                } else {
                    wordWidth += atom.width;
                    word.push_back(std::move(atom));
                }
                i = j;
            }
        }
        EndWord();
        // Trailing spaces of the last line show nothing and take no room.
        if (!line.runs.empty() || layout.lines.empty()) EndLine(Fonts::Get(font, fontSize, baseStyle));
        for (const auto& l : layout.lines) {
            layout.width = std::max(layout.width, l.width);
            layout.height += l.height;
        }
        return layout;
    }

private:
    struct Atom {
        std::string text;
        FontStyle style;
        std::optional<Color> color;
        int size;
        const FontFace* face;
        float width;
    };

    void Append(const Atom& atom) {
        auto& runs = line.runs;
        if (!runs.empty() && runs.back().style == atom.style && runs.back().color == atom.color &&
            runs.back().fontSize == atom.size) {
            runs.back().text += atom.text;
            runs.back().width += atom.width;
        } else {
            TextLayout::Run run;
            run.text = atom.text;
            run.style = atom.style;
            run.color = atom.color;
            run.fontSize = atom.size;
            run.x = x;
            run.width = atom.width;
            runs.push_back(std::move(run));
        }
        x += atom.width;
        ascent = std::max(ascent, atom.face->Ascent());
        height = std::max(height, atom.face->LineHeight());
    }

    void EndWord() {
        if (word.empty()) return;
        const bool lineHasContent = !line.runs.empty();
        if (wrap && lineHasContent && x + pendingSpaceWidth + wordWidth > maxWidth) {
            pendingSpaces.clear();
            pendingSpaceWidth = 0.0f;
            EndLine(*word.front().face);
        }
        for (const Atom& s : pendingSpaces) Append(s);
        pendingSpaces.clear();
        pendingSpaceWidth = 0.0f;
        if (wrap && wordWidth > maxWidth - x) {
            BreakWord();
        } else {
            for (const Atom& a : word) Append(a);
        }
        word.clear();
        wordWidth = 0.0f;
    }

    // A word longer than a line: as many characters on each line as fit (at least one).
    void BreakWord() {
        for (const Atom& a : word) {
            for (size_t i = 0; i < a.text.size();) {
                const size_t start = i;
                NextCodepoint(a.text, i);
                Atom piece = a;
                piece.text = a.text.substr(start, i - start);
                piece.width = a.face->Measure(piece.text);
                if (!line.runs.empty() && x + piece.width > maxWidth) EndLine(*a.face);
                Append(piece);
            }
        }
    }

    void EndLine(const FontFace& face) {
        line.width = x;
        line.ascent = line.runs.empty() ? face.Ascent() : ascent;
        line.height = (line.runs.empty() ? face.LineHeight() : height) * lineSpacing;
        layout.lines.push_back(std::move(line));
        line = TextLayout::Line();
        x = 0.0f;
        ascent = 0.0f;
        height = 0.0f;
    }

    const std::string& font;
    int fontSize;
    FontStyle baseStyle;
    float lineSpacing;
    float maxWidth;
    bool wrap;

    TextLayout layout;
    TextLayout::Line line;
    float x = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
    std::vector<Atom> word;
    float wordWidth = 0.0f;
    std::vector<Atom> pendingSpaces;
    float pendingSpaceWidth = 0.0f;
};

} // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    TextChanged();
}

void Text::SetFont(std::string path) {
    if (path == font) return;
    font = std::move(path);
    TextChanged();
}

void Text::SetFontSize(int value) {
    value = std::clamp(value, 1, 1000);
    if (value == fontSize) return;
    fontSize = value;
    TextChanged();
}

void Text::SetFontStyle(FontStyle value) {
    if (value == fontStyle) return;
    fontStyle = value;
    TextChanged();
}

void Text::SetAlignment(TextAnchor value) {
    if (value == alignment) return;
    alignment = value;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (value == horizontalOverflow) return;
    horizontalOverflow = value;
    TextChanged();
}

void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (value == verticalOverflow) return;
    verticalOverflow = value;
    TextChanged();
}

void Text::SetLineSpacing(float value) {
    if (!std::isfinite(value) || value == lineSpacing) return;
    lineSpacing = value;
    TextChanged();
}

void Text::SetRichText(bool value) {
    if (value == richText) return;
    richText = value;
    TextChanged();
}

void Text::TextChanged() {
    spansValid = false;
    preferredWidth = -1.0f;
    preferredHeight = -1.0f;
    layoutValid = false;
    SetLayoutDirty();
    SetVerticesDirty();
}

const std::vector<TextSpan>& Text::Spans() const {
    if (!spansValid) {
        spans = ParseRichText(text, richText);
        spansValid = true;
    }
    return spans;
}

TextLayout Text::LayoutFor(float width) const {
    const bool wraps = horizontalOverflow == HorizontalWrapMode::Wrap;
    return LineBuilder(font, fontSize, fontStyle, lineSpacing, width, wraps).Build(Spans());
}

TextLayout Text::LayoutIn(const Rect& rect) const {
    TextLayout l = LayoutFor(rect.width);
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Only whole lines that fit show.
        float used = 0.0f;
        size_t keep = 0;
        while (keep < l.lines.size() && used + l.lines[keep].height <= rect.height + kFitTolerance)
            used += l.lines[keep++].height;
        if (keep < l.lines.size()) {
            l.lines.resize(keep);
            l.height = used;
            l.width = 0.0f;
            for (const auto& line : l.lines) l.width = std::max(l.width, line.width);
        }
    }
    return l;
}

const TextLayout& Text::Layout() {
    RectTransform* rt = GetRectTransform();
    return CachedLayout(rt ? rt->GetRect() : Rect());
}

const TextLayout& Text::CachedLayout(const Rect& rect) {
    if (!layoutValid || !(rect == layoutRect)) {
        layout = LayoutIn(rect);
        layoutRect = rect;
        layoutValid = true;
    }
    return layout;
}

void Text::CalculateLayoutInputHorizontal() {
    if (preferredWidth < 0.0f) preferredWidth = LayoutFor(std::numeric_limits<float>::infinity()).width;
}

void Text::CalculateLayoutInputVertical() {
    RectTransform* rt = GetRectTransform();
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->GetRect().width
                                                                            : std::numeric_limits<float>::infinity();
    if (preferredHeight < 0.0f || preferredHeightWidth != width) {
        preferredHeight = LayoutFor(width).height;
        preferredHeightWidth = width;
    }
}

float Text::PreferredWidth() const {
    if (preferredWidth < 0.0f) preferredWidth = LayoutFor(std::numeric_limits<float>::infinity()).width;
    return preferredWidth;
}

float Text::PreferredHeight() const {
    if (preferredHeight < 0.0f) {
        RectTransform* rt = GetRectTransform();
        const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt
                                ? rt->GetRect().width
                                : std::numeric_limits<float>::infinity();
        preferredHeight = LayoutFor(width).height;
        preferredHeightWidth = width;
    }
    return preferredHeight;
}

void Text::PopulateDrawList(const GraphicDrawContext& context, DrawList& out) {
    const Rect& rect = context.rect;
    const TextLayout& layout = CachedLayout(rect);
    if (layout.lines.empty()) return;
    const Color tint = GetColor();
    const float offsetY = (rect.height - layout.height) * AnchorDown(alignment);
    float top = rect.YMax() - offsetY;
    for (const auto& line : layout.lines) {
        const float left = rect.x + (rect.width - line.width) * AnchorX(alignment);
        for (const auto& run : line.runs) {
            DrawItem item =
                context.Place(DrawItem::Kind::Text, Rect(left + run.x, top - line.height, run.width, line.height));
            const Color c = run.color ? Color(run.color->r, run.color->g, run.color->b, run.color->a * tint.a) : tint;
            item.color = Color(c.r, c.g, c.b, c.a * context.groupAlpha);
            item.text = run.text;
            item.font = font;
            item.fontSize = static_cast<float>(run.fontSize) * context.scaleFactor;
            item.fontStyle = run.style;
            item.baseline = line.ascent * context.scaleFactor;
            out.items.push_back(std::move(item));
        }
        top -= line.height;
    }
}

void Text::OnEnabled() {
    Graphic::OnEnabled();
    layoutValid = false;
}

} // namespace Engine::UI
