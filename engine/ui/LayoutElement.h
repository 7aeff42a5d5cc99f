#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

/// Something that tells layout groups and content size fitters how big it wants to be. Sizes are
/// canvas units; a value below 0 means "not set" (a lower-priority element of the object decides).
/// The layout calls CalculateLayoutInputHorizontal before reading widths and
/// CalculateLayoutInputVertical before reading heights (once the width is set).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    /// Of several elements of one object, a set value of the highest priority wins.
    virtual int LayoutPriority() const { return 0; }
    /// True when the object is to be left out of its layout group.
    virtual bool IgnoresLayout() const { return false; }
    /// True when its heights may change with its width (wrapped text, a grid): a change of the
    /// width alone has the vertical inputs computed again only for such elements.
    virtual bool HeightDependsOnWidth() const { return true; }
};

/// The sizes of an object for layout, from every layout element on it.
namespace LayoutUtility {
/// Minimum size along an axis (0 when none is set).
float GetMinSize(const RectTransform& rect, int axis);
/// Preferred size along an axis (at least the minimum).
float GetPreferredSize(const RectTransform& rect, int axis);
/// Flexible size along an axis (0 when none is set).
float GetFlexibleSize(const RectTransform& rect, int axis);
/// True when a layout element of the object asks layout groups to leave it alone.
bool IgnoresLayout(const RectTransform& rect);
/// All of these along an axis at once.
struct Sizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    bool ignore = false;
};
Sizes GetSizes(const RectTransform& rect, int axis);
} // namespace LayoutUtility

/// Base of the layout components: registers itself with its object's rect transform while enabled
/// (added when missing) and marks the layout dirty when it changes.
class LayoutElementBase : public Behaviour {
public:
    /// The rect transform of its object.
    RectTransform* GetRectTransform() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Marks the layout of its object dirty.
    void Changed();
    /// Adds or removes this component on its rect transform's lists.
    virtual void Register(RectTransform& rect, bool add) = 0;
};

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
