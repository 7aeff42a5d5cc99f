/*
 * Starts an impact on the settings of the object this component sits on, then announces it.
 * Interact finds the settings through the object's ISettingsContainer and passes them to the
 * impact as its only parameter.
 */
#include "action/weapons/marks/BuffInteractor.h"

#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/IImpact.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

void BuffInteractor::AddSubscriber(ISubscriber* subscriber) {
    if (!subscriber) {
        Engine::Log::Error("Subscriber is null! " + Description(), this);
        return;
    }
    SubscriberSender::AddSubscriber(subscriber);
}

void BuffInteractor::Interact(IImpact* impact) {
    if (!impact) {
        Engine::Log::Error(Description() + ": no impact to interact with", this);
        return;
    }
    // An impact that is not an Engine::Object is logged with an empty name.
    const auto* named = dynamic_cast<const Engine::Object*>(impact);
    Engine::Log::Info("'" + Owner()->Name() + "' interact with impact '" + (named ? named->Name() : std::string()) +
                          "'",
                      this);
    // Looked up on first use and again whenever the reference is empty, so a container added later
    // is still found.
    if (!container) container.Reset(Owner()->GetComponent<ISettingsContainer>());
    Settings* settings = container ? container->GetSettings() : nullptr;
    impact->Begin({settings});
    // Sent once Begin returns, even when no settings were found; a periodic impact may still have
    // applications to come.
    Event(Qorv::Message::ImpactApplied, {});
}

} // namespace Qorv
