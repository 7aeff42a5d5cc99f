/*
 * Checks how easing curves are evaluated and stored, and how a text is split into one quad a
 * character. A caller fetches the quads with CharacterQuads(), may move their corners and hands
 * them back with SetCharacterQuads(); the text is then drawn character by character instead of
 * line by line. Changing the text, alignment, font size or rectangle raises the revision and
 * discards the quads, so they must be fetched anew after that.
 */
#include "engine/ui/DrawItem.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/EasingCurve.h"

#include <cmath>

namespace UiTest {

// ---- easing curves ----

TEST(EasingCurve, KeysAreJoinedByHermiteSegmentsAndHeldBeyondTheEnds) {
    const EasingCurve linear = EasingCurve::Linear();
    const EasingCurve ease = EasingCurve::EaseInOut();
    // Infinite tangents make a step: the value stays at the left key's 2 until the next key's
    // time, then becomes 5.
    const EasingCurve stepped{{0.0f, 2.0f, 0.0f, INFINITY}, {1.0f, 5.0f, INFINITY, 0.0f}};
    struct Case {
        const EasingCurve* curve;
        float time;
        float value;
    };
    // The ease curve follows 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Times beyond
    // the keys give the value of the nearest end, and a NaN time gives 0 here rather than NaN.
    const Case cases[] = {
        {&linear, 0.0f, 0.0f},   {&linear, 0.25f, 0.25f}, {&linear, 1.0f, 1.0f},   {&linear, -3.0f, 0.0f},
        {&linear, 7.0f, 1.0f},   {&ease, 0.5f, 0.5f},     {&ease, 0.25f, 0.15625f}, {&ease, 0.75f, 0.84375f},
        {&stepped, 0.5f, 2.0f},  {&stepped, 1.0f, 5.0f},  {&linear, NAN, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_EQ(EasingCurve().Evaluate(0.5f), 0.0f);
    EXPECT_NEAR(EasingCurve::Linear(0.0f, 10.0f, 2.0f, 20.0f).Evaluate(1.0f), 15.0f, 1e-4f);
}

TEST(EasingCurve, ReadsAndWritesItsKeysAsDesignerData) {
    EasingCurve curve = EasingCurve::EaseInOut(0.0f, 1.0f, 2.0f, 3.0f);
    const Engine::ValueDict written = Engine::WriteFields(curve);
    EasingCurve read;
    EXPECT_EQ(Engine::ReadFields(read, written), 0u);
    EXPECT_EQ(read, curve);
}

// ---- characters of a text as quads ----

class CharacterQuads : public UiFixture {
protected:
    Text* Label(const std::string& content, Rect r) {
        SceneObject* o = Box(MakeCanvas(), "Label", r);
        auto* t = o->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetText(content);
        return t;
    }
    std::vector<const DrawItem*> TextItems() {
        std::vector<const DrawItem*> out;
        for (const auto& item : Draw().items)
            if (item.kind == DrawItem::Kind::Text) out.push_back(&item);
        return out;
    }
};

TEST_F(CharacterQuads, EachCharacterHasItsAdvanceOnItsLinesBaseline) {
    Text* text = Label("Ab c\nd", Rect(0, 0, 300, 100));
    const std::vector<CharacterQuad> quads = text->CharacterQuads();
    // The text has six characters, but the line break gets no quad. The space does get one, marked
    // as not visible.
    ASSERT_EQ(quads.size(), 5u);
    const FontFace& face = Fonts::Get(kDefaultFont, 20, FontStyle::Normal);
    const char* characters[] = {"A", "b", " ", "c", "d"};
    for (size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(characters[i]);
        EXPECT_EQ(quads[i].character, characters[i]);
        // Corners run bottom left, top left, top right, bottom right, with y upwards, so corner 3
        // minus corner 0 is the width. The cast to char32_t is enough because the sample text is
        // plain ASCII.
        EXPECT_NEAR(quads[i].corners[3].x - quads[i].corners[0].x, face.Advance(static_cast<char32_t>(characters[i][0])),
                    1e-4f);
        EXPECT_NEAR(quads[i].corners[1].y - quads[i].baseline, face.Ascent(), 1e-4f);
        EXPECT_NEAR(quads[i].baseline - quads[i].corners[0].y, face.Descent(), 1e-4f);
    }
    EXPECT_FALSE(quads[2].visible);
    // Left to right on one line, the first line's baseline one ascent under the top.
    EXPECT_FLOAT_EQ(quads[1].corners[0].x, quads[0].corners[3].x);
    EXPECT_FLOAT_EQ(quads[0].baseline, quads[1].baseline);
    EXPECT_NEAR(quads[0].baseline, 100.0f - face.Ascent(), 0.5f);
    EXPECT_LT(quads[4].baseline, quads[0].baseline);
    EXPECT_FLOAT_EQ(quads[4].corners[0].x, 0.0f);
}

TEST_F(CharacterQuads, ChangedQuadsAreDrawnUntilTheLinesChange) {
    Text* text = Label("Hi you", Rect(10, 20, 300, 40));
    ASSERT_EQ(TextItems().size(), 1u);
    std::vector<CharacterQuad> quads = text->CharacterQuads();
    const uint64_t revision = text->Revision();
    for (auto& q : quads)
        for (glm::vec2& c : q.corners) c.y += 15.0f;
    text->SetCharacterQuads(quads);
    EXPECT_EQ(text->Revision(), revision) << "setting quads changes no lines";
    std::vector<const DrawItem*> items = TextItems();
    // Six quads give five items because the space draws nothing, so item 4 is the u of quad 5.
    ASSERT_EQ(items.size(), 5u) << "one item a visible character";
    EXPECT_EQ(items[0]->text, "H");
    EXPECT_EQ(items[4]->text, "u");
    // Centred on its moved quad, in screen pixels (the label's box starts at 10, 20).
    const glm::vec2 centre = (quads[0].corners[0] + quads[0].corners[2]) * 0.5f + glm::vec2(10.0f, 20.0f);
    EXPECT_NEAR(items[0]->rect.x + items[0]->rect.width / 2.0f, centre.x, 1e-3f);
    EXPECT_NEAR(items[0]->rect.y + items[0]->rect.height / 2.0f, centre.y, 1e-3f);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"text", [&] { text->SetText("Hi there"); }},
        {"alignment", [&] { text->SetAlignment(TextAnchor::MiddleCenter); }},
        {"font size", [&] { text->SetFontSize(26); }},
        {"rectangle", [&] { RectTransform::Of(text->Owner())->SetSizeDelta({200.0f, 40.0f}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The changes build on each other, so the quads are fetched again in each pass to match
        // the current lines. Handing them back unmoved is enough to switch to drawing by
        // character.
        text->SetCharacterQuads(text->CharacterQuads());
        const uint64_t before = text->Revision();
        ASSERT_TRUE(text->HasCharacterQuads());
        change.apply();
        EXPECT_GT(text->Revision(), before);
        EXPECT_FALSE(text->HasCharacterQuads());
        EXPECT_EQ(TextItems().size(), 1u) << "the lines are drawn again";
    }
    text->SetCharacterQuads(text->CharacterQuads());
    text->ClearCharacterQuads();
    EXPECT_EQ(TextItems().size(), 1u);
}

} // namespace UiTest
