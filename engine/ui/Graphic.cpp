/*
 * Ties a graphic to its object's rect transform and fills in the draw items it places. The
 * transform's graphic pointer holds one graphic at a time: enabling claims it, disabling gives it
 * up, and dirty marks pass only from the holder. Setters return early on an equal value, so only
 * real changes cause a redraw.
 */
#include "engine/ui/Graphic.h"

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

// The screen rectangle is the upright box around the four projected corners, so a 10 x 10 square
// turned 45 degrees gets one about 14.1 wide.
void GraphicDrawContext::Project(DrawItem& item, const glm::mat4& toScreen) {
    const Rect& local = item.local;
    const glm::vec2 points[4] = {{local.x, local.y}, {local.x, local.YMax()}, {local.XMax(), local.YMax()},
                                 {local.XMax(), local.y}};
    glm::vec2 lo(0.0f), hi(0.0f);
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = RectTransform::Project(toScreen, points[i]);
        item.corners[static_cast<size_t>(i)] = p;
        // The first corner seeds both bounds; the initial zeros would otherwise stretch the box to
        // the screen origin.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    item.rect = Rect::MinMax(lo, hi);
}

DrawItem GraphicDrawContext::Place(DrawItem::Kind kind, const Rect& local) const {
    DrawItem item;
    item.kind = kind;
    item.source.Reset(source);
    item.local = local;
    // Project reads item.local, so this must follow its assignment.
    Project(item, toScreen);
    item.clipped = clipped;
    item.clip = clip;
    item.sortingOrder = sortingOrder;
    item.scale = scaleFactor;
    return item;
}

void Graphic::SetColor(Color value) {
    if (value == color) return;
    color = value;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool value) {
    if (value == raycastTarget) return;
    raycastTarget = value;
    SetVerticesDirty();
}

void Graphic::SetMaskable(bool value) {
    if (value == maskable) return;
    maskable = value;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(Owner()); }

Canvas* Graphic::GetCanvas() const {
    RectTransform* rt = GetRectTransform();
    return rt ? rt->GetCanvas() : nullptr;
}

bool Graphic::IsRaycastHit(glm::vec2) const { return true; }

void Graphic::SetVerticesDirty() {
    if (RectTransform* rt = GetRectTransform(); rt && rt->graphic == this) rt->MarkDrawDirty();
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = GetRectTransform(); rt && rt->graphic == this) rt->MarkLayoutDirty();
}

void Graphic::OnCreated() { RequireRectTransform(Owner()); }

void Graphic::OnEnabled() {
    RectTransform* rt = RequireRectTransform(Owner());
    // A refused graphic stays unclaimed even after the holder goes; it gets another chance only
    // when OnEnabled runs again.
    if (rt->graphic && rt->graphic != this) {
        Log::Error("Graphic: the object already has a graphic; this one is not drawn", this);
        return;
    }
    rt->graphic = this;
    if (auto* element = dynamic_cast<ILayoutElement*>(this)) rt->layoutElements.push_back(element);
    rt->MarkLayoutDirty();
    rt->MarkDrawDirty();
}

void Graphic::OnDisabled() {
    RectTransform* rt = GetRectTransform();
    // A refused graphic must not clear the holder's claim.
    if (!rt || rt->graphic != this) return;
    rt->graphic = nullptr;
    if (auto* element = dynamic_cast<ILayoutElement*>(this)) std::erase(rt->layoutElements, element);
    rt->MarkLayoutDirty();
    rt->MarkDrawDirty();
}

} // namespace Engine::UI
