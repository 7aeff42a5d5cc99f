#include "editions/minor/tower/WindowSkins.h"

#include "core/program/CurrentTime.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/files/ReferenceType.h"
#include "core/types/UIItemType.h"
#include "data/DataLookups.h"
#include "data/player/DataLong.h"
#include "editions/minor/tower/DataUnitZindle.h"
#include "editions/minor/tower/SkinItemBase.h"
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
    if (!all || !skins.empty()) return;
    std::vector<Engine::Ref<UI::IUIItem>> made;
    for (DataUnitZindle* skin : all->Records()) {
        UI::IUIItem* item = FlowWindows::CreateItem(made, UIItemType::ItemLevelSkin, parent,
                                                    {skin, skinsToggleGroup.Get()}, *this, field);
        if (auto* typed = dynamic_cast<UI::ItemLevelSkin*>(item)) skins[skin->Id()].Reset(typed);
    }
    ordered = all->Records();
}

void SkinWindowBase::UpdateItemsOrders() {
    DataUnitsZindle* all = dataUnits.Get();
    if (!all) return;
    ordered = all->Records();
    IPayer* payer = Payer();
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
    selectedWatch = {};
    dataToPurchase.Reset(skin);
    if (!skin) return;
    const Engine::Ref<SkinWindowBase> self(this);
    selectedWatch = skin->OnChangedItem.Connect([self] {
        if (SkinWindowBase* window = self.Get()) window->UpdateInfo();
    });
    const auto found = std::find(ordered.begin(), ordered.end(), skin);
    currentItem = found == ordered.end() ? 0 : static_cast<int>(found - ordered.begin());
}

void SkinWindowBase::SelectAt(int position) {
    if (ordered.empty()) return;
    currentItem = std::clamp(position, 0, static_cast<int>(ordered.size()) - 1);
    if (Plix::UI::DragSnapper* snapper = dragger.Get()) snapper->SetItem(currentItem);
    if (UI::ItemLevelSkin* item = ItemOf(ordered[static_cast<size_t>(currentItem)])) item->Select();
}

void WindowSkins::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowSkins> self(this);
    FlowWindows::OnPressed(scrollLeftButton.Get(), [self] {
        if (WindowSkins* window = self.Get()) window->OnScrollLeft();
    });
    FlowWindows::OnPressed(scrollRightButton.Get(), [self] {
        if (WindowSkins* window = self.Get()) window->OnScrollRight();
    });
}

void WindowSkins::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (skins.empty()) {
        MakeItems(root.Get(), "root");
        if (Plix::UI::DragSnapper* snapper = dragger.Get(); snapper && !skins.empty())
            snapper->SetItemCount(static_cast<int32_t>(skins.size()));
    }
    UpdateItemsOrders();
    if (ordered.empty()) return;
    DataUnitZindle* current = dataUnits.Get() ? dataUnits->Current() : nullptr;
    const auto found = std::find(ordered.begin(), ordered.end(), current);
    SelectAt(found == ordered.end() ? 0 : static_cast<int>(found - ordered.begin()));
}

void WindowSkins::OnScrollLeft() { SelectAt(currentItem - 1); }

void WindowSkins::OnScrollRight() { SelectAt(currentItem + 1); }

void WindowSkins::UpdateInfo() {
    DataUnitZindle* skin = dataToPurchase.Get();
    if (!skin) return;
    if (const ReferenceUnitZindle* designer = skin->Reference())
        TowerParts::SetText(skinNameText.Get(), ExtensionMethods::Translate(designer->Name()));
    Engine::SceneObject* placer = skinInformerPlacer.Get();
    ItemSkinInformer* informer = placer ? placer->GetComponentInChildren<ItemSkinInformer>(true) : nullptr;
    if (!informer && placer) informer = ExtensionMethods::Create<ItemSkinInformer>(UIItemType::ItemSkinInformer, placer, {skin});
    if (informer) informer->UpdateItem(skin);
    if (informer && skin->Available(Payer())) informer->Owner()->SetActive(true);
}

void WindowSkins::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    if (FirstHideComplete()) DailyAd();
}

void WindowSkins::DailyAd() {
    DataLong* day = ExtensionsBase::GetData<DataLong>(ReferenceType::Longs, closeAdDayId);
    if (!day) return;
    const int today = TowerParts::DayOfYear(ExtensionsBase::CurrentTime());
    if (day->Value() == today) return;
    day->Set(today);
    if (priceShopCloseAds.Check(Payer())) priceShopCloseAds.Pay(Payer(), {});
}

void WindowLevelSkins::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    if (skins.empty()) MakeItems(skinsPlacer.Get(), "skinsPlacer");
    UpdateItemsOrders();
}

void WindowLevelSkins::UpdateInfo() {
    DataUnitZindle* skin = dataToPurchase.Get();
    if (!skin) return;
    Engine::SceneObject* placer = skinInformerPlacer.Get();
    UI::ItemLevelSkinInfo* informer = placer ? placer->GetComponentInChildren<UI::ItemLevelSkinInfo>(true) : nullptr;
    if (!informer && placer)
        informer = ExtensionMethods::Create<UI::ItemLevelSkinInfo>(UIItemType::ItemLevelSkinInfo, placer, {skin});
    if (informer) informer->UpdateItem(skin);
}

} // namespace Qorv::ZINDLE
