#pragma once

#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace Engine::UI {

/// Places its children in a row or a column with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Room between two children (default 0).
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    /// Children share spare room beyond their preferred sizes (default true).
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    /// The group sets the children's size (default true); otherwise they keep their own.
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value);

    /// Its heights are its children's (their own changes reach it), whatever its width.
    bool HeightDependsOnWidth() const override { return false; }
    /// A row or column places each axis in its own half.
    bool PlacesBothAxesVertically() const override { return false; }

protected:
    /// Computes the sizes along an axis; isVertical tells which axis the group lines up along.
    void CalcAlongAxis(int axis, bool isVertical);
    /// Places the children along an axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void DeclareRowFields(FieldVisitor& v) {
        DeclareGroupFields(v);
        QORV_FIELD(v, spacing);
        QORV_FIELD(v, childForceExpandWidth);
        QORV_FIELD(v, childForceExpandHeight);
        QORV_FIELD(v, childControlWidth);
        QORV_FIELD(v, childControlHeight);
    }

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible);
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
};

} // namespace Engine::UI
