#pragma once

#include "engine/ui/DrawItem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {

/// What a text does with lines wider than its rectangle: break them at spaces (a word too long for
/// a line breaks between characters), or let them run over.
QORV_ENUM(HorizontalWrapMode, int, Wrap = 0, Overflow = 1)
/// What a text does with lines below its rectangle: leave them out, or let them run over.
QORV_ENUM(VerticalWrapMode, int, Truncate = 0, Overflow = 1)

/// A text laid out in lines: canvas units, x from the line's left edge.
struct TextLayout {
    struct Run {
        std::string text;
        FontStyle style = FontStyle::Normal;
        /// The colour of a color tag; none: the text's colour.
        std::optional<Color> color;
        int fontSize = 0;
        float x = 0.0f;
        float width = 0.0f;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0.0f;
        float ascent = 0.0f;
        float height = 0.0f;
    };
    std::vector<Line> lines;
    /// The widest line and the height of every line.
    float width = 0.0f;
    float height = 0.0f;
};

/// One character of a text as laid out in its rectangle: a quad in the object's own space (canvas
/// units), corners bottom-left, top-left, top-right, bottom-right, spanning the character's advance
/// from its font's descent to its ascent, and the baseline of its line. Blanks are listed too
/// (not visible), so indexes follow the characters of the lines.
struct CharacterQuad {
    /// The character (UTF-8).
    std::string character;
    std::array<glm::vec2, 4> corners{};
    /// Height of its line's baseline in the object's space.
    float baseline = 0.0f;
    /// False for blanks: nothing is drawn for them.
    bool visible = true;
    FontStyle style = FontStyle::Normal;
    int fontSize = 0;
    /// The colour of a color tag; none: the text's colour.
    std::optional<Color> color;
};

/// A label: plain or rich text (see ParseRichText) in a font at a size, aligned in its rectangle,
/// wrapped or not. With rich text off the text shows exactly as written, tags included: that is the
/// flag for texts that show a value literally. Its preferred width is the width of its longest line
/// unwrapped; its preferred height is the height of its lines wrapped at its current width. Sizes are
/// measured with the font's real metrics and cached, so a layout pass measures only texts that
/// changed.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Font path under the asset root (default DejaVu Sans).
    const std::string& Font() const { return font; }
    void SetFont(std::string path);
    /// Size in canvas units (default 14); clamped to [1, 1000].
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value);
    /// Where the lines sit in the rectangle (default upper left).
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    /// Multiplies the distance between lines (default 1).
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    /// Tags are read (default true); false shows the text literally.
    bool RichText() const { return richText; }
    void SetRichText(bool value);

    /// The lines in the current rectangle (laid out again when something changed).
    const TextLayout& Layout();
    /// The lines for a width (wrapping only when the text wraps); no vertical truncation.
    TextLayout LayoutFor(float width) const;
    /// The lines placed in a rectangle: wrapped at its width, truncated at its height as set.
    TextLayout LayoutIn(const Rect& rect) const;

    /// The characters of the lines in the current rectangle, as the text lays them out (a quad a
    /// character, in line order; no changed quads).
    std::vector<CharacterQuad> CharacterQuads();
    /// Draws these quads instead of the lines (one text item a visible character, placed by its
    /// quad's centre), until the lines change: a new text, font, size, style, alignment, wrap,
    /// spacing or rectangle drops them, and Revision goes up. Components that bend or move
    /// characters (curved text) rebuild them then.
    void SetCharacterQuads(std::vector<CharacterQuad> quads);
    /// Draws the lines again.
    void ClearCharacterQuads();
    /// True while changed quads are drawn.
    bool HasCharacterQuads() const { return quadsSet; }
    /// Goes up whenever the lines or their place in the rectangle may have changed (the rectangle
    /// is looked at when it is read).
    uint64_t Revision();

    void PopulateDrawList(const GraphicDrawContext& context, DrawList& out) override;
    /// Its runs are placed rectangles; changed character quads are not.
    bool DrawsPlacedRectsOnly() const override { return !quadsSet; }
    /// True when its lines may run over the rectangle (an overflow mode is set).
    bool DrawsOutsideRect() const override {
        return horizontalOverflow == HorizontalWrapMode::Overflow || verticalOverflow == VerticalWrapMode::Overflow;
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    /// Only wrapped lines take a height from the width.
    bool HeightDependsOnWidth() const override { return horizontalOverflow == HorizontalWrapMode::Wrap; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }

    /// Designer fields: color, raycastTarget, maskable, text, font, fontSize, fontStyle, alignment,
    /// horizontalOverflow, verticalOverflow, lineSpacing, richText.
    void DeclareFields(FieldVisitor& v) {
        DeclareGraphicFields(v);
        QORV_FIELD(v, text);
        QORV_FIELD(v, font);
        QORV_FIELD(v, fontSize);
        QORV_FIELD(v, fontStyle);
        QORV_FIELD(v, alignment);
        QORV_FIELD(v, horizontalOverflow);
        QORV_FIELD(v, verticalOverflow);
        QORV_FIELD(v, lineSpacing);
        QORV_FIELD(v, richText);
    }

protected:
    void OnEnabled() override;

private:
    class LineBuilder;
    // A measured piece of the text: a word part in one style, a run of spaces, or a line break.
    struct Atom {
        enum Kind : uint8_t { Word, Space, Newline };
        uint32_t span = 0;
        uint32_t begin = 0;
        uint32_t length = 0;
        float width = 0.0f;
        FontStyle style = FontStyle::Normal;
        int size = 0;
        const FontFace* face = nullptr;
        Kind kind = Word;
    };

    // Something that changes the lines changed.
    void TextChanged();
    const std::vector<TextSpan>& Spans() const;
    // The pieces of the text measured once per text, so that laying it out at another width
    // measures nothing.
    const std::vector<Atom>& Atoms() const;
    float HeightFor(float width) const;
    float WidthUnwrapped() const;
    // Measures the unwrapped lines once per text.
    void Unwrapped() const;
    // The lines in a rectangle, laid out again only when the rectangle or the text changed.
    const TextLayout& CachedLayout(const Rect& rect);
    // True when the lines laid out for layoutRect are those of rect too: the same height, and a
    // width that breaks no line in either (lines that do not wrap, or fit both widths unwrapped).
    bool SameLinesIn(const Rect& rect) const;

    std::string text;
    std::string font = kDefaultFont;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;

    // Caches, dropped when the text or its settings change.
    mutable std::vector<TextSpan> spans;
    mutable bool spansValid = false;
    mutable std::vector<Atom> atoms;
    mutable bool atomsValid = false;
    // The font generation the atoms' faces belong to.
    mutable uint64_t atomsGeneration = 0;
    // Size of the unwrapped lines, -1 until measured.
    mutable float unwrappedWidth = -1.0f;
    mutable float unwrappedHeight = 0.0f;
    mutable uint64_t unwrappedGeneration = 0;
    mutable float preferredWidth = -1.0f;
    // Preferred height for the width it was computed at.
    mutable float preferredHeight = -1.0f;
    mutable float preferredHeightWidth = -1.0f;
    TextLayout layout;
    bool layoutValid = false;
    Rect layoutRect;
    // The font generation the lines were laid out with.
    uint64_t layoutGeneration = 0;
    uint64_t revision = 0;
    // Quads that components changed, drawn instead of the lines while set.
    std::vector<CharacterQuad> quads;
    bool quadsSet = false;
};

} // namespace Engine::UI
