/*
 * Shows one shop entity as a row and turns clicks on it into messages. Initialize places the row,
 * remembers the entity's id and kind and makes the UI service a listener; SetShopItemStateIcon
 * then draws the state, and can be called again whenever it changes. The row keeps no pointer to
 * the entity, so the caller passes it in for each redraw. Buying and selecting are only announced
 * here, with the row as the parameter.
 */
#include "editions/shooter/shop/ItemShop.h"

#include "action/match/shop/ShopEntity.h"
#include "action/weapons/contracts/ValutaName.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/profile/IProfile.h"
#include "editions/shooter/EntityTitle.h"
#include "editions/shooter/ShooterService.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace Qorv::UI {

namespace {

void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (Engine::SceneObject* found = object.Get()) found->SetActive(show);
}

} // namespace

std::string ItemShop::Description() const {
    Engine::UI::RectTransform* rect = RectTransform();
    return "[ItemShop] " + (rect ? rect->Owner()->Name() : std::string("NULL"));
}

std::string ItemShop::RowName() const { return Owner()->Name(); }

void ItemShop::SetRowName(const std::string& value) { Owner()->SetName(value); }

// The cost must be present and covered, with equality enough: a Priced entity of 500 credits can
// be bought with 500 but not with 499. A Locked one gives false whatever the credits are, and so
// does a missing profile.
bool ItemShop::Affordable(const IShopEntity* entity) {
    if (!entity || entity->State() != ItemShopState::Priced) return false;
    const int32_t cost = entity->Cost().GetCost(ValutaName::Credits);
    auto* profile = ShooterService<IProfile>(Qorv::StaticType::Profile);
    return cost >= 0 && profile && profile->Credits() >= cost;
}

// The index given to Get counts among the parameters of the asked type, so in [index, entity] both
// are number 0, while the id in [index, entity id, ...] is the int number 1. A row 200 wide at
// index 3 lands at x = (200 + 12) x 3 = 636.
void ItemShop::Initialize(const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    const int index = Get<int>(parameters, 0);
    IShopEntity* entity = Get<IShopEntity*>(parameters, 0);
    // The battle stack list gives the entity's id instead of the entity.
    if (!entity)
        if (auto* database = ShooterService<IEntitiesContainer>(Qorv::StaticType::Entities))
            entity = database->GetShopEntityByID(Get<int>(parameters, 1));
    // Found as a component, not through the cache: a row made under a hidden shop is filled before
    // its creation hooks (the rectangle's among them) have run.
    if (auto* rect = Owner()->GetComponent<Engine::UI::RectTransform>())
        rect->SetAnchoredPosition(glm::vec2((rect->SizeDelta().x + Gap) * static_cast<float>(index), 0.0f));
    // The row has its place by now, but without an entity it keeps its old id and kind and does
    // not add the UI service as a listener.
    if (!entity) {
        Engine::Log::Warning(Description() + ": no shop entity to show", this);
        return;
    }
    id = entity->ID();
    itemType = entity->ItemShopType();
    if (Engine::UI::Text* text = title.Get()) text->SetText(EntityTitle(entity));
    if (Engine::UI::Image* picture = icon.Get()) picture->SetSpritePath(EntityIconPath(entity));
    if (ExtensionsBase::Exists(Qorv::StaticType::UI)) AddSubscriber(ExtensionsBase::Instance(Qorv::StaticType::UI));
}

void ItemShop::ResetIcons() {
    // The "new" mark is not in this list: it follows IsNew or ResetNewStatus, not the state.
    for (const auto* object : {&iconLocked, &iconSelected, &iconBought, &iconNonMoney, &iconBuy, &iconBorder})
        ShowObject(*object, false);
    if (Engine::UI::Text* text = price.Get()) text->SetText("");
    if (Engine::UI::Button* button = buttonBuy.Get()) button->Owner()->SetActive(false);
}

void ItemShop::SetShopItemStateIcon(IShopEntity* entity) {
    // Clearing first lets each state below switch on only its own parts. With a null entity the
    // row stays cleared.
    ResetIcons();
    if (!entity) return;
    ShowObject(iconNewOpen, entity->IsNew());
    switch (entity->State()) {
    case ItemShopState::Locked: {
        ShowObject(iconLocked, true);
        // The rank level is read from ShopEntity, not from the interface, so another kind of
        // entity leaves the text empty.
        const auto* record = dynamic_cast<const ShopEntity*>(entity);
        if (Engine::UI::Text* text = level.Get()) text->SetText(record ? std::to_string(record->Level()) : std::string());
        PriceDisplay(entity);
        break;
    }
    case ItemShopState::Priced: PriceDisplay(entity); break;
    case ItemShopState::Selected: ShowObject(iconSelected, true); break;
    case ItemShopState::Available:
        if (Engine::UI::Text* text = price.Get()) text->SetText(ExtensionMethods::Translate("iSelect"));
        ShowObject(iconBought, true);
        break;
    }
}

// Also used for Locked entities, which are never affordable: their price and button show, but the
// button is disabled and the no-money icon is on.
void ItemShop::PriceDisplay(IShopEntity* entity) {
    const bool affordable = Affordable(entity);
    if (Engine::UI::Button* button = buttonBuy.Get()) {
        button->Owner()->SetActive(true);
        button->SetEnabled(affordable);
        button->SetInteractable(affordable);
    }
    if (Engine::UI::Text* text = price.Get())
        text->SetText(entity->Cost().ToString() + " " + ExtensionMethods::Translate("iui"));
    ShowObject(iconBuy, affordable);
    ShowObject(iconNonMoney, !affordable);
}

void ItemShop::SetCurrentBorder(bool on) { ShowObject(iconBorder, on); }

void ItemShop::Active(bool on) { Owner()->SetActive(on); }

void ItemShop::ResetNewStatus() { ShowObject(iconNewOpen, false); }

void ItemShop::ToFirst() { Owner()->SetAsFirstSibling(); }

void ItemShop::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

void ItemShop::OnClick() {
    if (clicked) {
        // Without the stop, the first click's wait would still run: after clicks at 0 and 0.3 s, a
        // third at 0.4 s would open a new pair, and the old wait would close it at 0.5 s.
        clickRoutine.Stop();
        clicked = false;
        Event(Qorv::Message::ItemDoubleClick, MessageParameters(this));
        Engine::Log::Info("[ItmShop] DoubleClick! + " + RowName(), this);
    } else if (Owner()->ActiveInHierarchy()) {
        // A row that is not active in the hierarchy starts no wait, so its click is sent as a
        // single one.
        clickRoutine = StartRoutine(WaitSecondClick(Engine::Ref<ItemShop>(this), doubleClickTime));
    }
    Event(Qorv::Message::ItemShopClick, MessageParameters(this));
}

// Takes a reference instead of using the row directly, because the row may be destroyed during the
// wait; it is looked up again afterwards.
Engine::Routine ItemShop::WaitSecondClick(Engine::Ref<ItemShop> self, float seconds) {
    if (ItemShop* row = self.Get()) row->clicked = true;
    co_await Engine::WaitSeconds{seconds};
    if (ItemShop* row = self.Get()) row->clicked = false;
}

void ItemShop::Buy() { Event(Qorv::Message::ItemShopBuy, MessageParameters(this)); }

void ItemShop::Select() { Event(Qorv::Message::ItemShopSelect, MessageParameters(this)); }

} // namespace Qorv::UI
