#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Qorv::UI {

/// Settles a horizontally scrolled strip on fixed slots. While the strip is dragged, and until its
/// glide slows below velocityThreshold, it scrolls freely; then the glide is stopped and the
/// content's anchored x moves toward the nearest slot at speed units a second until the next drag.
/// Slot i lies at step x i (a negative step: the content moves left), at most ten slots; between
/// step x (i - 1/2) and step x (i + 1/2) the strip settles on slot i, and beyond the last slot it
/// keeps the slot it had.
///
/// A step of 0 (no slot spacing) or a speed that is not above 0 (it would never arrive) is refused
/// with one error line while it stays so: the strip then scrolls freely.
///
/// Designer fields: "scrollRect", "step" (0), "velocityThreshold" (10), "speed" (5).
class ScrollRectSnap : public Engine::Behaviour,
                       public Engine::UI::IBeginDragHandler,
                       public Engine::UI::IEndDragHandler {
public:
    /// Slots looked at.
    static constexpr int SlotCount = 10;

    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    float step = 0.0f;
    float velocityThreshold = 10.0f;
    float speed = 5.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, scrollRect);
        QORV_FIELD(v, step);
        QORV_FIELD(v, velocityThreshold);
        QORV_FIELD(v, speed);
    }

    /// The slot the content settles on (its anchored x).
    float Target() const { return target; }
    bool Dragging() const { return dragging; }
    bool CanSnap() const { return canSnap; }
    /// The middle of the slot holding x; false (target kept) when x lies in none of them.
    bool NearestSlot(float x, float& slot) const;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    Engine::Ref<Engine::UI::RectTransform> content;
    float target = 0.0f;
    bool dragging = false;
    bool canSnap = false;
    bool refusedLogged = false;
};

} // namespace Qorv::UI
