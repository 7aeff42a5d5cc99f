#include "engine/ui/ColorBlock.h"
#include "engine/ui/SelectionState.h"
#include "tests/engine/ui/ControlsFixture.h"

namespace UiTest {

class Interactable : public ControlsFixture {
protected:
    // A button at (100, 100) 200 x 50 inside a panel covering the canvas.
    Interactable() {
        panel = Box(canvas, "Panel", Rect(0, 0, 1000, 800));
        button = Control<Button>(panel, "Button", Rect(100, 100, 200, 50));
        button->OnClick().AddListener([this] { journal.push_back("click"); });
    }
    Color Shown() const { return button->TargetGraphic()->GetColor(); }

    SceneObject* panel = nullptr;
    Button* button = nullptr;
};

TEST_F(Interactable, ClicksReachTheButtonOnlyWhileItAndItsCanvasGroupsAllowThem) {
    struct Case {
        const char* what;
        bool own;
        // Canvas group on the panel (outer) and on the button's object (inner): -1 none, 0 not
        // interactable, 1 interactable; innerIgnoresParents sets ignoreParentGroups on the inner one.
        int outer;
        int inner;
        bool innerIgnoresParents;
        bool clicks;
    };
    const std::vector<Case> cases = {
        {"plain", true, -1, -1, false, true},
        {"own flag off", false, -1, -1, false, false},
        {"group above not interactable", true, 0, -1, false, false},
        {"group on the object not interactable", true, -1, 0, false, false},
        {"inner group interactable under one that is not", true, 0, 1, false, false},
        {"inner group ignoring the one above", true, 0, 1, true, true},
        {"own flag off under interactable groups", false, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        CanvasGroup* outer = c.outer >= 0 ? panel->AddComponent<CanvasGroup>() : nullptr;
        CanvasGroup* inner = c.inner >= 0 ? button->Owner()->AddComponent<CanvasGroup>() : nullptr;
        if (outer) outer->SetInteractable(c.outer == 1);
        if (inner) {
            inner->SetInteractable(c.inner == 1);
            inner->SetIgnoreParentGroups(c.innerIgnoresParents);
        }
        button->SetInteractable(c.own);
        Step();
        EXPECT_EQ(button->IsInteractable(), c.clicks);
        EXPECT_EQ(button->CurrentSelectionState() == SelectionState::Disabled, !c.clicks);
        Click({150, 120});
        button->Press();
        EXPECT_EQ(journal.size(), c.clicks ? 2u : 0u);
        // Code may always run the event itself.
        button->OnClick().Invoke();
        EXPECT_EQ(journal.size(), c.clicks ? 3u : 1u);
        if (outer) world.DestroyImmediate(outer);
        if (inner) world.DestroyImmediate(inner);
        button->SetInteractable(true);
    }
}

TEST_F(Interactable, TheTargetGraphicIsTintedByStateOverItsOwnColour) {
    ColorBlock colors;
    colors.highlightedColor = Color(0.5f, 1.0f, 1.0f, 1.0f);
    colors.pressedColor = Color(0.25f, 0.25f, 1.0f, 1.0f);
    colors.disabledColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    button->SetColors(colors);
    const Color base(0.8f, 0.6f, 0.4f, 1.0f);
    button->TargetGraphic()->SetColor(base);
    Step();
    EXPECT_EQ(Shown(), base);

    Pointer().Move({150, 120});
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    EXPECT_EQ(Shown(), base * colors.highlightedColor);
    Pointer().Down({150, 120});
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(Shown(), base * colors.pressedColor);
    // Dragged off while pressed: not pressed-looking, and the release is no click.
    Pointer().Move({500, 500});
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
    Pointer().Up({500, 500});
    Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Shown(), base);

    // Code that paints the graphic sets the colour the tint goes over.
    const Color repainted(0.2f, 0.4f, 0.6f, 1.0f);
    button->TargetGraphic()->SetColor(repainted);
    button->SetInteractable(false);
    EXPECT_EQ(Shown(), repainted * colors.disabledColor);

    // A canvas group that stops allowing input is seen at the end of the frame.
    button->SetInteractable(true);
    EXPECT_EQ(Shown(), repainted);
    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
    Step();
    EXPECT_EQ(Shown(), repainted * colors.disabledColor);

    // Disabled, the graphic gets its own colour back.
    button->SetEnabled(false);
    EXPECT_EQ(Shown(), repainted);
}

} // namespace UiTest
