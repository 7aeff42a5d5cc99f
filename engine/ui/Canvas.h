#pragma once

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace Engine::UI {

class RectTransform;
class CanvasSystem;

/// A surface of UI objects drawn over the screen. A root canvas (one with no canvas above it)
/// covers the whole screen: its rectangle is the screen size divided by its scale factor and it is
/// scaled by that factor, so one canvas unit is ScaleFactor() pixels. A canvas nested in another
/// draws with its parent in hierarchy order unless it overrides the sorting; canvases drawn on their
/// own are drawn in ascending sorting order (among equals, in the order they were enabled), later ones over
/// earlier ones, and the pointer meets them in the reverse order.
class Canvas final : public Behaviour {
public:
    /// Sorting order among canvases drawn on their own (default 0).
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    /// A nested canvas with this set draws on its own, at its sorting order (default false).
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);

    /// True when no canvas of an enabled, active parent is above it.
    bool IsRootCanvas() const;
    /// The root canvas it belongs to (itself for a root).
    Canvas* RootCanvas() const;
    /// The sorting order it draws at: its own when root or overriding, else its parent canvas's.
    int RenderOrder() const;
    /// Canvas units to pixels (the root canvas's factor; set by a canvas scaler, default 1).
    float ScaleFactor() const;
    /// Sets the factor of a root canvas (a nested canvas logs and ignores it); a value below 1/1000
    /// or not finite is refused with an error line.
    void SetScaleFactor(float value);

    /// Designer fields: sortingOrder, overrideSorting.
    void DeclareFields(FieldVisitor& v) {
        QORV_FIELD(v, sortingOrder);
        QORV_FIELD(v, overrideSorting);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class CanvasSystem;
    friend class RectTransform;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
};

} // namespace Engine::UI
