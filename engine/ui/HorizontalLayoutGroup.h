#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

/// Children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    /// Designer fields: padding, childAlignment, spacing, childForceExpandWidth/Height,
    /// childControlWidth/Height.
    void DeclareFields(FieldVisitor& v) { DeclareRowFields(v); }
};

} // namespace Engine::UI
