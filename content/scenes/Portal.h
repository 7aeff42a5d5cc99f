#pragma once

#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"

#include <string>

namespace Qorv {

/// A trigger that takes the local player's unit into a bundle scene (component "Portal"): when a
/// collider's object, or one of its parents, carries a unit (IUnit) that is
/// the local player's, it asks the asset bundle service to LoadScene(Scenes, sceneName) and
/// deactivates its own object. An empty `sceneName` takes the object's name when it starts.
/// The physics layer calls OnTouchEnter when something enters the trigger.
/// Designer field: "sceneName".
class Portal : public SceneBehaviourBase, public Engine::ITouchHandler {
public:
    std::string sceneName;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, sceneName); }

    /// Something entered the trigger.
    void OnTouchEnter(Engine::SceneObject* other);
    /// The physics step: a collider entered the portal's trigger.
    void OnTouchEnter(Engine::Collider& other) override { OnTouchEnter(other.Owner()); }

protected:
    void OnStarted() override;
};

} // namespace Qorv
