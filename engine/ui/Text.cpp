/*
 * Turns a string, plain or tagged, into measured lines and then into draw items. Spans parses the
 * string, Atoms cuts and measures the pieces, LineBuilder breaks them into lines, LayoutIn drops
 * lines that do not fit, and PopulateDrawList places what is left. Each stage reads the cache of
 * the one before, and TextChanged drops these caches together whenever a setter changes what the
 * lines depend on. CachedLayout holds the lines for one rectangle and raises the revision when
 * that rectangle changes. Character quads replace the lines in drawing and are tied to the
 * rectangle they were set in.
 */
#include "engine/ui/Text.h"

#include "engine/ui/DrawItem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {

// Room for rounding when a line is tested against the rectangle's height.
constexpr float kFitTolerance = 0.5f;

// Joins the styles as bit flags, so a span can add to the text's own style but cannot take
// anything away from it.
FontStyle Combine(FontStyle a, FontStyle b) {
    const int bits = static_cast<int>(a) | static_cast<int>(b);
    return static_cast<FontStyle>(bits);
}

// Only these two break a line. The test works on single bytes, which is sound in UTF-8 because
// bytes of longer characters never equal a space or tab; a no-break space therefore stays inside
// its word.
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

} // namespace

// Breaks measured pieces into lines; see Text for the rules. Without runs it only counts the
// lines' sizes (what preferred heights need), which costs no text copies.
class Text::LineBuilder {
public:
    // Holds references into the text's caches, so a builder must be used up before the text
    // changes. A width that is zero, negative, infinite or NaN turns wrapping off, which is how
    // the unwrapped size is measured.
    LineBuilder(const Text& text, float maxWidth, bool buildRuns)
        : spans(text.Spans()), atoms(text.Atoms()), baseFace(Fonts::Get(text.font, text.fontSize, text.fontStyle)),
          lineSpacing(text.lineSpacing), maxWidth(maxWidth),
          wrap(text.horizontalOverflow == HorizontalWrapMode::Wrap && maxWidth > 0.0f && std::isfinite(maxWidth)),
          buildRuns(buildRuns) {}

    // Reads the atoms once, holding back the current word and the spaces before it until the
    // word's end is known. A word may consist of several atoms when its style changes midway, and
    // it still wraps as one.
    TextLayout Build() {
        for (size_t i = 0; i < atoms.size(); ++i) {
            const Atom& a = atoms[i];
            if (a.kind == Atom::Newline) {
                // Spaces before the break are dropped, so they do not widen the line. The break's
                // own face gives an empty line its height.
                EndWord();
                ClearSpaces();
                EndLine(*a.face);
            } else if (a.kind == Atom::Space) {
                EndWord();
                if (spaceEnd == spaceBegin) spaceBegin = i;
                spaceEnd = i + 1;
                pendingSpaceWidth += a.width;
            } else {
                if (wordEnd == wordBegin) wordBegin = i;
                wordEnd = i + 1;
                wordWidth += a.width;
            }
        }
        // An empty text still gets one line, with the height of the base face. A final line break
        // opens no further line: "a\n" gives one line and "a\n\n" gives two.
        EndWord();
        // Trailing spaces of the last line show nothing and take no room.
        if (lineAtoms > 0 || lineCount == 0) EndLine(baseFace);
        return layout;
    }

private:
    std::string_view TextOf(const Atom& a) const {
        return std::string_view(spans[a.span].text).substr(a.begin, a.length);
    }

    // Adds a piece at the pen position x. Neighbouring pieces that look the same join one run, so
    // a plain line becomes a single draw item. The tallest face met sets the ascent and height of
    // the whole line.
    void Append(const Atom& a, std::string_view piece, float width) {
        if (buildRuns) {
            auto& runs = line.runs;
            const TextSpan& span = spans[a.span];
            if (!runs.empty() && runs.back().style == a.style && runs.back().color == span.color &&
                runs.back().fontSize == a.size) {
                runs.back().text += piece;
                runs.back().width += width;
            } else {
                TextLayout::Run run;
                run.text = std::string(piece);
                run.style = a.style;
                run.color = span.color;
                run.fontSize = a.size;
                run.x = x;
                run.width = width;
                runs.push_back(std::move(run));
            }
        }
        ++lineAtoms;
        x += width;
        ascent = std::max(ascent, a.face->Ascent());
        height = std::max(height, a.face->LineHeight());
    }

    void EndWord() {
        if (wordEnd == wordBegin) return;
        // The waiting spaces count towards the width. With a limit of 100, x at 60, a space of 5
        // and a word of 40, the sum of 105 moves the word down and the spaces vanish at the break.
        // A line with nothing on it is never ended here, so no blank line appears before a long
        // word.
        if (wrap && lineAtoms > 0 && x + pendingSpaceWidth + wordWidth > maxWidth) {
            ClearSpaces();
            EndLine(*atoms[wordBegin].face);
        }
        // The word stays on this line, so the spaces before it now take their room. This also
        // keeps the indent at the start of a line.
        for (size_t i = spaceBegin; i < spaceEnd; ++i) Append(atoms[i], TextOf(atoms[i]), atoms[i].width);
        ClearSpaces();
        // Tested after the spaces were added, against the room that is left.
        if (wrap && wordWidth > maxWidth - x) {
            BreakWord();
        } else {
            for (size_t i = wordBegin; i < wordEnd; ++i) Append(atoms[i], TextOf(atoms[i]), atoms[i].width);
        }
        wordBegin = wordEnd = 0;
        wordWidth = 0.0f;
    }

    void ClearSpaces() {
        spaceBegin = spaceEnd = 0;
        pendingSpaceWidth = 0.0f;
    }

    // A word longer than a line: as many characters on each line as fit (at least one).
    void BreakWord() {
        // Steps by whole characters, so a UTF-8 sequence is never cut. With a limit of 25 and
        // characters 10 wide, two go on each line. The last part leaves its line open, and the
        // next word can follow it there.
        for (size_t index = wordBegin; index < wordEnd; ++index) {
            const Atom& a = atoms[index];
            const std::string_view t = TextOf(a);
            for (size_t i = 0; i < t.size();) {
                const size_t start = i;
                NextCodepoint(t, i);
                const std::string_view piece = t.substr(start, i - start);
                const float width = a.face->Measure(piece);
                if (lineAtoms > 0 && x + width > maxWidth) EndLine(*a.face);
                Append(a, piece, width);
            }
        }
    }

    // Closes the line and resets the pen for the next one. Line spacing scales the height but not
    // the ascent, so a height of 20 at spacing 1.5 becomes 30 and the extra 10 falls below the
    // text. The passed face matters only when the line is empty.
    void EndLine(const FontFace& face) {
        line.width = x;
        line.ascent = lineAtoms == 0 ? face.Ascent() : ascent;
        line.height = (lineAtoms == 0 ? face.LineHeight() : height) * lineSpacing;
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
        // Counted apart from layout.lines, which stays empty when no runs are built.
        ++lineCount;
        if (buildRuns) layout.lines.push_back(std::move(line));
        line = TextLayout::Line();
        lineAtoms = 0;
        x = 0.0f;
        ascent = 0.0f;
        height = 0.0f;
    }

    const std::vector<TextSpan>& spans;
    const std::vector<Atom>& atoms;
    const FontFace& baseFace;
    float lineSpacing;
    float maxWidth;
    bool wrap;
    bool buildRuns;

    TextLayout layout;
    TextLayout::Line line;
    size_t lineCount = 0;
    size_t lineAtoms = 0;
    float x = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
    // The word being read and the spaces before it, as ranges of atoms (they are consecutive).
    size_t wordBegin = 0;
    // One past the last atom; equal begin and end mean that no word is waiting.
    size_t wordEnd = 0;
    float wordWidth = 0.0f;
    size_t spaceBegin = 0;
    size_t spaceEnd = 0;
    float pendingSpaceWidth = 0.0f;
};

// The atoms keep plain pointers to font faces, so they are measured again when the font generation
// changes, not only when the text does.
const std::vector<Text::Atom>& Text::Atoms() const {
    if (atomsValid && atomsGeneration == Fonts::Generation()) return atoms;
    // Noted before the faces are fetched: should the generation move on meanwhile, the next call
    // measures again.
    atomsGeneration = Fonts::Generation();
    atoms.clear();
    const auto& list = Spans();
    for (size_t s = 0; s < list.size(); ++s) {
        const TextSpan& span = list[s];
        const FontStyle style = Combine(fontStyle, span.style);
        // A span without a size of its own takes the text's size.
        const int size = span.size > 0 ? span.size : fontSize;
        const FontFace& face = Fonts::Get(font, size, style);
        const std::string& t = span.text;
        for (size_t i = 0; i < t.size();) {
            // Cuts at each change between blanks and other characters and at every line break: "ab
            // cd\n" gives a word, one atom for both spaces, a word and a line break. Begin and
            // length count bytes within the span's text.
            Atom a;
            a.span = static_cast<uint32_t>(s);
            a.begin = static_cast<uint32_t>(i);
            a.style = style;
            a.size = size;
            a.face = &face;
            if (t[i] == '\n') {
                a.kind = Atom::Newline;
                a.length = 1;
                ++i;
            } else {
                const bool space = IsSpace(t[i]);
                size_t j = i;
                while (j < t.size() && t[j] != '\n' && IsSpace(t[j]) == space) ++j;
                a.kind = space ? Atom::Space : Atom::Word;
                a.length = static_cast<uint32_t>(j - i);
                a.width = face.Measure(std::string_view(t).substr(i, j - i));
                i = j;
            }
            atoms.push_back(a);
        }
    }
    atomsValid = true;
    return atoms;
}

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
    // Clamped before the comparison, so setting 0 and then -5 changes the text only once, to size
    // 1.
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

// Alignment moves the lines without changing them, so the measured caches stay and no new layout
// pass is asked for. Changed quads hold absolute places and must go.
void Text::SetAlignment(TextAnchor value) {
    if (value == alignment) return;
    alignment = value;
    ++revision;
    quadsSet = false;
    quads.clear();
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
    // A NaN would never equal the stored value and would spoil every height summed from it.
    if (!std::isfinite(value) || value == lineSpacing) return;
    lineSpacing = value;
    TextChanged();
}

void Text::SetRichText(bool value) {
    if (value == richText) return;
    richText = value;
    TextChanged();
}

// Every setter that can change the breaking, measuring or truncating of lines must end here. A
// width of -1 marks a size as not measured; unwrappedHeight needs no mark because it is read only
// after Unwrapped has checked the width.
void Text::TextChanged() {
    spansValid = false;
    atomsValid = false;
    unwrappedWidth = -1.0f;
    preferredWidth = -1.0f;
    preferredHeight = -1.0f;
    layoutValid = false;
    ++revision;
    quadsSet = false;
    quads.clear();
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

TextLayout Text::LayoutFor(float width) const { return LineBuilder(*this, width, true).Build(); }

// The result is the full height, before any truncation to a rectangle.
float Text::HeightFor(float width) const {
    // A text that fits the width unwrapped has the height of its unwrapped lines (most labels).
    Unwrapped();
    if (horizontalOverflow != HorizontalWrapMode::Wrap || unwrappedWidth <= width) return unwrappedHeight;
    return LineBuilder(*this, width, false).Build().height;
}

float Text::WidthUnwrapped() const {
    Unwrapped();
    return unwrappedWidth;
}

// An infinite width turns wrapping off, but line breaks in the text still count, so the width is
// that of the longest written line.
void Text::Unwrapped() const {
    if (unwrappedWidth >= 0.0f && unwrappedGeneration == Fonts::Generation()) return;
    const TextLayout l = LineBuilder(*this, std::numeric_limits<float>::infinity(), false).Build();
    unwrappedWidth = l.width;
    unwrappedHeight = l.height;
    unwrappedGeneration = Fonts::Generation();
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
            // The widest line may be among those removed, so the width is taken again from the
            // rest.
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

// The height must match because it decides which lines truncation keeps.
bool Text::SameLinesIn(const Rect& rect) const {
    if (!layoutValid || rect.height != layoutRect.height || layoutGeneration != Fonts::Generation()) return false;
    if (horizontalOverflow != HorizontalWrapMode::Wrap) return true;
    // A unit of room beyond the longest unwrapped line: no rounding of the line breaker's sums
    // can break a line there.
    return unwrappedWidth >= 0.0f && unwrappedGeneration == layoutGeneration &&
           std::min(rect.width, layoutRect.width) >= unwrappedWidth + 1.0f;
}

// The returned reference is to the cached lines; a later call with another rectangle may replace
// them.
const TextLayout& Text::CachedLayout(const Rect& rect) {
    if (!layoutValid || !(rect == layoutRect)) {
        // Quads were placed in the old rectangle.
        if (layoutValid && quadsSet) {
            quadsSet = false;
            quads.clear();
        }
        // A row that only got wider or narrower keeps its lines; their place in it is worked out
        // when they are drawn.
        if (!SameLinesIn(rect)) {
            layout = LayoutIn(rect);
            layoutGeneration = Fonts::Generation();
        }
        // After TextChanged the layout is not valid and the revision has already gone up, so it is
        // not raised a second time.
        if (layoutValid) ++revision;
        layoutRect = rect;
        layoutValid = true;
    }
    return layout;
}

void Text::CalculateLayoutInputHorizontal() {
    if (preferredWidth < 0.0f) preferredWidth = WidthUnwrapped();
}

// Reads the rectangle's current width, so the width must be settled before this runs. The width is
// remembered with the height, and a new one measures again; text that does not wrap uses infinity
// and so keeps its height at any width.
void Text::CalculateLayoutInputVertical() {
    RectTransform* rt = GetRectTransform();
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->GetRect().width
                                                                            : std::numeric_limits<float>::infinity();
    if (preferredHeight < 0.0f || preferredHeightWidth != width) {
        preferredHeight = HeightFor(width);
        preferredHeightWidth = width;
    }
}

float Text::PreferredWidth() const {
    if (preferredWidth < 0.0f) preferredWidth = WidthUnwrapped();
    return preferredWidth;
}

// A known height is returned without looking at the width; CalculateLayoutInputVertical is what
// notices a changed one.
float Text::PreferredHeight() const {
    if (preferredHeight < 0.0f) {
        RectTransform* rt = GetRectTransform();
        const float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt
                                ? rt->GetRect().width
                                : std::numeric_limits<float>::infinity();
        preferredHeight = HeightFor(width);
        preferredHeightWidth = width;
    }
    return preferredHeight;
}

// Uses the same placing as PopulateDrawList, and the two must stay in step, or quads handed back
// unchanged would shift the text. Quads set earlier are not reflected here.
std::vector<CharacterQuad> Text::CharacterQuads() {
    RectTransform* rt = GetRectTransform();
    const Rect rect = rt ? rt->GetRect() : Rect();
    const TextLayout& lines = CachedLayout(rect);
    std::vector<CharacterQuad> out;
    // The spare height is shared out by the anchor: with 100 of room, 60 of lines and a factor of
    // 0.5, the lines start 20 below the top. It is negative when lines run over, and they then
    // stick out by the same rule.
    const float offsetY = (rect.height - lines.height) * AnchorDown(alignment);
    float top = rect.YMax() - offsetY;
    for (const auto& line : lines.lines) {
        const float left = rect.x + (rect.width - line.width) * AnchorX(alignment);
        // The y axis points up, so the baseline lies below the line's top. All runs of the line
        // share it, whatever their sizes.
        const float baseline = top - line.ascent;
        for (const auto& run : line.runs) {
            const FontFace& face = Fonts::Get(font, run.fontSize, run.style);
            float x = left + run.x;
            for (size_t i = 0; i < run.text.size();) {
                const size_t start = i;
                const char32_t c = NextCodepoint(run.text, i);
                const float advance = face.Advance(c);
                CharacterQuad q;
                q.character = run.text.substr(start, i - start);
                q.corners = {glm::vec2(x, baseline - face.Descent()), glm::vec2(x, baseline + face.Ascent()),
                             glm::vec2(x + advance, baseline + face.Ascent()),
                             glm::vec2(x + advance, baseline - face.Descent())};
                q.baseline = baseline;
                q.visible = c != U' ' && c != U'\t';
                q.style = run.style;
                q.fontSize = run.fontSize;
                q.color = run.color;
                out.push_back(std::move(q));
                x += advance;
            }
        }
        top -= line.height;
    }
    return out;
}

void Text::SetCharacterQuads(std::vector<CharacterQuad> value) {
    // The quads belong to the lines of the current rectangle: lay them out first, so that a
    // rectangle met later drops them.
    RectTransform* rt = GetRectTransform();
    CachedLayout(rt ? rt->GetRect() : Rect());
    quads = std::move(value);
    // The revision is left alone, so a component that rebuilds its quads when the revision rises
    // does not set itself off again.
    quadsSet = true;
    SetVerticesDirty();
}

void Text::ClearCharacterQuads() {
    if (!quadsSet) return;
    quadsSet = false;
    quads.clear();
    SetVerticesDirty();
}

uint64_t Text::Revision() {
    // Laying out first lets a rectangle that changed since the last read count in the number
    // returned.
    Layout();
    return revision;
}

// Adds one item per visible character when quads are set, otherwise one per run. When truncation
// leaves no line, nothing is drawn, not even set quads.
void Text::PopulateDrawList(const GraphicDrawContext& context, DrawList& out) {
    const Rect& rect = context.rect;
    const TextLayout& layout = CachedLayout(rect);
    if (layout.lines.empty()) return;
    const Color tint = GetColor();
    if (quadsSet) {
        for (const CharacterQuad& q : quads) {
            if (!q.visible || q.character.empty()) continue;
            DrawItem item = context.Place(DrawItem::Kind::Text, Rect());
            glm::vec2 centre(0.0f);
            glm::vec2 lo(0.0f), hi(0.0f);
            for (size_t i = 0; i < 4; ++i) {
                const glm::vec2 p = RectTransform::Project(context.toScreen, q.corners[i]);
                item.corners[i] = p;
                // A quarter of each corner adds up to their average, the middle of the quad on
                // screen.
                centre += p * 0.25f;
                lo = i == 0 ? p : glm::min(lo, p);
                hi = i == 0 ? p : glm::max(hi, p);
            }
            // The upright box a painter that does not turn glyphs draws in: the character's own
            // size, centred where the turned quad is.
            const float scale = context.scaleFactor;
            // Edge lengths are taken before projection, so turning the object does not change
            // them: a quad of 10 by 20 at scale 2 gives a box of 20 by 40.
            const float width = glm::length(q.corners[3] - q.corners[0]) * scale;
            const float height = glm::length(q.corners[1] - q.corners[0]) * scale;
            item.rect = Rect(centre.x - width * 0.5f, centre.y - height * 0.5f, width, height);
            // A tag's colour replaces the text's, but the alphas multiply: a tag at 0.5 in a text
            // at 0.5 gives 0.25, and the group's alpha is applied on top.
            const Color c = q.color ? Color(q.color->r, q.color->g, q.color->b, q.color->a * tint.a) : tint;
            item.color = Color(c.r, c.g, c.b, c.a * context.groupAlpha);
            item.text = q.character;
            item.font = font;
            item.fontSize = static_cast<float>(q.fontSize) * scale;
            item.fontStyle = q.style;
            // The box holds a single character, so its own ascent counts here, not that of the
            // line.
            item.baseline = Fonts::Get(font, q.fontSize, q.style).Ascent() * scale;
            out.items.push_back(std::move(item));
        }
        return;
    }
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
            // The line's ascent, not the run's, keeps small and large runs on one baseline.
            item.baseline = line.ascent * context.scaleFactor;
            out.items.push_back(std::move(item));
        }
        top -= line.height;
    }
}

void Text::OnEnabled() {
    Graphic::OnEnabled();
    // The next read lays the lines out again; the parsed spans and measured atoms are kept.
    layoutValid = false;
}

} // namespace Engine::UI
