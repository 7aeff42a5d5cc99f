/*
 * Finds the item under the pointer by a physics raycast and reports it to the UI service. The
 * service's ViewInteractiveUse message switches the owning object on and off, and with it the
 * per-frame search. No result is remembered between frames, so a pointer resting on an item sends
 * the same message again each frame.
 */
#include "action/weapons/interactive/hud/InteractiveItemDetector.h"

#include "action/weapons/interactive/hud/InteractiveItemController.h"
#include "core/contracts/IMainCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Qorv::INTERACTIVES {

std::string InteractiveItemDetector::Description() const { return "[InteractiveItemDetector] " + Name(); }

void InteractiveItemDetector::OnStarted() {
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    // Hiding comes after both subscriptions are made. The subscription has to outlast the inactive
    // state, since the message that shows the object again arrives through it.
    Owner()->SetActive(false);
}

void InteractiveItemDetector::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void InteractiveItemDetector::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Qorv::Message::ViewInteractiveUse) Owner()->SetActive(ExtensionMethods::Get<bool>(parameters, 0));
}

void InteractiveItemDetector::OnFrame() {
    // The camera service is looked up anew each frame, so a camera that appears late or is
    // replaced is picked up without a restart; until there is one, the frame is skipped.
    auto* service = ExtensionsBase::Exists(Qorv::StaticType::MainCamera)
                        ? ExtensionsBase::Instance<IMainCamera>(Qorv::StaticType::MainCamera)
                        : nullptr;
    Engine::Camera* camera = service ? service->Camera() : nullptr;
    Engine::World* world = GetWorld();
    if (!camera || !world) return;
    const glm::vec2 pointer = Engine::Input::InputSystem::Of(*world).MousePosition();
    const Engine::Ray ray = camera->ScreenPointToRay(glm::vec3(pointer, 0.0f));
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, hit)) return;
    Engine::Collider* collider = hit.collider.Get();
    Engine::SceneObject* object = collider ? collider->Owner() : nullptr;
    // One hit is tested, and the component must sit on the collider's own object: a controller on
    // a parent or child isn't found.
    if (object && object->GetComponent<UI::InteractiveItemController>())
        Event(Qorv::Message::ShowDropedItem, {object});
}

} // namespace Qorv::INTERACTIVES
