/*
 * Writes the round's remaining seconds into one text: OnStarted hands the panel to
 * HudParts::Start, and Reaction deals with the shared hide message before it looks for Timer.
 */
#include "editions/followers/hud/PanelTimer.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "core/text/ExtensionMethodsText.h"
#include "editions/followers/hud/HudParts.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Qorv::MABBEX {

void PanelTimer::SetDescription(const std::string& value) {
    if (Engine::SceneObject* object = Owner()) object->SetName(value);
}

void PanelTimer::OnStarted() {
    HudParts::Start(*this, *this);
}

void PanelTimer::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void PanelTimer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (HudParts::FollowHidePanels(Owner(), message, parameters)) return;
    if (message != Qorv::Message::Timer) return;
    // The count is raised to at least 0 before it is formatted, so -3 reaches ToTime as 0.
    if (Engine::UI::Text* text = timer.Get())
        text->SetText(ExtensionMethods::ToTime(std::max(0, ExtensionMethods::Get<int>(parameters, 0))));
}

} // namespace Qorv::MABBEX
