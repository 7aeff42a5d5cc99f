#include "engine/ui/Canvas.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace Engine::UI {

namespace {

// The nearest enabled canvas strictly above the object.
Canvas* CanvasAbove(const SceneObject* object) {
    for (const SceneObject* o = object ? object->Parent() : nullptr; o; o = o->Parent())
        if (RectTransform* rt = RectTransform::Of(o); rt && rt->GetCanvasHere()) return rt->GetCanvasHere();
    return nullptr;
}

} // namespace

void Canvas::SetSortingOrder(int value) {
    if (value == sortingOrder) return;
    sortingOrder = value;
    if (World* w = GetWorld()) CanvasSystem::Of(*w).MarkDrawDirty();
}

void Canvas::SetOverrideSorting(bool value) {
    if (value == overrideSorting) return;
    overrideSorting = value;
    if (World* w = GetWorld()) CanvasSystem::Of(*w).MarkDrawDirty();
    // The subtree now counts to the bounds of the objects above it, or no longer does.
    if (RectTransform* rt = RectTransform::Of(Owner()); rt && rt->canvas == this) rt->MarkDrawDirty();
}

bool Canvas::IsRootCanvas() const { return CanvasAbove(Owner()) == nullptr; }

Canvas* Canvas::RootCanvas() const {
    const Canvas* top = this;
    // Climbs from canvas to canvas; the last one found has none above it and is the root.
    for (Canvas* c = CanvasAbove(Owner()); c; c = CanvasAbove(c->Owner())) top = c;
    return const_cast<Canvas*>(top);
}

// With a root at order 5, a nested canvas at order 2 gives 5, or 2 once it overrides sorting.
int Canvas::RenderOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* above = CanvasAbove(Owner());
    return above ? above->RenderOrder() : sortingOrder;
}

float Canvas::ScaleFactor() const { return RootCanvas()->scaleFactor; }

void Canvas::SetScaleFactor(float value) {
    // The finite test is needed for NaN, which compares false with any limit and would pass the
    // second test.
    if (!std::isfinite(value) || value < 0.001f) {
        Log::Error("Canvas: scale factor " + std::to_string(value) + " refused (it must be 0.001 or more)", this);
        return;
    }
    if (!IsRootCanvas()) {
        Log::Warning("Canvas: a nested canvas takes the scale factor of its root canvas", this);
        return;
    }
    if (value == scaleFactor) return;
    scaleFactor = value;
    if (RectTransform* rt = RectTransform::Of(Owner())) rt->MarkLayoutDirty();
}

void Canvas::OnCreated() { RequireRectTransform(Owner()); }

void Canvas::OnEnabled() {
    RectTransform* rt = RequireRectTransform(Owner());
    // One canvas holds the rect transform at a time; a second one on the object returns before it
    // is added to the system.
    if (rt->canvas && rt->canvas != this) {
        Log::Error("Canvas: the object already has a canvas; this one is ignored", this);
        return;
    }
    rt->canvas = this;
    CanvasSystem& system = CanvasSystem::Of(*GetWorld());
    system.AddCanvas(*this);
    // Its scaler may have set the factor before this canvas was there to take it.
    if (CanvasScaler* scaler = Owner()->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        scaler->Apply();
    rt->MarkLayoutDirty();
    system.MarkDrawDirty();
}

void Canvas::OnDisabled() {
    RectTransform* rt = RectTransform::Of(Owner());
    if (!rt || rt->canvas != this) return;
    rt->canvas = nullptr;
    CanvasSystem& system = CanvasSystem::Of(*GetWorld());
    system.RemoveCanvas(*this);
    rt->MarkLayoutDirty();
    system.MarkDrawDirty();
    // A canvas that sorted on its own left its subtree out of the bounds of the objects above it.
    rt->MarkDrawDirty();
}

} // namespace Engine::UI
