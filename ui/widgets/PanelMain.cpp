/*
 * Turns page messages from the UI service into the active state of the owner object.
 */
#include "ui/widgets/PanelMain.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

void PanelMain::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }

// The subscription ends here, not when Reaction hides the owner, so a later SetPage can show it
// again.
void PanelMain::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void PanelMain::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SetPage || page == Qorv::Page::None) return;
    Owner()->SetActive(ExtensionMethods::Get<Qorv::Page>(parameters, 0) == page);
}

} // namespace Qorv::UI
