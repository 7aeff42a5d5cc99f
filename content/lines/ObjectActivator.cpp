/*
 * Switches its own object on and off from the button messages of a weapon's senders. The
 * subscription lasts from start to destruction, not just while the object is shown, because a
 * hidden object must still hear the press that shows it again.
 */
#include "content/lines/ObjectActivator.h"

#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/bus/ISender.h"
#include "core/bus/ButtonMessage.h"

namespace Qorv::EFFECTS {

void ObjectActivator::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void ObjectActivator::OnStarted() {
    if (Engine::SceneObject* weapon = weaponBehavior.Get())
        for (ISender* sender : weapon->GetComponents<ISender>()) sender->AddSubscriber(this);
    // The senders are subscribed by now, so the object can start hidden and wait for the button.
    Enable(false);
}

void ObjectActivator::OnDestroyed() {
    if (Engine::SceneObject* weapon = weaponBehavior.Get())
        for (ISender* sender : weapon->GetComponents<ISender>()) sender->RemoveSubscriber(this);
}

void ObjectActivator::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::Button) return;
    // A message without a key is not Fire1 (whose number is the default of a missing key).
    const ButtonMessage button = ButtonMessage::Read(parameters);
    if (!ButtonMessage::HasKey(parameters) || button.key != ButtonKey::Fire1) return;
    // Press activates as well as Down, so the object also appears when no Down message arrived.
    if (button.mode == ButtonMode::Down || button.mode == ButtonMode::Press) Enable(true);
    else if (button.mode == ButtonMode::Up) Enable(false);
}

void ObjectActivator::Enable(bool value) {
    if (Owner()) Owner()->SetActive(value);
}

} // namespace Qorv::EFFECTS
