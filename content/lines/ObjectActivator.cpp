#include "content/lines/ObjectActivator.h"

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/bus/ISender.h"

namespace Qorv::EFFECTS {

void ObjectActivator::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void ObjectActivator::OnStarted() {
    if (Engine::SceneObject* weapon = weaponBehavior.Get())
        for (ISender* sender : weapon->GetComponents<ISender>()) sender->AddSubscriber(this);
    Enable(false);
}

void ObjectActivator::OnDestroyed() {
    if (Engine::SceneObject* weapon = weaponBehavior.Get())
        for (ISender* sender : weapon->GetComponents<ISender>()) sender->RemoveSubscriber(this);
}

void ObjectActivator::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Button) return;
    // A message without a key is not Fire1 (whose number is the default of a missing key).
    const bool hasKey = parameters.FindValue(&ParameterDetail::TypeOf<ParameterDetail::Stored<ButtonKey>>, 0);
    if (!hasKey || ExtensionMethods::Get<ButtonKey>(parameters, 0) != ButtonKey::Fire1) return;
    const ButtonMode mode = ExtensionMethods::Get<ButtonMode>(parameters, 0);
    if (mode == ButtonMode::Down || mode == ButtonMode::Press) Enable(true);
    else if (mode == ButtonMode::Up) Enable(false);
}

void ObjectActivator::Enable(bool value) {
    if (Owner()) Owner()->SetActive(value);
}

} // namespace Qorv::EFFECTS
