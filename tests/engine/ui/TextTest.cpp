/*
 * Checks text from font measurement through line layout to the runs in the draw list, along with
 * the rich text parser that splits a string into styled spans. Labels are built on one canvas, and
 * expected sizes are mostly worked out from the same font face that the label uses, so they follow
 * the font instead of fixed numbers. Some tests read the layout directly, others the drawn items,
 * and several change a label after it was laid out to see that earlier results are not kept by
 * mistake.
 */
#include "engine/ui/DrawItem.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/RichText.h"

namespace UiTest {

class Texts : public UiFixture {
protected:
    // Each call adds another object to the same canvas and earlier labels stay there, so a test
    // that makes several has to pick out its own from the draw list.
    Text* Label(const std::string& content, Rect r, int size = 20) {
        SceneObject* o = Box(MakeCanvasOnce(), "Label", r);
        auto* t = o->AddComponent<Text>();
        t->SetFontSize(size);
        t->SetText(content);
        return t;
    }
    // The canvas is made on the first call and shared by later labels of the test.
    SceneObject* MakeCanvasOnce() {
        if (!canvas) canvas = MakeCanvas();
        return canvas;
    }
    const FontFace& Face(int size, FontStyle style = FontStyle::Normal) { return Fonts::Get(kDefaultFont, size, style); }
    // Gives one entry per drawn run, not per line: a line with three styles gives three entries.
    // It covers all labels on the canvas.
    std::vector<std::string> RunTexts() {
        std::vector<std::string> out;
        for (const auto& item : Draw().items)
            if (item.kind == DrawItem::Kind::Text) out.push_back(item.text);
        return out;
    }

private:
    SceneObject* canvas = nullptr;
};

// ---- measuring with the shipped font ----

TEST_F(Texts, TheShippedFontGivesRealMetrics) {
    const FontFace& face = Face(20);
    ASSERT_TRUE(face.Loaded());
    // DejaVu Sans at 20 pixels: lines of 23 or 24 pixels, "Hello" a little over 50.
    EXPECT_NEAR(face.LineHeight(), 23.5f, 1.0f);
    EXPECT_NEAR(face.Measure("Hello"), 52.0f, 3.0f);
    // Tells a proportional font from a fixed estimate per character, which would give both strings
    // the same width.
    EXPECT_GT(face.Measure("WWW"), face.Measure("iii") * 2.0f);
    EXPECT_GT(Face(20, FontStyle::Bold).Measure("Hello"), face.Measure("Hello"));
    EXPECT_NEAR(Face(40).Measure("Hello"), 2.0f * face.Measure("Hello"), 3.0f);
    EXPECT_EQ(face.Measure(""), 0.0f);
}

TEST_F(Texts, PreferredSizesComeFromTheFont) {
    struct Case {
        const char* text;
        // An empty line counts in full, so "one\n\nthree" is three lines high and an empty text
        // still has the height of one.
        int lines;
    };
    const Case cases[] = {{"Hello", 1}, {"Hello\nworld", 2}, {"one\n\nthree", 3}, {"", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = Label(c.text, Rect(0, 0, 500, 200));
        float widest = 0.0f;
        std::string line;
        // The loop also visits the terminating zero, because the last line has no newline after it
        // and would otherwise not be measured. The break comes after that measurement.
        for (const char* p = c.text;; ++p) {
            if (*p == '\n' || *p == '\0') {
                widest = std::max(widest, Face(20).Measure(line));
                line.clear();
                if (*p == '\0') break;
            } else {
                line += *p;
            }
        }
        EXPECT_FLOAT_EQ(t->PreferredWidth(), widest);
        EXPECT_FLOAT_EQ(t->PreferredHeight(), c.lines * Face(20).LineHeight());
    }
}

TEST_F(Texts, LinesWrapAtSpacesToTheRectanglesWidth) {
    const float word = Face(20).Measure("alpha");
    const float space = Face(20).Measure(" ");
    // Room for two words on a line, not three.
    Text* t = Label("alpha alpha alpha alpha alpha", Rect(0, 0, 2 * word + space + 2, 300));
    const TextLayout& layout = t->Layout();
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].runs.at(0).text, "alpha alpha");
    EXPECT_EQ(layout.lines[2].runs.at(0).text, "alpha");
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 3 * Face(20).LineHeight());
    // The preferred width is that of the unwrapped text, five words and four spaces, whereas the
    // preferred height above counts the three wrapped lines.
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 5 * word + 4 * space);

    // The text was already laid out with three lines, so this also shows that changing the mode
    // discards them.
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->Layout().lines.size(), 1u);
}

TEST_F(Texts, ARectangleMadeWiderOrNarrowerGivesTheLinesOfTheNewWidth) {
    const float word = Face(20).Measure("alpha");
    const float space = Face(20).Measure(" ");
    const float oneLine = 3 * word + 2 * space;
    struct Case {
        const char* name;
        HorizontalWrapMode wrap;
        // The widths are applied in turn to one label, so their order matters. Coming back to a
        // wide rectangle after a narrow one shows that lines split earlier are joined again.
        std::vector<float> widths;
    };
    // Lines kept across widths must be those a fresh layout gives: at, just above and below the
    // width of the unwrapped line, and far from it.
    const Case cases[] = {
        {"wrapped", HorizontalWrapMode::Wrap,
         {oneLine + 40, oneLine + 80, oneLine + 0.5f, oneLine + 1.5f, oneLine - 0.5f, oneLine + 40, word + 1, oneLine + 40}},
        {"overflowing", HorizontalWrapMode::Overflow, {oneLine + 40, word + 1, oneLine + 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* t = Label("alpha alpha <b>alpha</b>", Rect(0, 0, c.widths.front(), 300));
        t->SetHorizontalOverflow(c.wrap);
        t->SetAlignment(TextAnchor::UpperCenter);
        RectTransform* rt = RectTransform::Of(t->Owner());
        for (float width : c.widths) {
            SCOPED_TRACE(width);
            rt->SetSizeDelta({width, 300});
            const TextLayout& kept = t->Layout();
            // The reference result is computed for the rectangle passed in and held by value, next
            // to the label's own layout, which is held by reference.
            const TextLayout fresh = t->LayoutIn(rt->GetRect());
            // The counts are asserted, not just expected, because the loops below index both
            // layouts with the same numbers.
            ASSERT_EQ(kept.lines.size(), fresh.lines.size());
            // Compared exactly, without a tolerance: a kept layout has to carry the very numbers
            // of a fresh one.
            EXPECT_EQ(kept.width, fresh.width);
            EXPECT_EQ(kept.height, fresh.height);
            for (size_t i = 0; i < fresh.lines.size(); ++i) {
                ASSERT_EQ(kept.lines[i].runs.size(), fresh.lines[i].runs.size());
                EXPECT_EQ(kept.lines[i].width, fresh.lines[i].width);
                for (size_t r = 0; r < fresh.lines[i].runs.size(); ++r) {
                    EXPECT_EQ(kept.lines[i].runs[r].text, fresh.lines[i].runs[r].text);
                    EXPECT_EQ(kept.lines[i].runs[r].x, fresh.lines[i].runs[r].x);
                }
            }
            // Centred in the rectangle it has now.
            const auto runs = Draw().Of(t->Owner());
            ASSERT_FALSE(runs.empty());
            const Rect screen = rt->ScreenRect();
            // Half of the free width lies to the left of the line. For the overflowing label at
            // word + 1 the free width is negative, so the line starts left of the rectangle.
            EXPECT_NEAR(runs.front()->rect.x - screen.x, (width - fresh.lines[0].width) / 2, 0.01f);
        }
    }
}

TEST_F(Texts, AWordLongerThanALineBreaksBetweenCharacters) {
    Text* t = Label("Supercalifragilistic", Rect(0, 0, Face(20).Measure("Superca") + 1, 300));
    const TextLayout& layout = t->Layout();
    ASSERT_GE(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].runs.at(0).text, "Superca");
    // Putting all runs together again shows that breaking inside a word loses no character and
    // adds no hyphen.
    std::string joined;
    for (const auto& line : layout.lines)
        for (const auto& run : line.runs) joined += run.text;
    EXPECT_EQ(joined, "Supercalifragilistic");
}

TEST_F(Texts, LinesBelowTheRectangleAreLeftOutUnlessTheyMayOverflow) {
    const float line = Face(20).LineHeight();
    // Two whole lines fit with 0.2 pixels left, so the third line starts inside the rectangle but
    // does not fit in it.
    Text* t = Label("first\nsecond\nthird", Rect(0, 0, 400, 2 * line + 0.2f));
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"first", "second"}));
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{"first", "second", "third"}));
}

// ---- rich text ----

TEST_F(Texts, RichTextTagsSplitTheTextIntoSpans) {
    const Color red(1, 0, 0, 1);
    struct Case {
        const char* text;
        // In each span an empty colour and a size of 0 mean that no tag set them. A closing tag
        // that does not match the open one stays as text, so "<b>x</i>" is the bold text "x</i>".
        std::vector<TextSpan> spans;
    };
    const Case cases[] = {
        {"plain", {{"plain", FontStyle::Normal, std::nullopt, 0}}},
        {"a <b>bold</b> word", {{"a ", FontStyle::Normal, std::nullopt, 0}, {"bold", FontStyle::Bold, std::nullopt, 0},
                                {" word", FontStyle::Normal, std::nullopt, 0}}},
        {"<b><i>both</i></b>", {{"both", FontStyle::BoldAndItalic, std::nullopt, 0}}},
        {"<color=red>1</color>2", {{"1", FontStyle::Normal, red, 0}, {"2", FontStyle::Normal, std::nullopt, 0}}},
        {"<color=#FF000080>x</color>", {{"x", FontStyle::Normal, Color(1, 0, 0, 128.0f / 255.0f), 0}}},
        {"<size=30>big</size>", {{"big", FontStyle::Normal, std::nullopt, 30}}},
        {"<b>nested <color=red>red</color></b>",
         {{"nested ", FontStyle::Bold, std::nullopt, 0}, {"red", FontStyle::Bold, red, 0}}},
        // Not tags: shown as written.
        {"<u>under</u>", {{"<u>under</u>", FontStyle::Normal, std::nullopt, 0}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", FontStyle::Normal, std::nullopt, 0}}},
        {"<size=big>x", {{"<size=big>x", FontStyle::Normal, std::nullopt, 0}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", FontStyle::Normal, std::nullopt, 0}}},
        {"<b>x</i>", {{"x</i>", FontStyle::Bold, std::nullopt, 0}}},
        {"a &lt;b&gt; &amp; c", {{"a <b> & c", FontStyle::Normal, std::nullopt, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRichText(c.text), c.spans);
    }
}

TEST_F(Texts, AnEscapedNameShowsLiterallyInsideRichText) {
    const std::string name = "<color=red>Bob</color> & <b>co</b>";
    const std::string line = "<b>Winner:</b> " + EscapeRichText(name);
    EXPECT_EQ(StripRichText(line), "Winner: " + name);
    const auto spans = ParseRichText(line);
    // One bold span and one plain one: had the name's own tags been read, it would have been split
    // further.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[1].text, " " + name);
    EXPECT_EQ(spans[1].style, FontStyle::Normal);
    EXPECT_FALSE(spans[1].color.has_value());

    // The literal flag shows a whole text as written.
    Text* t = Label("<b>" + name + "</b>", Rect(0, 0, 900, 100));
    t->SetRichText(false);
    EXPECT_EQ(RunTexts(), std::vector<std::string>{"<b>" + name + "</b>"});
}

TEST_F(Texts, RunsCarryTheirStyleColourAndPlace) {
    Text* t = Label("<b>Gold:</b> <color=#FFD700>250</color>", Rect(100, 100, 400, 50), 24);
    // The tag's colour names no alpha, so the 0.5 expected on the number's run comes from this
    // label colour.
    t->SetColor(Color(1, 1, 1, 0.5f));
    t->SetAlignment(TextAnchor::MiddleCenter);
    Step();
    // These point into the draw list, so nothing below steps the world or changes the label while
    // they are in use.
    std::vector<const DrawItem*> runs;
    for (const auto& item : Draw().items)
        if (item.kind == DrawItem::Kind::Text) runs.push_back(&item);
    // The space between the two tags is a run of its own, which makes the number the third run and
    // not the second.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0]->text, "Gold:");
    EXPECT_EQ(runs[0]->fontStyle, FontStyle::Bold);
    EXPECT_EQ(runs[0]->color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(runs[2]->text, "250");
    EXPECT_NEAR(runs[2]->color.g, 215.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(runs[2]->color.a, 0.5f);
    EXPECT_EQ(runs[0]->fontSize, 24.0f);
    EXPECT_EQ(runs[0]->font, kDefaultFont);
    // The line is centred in the rectangle, the runs side by side.
    const float width = runs[2]->rect.XMax() - runs[0]->rect.x;
    // The gap to the left of the line equals the gap to the right: 400 minus the line's width
    // minus the left gap.
    EXPECT_NEAR(runs[0]->rect.x - 100.0f, 400.0f - width - (runs[0]->rect.x - 100.0f), 0.01f);
    EXPECT_FLOAT_EQ(runs[1]->rect.x, runs[0]->rect.XMax());
    EXPECT_NEAR(runs[0]->rect.Center().y, 125.0f, 0.01f);
}

TEST_F(Texts, ATextMeasuredBeforeTheFontsWereClosedIsMeasuredAgain) {
    Text* t = Label("Hello world", Rect(0, 0, 60, 300)); // one word a line
    Step();
    const float height = t->PreferredHeight();
    Fonts::Clear();
    // "Hello" is about 52 pixels wide, so both 60 and 65 hold one word a line and the height must
    // come out the same.
    RectTransform::Of(t->Owner())->SetSizeDelta({65, 300}); // laid out again at another width
    Step();
    EXPECT_FLOAT_EQ(t->PreferredHeight(), height);
    EXPECT_EQ(Draw().AllText(), "Hello world");
}

TEST_F(Texts, AFontThatCannotBeReadIsReportedOnceAndEstimated) {
    Text* t = Label("Hello", Rect(0, 0, 300, 100));
    t->SetFont("fonts/Missing.ttf");
    EXPECT_GT(t->PreferredWidth(), 0.0f);
    // A second text has to be measured with the same missing font, and a frame is run after it,
    // yet the log may hold just one error.
    t->SetText("Hello again");
    EXPECT_GT(t->PreferredWidth(), 0.0f);
    Step();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("fonts/Missing.ttf"));
}

} // namespace UiTest
