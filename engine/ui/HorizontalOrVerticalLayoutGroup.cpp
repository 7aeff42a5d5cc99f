/*
 * Shares the arithmetic of rows and columns, with isVertical naming the line's direction and axis
 * the dimension being worked on. CalcAlongAxis adds up the children's sizes along the line, or
 * takes the largest across it, and hands the totals to SetLayoutInputForAxis. SetChildrenAlongAxis
 * later reads those totals back and divides the real size by them, so the sizes of an axis must be
 * calculated before its children are placed. Both get each child's numbers from GetChildSizes,
 * which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectOffset.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// Clamp as layout arithmetic wants it: the lower bound first, then the upper one, even when the
// upper one is below the lower one.
float ClampLowFirst(float value, float lo, float hi) {
    // ClampLowFirst(50, 80, 60) gives 80: a minimum wins over a smaller maximum, a case in which
    // std::clamp is undefined.
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    // An infinite or NaN spacing would spread into the totals and every later child's position.
    if (!std::isfinite(value) || value == spacing) return;
    spacing = value;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    if (value == childForceExpandWidth) return;
    childForceExpandWidth = value;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    if (value == childForceExpandHeight) return;
    childForceExpandHeight = value;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    if (value == childControlWidth) return;
    childControlWidth = value;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    if (value == childControlHeight) return;
    childControlHeight = value;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) {
    if (!controlSize) {
        // A child that keeps its own size can neither shrink nor grow, so its minimum and
        // preferred sizes are the same.
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = child.LayoutMinSize(axis);
        preferred = child.LayoutPreferredSize(axis);
        flexible = child.LayoutFlexibleSize(axis);
    }
    // Raises the weight to at least 1 and keeps a larger one, so a child with weight 3 still gets
    // three times the share of a plain one.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const RectOffset& pad = Padding();
    const float combinedPadding = static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMinSize = combinedPadding, totalPreferredSize = combinedPadding, totalFlexibleSize = 0.0f;
    // Across the line (a row's height, a column's width) the largest child counts; along it, all.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : Children()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMinSize = std::max(min + combinedPadding, totalMinSize);
            totalPreferredSize = std::max(preferred + combinedPadding, totalPreferredSize);
            totalFlexibleSize = std::max(flexible, totalFlexibleSize);
        } else {
            totalMinSize += min + spacing;
            totalPreferredSize += preferred + spacing;
            totalFlexibleSize += flexible;
        }
    }
    // The loop added one spacing too many: three children of 50 with spacing 10 make 180, less 10
    // is 170. An empty group added none, so its padding must stay whole.
    if (!alongOtherAxis && !Children().empty()) {
        totalMinSize -= spacing;
        totalPreferredSize -= spacing;
    }
    // A child may prefer less than its minimum; raising the total keeps the interpolation range in
    // SetChildrenAlongAxis from turning negative.
    totalPreferredSize = std::max(totalMinSize, totalPreferredSize);
    SetLayoutInputForAxis(totalMinSize, totalPreferredSize, totalFlexibleSize, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectOffset& pad = Padding();
    const float size = RectSize(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical());
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : Children()) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred size: with 200
            // inside, a minimum of 20 and a preferred size of 80, the result is 200 or 80. A
            // minimum above the inner size wins and the child overflows.
            const float requiredSpace = ClampLowFirst(innerSize, min, flexible > 0.0f ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace);
            } else {
                // The child keeps its size and is aligned inside its space: 80 wide in 200 with
                // alignment 0.5 shifts by 60.
                const float offsetInCell = (requiredSpace - child->SizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? pad.left : pad.top);
    float itemFlexibleMultiplier = 0.0f;
    const float totalMinSize = axis == 0 ? MinWidth() : MinHeight();
    const float totalPreferredSize = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float totalFlexibleSize = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    const float surplusSpace = size - totalPreferredSize;
    if (surplusSpace > 0.0f) {
        // With no flexible child the whole line is moved by the alignment; otherwise the surplus
        // is split by weight. A surplus of 90 over weights 1 and 2 gives a multiplier of 30, so
        // the children gain 30 and 60.
        if (totalFlexibleSize == 0.0f) pos = GetStartOffset(axis, totalPreferredSize - combinedPadding);
        else if (totalFlexibleSize > 0.0f) itemFlexibleMultiplier = surplusSpace / totalFlexibleSize;
    }
    float minMaxLerp = 0.0f;
    // Tells how far the children get from minimum to preferred: size 150 between totals of 100 and
    // 200 gives 0.5, so a child ranging from 20 to 60 gets 40. Below the total minimum it stays 0
    // and the line overflows. Equal totals are skipped to avoid dividing by zero.
    if (totalMinSize != totalPreferredSize)
        minMaxLerp = Clamp01((size - totalMinSize) / (totalPreferredSize - totalMinSize));
    for (RectTransform* child : Children()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the computed share, not the child's own size, so children that keep their
        // size still occupy evenly spaced slots.
        pos += childSize + spacing;
    }
}

} // namespace Engine::UI
