/*
 * Combines the groups on an object and its ancestors into one alpha, one interactable state and
 * one raycast state. The three static queries make the same walk from the object upwards and stop
 * after a group that ignores its parents. Results are computed at each call, so no cache needs
 * refreshing when a group changes. The setters only ask for a redraw, through Changed().
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// The enabled group of an object (the rect transform knows it; plain objects are searched).
const CanvasGroup* GroupOf(const SceneObject* o) {
    if (RectTransform* rt = RectTransform::Of(o)) return rt->GetGroupHere();
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

} // namespace

void CanvasGroup::SetAlpha(float value) {
    // NaN and infinities become 1, fully opaque; finite values are clamped, so 1.5 gives 1 and
    // -0.2 gives 0.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    if (value == alpha) return;
    alpha = value;
    Changed();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts) return;
    blocksRaycasts = value;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups) return;
    ignoreParentGroups = value;
    Changed();
}

float CanvasGroup::AlphaOf(const SceneObject* object) {
    float a = 1.0f;
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (const CanvasGroup* g = GroupOf(o)) {
            // Two nested groups at 0.5 give 0.25; if the inner one ignores its parents, the result
            // stays 0.5.
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    }
    return a;
}

bool CanvasGroup::IsInteractable(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (const CanvasGroup* g = GroupOf(o)) {
            // The group's own flag is tested before the stop, so a group that ignores its parents
            // can still refuse.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsOf(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (const CanvasGroup* g = GroupOf(o)) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

void CanvasGroup::OnCreated() { RequireRectTransform(Owner()); }

void CanvasGroup::OnEnabled() {
    RectTransform* rt = RequireRectTransform(Owner());
    // The first group enabled on the object keeps the place; a later one does not replace it.
    if (!rt->group) rt->group = this;
    rt->MarkDrawDirty();
}

void CanvasGroup::OnDisabled() {
    RectTransform* rt = RectTransform::Of(Owner());
    // Only the group holding the place may clear it.
    if (!rt || rt->group != this) return;
    rt->group = nullptr;
    rt->MarkDrawDirty();
}

void CanvasGroup::Changed() {
    if (RectTransform* rt = RectTransform::Of(Owner()); rt && rt->group == this) rt->MarkDrawDirty();
}

} // namespace Engine::UI
