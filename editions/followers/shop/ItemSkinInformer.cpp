/*
 * Shows the selected skin in one of three states and makes it current when its toggle is on.
 * UpdateItem swaps the object and sets the toggle, UpdateData picks the state, and
 * ChangeSelectionText ends the chain by matching the captions and calling SelectSkin. A player's
 * press enters at ChangeSelectionText directly, through the listener added in OnCreated.
 */
#include "editions/followers/shop/ItemSkinInformer.h"

#include "core/contracts/ILocalization.h"
#include "data/requirements/RequirementQuestComplete.h"
#include "editions/followers/data/DataObjectMabbex.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/data/ReferenceObjectMabbex.h"
#include "editions/followers/shop/ShopParts.h"
#include "engine/World.h"

namespace Qorv::MABBEX {

namespace {
int lastInformerNumber = 0;
} // namespace

ItemSkinInformer::ItemSkinInformer() : number(++lastInformerNumber) {}

void ItemSkinInformer::DestroySelf() {
    if (Owner()) Owner()->GetWorld()->Destroy(Owner());
}

void ItemSkinInformer::OnCreated() {
    UIBase::OnCreated();
    if (Engine::UI::Toggle* toggle = selectionToggle.Get()) {
        const Engine::Ref<ItemSkinInformer> self(this);
        toggle->OnValueChanged().AddListener([self](bool) {
            if (ItemSkinInformer* item = self.Get()) item->ChangeSelectionText();
        });
    }
}

void ItemSkinInformer::Initialize(const MessageParameters& parameters) {
    dataObjects.Reset(ExtensionMethods::Get<DataObjectsMabbex*>(parameters, 0));
    dataObject.Reset(ExtensionMethods::Get<DataObjectMabbex*>(parameters, 0));
    UpdateData();
}

void ItemSkinInformer::UpdateItem(DataObjectMabbex* object) {
    // The new object goes in before anything reads it; with null the panel keeps what it showed,
    // as UpdateData returns at once.
    dataObject.Reset(object);
    if (Engine::UI::Toggle* toggle = selectionToggle.Get(); toggle && object) {
        // Set without notifying, because the listener would run ChangeSelectionText before the
        // containers and the task are redrawn.
        toggle->SetIsOnWithoutNotify(object->IsCurrent());
        toggle->SetInteractable(!object->IsCurrent() && object->Available(Payer()));
    }
    UpdateData();
}

void ItemSkinInformer::UpdateData() {
    DataObjectMabbex* object = dataObject.Get();
    if (!object) return;
    IPayer* payer = Payer();
    ReferenceObjectMabbex* designer = object->Reference();
    RequirementQuestComplete* requirement = designer ? designer->Requirement() : nullptr;
    const bool available = object->Available(payer);
    // Exactly one state results: available shows the selection, an unmet requirement the task, and
    // neither the caption. For example, a locked skin without a requirement gives taskOpen false
    // and available false, so both containers hide and the caption shows.
    const bool taskOpen = !available && requirement && !requirement->Check(payer);
    ShopParts::SetShown(unawailableContainer.Get(), taskOpen);
    ShopParts::SetShown(selectedContainer.Get(), available);
    // taskOpen implies a requirement, so the pointer needs no second test here.
    if (taskOpen) {
        if (Engine::UI::Slider* slider = progressSlider.Get()) slider->SetValue(static_cast<float>(requirement->Percent(payer)));
        if (Engine::UI::Text* text = progressText.Get()) text->SetText(requirement->Text(payer));
        if (Engine::UI::Text* text = taskCaptionText.Get()) text->SetText(requirement->Description());
    }
    if (Engine::UI::Text* caption = unitTypeCaption.Get()) {
        if (designer) caption->SetText(ExtensionMethods::Translate(designer->TypeUnit()));
        ShopParts::SetShown(caption->Owner(), !taskOpen && !available);
    }
    ChangeSelectionText();
}

void ItemSkinInformer::ChangeSelectionText() {
    const Engine::UI::Toggle* toggle = selectionToggle.Get();
    const bool on = toggle && toggle->IsOn();
    ShopParts::SetShown(selectCaption.Get(), !on);
    ShopParts::SetShown(selectedCaption.Get(), on);
    if (on) SelectSkin();
}

// A redraw with the toggle on also arrives here, so the IsCurrent test is what keeps a refresh of
// the current skin from setting it again.
void ItemSkinInformer::SelectSkin() {
    DataObjectMabbex* object = dataObject.Get();
    DataObjectsMabbex* collection = dataObjects.Get();
    // A skin the player may not wear yet never becomes the current one.
    if (!object || !collection || !object->Available(Payer()) || object->IsCurrent()) return;
    collection->SetCurrent(object);
}

} // namespace Qorv::MABBEX
