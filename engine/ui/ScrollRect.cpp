/*
 * Scrolls a content rectangle inside a view by dragging, by the wheel, by gliding and by a
 * normalized position. UpdateBounds measures both rectangles in the view's own space, and
 * CalculateOffset reads those stored bounds to tell how far the content would stand off the view's
 * edges, so the bounds must be fresh before it is asked. The pointer handlers move the content at
 * once, while OnLateFrame springs it back or lets it glide, derives the velocity of a drag and
 * announces changes against the previous frame.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// Offsets below this are taken as none: layout arithmetic leaves crumbs.
constexpr float kTolerance = 0.001f;
// Gliding and springing stop below this speed (units a second).
constexpr float kRestSpeed = 1.0f;

// A critically damped spring from current toward target over about smoothTime seconds; speed is
// carried from frame to frame. The polynomial stands in for e^-x and keeps it stable for any step.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps the division below finite when the elasticity is 0; the spring then gets
    // home in practically one step.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    // From 10 toward 0 at rest, with smoothTime 0.1 and dt 0.02: omega is 20, x is 0.4, decay
    // about 0.67 and carried 4, so the result is about 9.4 and the speed about -54.
    const float carried = (speed + omega * change) * dt;
    speed = (speed - omega * carried) * decay;
    float out = target + (change + carried) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = 0.0f;
    }
    return out;
}

// How far content dragged overStretching past the edge of a view of viewSize goes: less and less
// the further it is pulled, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Pulled 100 units past the edge of a 200 unit view: 1 - 1 / 1.275 is about 0.216, so the
    // content shows about 43 units past it.
    const float pulled = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// The bounds of a rectangle of one space in another.
Rect BoundsIn(const glm::mat4& m, const Rect& r) {
    glm::vec2 lo(0.0f), hi(0.0f);
    // All four corners are needed, since under a rotation any of them can be the outermost.
    const glm::vec2 corners[4] = {r.Min(), {r.x, r.YMax()}, r.Max(), {r.XMax(), r.y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p(m * glm::vec4(corners[i], 0.0f, 1.0f));
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

// A NaN would pass through max and clamp or spread into the position, so setters refuse it with a
// warning and keep the old value.
bool Finite(float v, const char* what, const Object* context) {
    if (std::isfinite(v)) return true;
    Log::Warning(std::string("ScrollRect: a ") + what + " that is not a finite number was refused", context);
    return false;
}

} // namespace

RectTransform* ScrollRect::Content() const { return content.Get(); }

void ScrollRect::SetContent(RectTransform* rect) { content.Reset(rect); }

RectTransform* ScrollRect::Viewport() const { return viewport.Get(); }

void ScrollRect::SetViewport(RectTransform* rect) {
    viewport.Reset(rect);
    // While disabled nothing is added here; OnEnabled does it then.
    if (IsActiveAndEnabled()) EnsureMask();
}

void ScrollRect::SetElasticity(float value) {
    if (Finite(value, "elasticity", this)) elasticity = std::max(0.0f, value);
}

void ScrollRect::SetDecelerationRate(float value) {
    if (Finite(value, "deceleration rate", this)) decelerationRate = std::clamp(value, 0.0f, 1.0f);
}

void ScrollRect::SetScrollSensitivity(float value) {
    if (Finite(value, "scroll sensitivity", this)) scrollSensitivity = value;
}

void ScrollRect::SetVelocity(glm::vec2 value) {
    if (Finite(value.x, "velocity", this) && Finite(value.y, "velocity", this)) velocity = value;
}

// Without a viewport the object's own rectangle is the view, which is why OnCreated requires a
// rect transform.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(Owner());
}

void ScrollRect::EnsureMask() {
    RectTransform* view = ViewRect();
    if (view && !view->Owner()->GetComponent<RectMask>()) view->Owner()->AddComponent<RectMask>();
}

void ScrollRect::OnCreated() { RequireRectTransform(Owner()); }

void ScrollRect::OnEnabled() {
    EnsureMask();
    // The next late frame then just records the state, so enabling announces no change and no
    // velocity is taken from an old position.
    havePrevious = false;
}

void ScrollRect::OnDisabled() {
    dragging = false;
    velocity = glm::vec2(0.0f);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* moving = content.Get();
    viewBounds = view ? view->GetRect() : Rect();
    if (!view || !moving) {
        // Equal bounds mean no offset and nothing hidden, so the callers need no case of their own
        // for a missing view or content.
        contentBounds = viewBounds;
        return;
    }
    const glm::mat4 viewToScreen = view->ScreenMatrix();
    const float det = glm::determinant(viewToScreen);
    // A view scaled to zero has no inverse, and its bounds are treated like those of missing
    // content.
    if (det == 0.0f || !std::isfinite(det)) {
        contentBounds = viewBounds;
        return;
    }
    // Goes from the content's space to the screen and back into the view's space, so the content
    // need not be a direct child of the view.
    const Rect b = BoundsIn(glm::inverse(viewToScreen) * moving->ScreenMatrix(), moving->GetRect());
    // Content smaller than the view counts as the view's size, grown away from its pivot.
    glm::vec2 size = b.Size(), center = b.Center();
    const glm::vec2 pivot = moving->Pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = viewBounds.Size()[a] - size[a];
        if (excess > 0.0f) {
            // With an excess of 100 and a pivot at the top (1), the center drops by 50 while the
            // size grows by 100, so the top edge stays where it is.
            center[a] -= excess * (pivot[a] - 0.5f);
            size[a] = viewBounds.Size()[a];
        }
    }
    contentBounds = Rect(center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y);
}

// The correction that brings the content back to the view's edges once it has moved by delta; zero
// while it covers the view. With a view from 0 to 100 and content from -50 to 150, a delta of 60
// puts the left edge at 10 and gives -10.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 lo = contentBounds.Min() + delta, hi = contentBounds.Max() + delta;
    const glm::vec2 viewLo = viewBounds.Min(), viewHi = viewBounds.Max();
    // Sideways the left edges are matched first, upright the top edges.
    if (horizontal) {
        if (viewLo.x - lo.x < -kTolerance) offset.x = viewLo.x - lo.x;
        else if (viewHi.x - hi.x > kTolerance) offset.x = viewHi.x - hi.x;
    }
    if (vertical) {
        if (viewHi.y - hi.y > kTolerance) offset.y = viewHi.y - hi.y;
        else if (viewLo.y - lo.y < -kTolerance) offset.y = viewLo.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* moving = content.Get();
    if (!moving) return;
    const glm::vec2 now = moving->AnchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller computed.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    moving->SetAnchoredPosition(position);
    // Callers go on to read the bounds after a move, so they are measured again here.
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, glm::vec2& out) const {
    RectTransform* view = ViewRect();
    return view && view->ScreenToLocal(eventData.position, out);
}

bool ScrollRect::MayDrag(const PointerEventData& eventData) const {
    return eventData.button == PointerButton::Left && IsActiveAndEnabled() && content;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Touching a gliding list stops it.
    if (eventData.button == PointerButton::Left) velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateBounds();
    // Without a cursor position in the view's space the drag does not start, and later OnDrag
    // calls do nothing.
    if (!LocalCursor(eventData, pointerStart)) return;
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    glm::vec2 local;
    if (!dragging || !MayDrag(eventData) || !LocalCursor(eventData, local)) return;
    UpdateBounds();
    // Worked out from where the drag began, not from the last event, so rubber-band shortening
    // does not add up from one event to the next.
    glm::vec2 position = contentStart + (local - pointerStart);
    // The bounds belong to the content's present place, so the offset is asked for the step from
    // there, not for the whole drag.
    const glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // The offset has already put the content on the edge; the rubber band lets it out again by the
    // shortened distance. Other movement types stay on the edge, and Unrestricted has no offset at
    // all.
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewBounds.Size()[a]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    glm::vec2 delta = eventData.scrollDelta;
    // A view that scrolls one way takes the wheel's other axis as its own: turning the wheel down
    // shows what follows, below or to the right.
    if (vertical && !horizontal) {
        // The sign flips because up is positive: a sideways delta of 3 becomes -3 upright, which
        // moves the content up and shows what lies below.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = -delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
        delta.y = 0.0f;
    }
    // The wheel turned up (y above 0) shows what lies above: the content moves down.
    glm::vec2 position = content->AnchoredPosition() - delta * scrollSensitivity;
    // Just Clamped stops at the edge here. Elastic content may pass it, and OnLateFrame springs it
    // back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnLateFrame() {
    RectTransform* moving = content.Get();
    if (!moving) return;
    UpdateBounds();
    const float dt = static_cast<float>(Time::UnscaledDeltaTime());
    if (!horizontal) velocity.x = 0.0f;
    if (!vertical) velocity.y = 0.0f;
    // Measured where the content stands now, so content that was resized or moved by other code is
    // also brought back.
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (dt > 0.0f && !dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = moving->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity[a];
                const float edge = position[a] + offset[a];
                // The spring starts from the glide's velocity, so content running past an edge
                // slows and turns without a jump.
                position[a] = SmoothDamp(position[a], edge, speed, elasticity, dt);
                // Slowed to rest it is a fraction of a unit away: it lands on the edge instead of
                // creeping toward it for seconds.
                if (std::fabs(speed) < kRestSpeed) {
                    position[a] = edge;
                    speed = 0.0f;
                }
                velocity[a] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves half the speed.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[a]) < kRestSpeed) velocity[a] = 0.0f;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0.0f;
            }
        }
        // Runs even with inertia off, so Clamped content off an edge is put back in a single step.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - moving->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    const glm::vec2 now = moving->AnchoredPosition();
    // While dragging, the velocity follows the drag, smoothed over about a tenth of a second.
    if (dragging && inertia && dt > 0.0f && havePrevious)
        velocity = glm::mix(velocity, (now - prevPosition) / dt, std::min(1.0f, dt * 10.0f));
    const bool announce = havePrevious && (now != prevPosition || viewBounds != prevViewBounds ||
                                           contentBounds != prevContentBounds);
    havePrevious = true;
    prevPosition = now;
    prevViewBounds = viewBounds;
    prevContentBounds = contentBounds;
    // Comes after the state is stored, so a move made by a listener counts as a change in the next
    // late frame.
    if (announce) onValueChanged.Invoke(NormalizedPosition());
}

// 0 is the left or lower edge and 1 the right or upper one. Content of 300 in a view of 100 hides
// 200; starting 50 before the view it gives 0.25. Content pulled past an edge gives values outside
// 0 to 1.
float ScrollRect::NormalizedOnAxis(int axis) {
    UpdateBounds();
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    const float past = viewBounds.Min()[axis] - contentBounds.Min()[axis];
    // With nothing hidden the division would have no meaning, so the answer is one end or the
    // other.
    if (hidden <= kTolerance) return past > kTolerance ? 1.0f : 0.0f;
    return past / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* moving = content.Get();
    if (!moving || !Finite(value, "normalized position", this)) return;
    UpdateBounds();
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    const float wantedMin = viewBounds.Min()[axis] - value * hidden;
    glm::vec2 position = moving->AnchoredPosition();
    const float next = position[axis] + wantedMin - contentBounds.Min()[axis];
    // Steps this small are skipped, which also leaves a running glide alone.
    if (std::fabs(next - position[axis]) <= 0.01f) return;
    position[axis] = next;
    // Written directly, so code can also place an axis that the user cannot scroll.
    moving->SetAnchoredPosition(position);
    velocity[axis] = 0.0f;
    UpdateBounds();
}

glm::vec2 ScrollRect::NormalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    // Each call reads the position again, so the second keeps what the first wrote.
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

} // namespace Engine::UI
