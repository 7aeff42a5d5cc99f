/*
 * Fans the input service's messages out to the unit's controller, the eye camera and the weapon in
 * hand. Bind gives the first two, which are skipped once gone; the weapon is asked for at each
 * button message, so a switch counts from the next one. Axis messages stop at the controller and
 * the camera.
 */
#include "editions/shooter/match/ArenaPlayerInput.h"

#include "action/units/cameras/FirstPersonCamera.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/bus/ButtonMessage.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/ButtonMode.h"

namespace Qorv {

void ArenaPlayerInput::Bind(IUnitController* controller, FirstPersonCamera* camera) {
    unit.Reset(dynamic_cast<Engine::Object*>(controller));
    eye.Reset(camera);
}

void ArenaPlayerInput::OnStarted() { ExtensionsBase::AddSubscriber(StaticType::Input, this); }

void ArenaPlayerInput::OnDestroyed() { ExtensionsBase::RemoveSubscriber(StaticType::Input, this); }

void ArenaPlayerInput::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Message::Axis && message != Message::Button) return;
    // The removal runs at each message, since the camera may start, and subscribe itself, later
    // than this component.
    FirstPersonCamera* camera = eye.Get();
    // The camera subscribes itself when it starts; here it takes the look as a dictionary only.
    if (camera) ExtensionsBase::RemoveSubscriber(StaticType::Input, camera);
    auto* controller = dynamic_cast<IUnitController*>(unit.Get());
    if (message == Message::Axis) {
        const auto axis = ExtensionMethods::Get<Axis>(parameters, 0);
        // A held axis goes on as 0 instead of being dropped, so the controller is not left with
        // the last value sent.
        if (controller) controller->Reaction(message, held ? MessageParameters{axis, 0.0f} : parameters);
        if (axis != Axis::Mouse_X && axis != Axis::Mouse_Y) return;
        // The dictionary lasts between messages: a Mouse_X of 0.4 replaces that entry, and the
        // camera reads it with the latest Mouse_Y.
        look[static_cast<int>(axis)] = held ? 0.0f : ExtensionMethods::Get<float>(parameters, 0);
        if (camera) camera->Reaction(Message::Axis, {&look});
        return;
    }
    if (held && ButtonMessage::Read(parameters).mode != ButtonMode::Up) return;
    if (controller) controller->Reaction(message, parameters);
    if (camera) camera->Reaction(message, parameters);
    IWeaponSwitcher* switcher = controller ? controller->WeaponSwitcher() : nullptr;
    if (ISubscriber* weapon = switcher ? switcher->CurrentWeapon() : nullptr) weapon->Reaction(message, parameters);
}

} // namespace Qorv
