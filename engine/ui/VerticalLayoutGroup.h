#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

/// Children in a column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    /// Designer fields as HorizontalLayoutGroup.
    void DeclareFields(FieldVisitor& v) { DeclareRowFields(v); }
};

} // namespace Engine::UI
