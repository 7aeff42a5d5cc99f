#include "editions/minor/tower/SkinItemBase.h"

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

namespace {
int lastItemNumber = 0;
} // namespace

SkinItemBase::SkinItemBase() : number(++lastItemNumber) {}

void SkinItemBase::Initialize(const MessageParameters& parameters) {
    TakeSkin(ExtensionMethods::Get<DataUnitZindle*>(parameters, 0));
    UpdateData();
}

void SkinItemBase::TakeSkin(DataUnitZindle* skin) {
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
    if (auto* skins = ExtensionsBase::GetDatas<DataUnitsZindle>(ReferenceType::Units)) skins->SetCurrent(skin);
}

void ItemLevelSkin::Initialize(const MessageParameters& parameters) {
    TakeSkin(ExtensionMethods::Get<DataUnitZindle*>(parameters, 0));
    if (Engine::UI::Toggle* toggle = skinToggle.Get())
        if (auto* group = ExtensionMethods::Get<Engine::UI::ToggleGroup*>(parameters, 0)) toggle->SetGroup(group);
    UpdateData();
}

void ItemLevelSkin::UpdateData() {
    DataUnitZindle* skin = dataUnit.Get();
    if (!skin) return;
    const bool available = skin->Available(Payer());
    TowerParts::SetActive(usedSkinCheckIcon.Get(), skin->Current());
    TowerParts::SetActive(lockedBG.Get(), !available);
    if (Engine::UI::Image* shore = shoreImage.Get()) shore->SetColor(available ? unlockShoreColor : lockShoreColor);
    if (const ReferenceUnitZindle* designer = skin->Reference()) {
        TowerParts::ShowPicture(skinIcon.Get(), designer->Icon(), ResourcesLoader());
        TowerParts::ShowPicture(darkIcon.Get(), designer->Icon(), ResourcesLoader());
    }
}

void ItemLevelSkin::OnItemClick() {
    DataUnitZindle* skin = dataUnit.Get();
    if (skin) ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemClick, {skin});
    const Engine::UI::Toggle* toggle = skinToggle.Get();
    TowerParts::SetActive(darkIcon.Get() ? darkIcon->Owner() : nullptr, toggle && !toggle->IsOn());
    UpdateData();
}

void ItemLevelSkin::Select() {
    if (Engine::UI::Toggle* toggle = skinToggle.Get()) toggle->SetIsOn(true);
    OnItemClick();
}

void ItemLevelSkinInfo::OnCreated() {
    SkinItemBase::OnCreated();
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
    const bool defaultOnly = !bought && skin->Available(Payer());
    TowerParts::SetActive(play, bought && !skin->Current());
    TowerParts::SetActive(caption, defaultOnly);
    TowerParts::SetActive(selectedTextPlacer.Get(), bought && skin->Current());
    if (defaultOnly)
        if (const ReferenceUnitZindle* designer = skin->Reference())
            TowerParts::SetText(additionalCaptionText.Get(), ExtensionMethods::Translate(designer->Name()));
}

void ItemSkinOffer::OnCreated() {
    SkinItemBase::OnCreated();
    const Engine::Ref<ItemSkinOffer> self(this);
    FlowWindows::OnPressed(applySkinButton.Get(), [self] {
        if (ItemSkinOffer* item = self.Get()) item->OnItemClick();
    });
}

void ItemSkinOffer::UpdateData() {
    DataUnitZindle* skin = dataUnit.Get();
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

namespace Qorv::ZINDLE {

void ItemSkinInformer::OnCreated() {
    SkinItemBase::OnCreated();
    if (Engine::UI::Toggle* toggle = selectionToggle.Get()) {
        const Engine::Ref<ItemSkinInformer> self(this);
        toggle->OnValueChanged().AddListener([self](bool) {
            if (ItemSkinInformer* item = self.Get()) item->ChangeSelectionText();
        });
    }
}

void ItemSkinInformer::UpdateItem(DataUnitZindle* skin) {
    TakeSkin(skin);
    if (Engine::UI::Toggle* toggle = selectionToggle.Get(); toggle && skin) {
        toggle->SetIsOnWithoutNotify(skin->Current());
        // A locked skin cannot be chosen: its toggle stays off and unusable.
        toggle->SetInteractable(!skin->Current() && skin->Available(Payer()));
    }
    UpdateData();
}

void ItemSkinInformer::UpdateData() {
    DataUnitZindle* skin = dataUnit.Get();
    if (!skin) return;
    const bool available = skin->Available(Payer());
    ReferenceUnitZindle* designer = skin->Reference();
    const bool taskOpen = designer && !designer->requirement.Check(Payer()) && !available;
    TowerParts::SetActive(unawailableContainer.Get(), taskOpen);
    TowerParts::SetActive(selectedContainer.Get(), available);
    if (taskOpen) {
        if (Engine::UI::Slider* slider = progressSlider.Get())
            slider->SetValue(static_cast<float>(designer->requirement.Percent(Payer())));
        TowerParts::SetText(progressText.Get(), designer->requirement.Text(Payer()));
        TowerParts::SetText(taskCaptionText.Get(), designer->requirement.Description());
    }
    Engine::SceneObject* type = unitTypeCaption.Get() ? unitTypeCaption->Owner() : nullptr;
    const bool showType = !taskOpen && !available;
    TowerParts::SetActive(type, showType);
    if (showType && designer) TowerParts::SetText(unitTypeCaption.Get(), ExtensionMethods::Translate(designer->typeUnit));
    ChangeSelectionText();
}

void ItemSkinInformer::ChangeSelectionText() {
    const Engine::UI::Toggle* toggle = selectionToggle.Get();
    const bool on = toggle && toggle->IsOn();
    TowerParts::SetActive(selectCaption.Get(), !on);
    TowerParts::SetActive(selectedCaption.Get(), on);
    if (on) SelectSkin();
}

} // namespace Qorv::ZINDLE
