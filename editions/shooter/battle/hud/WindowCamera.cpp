/*
 * Lets the base window handle each message first, so that ShowWindowRequest has the last word on
 * whether the object is active.
 */
#include "editions/shooter/battle/hud/WindowCamera.h"

#include "engine/SceneObject.h"

namespace Qorv::UI {

void WindowCamera::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message == Qorv::Message::ShowWindowRequest) Owner()->SetActive(ExtensionMethods::Get<bool>(parameters, 0));
}

} // namespace Qorv::UI
