/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * local position on the scene object, and follows moves made from outside. Most setters store a
 * value and mark the layout dirty; ComputeAxis works out rect and layoutPosition one axis at a
 * time, and WriteLocalPosition hands the position to the object. The object's transform listener
 * slot ties both sides together: it gives a cheap lookup and reports outside moves. GetRect and
 * ScreenMatrix resolve pending layout before they read. The attached flag, set in OnEnabled and
 * cleared in OnDisabled, decides whether the parent lists this one as a child.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <typeinfo>

namespace Engine::UI {

RectTransform::~RectTransform() {
    // Clears the slot only when it points here: an ignored second rect transform, or the temporary
    // one in GetRect, must not unregister the real one.
    if (SceneObject* o = Owner(); o && o->TransformListener() == this) o->SetTransformListener(nullptr);
}

RectTransform* RectTransform::Of(const SceneObject* object) {
    if (!object) return nullptr;
    ITransformListener* listener = object->TransformListener();
    // Asked for every object of every layout and draw pass: an exact type test, no cast search.
    if (!listener || typeid(*listener) != typeid(RectTransform)) return nullptr;
    return static_cast<RectTransform*>(listener);
}

CanvasSystem* RectTransform::System() const {
    // Cached by OnCreated for the primary one; otherwise looked up through the world, and null
    // without a world.
    if (system) return system;
    World* w = GetWorld();
    return w ? &CanvasSystem::Of(*w) : nullptr;
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    if (value == anchorMin) return;
    anchorMin = value;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    if (value == anchorMax) return;
    anchorMax = value;
    MarkLayoutDirty();
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (value == pivot) return;
    pivot = value;
    MarkLayoutDirty();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    if (value == anchoredPosition) return;
    anchoredPosition = value;
    // While detached the value is only stored, as OnEnabled asks for a layout. A root canvas takes
    // its position from the screen, not from this value.
    if (!attached || (canvas && canvas->IsRootCanvas())) return;
    // Only the own position moves: no rectangle changes, so no layout pass (a tween may move an
    // object every frame). A layout group above places it again when its layout changes.
    RectTransform* parent = ParentRect();
    const Rect parentRect = parent && parent->attached ? parent->rect : Rect();
    layoutPosition = glm::vec2(PositionOnAxis(0, parentRect), PositionOnAxis(1, parentRect));
    WriteLocalPosition();
    MarkDrawMoved();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (value == sizeDelta) return;
    sizeDelta = value;
    MarkLayoutDirty();
}

glm::vec2 RectTransform::OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }

glm::vec2 RectTransform::OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size delta 100 and
// position 0 the offsets are -50 and 50; setting -30 gives offset 20, size delta 80 and position
// 10, so the offsets become -30 and 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMin();
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(anchoredPosition + offset * (glm::vec2(1.0f) - pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    // Taken before the size delta changes, because OffsetMax depends on it; the position step
    // below needs the old difference.
    const glm::vec2 offset = value - OffsetMax();
    SetSizeDelta(sizeDelta + offset);
    SetAnchoredPosition(anchoredPosition + offset * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    RectTransform* parentRect = ParentRect();
    const glm::vec2 parentSize = parentRect ? parentRect->GetRect().Size() : glm::vec2(0.0f);
    glm::vec2 delta = sizeDelta;
    // The size formula of ComputeAxis solved for the size delta: in a parent 400 wide with anchors
    // 0 and 0.5, a width of 250 needs a delta of 250 - 200 = 50. Without a parent rect the delta
    // is the size itself.
    delta[a] = size - parentSize[a] * (anchorMax[a] - anchorMin[a]);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    SetAnchorMin(glm::vec2(0.0f));
    SetAnchorMax(glm::vec2(1.0f));
    SetSizeDelta(glm::vec2(0.0f));
    SetAnchoredPosition(glm::vec2(0.0f));
}

Rect RectTransform::GetRect() {
    if (attached) {
        if (CanvasSystem* system = System()) system->ResolveLayout();
        return rect;
    }
    // Not laid out (inactive): computed from the parent's rectangle as it is now.
    const Rect parentRect = ParentRect() ? ParentRect()->GetRect() : Rect();
    // A scratch object takes the results, so this one's rect and layoutPosition keep what the last
    // layout gave them.
    RectTransform copy;
    copy.anchorMin = anchorMin;
    copy.anchorMax = anchorMax;
    copy.pivot = pivot;
    copy.anchoredPosition = anchoredPosition;
    copy.sizeDelta = sizeDelta;
    copy.ComputeAxis(0, parentRect);
    copy.ComputeAxis(1, parentRect);
    return copy.rect;
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() {
    const Rect r = GetRect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.YMax(), 0.0f), glm::vec3(r.XMax(), r.YMax(), 0.0f),
            glm::vec3(r.XMax(), r.y, 0.0f)};
}

glm::mat4 RectTransform::ScreenMatrix() {
    if (CanvasSystem* system = System()) system->ResolveLayout();
    glm::mat4 m(1.0f);
    for (SceneObject* o = Owner(); o; o = o->Parent()) {
        // Each parent goes on the left, so a point passes through the object's own transform first
        // and the outermost last. The root canvas's matrix is included before the loop stops,
        // which brings in its scale factor.
        m = LocalMatrix(*o) * m;
        // The screen is the space of root canvases: what lies above them does not move them.
        RectTransform* rt = Of(o);
        if (rt && rt->canvas && rt->canvas->IsRootCanvas()) break;
    }
    return m;
}

glm::mat4 RectTransform::LocalMatrix(const SceneObject& o) {
    // Translation, then rotation, then scale, so a point is scaled first and moved last. Identity
    // rotation and scale are skipped to save the products.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), o.LocalPosition());
    const glm::quat q = o.LocalRotation();
    if (q != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) m *= glm::mat4_cast(q);
    const glm::vec3 s = o.LocalScale();
    if (s != glm::vec3(1.0f)) m = glm::scale(m, s);
    return m;
}

glm::mat4 RectTransform::ChildMatrix(const glm::mat4& parent, const SceneObject& o) {
    if (o.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) return parent * LocalMatrix(o);
    const glm::vec3 t = o.LocalPosition();
    const glm::vec3 s = o.LocalScale();
    glm::mat4 m;
    m[0] = parent[0] * s.x;
    m[1] = parent[1] * s.y;
    m[2] = parent[2] * s.z;
    // Parent times translation and scale, written out by columns. A parent that scales by 2 and
    // moves by (100, 50) puts a child at (10, 0) on (120, 50).
    m[3] = parent[0] * t.x + parent[1] * t.y + parent[2] * t.z + parent[3];
    return m;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() {
    auto corners = LocalCorners();
    const glm::mat4 m = ScreenMatrix();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
    return corners;
}

Rect RectTransform::ScreenRect() {
    const auto corners = WorldCorners();
    // Starts from a real corner, since starting from zero would stretch the bounds to the screen's
    // origin.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenToLocal(glm::vec2 screenPoint, glm::vec2& local) {
    return ScreenToLocal(ScreenMatrix(), screenPoint, local);
}

bool RectTransform::ScreenToLocal(const glm::mat4& m, glm::vec2 screenPoint, glm::vec2& local) {
    // The point of the object's plane (z = 0) that lands on the screen point, seen straight on.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // A flat or non-finite matrix has no usable inverse; local is then left as it was.
    if (det == 0.0f || !std::isfinite(det)) return false;
    const float px = screenPoint.x - m[3][0], py = screenPoint.y - m[3][1];
    // The inverse of the 2x2 part. With scale 2 and translation (100, 50), the point (120, 90)
    // gives px 20, py 40 and det 4, so local is (10, 20).
    local = glm::vec2((d * px - b * py) / det, (a * py - c * px) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) {
    glm::vec2 local;
    // The order matters: local has a value only after ScreenToLocal succeeds. Points on the edge
    // count as inside.
    return ScreenToLocal(screenPoint, local) && GetRect().Contains(local);
}

Canvas* RectTransform::GetCanvas() const {
    // Starts at the object itself and passes over parents that have no rect transform.
    for (const SceneObject* o = Owner(); o; o = o->Parent())
        if (RectTransform* rt = Of(o); rt && rt->canvas) return rt->canvas;
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* o = Owner();
    // Looks at the direct parent only: a plain object in between gives nullptr, and the layout
    // then uses an empty parent rectangle.
    return o ? Of(o->Parent()) : nullptr;
}

void RectTransform::MarkLayoutDirty() {
    if (!attached) return;
    if (CanvasSystem* system = System()) system->MarkLayoutDirty(*this);
}

void RectTransform::MarkDrawDirty() {
    // Works while detached too, because OnDisabled calls it after clearing attached.
    if (CanvasSystem* system = System()) system->MarkDrawDirty(*this);
}

void RectTransform::MarkDrawMoved() {
    if (canvas) MarkDrawDirty();
    else if (CanvasSystem* system = System()) system->MarkDrawMoved(*this);
}

void RectTransform::DeclareFields(FieldVisitor& v) {
    QORV_FIELD(v, anchorMin);
    QORV_FIELD(v, anchorMax);
    QORV_FIELD(v, pivot);
    QORV_FIELD(v, anchoredPosition);
    QORV_FIELD(v, sizeDelta);
}

void RectTransform::OnCreated() {
    SceneObject* o = Owner();
    if (o->TransformListener() && o->TransformListener() != this) {
        Log::Error("RectTransform: the object already has a rect transform; this one is ignored", o);
        // Leaves primary false, so OnEnabled never attaches this one.
        return;
    }
    o->SetTransformListener(this);
    primary = true;
    // The system lives as long as the world, so longer than any of its components.
    system = &CanvasSystem::Of(*GetWorld());
}

const std::vector<RectTransform*>& RectTransform::GatherChildren() {
    // Refills the same vector, so a reference from an earlier call sees the new list and its
    // iterators no longer hold.
    children.clear();
    for (SceneObject* child : Owner()->Children())
        if (RectTransform* rt = Of(child); rt && rt->attached) children.push_back(rt);
    childrenValid = true;
    return children;
}

void RectTransform::ChildrenChanged(SceneObject* parent) {
    // Gives nullptr for a null parent or one without a rect transform, so callers need not check
    // for roots.
    RectTransform* rt = Of(parent);
    if (!rt) return;
    rt->childrenValid = false;
    rt->drawChildrenChanged = true;
    rt->MarkDrawDirty();
}

void RectTransform::OnEnabled() {
    if (!primary) return;
    // Must come before MarkLayoutDirty, which ignores a detached object.
    attached = true;
    childrenValid = false;
    ChildrenChanged(Owner()->Parent());
    MarkLayoutDirty();
    MarkDrawDirty();
}

void RectTransform::OnDisabled() {
    if (!attached) return;
    // Cleared first, so that the parent's next gathering leaves this one out. MarkLayoutDirty on
    // this object would now do nothing, hence the call on the parent.
    attached = false;
    ChildrenChanged(Owner()->Parent());
    // A layout group above places its other children without this one now.
    if (RectTransform* parentRect = ParentRect()) parentRect->MarkLayoutDirty();
    MarkDrawDirty();
}

void RectTransform::OnDestroyed() {
    if (SceneObject* o = Owner(); o->TransformListener() == this) o->SetTransformListener(nullptr);
    primary = false;
}

void RectTransform::LocalTransformChanged() {
    // WriteLocalPosition is changing the object itself; taking that for an outside move would
    // shift the anchored position.
    if (writing) return;
    SceneObject* o = Owner();
    // Before the first write there is no position to compare with.
    if (positionWritten) {
        // Moved from outside (a tween, a drag): the anchored position follows.
        const glm::vec2 now(o->LocalPosition());
        if (now != writtenPosition) {
            // A move from a written x of 10 to 25 adds 15 to the anchored x, so the next layout
            // lands on 25 again instead of undoing the move.
            anchoredPosition += now - writtenPosition;
            writtenPosition = now;
            layoutPosition = now;
        }
    }
    if (attached) MarkDrawDirty();
}

void RectTransform::HierarchyChanged(SceneObject* oldParent) {
    // Both the old and the new parent hold a child list that is now out of date.
    ChildrenChanged(oldParent);
    ChildrenChanged(Owner()->Parent());
    if (RectTransform* old = Of(oldParent)) old->MarkLayoutDirty();
    MarkLayoutDirty();
    MarkDrawDirty();
}

void RectTransform::ComputeAxis(int axis, const Rect& parentRect) {
    float size = 0.0f, position = 0.0f;
    if (canvas && canvas->IsRootCanvas()) {
        // A root canvas covers the screen: its size is the screen's in canvas units, and its
        // bottom-left corner sits at the screen's.
        const float screen = static_cast<float>(axis == 0 ? Screen::Width() : Screen::Height());
        const float factor = canvas->scaleFactor;
        size = screen / factor;
        // With a 1920 pixel screen, factor 2 and pivot 0.5, the size is 960 and the position 960.
        // The left edge at -480, scaled by 2, then lands on pixel 0.
        position = pivot[axis] * screen;
    } else {
        const float parentSize = axis == 0 ? parentRect.width : parentRect.height;
        size = (anchorMax[axis] - anchorMin[axis]) * parentSize + sizeDelta[axis];
        position = PositionOnAxis(axis, parentRect);
    }
    if (axis == 0) {
        // The pivot is the origin of the own space, so the lower edge lies a pivot's share of the
        // size below zero.
        rect.x = -pivot.x * size;
        rect.width = size;
    } else {
        rect.y = -pivot.y * size;
        rect.height = size;
    }
    layoutPosition[axis] = position;
}

float RectTransform::PositionOnAxis(int axis, const Rect& parentRect) const {
    const float parentMin = axis == 0 ? parentRect.x : parentRect.y;
    const float parentSize = axis == 0 ? parentRect.width : parentRect.height;
    const float lo = parentMin + anchorMin[axis] * parentSize;
    const float hi = parentMin + anchorMax[axis] * parentSize;
    // For a parent from -200 to 200, anchors 0 and 1, pivot 0.25 and anchored position 5: -200 +
    // 400 * 0.25 + 5 = -95.
    return lo + (hi - lo) * pivot[axis] + anchoredPosition[axis];
}

void RectTransform::WriteLocalPosition() {
    SceneObject* o = Owner();
    writing = true;
    const glm::vec3 current = o->LocalPosition();
    // Writes only a real change, and keeps the object's own z, which the layout does not compute.
    if (current.x != layoutPosition.x || current.y != layoutPosition.y)
        o->SetLocalPosition(glm::vec3(layoutPosition, current.z));
    if (canvas && canvas->IsRootCanvas()) {
        const float f = canvas->scaleFactor;
        if (o->LocalScale() != glm::vec3(f, f, 1.0f)) o->SetLocalScale(glm::vec3(f, f, 1.0f));
    }
    writing = false;
    // Becomes the base against which LocalTransformChanged measures the next outside move.
    writtenPosition = layoutPosition;
    positionWritten = true;
}

SceneObject* CreateUIObject(World& world, std::string name, SceneObject* parent) {
    SceneObject* o = world.CreateObject(std::move(name), parent);
    if (o) o->AddComponent<RectTransform>();
    return o;
}

RectTransform* RequireRectTransform(SceneObject* object) {
    if (!object) return nullptr;
    if (RectTransform* rt = RectTransform::Of(object)) return rt;
    // Finds one that is on the object but is not its listener, so that no further one is added.
    if (RectTransform* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

} // namespace Engine::UI
