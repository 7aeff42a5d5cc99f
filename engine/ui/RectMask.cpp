/*
 * Enters the mask in its object's rect transform while enabled, unless another holds that slot,
 * and marks drawing dirty whenever it leaves the slot.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void RectMask::OnCreated() { RequireRectTransform(Owner()); }

void RectMask::OnEnabled() {
    RectTransform* rt = RequireRectTransform(Owner());
    if (!rt->mask) rt->mask = this;
    rt->MarkDrawDirty();
}

void RectMask::OnDisabled() {
    RectTransform* rt = RectTransform::Of(Owner());
    if (!rt || rt->mask != this) return;
    rt->mask = nullptr;
    rt->MarkDrawDirty();
}

} // namespace Engine::UI
