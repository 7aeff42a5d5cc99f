/*
 * Shows the state of one skin and lets the player select it. UpdateItem swaps the skin and
 * redraws, and the play button leads through Select to the base class's SelectSkin. At most one of
 * the button, the caption and the selected mark is visible, and a locked skin shows none of them.
 */
#include "editions/minor/tower/ItemLevelSkinInfo.h"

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

void ItemLevelSkinInfo::OnCreated() {
    SkinItemBase::OnCreated();
    // The button's callback may outlive the panel, so it holds a reference that it checks at each
    // press.
    const Engine::Ref<ItemLevelSkinInfo> self(this);
    FlowWindows::OnPressed(playButton.Get(), [self] {
        if (ItemLevelSkinInfo* item = self.Get()) item->Select();
    });
}

void ItemLevelSkinInfo::UpdateItem(DataUnitZindle* skin) {
    TakeSkin(skin);
    UpdateData();
}

void ItemLevelSkinInfo::UpdateData() {
    DataUnitZindle* skin = dataUnit.Get();
    if (!skin) return;
    Engine::SceneObject* play = playButton.Get() ? playButton->Owner() : nullptr;
    Engine::SceneObject* caption = additionalCaptionText.Get() ? additionalCaptionText->Owner() : nullptr;
    const bool bought = skin->Bought();
    // Available means bought or default, so a skin that is available without being bought must be
    // a default one.
    const bool defaultOnly = !bought && skin->Available(Payer());
    // For a bought skin the current flag decides between the button here and the selected mark
    // below; an unbought one gets neither, even when it is current.
    TowerParts::SetActive(play, bought && !skin->Current());
    TowerParts::SetActive(caption, defaultOnly);
    TowerParts::SetActive(selectedTextPlacer.Get(), bought && skin->Current());
    // The name is written only when the caption is visible; otherwise the old text stays in the
    // hidden label.
    if (defaultOnly)
        if (const ReferenceUnitZindle* designer = skin->Reference())
            TowerParts::SetText(additionalCaptionText.Get(), ExtensionMethods::Translate(designer->Name()));
}

} // namespace Qorv::UI
