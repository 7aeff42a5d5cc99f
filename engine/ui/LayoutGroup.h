#pragma once

#include "engine/Fields.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElementBase.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine::UI {

/// Base of the components that place and size their children: the children are the enabled rect
/// transforms of active child objects that do not ignore layout, in sibling order. A group is also a
/// layout element: its sizes are what its children need plus the padding. It drives the anchors of
/// its children to the top-left corner and sets their anchored position (and size where it controls
/// it) every layout pass.
class LayoutGroup : public LayoutElementBase, public ILayoutElement {
public:
    /// Inner margins.
    const RectOffset& Padding() const { return padding; }
    void SetPadding(RectOffset value);
    /// Where the children go when they take less room than the group has (default upper left).
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float MinWidth() const override { return totalMin[0]; }
    float PreferredWidth() const override { return totalPreferred[0]; }
    float FlexibleWidth() const override { return totalFlexible[0]; }
    float MinHeight() const override { return totalMin[1]; }
    float PreferredHeight() const override { return totalPreferred[1]; }
    float FlexibleHeight() const override { return totalFlexible[1]; }

    /// Places the children along one axis (the layout calls the horizontal one first).
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// True when its vertical placement sets horizontal positions too (a grid's cells): the layout
    /// then places its children horizontally again after it.
    virtual bool PlacesBothAxesVertically() const { return true; }

protected:
    void Register(RectTransform& rect, bool add) override;
    void DeclareGroupFields(FieldVisitor& v) {
        QORV_FIELD(v, padding);
        QORV_FIELD(v, childAlignment);
    }
    /// The children laid out (collected by CalculateLayoutInputHorizontal).
    const std::vector<RectTransform*>& Children() const { return children; }
    /// Sets the group's own sizes along an axis.
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Where a child of this size starts along the axis, given the room the children take.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
    /// The alignment along an axis as a fraction (0 left or top, 1 right or bottom).
    float GetAlignmentOnAxis(int axis) const;
    /// Places a child along an axis: pos from the group's left or top edge, and its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    /// Sizes a child along an axis and anchors it to the group's left or top edge.
    void SetChildSize(RectTransform& child, int axis, float size);
    /// Places a child along an axis keeping its own size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    /// The group's own size along an axis.
    float RectSize(int axis);

private:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children;
    float totalMin[2] = {0.0f, 0.0f};
    float totalPreferred[2] = {0.0f, 0.0f};
    float totalFlexible[2] = {0.0f, 0.0f};
};

} // namespace Engine::UI
