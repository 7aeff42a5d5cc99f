/*
 * Stores the layout sizes set for one object and reports each change through Changed, which marks
 * the object's layout dirty while the component is active and enabled. The size setters share Set,
 * and Register puts the component on the rect transform's element list or takes it off.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void LayoutElement::Register(RectTransform& rect, bool add) {
    auto& list = rect.layoutElements;
    // Erasing first keeps a repeated registration from leaving two entries.
    std::erase(list, static_cast<ILayoutElement*>(this));
    if (add) list.push_back(this);
}

void LayoutElement::Set(float& field, float value) {
    // NaN and infinite values are ignored and the old size stays; -1 passes, so a size can be
    // unset again.
    if (!std::isfinite(value) || value == field) return;
    field = value;
    Changed();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (value == ignoreLayout) return;
    ignoreLayout = value;
    Changed();
    // The group that placed it (or starts to) lays out its children again.
    if (RectTransform* rt = GetRectTransform())
        if (RectTransform* parent = rt->ParentRect()) parent->MarkLayoutDirty();
}

void LayoutElement::SetMinWidth(float value) { Set(minWidth, value); }
void LayoutElement::SetMinHeight(float value) { Set(minHeight, value); }
void LayoutElement::SetPreferredWidth(float value) { Set(preferredWidth, value); }
void LayoutElement::SetPreferredHeight(float value) { Set(preferredHeight, value); }
void LayoutElement::SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
void LayoutElement::SetFlexibleHeight(float value) { Set(flexibleHeight, value); }

void LayoutElement::SetLayoutPriority(int value) {
    if (value == layoutPriority) return;
    layoutPriority = value;
    Changed();
}

} // namespace Engine::UI
