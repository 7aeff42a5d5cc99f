/*
 * Binds one skin record to an item and redraws the item whenever that record reports a change.
 * Initialize stores the record before UpdateData, since derived items draw from the stored
 * reference, and SelectSkin works on the same one.
 */
#include "editions/minor/tower/SkinItemBase.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "data/DataLookups.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/DataUnitsZindle.h"
#include "editions/minor/tower/TowerParts.h"
#include "engine/Log.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/parts/FlowWindowParts.h"

namespace Qorv::UI {

namespace {
// Counts up before use, so the first item gets 1, and numbers are not reused after items go away.
int lastItemNumber = 0;
} // namespace

SkinItemBase::SkinItemBase() : number(++lastItemNumber) {}

void SkinItemBase::Initialize(const MessageParameters& parameters) {
    TakeSkin(ExtensionMethods::Get<DataUnitZindle*>(parameters, 0));
    UpdateData();
}

void SkinItemBase::TakeSkin(DataUnitZindle* skin) {
    // Taking the same skin again keeps the live connection; another skin, or null, drops the old
    // one first.
    if (dataUnit.Get() == skin && skinWatch.Connected()) return;
    dataUnit.Reset(skin);
    skinWatch = {};
    if (!skin) return;
    const Engine::Ref<SkinItemBase> self(this);
    skinWatch = skin->OnChangedItem.Connect([self] {
        if (SkinItemBase* item = self.Get()) item->UpdateData();
    });
}

void SkinItemBase::SelectSkin() {
    DataUnitZindle* skin = dataUnit.Get();
    // Only a skin the player may wear becomes current.
    if (!skin || !skin->Available(Payer())) return;
    skin->SetCurrent(true);
    // The record is marked first, then the collection is told which skin is current.
    if (auto* skins = ExtensionsBase::GetDatas<DataUnitsZindle>(ReferenceType::Units)) skins->SetCurrent(skin);
}

} // namespace Qorv::UI

