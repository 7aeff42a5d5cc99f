#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::UI {

class Canvas;
class EventSystem;
class RectTransform;

/// The UI of one world: its canvases, their layout, the frame's draw list, raycasts and the event
/// system. Made the first time it is asked for and kept as long as its world. In the world's input
/// step it runs the event system; in its draw step it resolves layout and builds the draw list, but
/// only when something changed since the last frame.
class CanvasSystem {
public:
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    /// The system of a world (made on first use).
    static CanvasSystem& Of(World& world);
    /// The system of the current world, or nullptr without one.
    static CanvasSystem* Current();

    /// The world it belongs to.
    World& GetWorld() const { return world; }
    /// The pointer event system.
    EventSystem& Events();

    /// Resolves dirty layout now (code reading a rectangle calls it through the rect transform).
    void ResolveLayout();
    /// True while some layout waits to be resolved.
    bool LayoutPending() const;
    /// Layout, then the draw list, both only when dirty; the world's draw step calls it.
    void Update();
    /// The draw list of the frame (brought up to date first).
    const DrawList& GetDrawList();

    /// Every raycast target under the screen point, topmost first: graphics with raycast target set,
    /// on an active object of an enabled canvas, inside every clip above them, passing their own hit
    /// test, and not under a canvas group that lets raycasts through.
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out);
    /// The topmost raycast target under the point (empty when none).
    RaycastResult RaycastTop(glm::vec2 screenPoint);

    /// Root canvases and canvases that sort on their own, in drawing order.
    std::vector<Canvas*> Canvases();

    /// Layout passes run so far (a frame without changes runs none).
    uint64_t LayoutPasses() const { return layoutPasses; }
    /// Draw-list builds so far.
    uint64_t DrawListBuilds() const { return drawListBuilds; }

    // ---- for the components of the canvas ----
    /// The rectangles of this object's layout root need computing again.
    void MarkLayoutDirty(RectTransform& rect);
    /// The draw list must be built again, every part of it (a canvas came, went or sorts anew).
    void MarkDrawDirty() {
        drawDirty = true;
        rebuildAll = true;
    }
    /// What this object draws changed: its part of the draw list is built again.
    void MarkDrawDirty(RectTransform& rect);
    /// Only the object's place in its parent changed (its rectangle, turn and scale did not): its
    /// subtree's items are moved with it.
    void MarkDrawMoved(RectTransform& rect);
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    struct Impl;
    explicit CanvasSystem(World& world);
    // Follows a change of the screen size: scalers again, root canvases laid out again.
    void CheckScreen();
    // What a layout pass changed of an object, per axis (bits 1 << axis): its rectangle (resized)
    // and its place in its parent (moved).
    void MarkDrawLaidOut(RectTransform& rect, uint8_t resized, uint8_t moved);
    // Marks the ancestors of a change that moved or resized the object's subtree along the axes
    // (see MarkDrawDirty).
    void MarkDrawAncestors(RectTransform& rect, uint8_t axes);

    World& world;
    std::unique_ptr<Impl> impl;
    bool drawDirty = true;
    bool rebuildAll = true;
    uint64_t layoutPasses = 0;
    uint64_t drawListBuilds = 0;
};

} // namespace Engine::UI
