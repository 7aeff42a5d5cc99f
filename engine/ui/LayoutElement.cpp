#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {

enum class Property { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Property p, int axis) {
    switch (p) {
    case Property::Min: return axis == 0 ? e.MinWidth() : e.MinHeight();
    case Property::Preferred: return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
    case Property::Flexible: return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
    }
    return -1.0f;
}

// The value of the highest-priority element that sets it (the largest among equals), or fallback.
float Resolve(const RectTransform& rect, Property p, int axis, float fallback) {
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const ILayoutElement* e : rect.LayoutElements()) {
        const float v = Read(*e, p, axis);
        if (!(v >= 0.0f)) continue;
        const int pr = e->LayoutPriority();
        if (pr > priority) {
            value = v;
            priority = pr;
        } else if (pr == priority && v > value) {
            value = v;
        }
    }
    return value;
}

} // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis) { return Resolve(rect, Property::Min, axis, 0.0f); }

float GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(GetMinSize(rect, axis), Resolve(rect, Property::Preferred, axis, 0.0f));
}

float GetFlexibleSize(const RectTransform& rect, int axis) { return Resolve(rect, Property::Flexible, axis, 0.0f); }

bool IgnoresLayout(const RectTransform& rect) {
    for (const ILayoutElement* e : rect.LayoutElements())
        if (auto* element = dynamic_cast<const LayoutElement*>(e); element && element->IgnoreLayout()) return true;
    return false;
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
