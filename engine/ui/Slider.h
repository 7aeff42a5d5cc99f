#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

/// The way a slider's value grows along its rectangle.
QORV_ENUM(SliderDirection, int, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3)

/// A value between a minimum and a maximum, dragged with the pointer. The value is always clamped
/// to the range (either bound may be the larger) and, with whole numbers, rounded to the nearest
/// whole number (halves away from zero). The fill rectangle covers its parent from the start of the
/// direction up to the value (a filled image on it is filled to the value instead); the handle's
/// anchors sit at the value. Pressing the track moves the value under the pointer; pressing the
/// handle and dragging keeps the point where it was grabbed under the pointer. Non-finite values
/// are refused with a warning.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Slider() { onValueChanged.SetOwner(this); }

    /// The value (default 0).
    float Value() const { return value; }
    /// Sets it (clamped, rounded); the change event runs when it changed.
    void SetValue(float v) { Set(v, true); }
    /// Sets it without running the change event.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The value as a fraction of the range, in [0, 1] (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    /// The bounds (default 0 and 1); changing one clamps the value again, with the change event.
    float MinValue() const { return minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float v);
    /// Whole numbers only (default false); switching it on rounds the value, with the change event.
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool v);
    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection v);

    /// The rectangle sized to the value, or nullptr.
    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    /// The rectangle placed at the value (dragged by the pointer), or nullptr.
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    /// The change event, with the new value.
    UIEvent<float>& OnValueChanged() { return onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    /// Designer fields: those of a selectable, fillRect, handleRect, direction, minValue, maxValue,
    /// wholeNumbers, value, onValueChanged.
    void DeclareFields(FieldVisitor& v) {
        DeclareSelectableFields(v);
        QORV_FIELD(v, fillRect);
        QORV_FIELD(v, handleRect);
        QORV_FIELD(v, direction);
        QORV_FIELD(v, minValue);
        QORV_FIELD(v, maxValue);
        QORV_FIELD(v, wholeNumbers);
        QORV_FIELD(v, value);
        v.Field("onValueChanged", onValueChanged.PersistentCalls());
    }

protected:
    void OnEnabled() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    // 0 for the horizontal directions, 1 for the vertical ones.
    int AxisIndex() const;
    bool Reversed() const;
    bool MayDrag(const PointerEventData& eventData) const;
    // The value under the pointer, from the rectangle the handle (or the fill) moves in.
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    UIEvent<float> onValueChanged;
    // Where the handle was grabbed, in the handle's own space.
    glm::vec2 grabOffset{0.0f};
};

} // namespace Engine::UI
