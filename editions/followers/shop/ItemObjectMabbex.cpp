/*
 * Draws one shop row from a player object and turns its toggle into a click message. Initialize
 * binds the object, its picture, the toggle group and a change watch, then UpdateData redraws
 * locks, colours and price; the same redraw runs on each change event. A click goes from the
 * toggle's listener through OnItemClick to the router, and Select reaches that same path from
 * code.
 */
#include "editions/followers/shop/ItemObjectMabbex.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/followers/data/DataObjectMabbex.h"
#include "editions/followers/data/ReferenceObjectMabbex.h"
#include "editions/followers/shop/ShopParts.h"
#include "engine/World.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/ItemPriceView.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv::MABBEX {

namespace {
int lastRowNumber = 0;
} // namespace

ItemObjectMabbex::ItemObjectMabbex() : number(++lastRowNumber) {}

void ItemObjectMabbex::DestroySelf() {
    if (Owner()) Owner()->GetWorld()->Destroy(Owner());
}

UI::ItemPriceView* ItemObjectMabbex::Price() const { return itemPrice.Get(); }

void ItemObjectMabbex::OnCreated() {
    UIBase::OnCreated();
    if (Engine::UI::Toggle* toggle = skinToggle.Get()) {
        // The listener keeps a Ref and tests it at each call, so a toggle change after the row is
        // gone does nothing.
        const Engine::Ref<ItemObjectMabbex> self(this);
        toggle->OnValueChanged().AddListener([self](bool) {
            if (ItemObjectMabbex* item = self.Get()) item->OnItemClick();
        });
    }
}

void ItemObjectMabbex::Initialize(const MessageParameters& parameters) {
    DataObjectMabbex* object = ExtensionMethods::Get<DataObjectMabbex*>(parameters, 0);
    dataObject.Reset(object);
    // The old watch is dropped even when the new object is null, so the former object's events no
    // longer reach this row.
    objectWatch = {};
    if (object && skinIcon.Get())
        if (ReferenceObjectMabbex* designer = object->Reference()) UI::ShowPicture(*this, skinIcon.Get(), designer->Icon());
    // Index 0 fetches the group too, although it is passed second: the index counts only
    // parameters of the requested type.
    if (Engine::UI::Toggle* toggle = skinToggle.Get())
        if (auto* group = ExtensionMethods::Get<Engine::UI::ToggleGroup*>(parameters, 0)) toggle->SetGroup(group);
    if (object) {
        const Engine::Ref<ItemObjectMabbex> self(this);
        objectWatch = object->OnChangedItem.Connect([self] {
            if (ItemObjectMabbex* item = self.Get()) item->UpdateData();
        });
    }
    UpdateData();
}

void ItemObjectMabbex::OnItemClick() {
    DataObjectMabbex* object = dataObject.Get();
    const Engine::UI::Toggle* toggle = skinToggle.Get();
    // The listener fires for switching off as well; this test lets only the row switched on send a
    // click.
    if (!object || !toggle || !toggle->IsOn()) return;
    // Designer files seldom name their records' type: the player collection's then stands for it.
    ReferenceObjectMabbex* designer = object->Reference();
    ReferenceType kind = designer ? designer->Type() : ReferenceType::None;
    if (kind == ReferenceType::None) kind = object->Type();
    ExtensionsBase::Reaction(StaticType::UI, Qorv::Message::ItemClick, {object, kind});
}

void ItemObjectMabbex::Select() {
    Engine::UI::Toggle* toggle = skinToggle.Get();
    // A toggle already on sends no change: the click is sent here.
    if (toggle && !toggle->IsOn()) {
        toggle->SetIsOn(true);
        return;
    }
    OnItemClick();
}

void ItemObjectMabbex::UpdateData() {
    DataObjectMabbex* object = dataObject.Get();
    if (!object) return;
    IPayer* payer = Payer();
    const bool available = object->Available(payer);
    ShopParts::SetShown(usedSkinCheckIcon.Get(), object->IsCurrent());
    ShopParts::SetShown(shoreImagePlacer.Get(), !available);
    ShopParts::SetShown(lockedBG.Get(), !available);
    ReferenceObjectMabbex* designer = object->Reference();
    // Colours are set before the designer test below, so an object without a record still gets the
    // fallback set.
    if (const ColorSet* set = colorSets.Pick(colors, designer ? designer->TypeUnit() : std::string())) {
        if (Engine::UI::Image* image = back.Get()) image->SetColor(set->Back());
        if (Engine::UI::Image* image = gradient.Get()) image->SetColor(set->Gradient());
    }
    if (!designer) return;
    if (Engine::UI::Image* icon = skinIcon.Get()) UI::ShowPicture(*this, icon, designer->Icon());
    // Once the object is available, the next redraw takes the else branch and removes the price
    // made earlier.
    if (!available && designer->CanBuy())
        ShopParts::ShowPrice(itemPrice, pricePlacement.Get(), designer->Price());
    else
        ShopParts::DropPrice(itemPrice);
}

} // namespace Qorv::MABBEX
