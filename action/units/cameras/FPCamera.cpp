/*
 * Turns a camera rig by pointer movement. Messages merely store the latest axis values; the frame
 * update integrates them into a pitch and yaw kept here and writes both to the rig, so an axis
 * goes on turning the view until a message changes it.
 */
#include "action/units/cameras/FPCamera.h"

#include "action/units/Axis.h"
#include "action/units/cameras/CameraMath.h"
#include "core/registry/ExtensionsBase.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Qorv {

void FPCamera::OnStarted() {
    CameraBehaviour::OnStarted();
    // The base has logged the missing rig already.
    if (!Ready()) return;
    // The base subscribed to the input service; a second subscription is ignored.
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Input, this);
    if (Engine::World* world = GetWorld())
        Engine::Input::InputSystem::Of(*world).SetCursorLock(Engine::Input::CursorLockMode::Locked);
}

void FPCamera::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Axis) return;
    const Axis which = ExtensionMethods::Get<Axis>(parameters, 0);
    const float value = ExtensionMethods::Get<float>(parameters, 0);
    if (which == Axis::Mouse_Y) axis.y = value;
    else if (which == Axis::Mouse_X) axis.x = value;
}

void FPCamera::OnFrame() {
    Engine::SceneObject* rig = transform.Get();
    if (!rig) return;
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    // A positive Mouse_Y lowers the pitch angle, which looks up: at sensitivity 5, axis 1 and a
    // 0.02 s frame it drops by 0.1 degrees.
    localEuler.x -= sensitive.y * axis.y * dt;
    localEuler.y += sensitive.x * axis.x * dt;
    // The angles are accumulated in a field because reading them back gives [0, 360): a pitch of
    // -10 would return as 350 and be clamped to 85.
    localEuler.x = std::clamp(localEuler.x, -85.0f, 85.0f);
    CameraMath::SetLocalEuler(rig, localEuler);
}

} // namespace Qorv
