/*
 * Relays the arrival of the local unit from the units loader to its own subscribers and to the UI.
 * The service registers on creation but subscribes only at the start, and it ignores messages
 * other than UnitInstantiated.
 */
#include "action/units/loading/UnitsContainer.h"

#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "engine/SceneObject.h"

namespace Qorv {

std::string UnitsContainer::Description() const { return "[UnitsLoader] " + (Owner() ? Owner()->Name() : std::string()); }

void UnitsContainer::OnCreated() { RegisterInstance(); }

void UnitsContainer::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UnitsLoader, this); }

void UnitsContainer::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UnitsLoader, this);
    UnregisterInstance();
}

void UnitsContainer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::UnitInstantiated) return;
    auto* unit = ExtensionMethods::Get<Engine::SceneObject*>(parameters, 0);
    // Followers are sent the unit before the battle page is requested.
    Event(Qorv::Message::ZindleChase, {unit});
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, MessageParameters(Page::Battle));
}

} // namespace Qorv
