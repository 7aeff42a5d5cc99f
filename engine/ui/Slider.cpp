/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Every
 * setter of the value, and every drag, goes through Set, which refuses non-finite input, clamps,
 * redraws and then notifies. Pointer input takes the opposite path to drawing: UpdateDrag turns a
 * position into a fraction of the parent rectangle, and UpdateVisuals turns the fraction back into
 * anchors. Both use AxisIndex and Reversed, so the two must stay in step.
 */
#include "engine/ui/Slider.h"

#include "engine/Log.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

bool Finite(float v, const char* what, const Object* context) {
    if (std::isfinite(v)) return true;
    Log::Warning(std::string("Slider: a ") + what + " that is not a finite number was refused", context);
    return false;
}

} // namespace

float Slider::NormalizedValue() const {
    if (minValue == maxValue) return 0.0f;
    // Holds for a range that runs downwards too: minimum 10, maximum 0 and value 2.5 give -7.5 /
    // -10 = 0.75.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    if (!Finite(fraction, "fraction", this)) return;
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v) {
    if (!Finite(v, "minimum", this) || v == minValue) return;
    minValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (!Finite(v, "maximum", this) || v == maxValue) return;
    maxValue = v;
    Set(value, true);
    // Needed even when Set changed nothing, since the fraction depends on the bounds: value 0.5
    // falls from 0.5 to 0.25 when the maximum goes from 1 to 2.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (v == wholeNumbers) return;
    wholeNumbers = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection v) {
    if (v == direction) return;
    direction = v;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect.Reset(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect.Reset(rect);
    UpdateVisuals();
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // A designer file may hold a value outside the range: it is brought in without an event.
    value = ClampValue(value);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    // Rounding can leave the range, so it is clamped again and the bound wins over wholeness: with
    // a maximum of 2.6, 2.6 rounds to 3 and comes back to 2.6.
    if (wholeNumbers) v = std::clamp(std::round(v), lo, hi);
    return v;
}

void Slider::Set(float v, bool notify) {
    if (!Finite(v, "value", this)) return;
    const float next = ClampValue(v);
    // Also ends the recursion when a listener sets the value it was just given.
    if (next == value) return;
    value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

int Slider::AxisIndex() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float n = NormalizedValue();
    // A fraction of 0.25 in a reversed direction gives 0.75: the fill spans 0.75 to 1 and the
    // handle sits at 0.75.
    const float at = Reversed() ? 1.0f - n : n;
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        Image* image = fill->Owner()->GetComponent<Image>();
        // A filled image takes the plain fraction, not the mirrored one, and its anchors stay
        // stretched over the whole parent.
        if (image && image->Type() == ImageType::Filled) image->SetFillAmount(n);
        else if (Reversed()) lo[axis] = at;
        else hi[axis] = at;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        lo[axis] = hi[axis] = at;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return eventData.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!MayDrag(eventData)) return;
    // Cleared on each press, or the offset of an earlier handle grab would shift a press on the
    // track.
    grabOffset = glm::vec2(0.0f);
    RectTransform* handle = handleRect.Get();
    glm::vec2 local;
    if (handle && handle->ContainsScreenPoint(eventData.position) && handle->ScreenToLocal(eventData.position, local))
        grabOffset = local;
    else UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    RectTransform* fill = fillRect.Get();
    // The handle's parent decides when there is a handle; the fill's parent is used only without
    // one.
    RectTransform* area = handle ? handle->ParentRect() : (fill ? fill->ParentRect() : nullptr);
    if (!area) return;
    const Rect r = area->GetRect();
    const int axis = AxisIndex();
    const float size = r.Size()[axis];
    glm::vec2 local;
    // An area without size would make the division below meaningless, so the value stays as it is.
    if (size <= 0.0f || !area->ScreenToLocal(eventData.position, local)) return;
    // In an area 200 wide, a pointer 130 from the minimum edge that grabbed the handle 10 past its
    // origin gives (130 - 10) / 200 = 0.6.
    const float f = std::clamp((local - r.Min() - grabOffset)[axis] / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - f : f);
}

} // namespace Engine::UI
