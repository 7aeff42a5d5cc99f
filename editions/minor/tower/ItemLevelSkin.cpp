/*
 * Draws one skin of the list and reports clicks on it. Initialize takes the skin and joins the
 * toggle to its group, UpdateData redraws from the skin's record, and a click sends the message
 * first and redraws afterwards. The dark icon follows the toggle and is switched on or off only by
 * a click, not by a redraw.
 */
#include "editions/minor/tower/ItemLevelSkin.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::UI {

void ItemLevelSkin::Initialize(const MessageParameters& parameters) {
    TakeSkin(ExtensionMethods::Get<DataUnitZindle*>(parameters, 0));
    if (Engine::UI::Toggle* toggle = skinToggle.Get())
        if (auto* group = ExtensionMethods::Get<Engine::UI::ToggleGroup*>(parameters, 0)) toggle->SetGroup(group);
    UpdateData();
}

void ItemLevelSkin::UpdateData() {
    DataUnitZindle* skin = dataUnit.Get();
    // Without a live skin the item keeps what it last showed.
    if (!skin) return;
    const bool available = skin->Available(Payer());
    TowerParts::SetActive(usedSkinCheckIcon.Get(), skin->Current());
    TowerParts::SetActive(lockedBG.Get(), !available);
    // The shore is nearly opaque when locked (225/255, about 0.88) and lighter when available
    // (108/255, about 0.42).
    if (Engine::UI::Image* shore = shoreImage.Get()) shore->SetColor(available ? unlockShoreColor : lockShoreColor);
    if (const ReferenceUnitZindle* designer = skin->Reference()) {
        TowerParts::ShowPicture(skinIcon.Get(), designer->Icon(), ResourcesLoader());
        // The dark icon carries the same picture as the normal one, so showing or hiding it
        // changes the shade and not the skin.
        TowerParts::ShowPicture(darkIcon.Get(), designer->Icon(), ResourcesLoader());
    }
}

void ItemLevelSkin::OnItemClick() {
    DataUnitZindle* skin = dataUnit.Get();
    if (skin) ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemClick, {skin});
    const Engine::UI::Toggle* toggle = skinToggle.Get();
    // An item without a toggle hides its dark icon, as if it were chosen.
    TowerParts::SetActive(darkIcon.Get() ? darkIcon->Owner() : nullptr, toggle && !toggle->IsOn());
    // Runs after the message so that the used mark shows any change of current skin made in answer
    // to it.
    UpdateData();
}

// The toggle goes on before the click is handled, since OnItemClick reads it to hide the dark
// icon. Without a toggle the click is still sent.
void ItemLevelSkin::Select() {
    if (Engine::UI::Toggle* toggle = skinToggle.Get()) toggle->SetIsOn(true);
    OnItemClick();
}

} // namespace Qorv::UI
