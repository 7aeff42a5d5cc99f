#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "ui/items/UIItem.h"

#include <glm/glm.hpp>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Qorv::MABBEX {

/// What the band labels and the bonus pointer share: a marker on the round's screen that follows
/// a point of the world, seen by the main camera. A marker closer to an edge of its parent's area
/// than offsetDown counts as off screen: it is held inside the area (offsetUp from the lower and
/// left edges, offsetDown from the upper and right ones) and its rotator turns towards the point.
///
/// The marker's anchored position is written in units of the parent's area from its lower left
/// corner: the template anchors the marker there.
///
/// Designer fields after UIBase's: "offsetDown" ((128, 128)), "offsetUp" ((128, 128)), "rotator".
class ScreenMarker : public UI::UIItem {
public:
    glm::vec2 offsetDown{128.0f, 128.0f};
    glm::vec2 offsetUp{128.0f, 128.0f};
    /// Turned to point at a followed point that is off screen.
    Engine::Ref<Engine::UI::RectTransform> rotator;

    void DeclareFields(Engine::FieldVisitor& v) {
        UIBase::DeclareFields(v);
        QORV_FIELD(v, offsetDown);
        QORV_FIELD(v, offsetUp);
        QORV_FIELD(v, rotator);
    }

    void Move(int) override {}

    /// Whether the followed point was inside the margins at the last placing.
    bool OnScreen() const { return onScreen; }
    /// The unclamped and the clamped position of the last placing.
    glm::vec2 Center() const { return center; }
    glm::vec2 Pos() const { return pos; }
    /// The arrow's angle of the last placing, in degrees, counter-clockwise positive.
    float Angle() const { return eulerAngles.z; }
    Engine::UI::RectTransform* Parent() const { return parent.Get(); }

    /// The signed angle in degrees, counter-clockwise positive, from one direction to another; 0
    /// when either is the zero vector.
    static float SignedAngle(glm::vec2 from, glm::vec2 to);
    /// The viewport position (0 to 1 on each axis) of a world point as the camera sees it; a point
    /// behind a perspective camera lies off the viewport, on its own side of the screen's middle.
    static glm::vec2 ViewportOf(const Engine::Camera& camera, glm::vec3 world);

protected:
    /// The parent's area, taken once, and its middle as the first centre.
    void TakeParent();
    /// One frame's placing of the marker at the world point, lifted by lift units on the screen
    /// before the margins are tested. False (nothing changed) without a main camera.
    bool Place(glm::vec3 world, float lift);

private:
    Engine::Ref<Engine::UI::RectTransform> parent;
    glm::vec3 eulerAngles{0.0f};
    bool onScreen = false;
    glm::vec2 center{0.0f, 1.0f};
    // The reference direction of the arrow's angle: straight up.
    glm::vec2 angle{0.0f, 1.0f};
    glm::vec2 pos{0.0f};
    Engine::UI::Rect rect;
    bool cameraMissingLogged = false;
};

} // namespace Qorv::MABBEX
