#pragma once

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

} // namespace Engine::UI
