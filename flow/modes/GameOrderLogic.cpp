/*
 * Turns a battle request without a scene name into a level-load request for its own subscribers.
 * Messages come in through the UI service, and the scene service is joined only if it exists at
 * the start.
 */
#include "flow/modes/GameOrderLogic.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/MessageParameters.h"

namespace Qorv {

std::string GameOrderLogic::Description() const {
    return "[GameOrderLogic] " + (Owner() ? Owner()->Name() : std::string());
}

void GameOrderLogic::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    if (ExtensionsBase::Exists(Qorv::StaticType::SceneManager))
        AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::SceneManager));
}

// Undoes the subscription made in OnStarted.
void GameOrderLogic::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void GameOrderLogic::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::ToBattle) return;
    if (!ExtensionMethods::Get<std::string>(parameters, 0).empty()) return;
    Event(Qorv::Message::LoadLevelRequest, {});
}

} // namespace Qorv
