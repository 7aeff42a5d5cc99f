/*
 * Draws one ship kind as a shop row and buys it when the price can be paid and the board has a
 * free slot. Initialize takes the unit, subscribes to its changes and draws; the resource
 * subscription exists only between enabling and disabling, or from Initialize on. Every signal
 * leads to UpdateItem, which refreshes price and requirement first, because SetBuyArea,
 * SetButtonBack and Buy read them from the fields. SetBuyArea then places either a price view or a
 * requirement badge in the same spot, and UpdateCharacters handles the characteristic bars.
 */
#include "editions/idle_merge/shop/ItemShopUnitTessarks.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "core/bus/Message.h"
#include "core/contracts/IPayer.h"
#include "core/files/ReferenceType.h"
#include "core/registry/StaticType.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "data/player/DataCollection.h"
#include "data/prices/IPrice.h"
#include "data/requirements/RequirementUnitLevel.h"
#include "data/settings/Clamper.h"
#include "data/settings/SettingName.h"
#include "data/settings/Settings.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "editions/idle_merge/shop/ItemRequirementViewTessarks.h"
#include "editions/idle_merge/shop/ShopParts.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/ItemPriceView.h"
#include "ui/widgets/ShowPicture.h"

namespace Qorv {

namespace {

// The name shown for a ship kind never owned.
constexpr const char* UnknownShipName = "??????";

// Gives 0 when the ship has no settings or lacks the named one, so a bar can still be made.
float SettingPercent(const ReferenceUnit& ship, SettingName name) {
    const Settings* settings = ship.Settings();
    const std::shared_ptr<Clamper> value = settings ? settings->Item(name) : nullptr;
    return value ? value->Percent() : 0.0f;
}

} // namespace

void ItemShopUnitTessarks::Initialize(const MessageParameters& parameters) {
    // Disconnected before the null test, so a row initialized without a unit no longer follows the
    // former one.
    unitChanges.Disconnect();
    DataUnit* unit = ExtensionMethods::Get<DataUnit*>(parameters, 0);
    unitData.Reset(unit);
    onShowDelegate = ExtensionMethods::Get<ShowNoSlotCaptionDelegate>(parameters, 0);
    if (!unit) return;
    const Engine::Ref<ItemShopUnitTessarks> self(this);
    unitChanges = unit->OnChangedItem.Connect([self] {
        if (ItemShopUnitTessarks* row = self.Get()) row->UpdateItem();
    });
    dataSlots.Reset(GetDatas<DataSlots>(ReferenceType::Slots));
    id = static_cast<int>(unit->BuyNumber());
    if (!pressWired) {
        pressWired = true;
        Popups::OnPressed(buttonBuy.Get(), [self] {
            if (ItemShopUnitTessarks* row = self.Get()) row->Buy();
        });
    }
    UpdateItem();
    ListenResources();
}

void ItemShopUnitTessarks::ListenResources() {
    // Both Initialize and OnEnabled call this, in either order; the test keeps the row at one
    // subscription. When the collection is not found nothing is connected, and the next call tries
    // again.
    if (resourcesChanges.Connected()) return;
    if (!dataResources.Get()) dataResources.Reset(GetDatas<DataCollection>(ReferenceType::Resources));
    DataCollection* resources = dataResources.Get();
    if (!resources) return;
    const Engine::Ref<ItemShopUnitTessarks> self(this);
    resourcesChanges = resources->OnChangedCollection.Connect([self] {
        if (ItemShopUnitTessarks* row = self.Get()) row->UpdateItem();
    });
}

void ItemShopUnitTessarks::ForgetResources() { resourcesChanges.Disconnect(); }

void ItemShopUnitTessarks::OnEnabled() {
    UIBase::OnEnabled();
    // The row can be enabled before Initialize has given it a unit, and then there is nothing to
    // draw.
    if (!unitData.Get()) return;
    ListenResources();
    // Resource changes were not heard while the row was disabled, so the price state is brought up
    // to date here.
    UpdateItem();
}

void ItemShopUnitTessarks::OnDisabled() {
    // A disabled row has no need to redraw each time the resources change. The unit's own
    // subscription stays.
    ForgetResources();
    UIBase::OnDisabled();
}

void ItemShopUnitTessarks::UpdateItem() {
    DataUnit* unit = unitData.Get();
    ReferenceUnit* ship = unit ? unit->Reference() : nullptr;
    if (!ship) return;
    IPayer* payer = Payer();
    // Price and requirement are fetched at each draw, and before any of the helpers below, which
    // work from these fields.
    priceInfo.Reset(ship->GetPrice(payer));
    requirement.Reset(ship->Requrement());
    const bool owned = unit->OwnNumber() > 0;
    const bool open = owned || (requirement.Get() && requirement->Check(payer));

    if (Engine::UI::Text* label = levelText.Get()) label->SetText(std::to_string(ship->Level()));
    if (Engine::UI::Text* label = unitName.Get())
        label->SetText(owned ? ExtensionMethods::Translate(ship->Name()) : std::string(UnknownShipName));
    UI::ShowPicture(*this, unitIcon.Get(), ship->GetIcon(open ? "slot" : "hidden", ""));
    if (Engine::UI::Image* back = backImage.Get()) {
        back->SetEnabled(owned);
        if (owned) UI::ShowPicture(*this, back, ship->GetIcon("back", ""));
    }
    Shop::SetShown(levelcontainer.Get(), owned);
    const std::string bonus = unit->Bonus();
    Shop::SetShown(saleIcon.Get(), !bonus.empty());
    if (!bonus.empty())
        if (Engine::UI::Text* label = saleText.Get()) label->SetText(bonus);

    IPrice* price = priceInfo.Get();
    // An ads price counts as payable here without asking Check; any other price must pass it.
    const bool payable = price && (price->ResourceId() == "resources.ads" || price->Check(payer));
    SetBuyArea(payable);
    UpdateCharacters();
}

void ItemShopUnitTessarks::SetBuyArea(bool payable) {
    Engine::UI::Button* button = buttonBuy.Get();
    RequirementUnitLevel* needed = requirement.Get();
    DataUnit* unit = unitData.Get();
    // Owning the ship once is enough, whatever the requirement says, and a ship without a
    // requirement counts as met.
    const bool met = (unit && unit->OwnNumber() > 0) || !needed || needed->Check(Payer());
    if (met) {
        // The spot may hold a requirement badge from an earlier draw. The cast then gives null and
        // the badge is destroyed before a price view takes its place; an existing price view is
        // handed to ShowPrice instead.
        auto* view = dynamic_cast<UI::ItemPriceView*>(buttonBuyItem.Get());
        if (!view) Shop::DestroyItem(buttonBuyItem);
        Engine::Ref<UI::ItemPriceView> held(view);
        if (UI::ItemPriceView* shown = Shop::ShowPrice(held, UIItemType::ItemPriceViewUnit, buyButtonPlacer.Get(),
                                                       priceInfo.Get(), *this, "[ItemShopUnitTessarks]",
                                                       "buyButtonPlacer"))
            buttonBuyItem.Reset(shown);
        SetButtonBack(payable);
        if (button) button->SetInteractable(priceInfo.Get() != nullptr && payable);
        isPriceButton = true;
        return;
    }
    // From here on the requirement is not null, since a missing one would have counted as met.
    if (button) button->SetInteractable(false);
    // A badge already in place just takes the new requirement; anything else is removed before a
    // badge is created.
    if (auto* badge = dynamic_cast<ItemRequirementViewTessarks*>(buttonBuyItem.Get())) {
        badge->UpdateItem(needed);
    } else {
        Shop::DestroyItem(buttonBuyItem);
        buttonBuyItem.Reset(Shop::CreateItem(UIItemType::ItemRequirement, buyButtonPlacer.Get(), {needed, Payer()},
                                             *this, "[ItemShopUnitTessarks]", "buyButtonPlacer"));
    }
    if (Engine::UI::Image* image = imageRequirement.Get()) UI::ShowPicture(*this, image, needed->Icon());
    isPriceButton = false;
}

void ItemShopUnitTessarks::SetButtonBack(bool payable) {
    IPrice* price = priceInfo.Get();
    if (!price) return;
    const std::string resource = price->ResourceId();
    const std::string* picture = &imgGoldPriceButton;
    // The order of tests decides the picture. Gems get theirs whether payable or not, and a
    // resource that is neither gems nor gold gets the ads picture. Only gold looks at payable: 100
    // gold that the player has shows the gold button, the same price unpaid shows the unavailable
    // one.
    if (resource == "resources.gems") picture = &imgGemPriceButton;
    else if (resource != "resources.gold") picture = &imgADSPriceButton;
    else if (!payable) picture = &imgUnavailableButton;
    UI::ShowPicture(*this, btnBackImage.Get(), *picture);
}

// Builds the bars in two stages: placeholders marked unavailable with value 0 for a ship not yet
// owned, then real speed and earning values once it is owned.
void ItemShopUnitTessarks::UpdateCharacters() {
    DataUnit* unit = unitData.Get();
    ReferenceUnit* ship = unit ? unit->Reference() : nullptr;
    if (!ship) return;
    const auto make = [this](const char* key, float value, bool unavailable) {
        if (UI::IUIItem* bar =
                Shop::CreateItem(UIItemType::ItemCharacterView, charactersPlacer.Get(),
                                 {std::string(key), value, unavailable}, *this,
                                 "[ItemShopUnitTessarks]", "charactersPlacer"))
            charDescriptors.emplace_back(bar);
    };
    // Placeholders are made only when no bars exist, so repeated draws do not pile them up.
    if (charDescriptors.empty() && !charsIsRedrawn) {
        make(Popups::CharacterSpeedKey, 0.0f, true);
        make(Popups::CharacterEarningKey, 0.0f, true);
    }
    // Ends here for a ship not owned, and also once the real bars are in place. An own number
    // going from 0 to 1 passes this test once, and later draws leave the bars alone.
    if (unit->OwnNumber() == 0 || charsIsRedrawn) return;
    charsIsRedrawn = true;
    Popups::DestroyItems(charDescriptors);
    make(Popups::CharacterSpeedKey, SettingPercent(*ship, SettingName::Speed), false);
    make(Popups::CharacterEarningKey, SettingPercent(*ship, SettingName::Earning), false);
}

void ItemShopUnitTessarks::Buy() {
    DataUnit* unit = unitData.Get();
    IPrice* price = priceInfo.Get();
    // The price is tested before the board, so a player who cannot pay does not get the notice
    // about slots.
    if (!unit || !price || !price->Check(Payer())) return;
    DataSlots* board = dataSlots.Get();
    // A bought ship needs a free slot; without one, or without a board, the optional callback runs
    // and no message is sent.
    if (!board || !board->GetFree()) {
        if (onShowDelegate.call) onShowDelegate.call();
        return;
    }
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::ItemShopBuy,
                             ItemShopBuyMessage{ReferenceType::Units, unit->ReferenceId()}.Parameters());
    // The purchase may change the price, the ownership look and the bars, so the row is redrawn
    // straight away.
    UpdateItem();
}

void ItemShopUnitTessarks::SetVisibleInRect(const Engine::UI::Rect& rect) { Shop::SetVisibleInRect(*this, rect); }

void ItemShopUnitTessarks::DestroySelf() {
    if (Engine::World* world = GetWorld()) world->Destroy(Owner());
}

} // namespace Qorv
