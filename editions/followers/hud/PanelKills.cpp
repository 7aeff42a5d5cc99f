/*
 * Turns kills messages into the panel's number: OnStarted hands the panel to HudParts::Start,
 * Reaction lets HudParts deal with the shared hide message first and then writes parameter 0 as
 * the count, and OnDestroyed removes the subscription.
 */
#include "editions/followers/hud/PanelKills.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/followers/hud/HudParts.h"
#include "engine/SceneObject.h"

#include <string>

namespace Qorv::MABBEX {

void PanelKills::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void PanelKills::OnStarted() {
    HudParts::Start(*this, *this);
}

void PanelKills::OnDestroyed() {
    // Removal is asked for only while the UI entry is still registered.
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

void PanelKills::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (HudParts::FollowHidePanels(Owner(), message, parameters)) return;
    if (message != Qorv::Message::Kills) return;
    if (Engine::UI::Text* text = killsAmountText.Get()) text->SetText(std::to_string(ExtensionMethods::Get<int>(parameters, 0)));
}

} // namespace Qorv::MABBEX
