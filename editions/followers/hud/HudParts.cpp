/*
 * Subscribes a HUD panel to UI messages and shows or hides its object on request.
 */
#include "editions/followers/hud/HudParts.h"

#include "core/bus/ISubscriber.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/SceneObject.h"
#include "ui/UIBase.h"

namespace Qorv::MABBEX::HudParts {

void Start(UI::UIBase& panel, ISubscriber& subscriber) {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, &subscriber);
    if (Engine::SceneObject* object = panel.Owner()) object->SetActive(true);
}

bool FollowHidePanels(Engine::SceneObject* object, Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::HidePanels) return false;
    // The parameter says hide, so it is negated: true gives SetActive(false). A null object is
    // skipped, yet the message still counts as handled.
    if (object) object->SetActive(!ExtensionMethods::Get<bool>(parameters, 0));
    return true;
}

} // namespace Qorv::MABBEX::HudParts
