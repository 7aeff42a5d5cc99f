/*
 * Spins an object a little each frame until its pick-up is taken.
 */
#include "action/weapons/pickups/ObjectRotation.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <glm/gtc/quaternion.hpp>

namespace Qorv {

void ObjectRotation::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Message::PickedUp) SetEnabled(false);
}

void ObjectRotation::OnFrame() {
    const float seconds = static_cast<float>(Engine::Time::DeltaTime());
    Engine::SceneObject* object = Owner();
    // Scaling by frame time keeps the speed independent of frame rate: 90 degrees a second over
    // 0.5 s turns 45. Multiplying on the right turns about the object's own axes.
    object->SetLocalRotation(object->LocalRotation() * glm::quat(glm::radians(euler * seconds)));
}

} // namespace Qorv
