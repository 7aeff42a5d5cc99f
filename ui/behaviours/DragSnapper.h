#pragma once

#include "engine/Behaviour.h"
#include "engine/EnumNames.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EasingCurve.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Plix::UI {

/// The axis a DragSnapper glides along.
QORV_ENUM(SnapDirection, int32_t, Horizontal = 0, Vertical = 1)

/// Glides a scroll view to whole items (the skin shops page through their items with it). With
/// itemCount items and elementSize items visible at once, item i sits at the normalised position
/// b x i + b / 2 - elementSize x b / 2, b = 1 / (itemCount - elementSize); an item past
/// itemCount - 3 goes to the end (1) and an item at or below 1 to the start (0). A snap moves the
/// scroll view's position there over |distance / speed| seconds along curve, at the end of each
/// frame; a new snap, or a drag of the view, stops the running one.
///
/// A snap is refused with an error line when there is no scroll view ("Scroll Rect can not be
/// null"), when itemCount equals elementSize (no item span) or when speed is not above 0 (it would
/// never arrive); fewer than 2 items do nothing.
///
/// Designer fields: "scrollRect" (the scroll view on the same object when not set), "direction"
/// (Horizontal), "itemCount" (1), "curve" (linear 0 to 1), "speed" (8), "speedInterpolation" (8),
/// "horizontalLayoutGroup", "verticalLayoutGroup", "elementSize" (3.75).
class DragSnapper : public Engine::Behaviour, public Engine::UI::IBeginDragHandler, public Engine::UI::IEndDragHandler {
public:
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    SnapDirection direction = SnapDirection::Horizontal;
    int32_t itemCount = 1;
    Engine::UI::EasingCurve curve = Engine::UI::EasingCurve::Linear();
    float speed = 8.0f;
    float speedInterpolation = 8.0f;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> horizontalLayoutGroup;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> verticalLayoutGroup;
    float elementSize = 3.75f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, scrollRect);
        QORV_FIELD(v, direction);
        QORV_FIELD(v, itemCount);
        QORV_FIELD(v, curve);
        QORV_FIELD(v, speed);
        QORV_FIELD(v, speedInterpolation);
        QORV_FIELD(v, horizontalLayoutGroup);
        QORV_FIELD(v, verticalLayoutGroup);
        QORV_FIELD(v, elementSize);
    }

    int32_t ItemCount() const { return itemCount; }
    /// Stores the count and sets speed = speedInterpolation / count; a count below 1 is refused
    /// with an error line.
    void SetItemCount(int32_t value);
    /// 1 / (itemCount - elementSize): the normalised distance between two items.
    float Delta() const;
    /// Snaps to that item.
    void SetItem(int item);
    /// Snaps to the item nearest to the current position plus direction.
    void NextItem(int step);
    /// The item nearest to the scroll view's position (halfway goes to the even one); 0 without a
    /// scroll view or an item span.
    int CurrentItem();
    /// True while a snap runs.
    bool Snapping() const { return snapRoutine.IsRunning(); }
    /// Where a snap to item ends (normalised), after the end rules; false when it is refused.
    bool SnapTarget(int item, float& end) const;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

protected:
    void OnStarted() override;

private:
    float Position();
    void SetPosition(float value);
    static Engine::Routine Glide(Engine::Ref<DragSnapper> self, float start, float end, float duration);

    Engine::RoutineHandle snapRoutine;
};

} // namespace Plix::UI
