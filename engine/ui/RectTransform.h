#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/ITransformListener.h"
#include "engine/SceneObject.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class CanvasSystem;
class ContentSizeFitter;
class Graphic;
class ILayoutElement;
class LayoutGroup;
class RectMask;

/// One of the two axes of a rectangle.
QORV_ENUM(Axis, int, Horizontal = 0, Vertical = 1)

/// The rectangle of a UI object inside its parent's rectangle. The anchors (fractions of the
/// parent's rectangle, min and max per axis) give a reference area; the size delta is what the
/// rectangle adds to that area's size, the anchored position is where the pivot sits from the
/// anchors' reference point (the anchors blended by the pivot), and the pivot (fractions of the own
/// rectangle) is the point the object turns and scales about. The object's local position follows
/// from these and is written by the layout; setting the local position directly moves the anchored
/// position by the same amount.
///
/// Changes mark the layout of the canvas dirty; the canvas system resolves it once per frame before
/// drawing, or at once when code reads a rectangle. A frame without changes costs no layout work.
/// Children are drawn after their parent, in sibling order.
///
/// A UI object is an object with a rect transform; graphics, canvases and layout components add
/// one when their object has none. Its rectangle counts only while the behaviour is enabled and its
/// object active.
class RectTransform final : public Behaviour, public ITransformListener {
public:
    RectTransform() = default;
    ~RectTransform() override;

    /// The rect transform of an object, or nullptr (no component search: it is the object's
    /// transform listener).
    static RectTransform* Of(const SceneObject* object);

    /// Lower-left anchor, fractions of the parent's rectangle (default 0.5, 0.5).
    glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    /// Upper-right anchor (default 0.5, 0.5).
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    /// Pivot, fractions of the own rectangle (default 0.5, 0.5).
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);
    /// Position of the pivot from the anchors' reference point (default 0, 0).
    glm::vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value);
    /// The size added to the anchors' area (default 100, 100).
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    /// The lower-left corner's offset from the lower-left anchor.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 value);
    /// The upper-right corner's offset from the upper-right anchor.
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 value);
    /// Sets the width or height, keeping the anchors (the size delta takes the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Stretches over the parent: anchors (0, 0) and (1, 1), size delta and position zero.
    void Stretch();

    /// The rectangle in the object's own space, relative to the pivot (resolves the layout first
    /// when it is dirty).
    Rect GetRect();
    /// Width and height of the rectangle.
    glm::vec2 Size() { return GetRect().Size(); }
    /// Corners in the object's own space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> LocalCorners();
    /// Corners on the screen (pixels, y up), in the same order.
    std::array<glm::vec3, 4> WorldCorners();
    /// The smallest screen rectangle holding the world corners.
    Rect ScreenRect();
    /// The object's space to screen pixels (the layout resolved first).
    glm::mat4 ScreenMatrix();
    /// The screen point in the rectangle's own space; false when the object's transform cannot be
    /// inverted (a zero scale).
    bool ScreenToLocal(glm::vec2 screenPoint, glm::vec2& local);
    /// The same with a given object-to-screen matrix.
    static bool ScreenToLocal(const glm::mat4& toScreen, glm::vec2 screenPoint, glm::vec2& local);
    /// An object's local position, rotation and scale as one matrix.
    static glm::mat4 LocalMatrix(const SceneObject& object);
    /// parent * LocalMatrix(object), cheap for the usual unrotated object.
    static glm::mat4 ChildMatrix(const glm::mat4& parent, const SceneObject& object);
    /// Where a point of an object's plane lands on the screen.
    static glm::vec2 Project(const glm::mat4& toScreen, glm::vec2 local) {
        return glm::vec2(toScreen[0]) * local.x + glm::vec2(toScreen[1]) * local.y + glm::vec2(toScreen[3]);
    }
    /// True when the screen point lies inside the rectangle.
    bool ContainsScreenPoint(glm::vec2 screenPoint);

    /// The nearest canvas of the object or its parents, or nullptr.
    Canvas* GetCanvas() const;
    /// The parent's rect transform, or nullptr.
    RectTransform* ParentRect() const;
    /// The enabled canvas, canvas group, graphic, rect mask and layout group of this object itself,
    /// or nullptr.
    Canvas* GetCanvasHere() const { return canvas; }
    CanvasGroup* GetGroupHere() const { return group; }
    Graphic* GetGraphicHere() const { return graphic; }
    RectMask* GetMaskHere() const { return mask; }
    LayoutGroup* GetLayoutGroupHere() const { return layoutGroup; }
    /// The enabled layout elements of this object (graphics, layout elements, groups), in the order
    /// they were enabled.
    const std::vector<ILayoutElement*>& LayoutElements() const { return layoutElements; }
    /// True while it takes part in layout and drawing (enabled, object active).
    bool IsAttached() const { return attached; }
    /// The rect transforms of the child objects that take part, in sibling order (kept between
    /// changes of the children, so walks of the tree need no component search).
    const std::vector<RectTransform*>& AttachedChildren() { return childrenValid ? children : GatherChildren(); }
    /// Its sizes as a layout element (see LayoutUtility), as the last layout pass computed them;
    /// layout groups read their children's sizes from here.
    float LayoutMinSize(int axis) const { return layoutSizes[axis][0]; }
    float LayoutPreferredSize(int axis) const { return layoutSizes[axis][1]; }
    float LayoutFlexibleSize(int axis) const { return layoutSizes[axis][2]; }
    /// A layout element of the object takes it out of its group's layout (as of the last pass).
    bool IgnoringLayout() const { return ignoringLayout; }

    /// Marks the rectangles of this object and its layout dirty: call after changing what a layout
    /// reads from it (components of this engine do so themselves).
    void MarkLayoutDirty();
    /// Marks what this object draws dirty (the frame's draw list is built again).
    void MarkDrawDirty();
    /// Marks that only the object's place in its parent changed (its rectangle, turn and scale did
    /// not); a canvas is marked dirty instead, as its scale follows the screen.
    void MarkDrawMoved();

    /// Designer fields: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.
    void DeclareFields(FieldVisitor& v);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class CanvasSystem;
    friend class Canvas;
    friend class CanvasGroup;
    friend class ContentSizeFitter;
    friend class Graphic;
    friend class LayoutGroup;
    friend class LayoutElementBase;
    friend class LayoutElement;
    friend class RectMask;

    void LocalTransformChanged() override;
    void HierarchyChanged(SceneObject* oldParent) override;
    // The canvas system of the object's world.
    CanvasSystem* System() const;
    void Attach();
    void Detach();
    // Layout of one axis: the rectangle from the parent's, and the local position along it.
    void ComputeAxis(int axis, const Rect& parentRect);
    // The local position along one axis from the parent's rectangle (not for a root canvas).
    float PositionOnAxis(int axis, const Rect& parentRect) const;
    // Writes the local position the layout computed (not seen as an outside change).
    void WriteLocalPosition();
    // Makes the list of attached children again.
    const std::vector<RectTransform*>& GatherChildren();
    // The list of attached children must be made again.
    static void ChildrenChanged(SceneObject* parent);

    // Members in the order the layout and the draw-list build read them: what every layout pass
    // reads of every object first, the draw-list records last.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Computed by the layout: the rectangle and the local position x and y.
    Rect rect;
    glm::vec2 layoutPosition{0.0f};
    // The local position last written by the layout, to tell outside changes apart.
    glm::vec2 writtenPosition{0.0f};
    // Min, preferred and flexible size per axis, and ignore layout, from the last pass.
    float layoutSizes[2][3] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};

    // Components of the same object that take part, set while they are enabled (not owned).
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    // The canvas system of its world, once created (not owned; it outlives the components).
    CanvasSystem* system = nullptr;
    // Attached children, made again after a change of them (not owned: a child leaves the list
    // through its own OnDisabled or a move, before it can go).
    std::vector<RectTransform*> children;
    std::vector<ILayoutElement*> layoutElements;

    bool positionWritten = false;
    bool writing = false;
    // The object's one rect transform (a second one on the same object does nothing).
    bool primary = false;
    // Enabled and its object active: it takes part in layout and drawing.
    bool attached = false;
    // Layout bookkeeping of the canvas system: per axis, this object's layout inputs changed
    // (dirty) or some descendant's did (subDirty); topQueued: waiting as the top of a dirty tree;
    // flagged: listed for the flags to be cleared; touched: its position is to be written.
    bool dirty[2] = {false, false};
    bool subDirty[2] = {false, false};
    bool topQueued = false;
    bool flagged = false;
    bool touched = false;
    // Axes as bits (1 << axis), for what changed along which axis.
    static constexpr uint8_t kBothAxes = 3;
    // Per axis, its rectangle (resized) or its place in its parent (moved) changed during this pass.
    uint8_t resized = 0;
    uint8_t moved = 0;
    bool childrenValid = false;
    bool ignoringLayout = false;
    // Draw-list bookkeeping of the canvas system: what this object draws changed (drawDirty),
    // only its place in its parent did (drawMoved), something below it did (drawSubDirty), or its
    // attached children did (drawChildrenChanged). Each ancestor of a change is marked, up to the
    // top.
    bool drawDirty = false;
    bool drawMoved = false;
    bool drawSubDirty = false;
    bool drawChildrenChanged = false;
    // The smallest rectangle of the object's own space holding every graphic of the subtree
    // (empty: none; unlimited: one may paint outside any clip). drawBoundsStale: the axes along
    // which its extent may be out of date since a change below (both until it is measured). A
    // layout change along one axis leaves the other's extent true; empty and unlimited change only
    // with what marks both (a graphic's look, a child coming or going), so they hold while one
    // axis does.
    uint8_t drawBoundsStale = kBothAxes;
    bool drawBoundsEmpty = true;
    bool drawBoundsUnlimited = false;
    Rect drawBounds;
    // The build count when an ancestor chain was last marked from here.
    uint64_t drawMarkBuild = 0;
    // What a draw-list build carries down the tree: the object's space to the screen, the alpha
    // of the groups, whether they let raycasts hit, the clip of the masks and the canvas's order.
    struct DrawState {
        glm::mat4 toScreen{1.0f};
        float alpha = 1.0f;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
        int sortingOrder = 0;
        bool operator==(const DrawState&) const = default;
    };
    // What the last build started this subtree from, and the count of draw items and raycast
    // targets it gave, of the object itself and of the whole subtree (the object's own first).
    struct DrawRecord {
        DrawState above;
        size_t ownItems = 0;
        size_t items = 0;
        size_t ownTargets = 0;
        size_t targets = 0;
        // The whole subtree lay outside its clip and added nothing.
        bool culled = false;
        // The clip culled the object's own graphic or some of its items: when it moves, they are
        // asked for again rather than moved.
        bool ownClipped = false;
    };
    DrawRecord drawRecord;
};

/// Creates an active UI object (a scene object with a rect transform) under parent, or a root.
/// Gives nullptr (logged) when the world refuses the object.
SceneObject* CreateUIObject(World& world, std::string name, SceneObject* parent = nullptr);

/// The object's rect transform, added when it has none (nullptr only for a null object).
RectTransform* RequireRectTransform(SceneObject* object);

} // namespace Engine::UI
