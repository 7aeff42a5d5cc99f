#pragma once

#include "action/weapons/contracts/IHighlightable.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <string>

namespace Qorv::HIGHLIGHTING {

/// Highlights what the crosshair points at: each frame the camera's ray through the screen centre
/// (at most 500 units, against "mask") meets a collider, and the IHighlightable of the root of
/// that collider's object is switched on in its team's colour (the team manager's,
/// StaticType::TeamManager; white without one). A change of highlight tells the subscribers
/// Message::Highlighted without parameters for the one left (also when it was destroyed) and then
/// [the new one]. "fovCamera", when set, lends the camera its field of view each frame.
/// When it starts the UI service joins its subscribers. Designer fields: "camera", "fovCamera",
/// "mask" (no layer).
class RaycastHighlighter : public SceneBehaviourBase, public SubscriberSender {
public:
    static constexpr float MaxDistance = 500.0f;

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Camera> fovCamera;
    int32_t mask = 0;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, camera);
        QORV_FIELD(v, fovCamera);
        QORV_FIELD(v, mask);
    }

    /// "[RaycastHighlighter] " + the object's name.
    std::string Description() const override { return "[RaycastHighlighter] " + Name(); }
    void SetDescription(const std::string&) override {}

    /// The highlighted object, or nullptr.
    IHighlightable* Highlighted() const { return hoByHover.Get(); }
    /// The screen point of the ray (set when it starts).
    glm::vec3 ScreenPoint() const { return screenPoint; }
    /// The point of the last hit.
    glm::vec3 Point() const { return lastHit.point; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void SetHighlighted(IHighlightable* candidate);

    glm::vec3 screenPoint{0.0f};
    Engine::Ray lastRay;
    Engine::RaycastHit lastHit;
    Engine::Ref<IHighlightable> hoByHover;
    // Something was highlighted: its leaving is told even when it was destroyed meanwhile.
    bool highlighting = false;
};

} // namespace Qorv::HIGHLIGHTING
