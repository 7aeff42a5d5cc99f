#pragma once

// A scroll view at (100, 100), 300 x 200 on the screen: the scroll object with its viewport
// stretched over it, and content hung from the viewport's top-left corner (pivot there too), so
// the content's anchored position (0, 0) shows its top-left part.

#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/ControlsFixture.h"

namespace UiTest {

class ScrollViewFixture : public ControlsFixture {
protected:
    const Rect kView{100, 100, 300, 200};

    ScrollViewFixture() {
        SceneObject* view = ImageBox(canvas, "Scroll", kView);
        scroll = view->AddComponent<ScrollRect>();
        SceneObject* viewport = ImageBox(view, "Viewport", Rect(0, 0, 0, 0));
        RectTransform::Of(viewport)->Stretch();
        SceneObject* contentObject = Box(viewport, "Content", Rect(0, 0, 600, 800));
        content = RectTransform::Of(contentObject);
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        scroll->SetViewport(RectTransform::Of(viewport));
        scroll->SetContent(content);
    }

    /// Presses at from, moves 10 pixels along delta so the drag begins, then moves by delta over
    /// the given frames, one step a frame; releases after holdFrames more frames.
    void Swipe(glm::vec2 from, glm::vec2 delta, int frames, int holdFrames = 0) {
        const glm::vec2 start = from + glm::normalize(delta) * 10.0f;
        Pointer().Down(from);
        Step();
        Pointer().Move(start);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Pointer().Move(start + delta * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        Step(holdFrames);
        Pointer().Up(start + delta);
        Step();
    }

    glm::vec2 At() const { return content->AnchoredPosition(); }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

} // namespace UiTest
