/*
 * Shows one skin's icon and turns a press of its button into an ItemClick message. UpdateData
 * draws from dataUnit, and a press reads dataUnit afresh, so the message carries the skin held at
 * that moment.
 */
#include "editions/minor/tower/ItemSkinOffer.h"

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

void ItemSkinOffer::OnCreated() {
    SkinItemBase::OnCreated();
    // The handler keeps a Ref instead of the bare this pointer, so a press after the item is gone
    // does nothing.
    const Engine::Ref<ItemSkinOffer> self(this);
    FlowWindows::OnPressed(applySkinButton.Get(), [self] {
        if (ItemSkinOffer* item = self.Get()) item->OnItemClick();
    });
}

void ItemSkinOffer::UpdateData() {
    DataUnitZindle* skin = dataUnit.Get();
    // Without a skin or its designer record the icon keeps its former picture.
    if (const ReferenceUnitZindle* designer = skin ? skin->Reference() : nullptr)
        TowerParts::ShowPicture(skinIcon.Get(), designer->Icon(), ResourcesLoader());
}

void ItemSkinOffer::OnItemClick() {
    DataUnitZindle* skin = dataUnit.Get();
    if (!skin) return;
    Engine::Log::Info("ItemClicked " + skin->Id(), this);
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemClick, {skin, Page::SkinOffer});
}

} // namespace Qorv::UI
