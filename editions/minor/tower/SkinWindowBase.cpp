/*
 * Builds one item per skin record, keeps the display order and tracks which skin is selected.
 * MakeItems fills the id-to-item map that ItemOf reads, and UpdateItemsOrders sorts the records
 * and moves the items to match. A click arrives through Reaction, which stores the skin and then
 * refreshes the panel.
 */
#include "editions/minor/tower/SkinWindowBase.h"

#include "core/program/CurrentTime.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/DataUnitsZindle.h"
#include "editions/minor/tower/ItemLevelSkin.h"
#include "editions/minor/tower/TowerParts.h"
#include "flow/parts/FlowWindowParts.h"
#include "ui/items/ItemsFactory.h"

#include <algorithm>

namespace Qorv::ZINDLE {

void SkinWindowBase::DeclareShared(Engine::FieldVisitor& v) {
    Window::DeclareFields(v);
    QORV_FIELD(v, dragger);
    QORV_FIELD(v, skinInformerPlacer);
    QORV_FIELD(v, skinsToggleGroup);
}

void SkinWindowBase::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The life cell is taken before the base handler runs, because that handler may destroy the
    // window; afterwards the cell is checked before any member is touched.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life || message != Qorv::Message::ItemClick) return;
    DataUnitZindle* skin = ExtensionMethods::Get<DataUnitZindle*>(parameters, 0);
    if (!skin) return;
    SetupCurrentPurchase(skin);
    UpdateInfo();
}

UI::ItemLevelSkin* SkinWindowBase::ItemOf(const DataUnitZindle* skin) const {
    if (!skin) return nullptr;
    const auto found = skins.find(skin->Id());
    return found == skins.end() ? nullptr : found->second.Get();
}

void SkinWindowBase::MakeItems(Engine::SceneObject* parent, const char* field) {
    if (!dataUnits.Get()) dataUnits.Reset(ExtensionsBase::GetDatas<DataUnitsZindle>(ReferenceType::Units));
    DataUnitsZindle* all = dataUnits.Get();
    // A filled map means the items exist already, so a repeated call adds no second set.
    if (!all || !skins.empty()) return;
    std::vector<Engine::Ref<UI::IUIItem>> made;
    for (DataUnitZindle* skin : all->Records()) {
        UI::IUIItem* item = FlowWindows::CreateItem(made, UIItemType::ItemLevelSkin, parent,
                                                    {skin, skinsToggleGroup.Get()}, *this, field);
        if (auto* typed = dynamic_cast<UI::ItemLevelSkin*>(item)) skins[skin->Id()].Reset(typed);
    }
    // Until UpdateItemsOrders runs, the order is simply that of the collection.
    ordered = all->Records();
}

void SkinWindowBase::UpdateItemsOrders() {
    DataUnitsZindle* all = dataUnits.Get();
    if (!all) return;
    ordered = all->Records();
    IPayer* payer = Payer();
    // Sorting starts from the collection's order and is stable, so ties keep that order. With A
    // unavailable at order 1, B available at 5 and C available at 2, the result is C, B, A. A skin
    // without a reference counts as order 0.
    std::stable_sort(ordered.begin(), ordered.end(), [payer](DataUnitZindle* a, DataUnitZindle* b) {
        const bool availableA = a->Available(payer);
        const bool availableB = b->Available(payer);
        if (availableA != availableB) return availableA;
        const int64_t orderA = a->Reference() ? a->Reference()->Order() : 0;
        const int64_t orderB = b->Reference() ? b->Reference()->Order() : 0;
        return orderA < orderB;
    });
    for (size_t i = 0; i < ordered.size(); ++i)
        if (UI::ItemLevelSkin* item = ItemOf(ordered[i])) item->Owner()->SetSiblingIndex(static_cast<int>(i));
}

void SkinWindowBase::SetupCurrentPurchase(DataUnitZindle* skin) {
    // The previous skin is unfollowed first, so its changes no longer refresh the panel, even when
    // the new skin is null.
    selectedWatch = {};
    dataToPurchase.Reset(skin);
    if (!skin) return;
    const Engine::Ref<SkinWindowBase> self(this);
    selectedWatch = skin->OnChangedItem.Connect([self] {
        if (SkinWindowBase* window = self.Get()) window->UpdateInfo();
    });
    // The position comes from the order as it stands, so sort before selecting; a skin not found
    // there gives 0.
    const auto found = std::find(ordered.begin(), ordered.end(), skin);
    currentItem = found == ordered.end() ? 0 : static_cast<int>(found - ordered.begin());
}

void SkinWindowBase::SelectAt(int position) {
    if (ordered.empty()) return;
    // The empty case has to return earlier, since the upper bound would be -1. With five skins,
    // position 7 becomes 4 and -1 becomes 0.
    currentItem = std::clamp(position, 0, static_cast<int>(ordered.size()) - 1);
    if (Plix::UI::DragSnapper* snapper = dragger.Get()) snapper->SetItem(currentItem);
    if (UI::ItemLevelSkin* item = ItemOf(ordered[static_cast<size_t>(currentItem)])) item->Select();
}

} // namespace Qorv::ZINDLE
