/*
 * Ties a layout component to its object's rect transform: enabling registers it, disabling removes
 * it, and both mark the layout dirty.
 */
#include "engine/ui/LayoutElementBase.h"

namespace Engine::UI {

RectTransform* LayoutElementBase::GetRectTransform() const { return RectTransform::Of(Owner()); }

void LayoutElementBase::OnCreated() { RequireRectTransform(Owner()); }

void LayoutElementBase::OnEnabled() {
    RectTransform* rt = RequireRectTransform(Owner());
    Register(*rt, true);
    rt->MarkLayoutDirty();
}

void LayoutElementBase::OnDisabled() {
    RectTransform* rt = GetRectTransform();
    // Unlike OnEnabled, this does not require a transform: without one there is no list to leave.
    if (!rt) return;
    Register(*rt, false);
    rt->MarkLayoutDirty();
    if (RectTransform* parent = rt->ParentRect()) parent->MarkLayoutDirty();
}

void LayoutElementBase::Changed() {
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rt = GetRectTransform()) rt->MarkLayoutDirty();
}

} // namespace Engine::UI
