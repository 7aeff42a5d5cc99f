/*
 * Gives layout groups their common parts: collecting children, storing sizes per axis and turning
 * positions into anchors. CalculateLayoutInputHorizontal has to run first in a pass, as it
 * rebuilds the child list the later steps read. Axis 0 is horizontal and axis 1 vertical
 * throughout.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectOffset.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void LayoutGroup::SetPadding(RectOffset value) {
    if (value == padding) return;
    padding = value;
    Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (value == childAlignment) return;
    childAlignment = value;
    Changed();
}

void LayoutGroup::Register(RectTransform& rect, bool add) {
    std::erase(rect.layoutElements, static_cast<ILayoutElement*>(this));
    if (add) {
        // The first group registered on an object keeps the slot; a second one only joins the
        // element list, and its removal leaves the slot alone.
        if (!rect.layoutGroup) rect.layoutGroup = this;
        rect.layoutElements.push_back(this);
    } else if (rect.layoutGroup == this) {
        rect.layoutGroup = nullptr;
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children.clear();
    RectTransform* own = GetRectTransform();
    if (!own) return;
    for (RectTransform* rt : own->AttachedChildren())
        if (!rt->IgnoringLayout()) children.push_back(rt);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::RectSize(int axis) {
    const RectTransform* rt = GetRectTransform();
    return rt ? (axis == 0 ? rt->rect.width : rt->rect.height) : 0.0f;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorX(childAlignment) : AnchorDown(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) {
    const float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    // With width 200, left padding 10 of 20 in total and children taking 100, the surplus is 80,
    // so centred children start at 10 + 40 = 50. Children taking 240 give a surplus of -60 and
    // start at -20, overflowing on both sides.
    const float surplusSpace = RectSize(axis) - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Anchored to the group's left (horizontal) or top (vertical) edge, inset by pos.
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    child.anchorMin[axis] = anchor;
    child.anchorMax[axis] = anchor;
    child.sizeDelta[axis] = size;
    // The position is that of the pivot, and y points up, so distances from the top are negative:
    // pos 10, size 40 and pivot 0.5 give 30 horizontally and -30 vertically.
    child.anchoredPosition[axis] = axis == 0 ? pos + size * child.pivot[axis] : -pos - size * (1.0f - child.pivot[axis]);
}

// Leaves the anchored position as it was, so the child still has to be placed; the overload
// without a size can then read the size set here.
void LayoutGroup::SetChildSize(RectTransform& child, int axis, float size) {
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    child.anchorMin[axis] = anchor;
    child.anchorMax[axis] = anchor;
    child.sizeDelta[axis] = size;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    // The size delta is the child's size only while its anchors on this axis coincide, as they do
    // after SetChildSize or an earlier placement.
    SetChildAlongAxis(child, axis, pos, child.sizeDelta[axis]);
}

} // namespace Engine::UI
