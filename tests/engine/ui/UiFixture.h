#pragma once

// A world with a headless screen of 1000 x 800 pixels, the headless input reset, the asset root on
// the shipped assets (the font), helpers that build UI objects, and a behaviour that writes every
// pointer event it gets into a journal ("Button.OnPointerClick").

#include "engine/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HeadlessInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/engine/FrameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

namespace UiTest {

using namespace Engine::UI;
using Engine::SceneObject;

/// Records every pointer event; an action per event may run after the record.
class Recorder : public Engine::Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
public:
    explicit Recorder(EngineTest::Journal* journal) : journal(journal) {}
    std::function<void(const std::string&, PointerEventData&)> action;

    void OnPointerEnter(PointerEventData& e) override { Note("OnPointerEnter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("OnPointerExit", e); }
    void OnPointerDown(PointerEventData& e) override { Note("OnPointerDown", e); }
    void OnPointerUp(PointerEventData& e) override { Note("OnPointerUp", e); }
    void OnPointerClick(PointerEventData& e) override { Note("OnPointerClick", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("OnBeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Note("OnDrag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("OnEndDrag", e); }
    void OnDrop(PointerEventData& e) override { Note("OnDrop", e); }
    void OnScroll(PointerEventData& e) override { Note("OnScroll", e); }

private:
    void Note(const std::string& what, PointerEventData& e) {
        journal->push_back(Owner()->Name() + "." + what);
        if (action) action(what, e);
    }
    EngineTest::Journal* journal;
};

/// Takes only clicks.
class ClickOnly : public Engine::Behaviour, public IPointerClickHandler {
public:
    explicit ClickOnly(EngineTest::Journal* journal) : journal(journal) {}
    void OnPointerClick(PointerEventData&) override { journal->push_back(Owner()->Name() + ".OnPointerClick"); }

private:
    EngineTest::Journal* journal;
};

/// A root canvas in a world (1000 x 800 canvas units at scale 1 on the fixture's screen).
inline SceneObject* CanvasIn(Engine::World& w, const std::string& name = "Canvas", int sortingOrder = 0) {
    SceneObject* o = CreateUIObject(w, name);
    o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return o;
}

/// A UI object placed by its bottom-left corner and size inside its parent (anchors and pivot at the
/// parent's bottom-left corner).
inline SceneObject* BoxIn(Engine::World& w, SceneObject* parent, const std::string& name, Rect r) {
    SceneObject* o = CreateUIObject(w, name, parent);
    RectTransform* rt = RectTransform::Of(o);
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({0.0f, 0.0f});
    rt->SetPivot({0.0f, 0.0f});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->SetSizeDelta({r.width, r.height});
    return o;
}

/// A picture by path and size.
inline Sprite SpriteOf(const char* path, glm::vec2 size) {
    Sprite sprite;
    sprite.path = path;
    sprite.size = size;
    return sprite;
}

class UiFixture : public EngineTest::FrameTest {
protected:
    UiFixture() : previousRoot(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Screen::Headless().Reset();
        Screen::Headless().SetSize(1000, 800);
        Input::Headless().Reset();
    }
    ~UiFixture() override {
        Input::Headless().Reset();
        Screen::Headless().Reset();
        Engine::Assets::SetRoot(previousRoot);
    }

    HeadlessInput& Pointer() { return Input::Headless(); }
    CanvasSystem& System() { return CanvasSystem::Of(world); }
    const DrawList& Draw() { return System().GetDrawList(); }

    /// A root canvas in the fixture's world.
    SceneObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        return CanvasIn(world, name, sortingOrder);
    }

    /// A box in the fixture's world (see BoxIn).
    SceneObject* Box(SceneObject* parent, const std::string& name, Rect r) { return BoxIn(world, parent, name, r); }


    /// A box with a plain white image.
    SceneObject* ImageBox(SceneObject* parent, const std::string& name, Rect r) {
        SceneObject* o = Box(parent, name, r);
        o->AddComponent<Image>();
        return o;
    }

    Recorder* Record(SceneObject* o) { return o->AddComponent<Recorder>(&journal); }

    /// Down and up at one point, a frame each.
    void Tap(glm::vec2 p) {
        Pointer().Down(p);
        Step();
        Pointer().Up(p);
        Step();
    }

    /// Names of the draw list's sources, in order.
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> out;
        for (const auto& item : Draw().items) out.push_back(item.source ? item.source->Name() : "?");
        return out;
    }

private:
    std::filesystem::path previousRoot;
};

} // namespace UiTest
