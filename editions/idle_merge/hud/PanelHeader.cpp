/*
 * Makes one header item under root at start and keeps a reference to it, through which the back
 * button is looked up on request.
 */
#include "editions/idle_merge/hud/PanelHeader.h"

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"
#include "ui/items/ItemsFactory.h"
#include "ui/widgets/ItemHeader.h"

namespace Qorv {

void PanelHeader::OnStarted() {
    Engine::SceneObject* parent = root.Get();
    if (!parent) return;
    // A failed copy is reported by the items factory.
    header.Reset(ExtensionMethods::Create<UI::ItemHeader>(UIItemType::ItemHeader, parent, MessageParameters(key, page)));
}

// Gives nullptr before the start, without a root or after a failed copy, so callers must check.
Engine::UI::Button* PanelHeader::GetButtonObject() const {
    const UI::ItemHeader* made = header.Get();
    return made ? made->HeaderButton() : nullptr;
}

} // namespace Qorv
