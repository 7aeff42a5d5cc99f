#pragma once

#include "engine/Fields.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElementBase.h"

namespace Engine::UI {

/// Overrides the sizes a layout group reads from an object, or takes the object out of layout.
class LayoutElement final : public LayoutElementBase, public ILayoutElement {
public:
    /// The object is placed by no layout group (it keeps its own rectangle).
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    float MinWidth() const override { return minWidth; }
    void SetMinWidth(float value);
    float MinHeight() const override { return minHeight; }
    void SetMinHeight(float value);
    float PreferredWidth() const override { return preferredWidth; }
    void SetPreferredWidth(float value);
    float PreferredHeight() const override { return preferredHeight; }
    void SetPreferredHeight(float value);
    float FlexibleWidth() const override { return flexibleWidth; }
    void SetFlexibleWidth(float value);
    float FlexibleHeight() const override { return flexibleHeight; }
    void SetFlexibleHeight(float value);
    int LayoutPriority() const override { return layoutPriority; }
    void SetLayoutPriority(int value);
    bool IgnoresLayout() const override { return ignoreLayout; }
    bool HeightDependsOnWidth() const override { return false; }

    /// Designer fields: ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
    /// flexibleWidth, flexibleHeight (each -1 when not set), layoutPriority (1).
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, ignoreLayout);
        QORV_FIELD(v, minWidth);
        QORV_FIELD(v, minHeight);
        QORV_FIELD(v, preferredWidth);
        QORV_FIELD(v, preferredHeight);
        QORV_FIELD(v, flexibleWidth);
        QORV_FIELD(v, flexibleHeight);
        QORV_FIELD(v, layoutPriority);
    }

protected:
    void Register(RectTransform& rect, bool add) override;

private:
    void Set(float& field, float value);
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
};

} // namespace Engine::UI
