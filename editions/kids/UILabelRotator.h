#pragma once

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <optional>
#include <vector>

namespace Qorv::UI {
class ItemLocationIcon;
}

namespace Qorv::ZIVIDA {

/// Tilts the location icons of the scrolling map by their horizontal place: each frame an icon's
/// rotator turns about z by angleDelta × (its local x + half a cell + the layout's local x), held
/// to -90..90 degrees; angleDelta is rotAngle over (the first icon's width + twice the layout's
/// spacing).
///
/// Designer fields: "layout" (the map's horizontal layout group), "rotAngle" (180).
class UILabelRotator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> layout;
    float rotAngle = 180.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, layout);
        QORV_FIELD(v, rotAngle);
    }

    /// The layout's rectangle, taken when first asked for.
    Engine::UI::RectTransform* Rect();
    /// Adds an icon (the first one sets the cell size and the degrees per unit) and restarts the
    /// tilt.
    void AddLocation(UI::ItemLocationIcon* icon);
    float TargetAngle() const { return targetAngle; }
    float AngleDelta() const { return angleDelta; }
    float CellSize() const { return cellSize; }

    /// The tilt of an icon at localX in a layout at layoutX.
    static float Tilt(float angleDelta, float localX, float cellSize, float layoutX);

protected:
    void OnEnabled() override;

private:
    static Engine::Routine Tilting(Engine::Ref<UILabelRotator> self);
    void Restart();
    Engine::Ref<Engine::UI::RectTransform> rect;
    std::optional<std::vector<Engine::Ref<UI::ItemLocationIcon>>> locations;
    float cellSize = 0.0f;
    float targetAngle = 0.0f;
    float angleDelta = 0.0f;
    Engine::RoutineHandle updateLabels;
};

} // namespace Qorv::ZIVIDA
