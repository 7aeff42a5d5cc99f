#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace Engine::UI {

class Canvas;
class RectTransform;

/// Where a graphic draws this frame, handed to Graphic::PopulateDrawList.
struct GraphicDrawContext {
    /// The object's space to screen pixels.
    glm::mat4 toScreen{1.0f};
    /// The object's rectangle in its own space.
    Rect rect;
    /// The alpha of the canvas groups above, multiplied.
    float groupAlpha = 1.0f;
    /// Canvas units to pixels, for font sizes.
    float scaleFactor = 1.0f;
    /// The clip of the masks above (screen pixels) when clipped.
    bool clipped = false;
    Rect clip;
    int sortingOrder = 0;
    /// The graphic's object.
    SceneObject* source = nullptr;

    /// A new item of the given kind at a rectangle of the object's own space: corners, screen
    /// rectangle, clip, order and source filled in.
    DrawItem Place(DrawItem::Kind kind, const Rect& local) const;
    /// Sets an item's corners and screen rectangle from its local rectangle (as Place does).
    static void Project(DrawItem& item, const glm::mat4& toScreen);
};

/// Base of everything a canvas draws: a colour, whether the pointer can hit it (raycast target),
/// and the items it adds to the draw list. Needs a rect transform (added when missing). Subclasses
/// call SetVerticesDirty when what they draw changes and SetLayoutDirty when their preferred size
/// does.
class Graphic : public Behaviour {
public:
    /// Tint, straight alpha (default white).
    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// The pointer can hit it (default true).
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value);
    /// Rect masks above clip it (default true).
    bool Maskable() const { return maskable; }
    void SetMaskable(bool value);

    /// The rect transform of its object.
    RectTransform* GetRectTransform() const;
    /// The canvas it is drawn on, or nullptr.
    Canvas* GetCanvas() const;

    /// Beyond the rectangle test: true when the screen point counts as a hit (an image with an alpha
    /// threshold tests its picture). The point lies inside the rectangle when this is asked.
    virtual bool IsRaycastHit(glm::vec2 screenPoint) const;
    /// Adds what it draws this frame.
    virtual void PopulateDrawList(const GraphicDrawContext& context, DrawList& out) = 0;
    /// True when it may paint beyond its rectangle (then it is not skipped when its rectangle lies
    /// outside a clip).
    virtual bool DrawsOutsideRect() const { return false; }
    /// True when every item it adds is a rectangle of its object's space put there by
    /// GraphicDrawContext::Place and nothing it adds depends on where the object sits on the
    /// screen: when only the object moves, the canvas then moves its items instead of asking for
    /// them again (default false).
    virtual bool DrawsPlacedRectsOnly() const { return false; }

    /// What it draws changed.
    void SetVerticesDirty();
    /// Its preferred size changed.
    void SetLayoutDirty();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Declares color, raycastTarget and maskable (subclasses call it from their DeclareFields).
    void DeclareGraphicFields(FieldVisitor& v) {
        QORV_FIELD(v, color);
        QORV_FIELD(v, raycastTarget);
        QORV_FIELD(v, maskable);
    }

private:
    Color color{1.0f};
    bool raycastTarget = true;
    bool maskable = true;
};

} // namespace Engine::UI
