#pragma once

// The canvas fixture with a canvas at hand, the controls registered by name, and helpers that build
// controls and drive the pointer within one frame.

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/SelectableComponents.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>

namespace UiTest {

class ControlsFixture : public UiFixture {
protected:
    ControlsFixture() {
        RegisterCanvasComponents();
        RegisterSelectableComponents();
        canvas = MakeCanvas();
    }

    /// A control of type T on a white image box; the image is its target graphic.
    template <class T>
    T* Control(SceneObject* parent, const std::string& name, Rect r) {
        SceneObject* o = ImageBox(parent, name, r);
        T* control = o->AddComponent<T>();
        control->SetTargetGraphic(o->GetComponent<Image>());
        return control;
    }

    /// Down and up at one point within one frame.
    void Click(glm::vec2 p) {
        Pointer().Down(p);
        Pointer().Up(p);
        Step();
    }

    /// Presses at from, moves to each point in its own frame, releases at the last one.
    void Drag(glm::vec2 from, std::initializer_list<glm::vec2> path) {
        Pointer().Down(from);
        Step();
        glm::vec2 last = from;
        for (glm::vec2 p : path) {
            Pointer().Move(p);
            Step();
            last = p;
        }
        Pointer().Up(last);
        Step();
    }

    SceneObject* canvas = nullptr;
};

} // namespace UiTest
