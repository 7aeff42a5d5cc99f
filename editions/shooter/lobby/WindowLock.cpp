/*
 * Opens the lock notice with its unlock price when an updated research entity is in state 0.
 */
#include "editions/shooter/lobby/WindowLock.h"

#include "action/units/contracts/IResearchEntity.h"
#include "action/weapons/contracts/ValutaName.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/contracts/ILocalization.h"

namespace Qorv::UI {

void WindowLock::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message != Qorv::Message::EntityUpdated) return;
    IResearchEntity* entity = ExtensionMethods::Get<IResearchEntity*>(parameters, 0);
    // An update in another state changes nothing: a notice already open is not hidden here.
    if (!entity || entity->State() != 0) return;
    Show(true, {});
    using ExtensionMethods::Translate;
    // The translated text is itself the format string, so each language can place currency and
    // price in its own order.
    if (Engine::UI::Text* text = label.Get())
        text->SetText(ExtensionMethods::Format(Translate("iUnlock"), Translate("i" + ToString(ValutaName::Point)),
                                               entity->Cost().GetCost(ValutaName::Point)));
}

} // namespace Qorv::UI
