#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI {

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }

float GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }

float GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

bool IgnoresLayout(const RectTransform& rect) {
    for (const ILayoutElement* e : rect.LayoutElements())
        if (e->IgnoresLayout()) return true;
    return false;
}

Sizes GetSizes(const RectTransform& rect, int axis) {
    // One walk over the elements: a value counts when set (0 or more); the highest priority wins,
    // the largest among equals.
    Sizes out;
    float values[3] = {0.0f, 0.0f, 0.0f};
    int priority[3] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const ILayoutElement* e : rect.LayoutElements()) {
        const int pr = e->LayoutPriority();
        const float v[3] = {axis == 0 ? e->MinWidth() : e->MinHeight(),
                            axis == 0 ? e->PreferredWidth() : e->PreferredHeight(),
                            axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight()};
        for (int k = 0; k < 3; ++k) {
            if (!(v[k] >= 0.0f)) continue;
            if (pr > priority[k]) {
                values[k] = v[k];
                priority[k] = pr;
            } else if (pr == priority[k] && v[k] > values[k]) {
                values[k] = v[k];
            }
        }
        out.ignore = out.ignore || e->IgnoresLayout();
    }
    out.min = values[0];
    out.preferred = std::max(values[0], values[1]);
    out.flexible = values[2];
    return out;
}

} // namespace LayoutUtility

RectTransform* LayoutElementBase::GetRectTransform() const { return RectTransform::Of(Owner()); }

void LayoutElementBase::OnCreated() { RequireRectTransform(Owner()); }

void LayoutElementBase::OnEnabled() {
    RectTransform* rt = RequireRectTransform(Owner());
    Register(*rt, true);
    rt->MarkLayoutDirty();
}

void LayoutElementBase::OnDisabled() {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Register(*rt, false);
    rt->MarkLayoutDirty();
    if (RectTransform* parent = rt->ParentRect()) parent->MarkLayoutDirty();
}

void LayoutElementBase::Changed() {
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rt = GetRectTransform()) rt->MarkLayoutDirty();
}

void LayoutElement::Register(RectTransform& rect, bool add) {
    auto& list = rect.layoutElements;
    std::erase(list, static_cast<ILayoutElement*>(this));
    if (add) list.push_back(this);
}

void LayoutElement::Set(float& field, float value) {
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
