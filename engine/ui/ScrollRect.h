#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

/// How far a scroll view's content may leave its viewport: anywhere; back with a spring (dragging
/// past the edge stretches like rubber); or never past the edges.
QORV_ENUM(MovementType, int, Unrestricted = 0, Elastic = 1, Clamped = 2)

/// A view of content larger than its viewport, moved by dragging and by the scroll wheel. The
/// content (usually a child of the viewport) moves by its anchored position along the axes that
/// scroll. The content's bounds count as at least the viewport's size, grown away from the
/// content's pivot, so content smaller than the view rests against the side its pivot names. At
/// rest the content covers the viewport: with Clamped it is held there, with Elastic it springs back
/// (elasticity: the time it takes, roughly), with Unrestricted it goes anywhere. After a drag it
/// glides on with the velocity of the drag, slowed by decelerationRate (the part of the velocity
/// left after one second) until below one unit a second, when inertia is on. The viewport (the
/// scroll view's own object without one) clips what the content draws and where the pointer hits
/// it: it gets a rect mask when it has none. Movement uses unscaled time, so a paused game
/// scrolls. Disabling it drops a running drag and the velocity.
///
/// Normalized positions run from 0 (left, bottom) to 1 (right, top) of the part of the content
/// that is hidden; content no larger than the view reads 0 (1 when pushed past the start).
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ScrollRect() { onValueChanged.SetOwner(this); }

    /// The rectangle that moves, or nullptr (nothing scrolls).
    RectTransform* Content() const;
    void SetContent(RectTransform* rect);
    /// The visible area; nullptr: the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rect);

    /// Axes that scroll (both by default).
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    /// Spring time of Elastic, seconds (default 0.1).
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value);
    /// The content glides on after a drag (default true).
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    /// Part of the velocity left after one second of gliding, in [0, 1] (default 0.135).
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value);
    /// Canvas units one unit of wheel movement scrolls (default 1).
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value);

    /// Units a second the content moves on its own (gliding or springing back).
    glm::vec2 Velocity() const { return velocity; }
    void SetVelocity(glm::vec2 value);
    /// Stops gliding.
    void StopMovement() { velocity = glm::vec2(0.0f); }

    /// Horizontal and vertical normalized positions.
    glm::vec2 NormalizedPosition();
    /// Moves the content there and stops its velocity on the axes moved. Values outside [0, 1]
    /// move it past the edges (Elastic brings it back, Clamped holds it at the edge).
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    float VerticalNormalizedPosition() { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

    /// Runs at the end of a frame in which the content moved or the bounds changed, with the
    /// normalized position.
    UIEvent<glm::vec2>& OnValueChanged() { return onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    /// Designer fields: content, viewport, horizontal, vertical, movementType, elasticity, inertia,
    /// decelerationRate, scrollSensitivity, onValueChanged.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, content);
        QORV_FIELD(v, viewport);
        QORV_FIELD(v, horizontal);
        QORV_FIELD(v, vertical);
        QORV_FIELD(v, movementType);
        QORV_FIELD(v, elasticity);
        QORV_FIELD(v, inertia);
        QORV_FIELD(v, decelerationRate);
        QORV_FIELD(v, scrollSensitivity);
        v.Field("onValueChanged", onValueChanged.PersistentCalls());
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    RectTransform* ViewRect() const;
    void EnsureMask();
    // Bounds of the viewport and of the content in the viewport's space.
    void UpdateBounds();
    // What the content must move to cover the viewport, were it moved by delta first.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    // The pointer in the viewport's space; false when it cannot be found.
    bool LocalCursor(const PointerEventData& eventData, glm::vec2& out) const;
    bool MayDrag(const PointerEventData& eventData) const;
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(float value, int axis);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    UIEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity{0.0f};
    bool dragging = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    Rect viewBounds;
    Rect contentBounds;
    // What the last frame ended with, to tell whether anything moved.
    bool havePrevious = false;
    glm::vec2 prevPosition{0.0f};
    Rect prevViewBounds;
    Rect prevContentBounds;
};

} // namespace Engine::UI
