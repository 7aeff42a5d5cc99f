/*
 * Writes an object's size delta so that its size along an axis matches the minimum or preferred
 * size its rectangle reports.
 */
#include "engine/ui/ContentSizeFitter.h"

namespace Engine::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (value == horizontalFit) return;
    horizontalFit = value;
    Changed();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (value == verticalFit) return;
    verticalFit = value;
    Changed();
}

void ContentSizeFitter::SetLayoutAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = GetRectTransform();
    if (fit == FitMode::Unconstrained || !rt) return;
    const float size = fit == FitMode::MinSize ? rt->LayoutMinSize(axis) : rt->LayoutPreferredSize(axis);
    // The size along the axis with the anchors kept: the size delta takes what the anchors do not.
    const RectTransform* parent = rt->ParentRect();
    // Without an attached parent the anchors contribute nothing, and the delta is the whole size.
    const float parentSize = parent && parent->IsAttached() ? (axis == 0 ? parent->rect.width : parent->rect.height) : 0.0f;
    // With a parent 200 wide and anchors 0.25 and 0.75, the anchors give 100, so a wanted size of
    // 160 stores a delta of 60.
    rt->sizeDelta[axis] = size - parentSize * (rt->anchorMax[axis] - rt->anchorMin[axis]);
}

void ContentSizeFitter::Register(RectTransform& rect, bool add) {
    if (add) {
        // The first fitter keeps the slot; a later one neither replaces it nor clears it on
        // removal.
        if (!rect.fitter) rect.fitter = this;
    } else if (rect.fitter == this) {
        rect.fitter = nullptr;
    }
}

} // namespace Engine::UI
