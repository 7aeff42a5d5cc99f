/*
 * Runs the skins shop from opening to purchase. AfterShow makes the rows once, sorts them and
 * selects the current object's row; that click comes back as a message to Reaction, which stores
 * the selection and lets UpdateInfo draw the name, panel and purchase controls. The selection's
 * change event calls UpdateInfo again, the same redraw a click causes. Rows are found by record id
 * in items, which MakeRows must fill before ordering or selecting can have an effect.
 */
#include "editions/followers/shop/WindowObjectsMabbexShop.h"

#include "core/contracts/ILocalization.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/UIItemType.h"
#include "data/prices/ReferencePriceResource.h"
#include "editions/followers/data/DataObjectMabbex.h"
#include "editions/followers/data/DataObjectsMabbex.h"
#include "editions/followers/data/ReferenceObjectMabbex.h"
#include "editions/followers/shop/ItemObjectMabbex.h"
#include "editions/followers/shop/ItemSkinInformer.h"
#include "editions/followers/shop/ShopParts.h"
#include "engine/Log.h"
#include "flow/parts/FlowWindowParts.h"
#include "ui/items/ItemsFactory.h"
#include "ui/widgets/ItemPriceView.h"

#include <algorithm>

namespace Qorv::MABBEX {

namespace {

void ShowName(Engine::UI::Text* text, DataObjectMabbex* object) {
    ReferenceObjectMabbex* designer = object ? object->Reference() : nullptr;
    if (text && designer) text->SetText(ExtensionMethods::Translate(designer->Name()));
}

} // namespace

void WindowObjectsMabbexShop::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowObjectsMabbexShop> self(this);
    if (Engine::UI::Button* buy = purchaseButtonMoney.Get())
        buy->OnClick().AddListener([self] {
            if (WindowObjectsMabbexShop* window = self.Get()) window->OnPurchaseMoneyClick();
        });
    FlowWindows::OnPressed(closeButton.Get(), [self] {
        if (WindowObjectsMabbexShop* window = self.Get()) window->Close(-1.0f);
    });
    Objects();
}

DataObjectsMabbex* WindowObjectsMabbexShop::Objects() {
    // A failed lookup is not kept: each later call tries again until the collection exists.
    if (!dataObjects.Get()) dataObjects.Reset(ExtensionsBase::GetDatas<DataObjectsMabbex>(refType));
    return dataObjects.Get();
}

ItemObjectMabbex* WindowObjectsMabbexShop::Row(const std::string& id) const {
    const auto found = items.find(id);
    // An unknown id and a row already destroyed both give nullptr.
    return found == items.end() ? nullptr : found->second.Get();
}

UI::ItemPriceView* WindowObjectsMabbexShop::Price() const { return itemPrice.Get(); }

void WindowObjectsMabbexShop::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    DataObjectsMabbex* collection = Objects();
    if (!collection) {
        Engine::Log::Error(Description() + ": there is no player collection of " + std::string(ToString(refType)) +
                               " to show",
                           this);
        return;
    }
    if (!rowsMade) MakeRows();
    UpdateItemsOrders();
    if (items.empty()) return;
    for (DataObjectMabbex* object : collection->GetItems(group))
        if (object->IsCurrent()) {
            // Select sends the click even when the toggle stayed on from an earlier showing, so
            // the panel is refreshed then too.
            if (ItemObjectMabbex* row = Row(object->ReferenceId())) row->Select();
            break;
        }
}

void WindowObjectsMabbexShop::MakeRows() {
    // Set before the root test, so a missing root is logged once and not tried again at later
    // showings.
    rowsMade = true;
    Engine::SceneObject* parent = root.Get();
    if (!parent) {
        Engine::Log::Error(Description() + ": the field root is not set; no rows are made", this);
        return;
    }
    for (DataObjectMabbex* object : Objects()->GetItems(group)) {
        list.emplace_back(object);
        auto* row = ExtensionMethods::Create<ItemObjectMabbex>(UIItemType::ItemObject, parent,
                                                               {object, skinsToggleGroup.Get()});
        // A row that could not be made has no entry in items, so ordering passes over it and the
        // snapper does not count it.
        if (!row) continue;
        if (object->IsCurrent()) ShowName(skinNameText.Get(), object);
        items[object->ReferenceId()].Reset(row);
    }
    if (Plix::UI::DragSnapper* snapper = dragger.Get()) snapper->SetItemCount(static_cast<int32_t>(items.size()));
}

void WindowObjectsMabbexShop::UpdateItemsOrders() {
    DataObjectsMabbex* collection = Objects();
    if (!collection) return;
    // A copy is sorted; the collection keeps its own order.
    std::vector<DataObjectMabbex*> ordered = collection->GetItems(group);
    IPayer* payer = Payer();
    std::stable_sort(ordered.begin(), ordered.end(), [payer](DataObjectMabbex* a, DataObjectMabbex* b) {
        const bool availableA = a->Available(payer);
        const bool availableB = b->Available(payer);
        // Availability outranks designer order: locked with order 1, available with 5 and
        // available with 2 come out as 2, 5, 1. Equal orders keep the collection's order, as the
        // sort is stable.
        if (availableA != availableB) return availableA;
        const int64_t orderA = a->Reference() ? a->Reference()->Order() : 0;
        const int64_t orderB = b->Reference() ? b->Reference()->Order() : 0;
        return orderA < orderB;
    });
    for (size_t i = 0; i < ordered.size(); ++i)
        if (ItemObjectMabbex* row = Row(ordered[i]->ReferenceId())) row->Owner()->SetSiblingIndex(static_cast<int>(i));
}

void WindowObjectsMabbexShop::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The base reaction may end this window's life. The shared cell outlives it and is tested
    // before any member is touched.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life || message != Qorv::Message::ItemClick) return;
    // Clicks on objects of another type are ignored.
    if (ExtensionMethods::Get<ReferenceType>(parameters, 0) != refType) return;
    SetupCurrentPurchase(ExtensionMethods::Get<DataObjectMabbex*>(parameters, 0));
    UpdateInfo();
}

void WindowObjectsMabbexShop::SetupCurrentPurchase(DataObjectMabbex* object) {
    // Dropping the watch first means the former selection no longer redraws the window, also when
    // the new one is null.
    selectionWatch = {};
    dataToPurchase.Reset(object);
    if (!object) return;
    const Engine::Ref<WindowObjectsMabbexShop> self(this);
    selectionWatch = object->OnChangedItem.Connect([self] {
        if (WindowObjectsMabbexShop* window = self.Get()) window->UpdateInfo();
    });
    if (DataObjectsMabbex* collection = Objects()) {
        const auto& records = collection->Items();
        const auto found = std::find_if(records.begin(), records.end(), [object](const auto& r) { return r.get() == object; });
        // The position counts through the whole collection, not the group or the sorted rows; 0
        // also stands for not found.
        currentItem = found == records.end() ? 0 : static_cast<int>(found - records.begin());
    }
}

void WindowObjectsMabbexShop::UpdateInfo() {
    DataObjectMabbex* object = dataToPurchase.Get();
    if (!object) return;
    ShowName(skinNameText.Get(), object);
    // The panel is made at the first selection and reused afterwards; a new one gets its object
    // through its creation parameters.
    if (ItemSkinInformer* informer = skinInformer.Get())
        informer->UpdateItem(object);
    else if (Engine::SceneObject* placer = skinInformerPlacer.Get())
        skinInformer.Reset(ExtensionMethods::Create<ItemSkinInformer>(UIItemType::ItemSkinInformer, placer, {object, Objects()}));
    IPayer* payer = Payer();
    // An available object needs no purchase controls; returning here leaves an earlier price
    // widget in place for reuse by a later selection.
    if (object->Available(payer)) {
        ShopParts::SetShown(purchaseButtonParent.Get(), false);
        if (ItemSkinInformer* informer = skinInformer.Get()) ShopParts::SetShown(informer->Owner(), true);
        ShopParts::SetShown(buttonsParent.Get(), false);
        return;
    }
    ReferenceObjectMabbex* designer = object->Reference();
    const bool canBuy = designer && designer->CanBuy();
    ShopParts::SetShown(purchaseButtonParent.Get(), canBuy);
    if (canBuy) {
        if (Engine::UI::Button* buy = purchaseButtonMoney.Get()) buy->SetInteractable(designer->Price()->Check(payer));
        ShopParts::ShowPrice(itemPrice, priceParent.Get(), designer->Price());
    }
    ShopParts::SetShown(buttonsParent.Get(), true);
}

void WindowObjectsMabbexShop::OnPurchaseMoneyClick() {
    DataObjectMabbex* object = dataToPurchase.Get();
    if (!object) return;
    // Nothing is redrawn here: a refresh after a purchase has to arrive through selectionWatch. A
    // refusal is only logged.
    if (!object->Buy(Payer())) Engine::Log::Info(Description() + ": '" + object->Id() + "' was not bought", this);
}

} // namespace Qorv::MABBEX
