/*
 * Offers to turn the ship in a board slot into its next kind, for a video or for gems. AfterShow
 * takes the slot from the parameters, and the later steps read the ship through that slot, so they
 * see its present content. A gem upgrade asks for the result page straight away. A video upgrade
 * only records the id to expect and listens to the slot, and the page is asked for when that id
 * appears there. Hiding or showing the window again ends the wait.
 */
#include "editions/idle_merge/popups/WindowUnitFreeUpgradeTessark.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "core/types/UIItemType.h"
#include "data/prices/ReferencePriceAds.h"
#include "data/requirements/RequirementTimeResource.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "editions/idle_merge/popups/PopupParts.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Log.h"

namespace Qorv {

std::string WindowUnitFreeUpgradeTessark::Description() const {
    return "[WindowUnitFreeUpgradeTessark] " + Name();
}

void WindowUnitFreeUpgradeTessark::OnCreated() {
    Window::OnCreated();
    const Engine::Ref<WindowUnitFreeUpgradeTessark> self(this);
    Popups::OnPressed(adsButton.Get(), [self] {
        if (WindowUnitFreeUpgradeTessark* window = self.Get()) window->OnAdsButtonClick();
    });
    Popups::OnPressed(priceButton.Get(), [self] {
        if (WindowUnitFreeUpgradeTessark* window = self.Get()) window->OnPriceButtonClick();
    });
}

// Read through the slot at each call and not cached, because an upgrade changes which ship the
// slot holds.
DataUnit* WindowUnitFreeUpgradeTessark::Unit() const {
    Qorv::DataSlot* slot = dataSlot.Get();
    return slot ? slot->DataUnit() : nullptr;
}

void WindowUnitFreeUpgradeTessark::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    // A wait left from an earlier showing must not react to the slot offered now.
    StopAwaiting();
    Popups::ShowVideoOffer(adsButton.Get());
    dataSlot.Reset(ExtensionMethods::Get<Qorv::DataSlot*>(parameters, 0));
    // Done before the check for a ship, so a showing without one does not keep the previous
    // offer's prices.
    Popups::DestroyItems(prices);
    DataUnit* unit = Unit();
    ReferenceUnit* ship = unit ? unit->Reference() : nullptr;
    if (!ship) {
        Engine::Log::Warning(Description() + ": no ship in a slot to upgrade", this);
        return;
    }
    Popups::CreateItem(prices, UIItemType::ItemPriceView, priceAdsPlacement.Get(), {ship->AdsPriceLevelUp()}, *this,
                       "priceAdsPlacement");
    Popups::CreateItem(prices, UIItemType::ItemPriceView, pricePlacement.Get(), {ship->InGemsPriceLevelUp()}, *this,
                       "pricePlacement");
    Popups::ShowShip(*this, *ship, oldUnitName.Get(), oldUnitIcon.Get(), "hr");
    ReferenceUnit* upgraded = ship->LevelUpUnit();
    if (upgraded) Popups::ShowShip(*this, *upgraded, newUnitName.Get(), newUnitIcon.Get(), "hr");
    // Without a ship to become, its place stays empty rather than a blank picture.
    if (Engine::UI::Image* icon = newUnitIcon.Get()) icon->Owner()->SetActive(upgraded != nullptr);
}

void WindowUnitFreeUpgradeTessark::AfterHide(const MessageParameters& parameters) {
    Window::AfterHide(parameters);
    StopAwaiting();
    // The slot is kept after hiding, so the ship is still found here. After a gem upgrade it is
    // the upgraded ship, and the cooldown is that kind's.
    DataUnit* unit = Unit();
    if (ReferenceUnit* ship = unit ? unit->Reference() : nullptr) ship->AdsPriceLevelUp()->Requirement()->Update(Payer());
}

void WindowUnitFreeUpgradeTessark::OnAdsButtonClick() {
    if (!OnScreen()) return;
    DataUnit* unit = Unit();
    ReferenceUnit* ship = unit ? unit->Reference() : nullptr;
    // Looked up before the purchase, because its id is what the wait compares the slot with. A
    // ship with no next kind takes the same path as a video that did not start.
    ReferenceUnit* upgraded = ship ? ship->LevelUpUnit() : nullptr;
    if (!upgraded || !unit->LevelUp(Payer(), dataSlot.Get(), true)) {
        Engine::Log::Error(Description() + ": Can't ads level up: " + (unit ? unit->ReferenceId() : std::string()),
                           this);
        Popups::ShowNoVideoWarning(*this);
        return;
    }
    // LevelUp returning true means here that the video started, not that the ship has changed.
    AwaitUpgrade(upgraded->Id());
}

void WindowUnitFreeUpgradeTessark::OnPriceButtonClick() {
    if (!OnScreen()) return;
    DataUnit* unit = Unit();
    if (!unit || !unit->LevelUp(Payer(), dataSlot.Get(), false)) {
        Engine::Log::Error(Description() + ": Can't buy level up: " + (unit ? unit->ReferenceId() : std::string()),
                           this);
        return;
    }
    // The gem upgrade is complete when LevelUp returns true, so there is nothing to wait for.
    RequestUpgradedPage();
}

void WindowUnitFreeUpgradeTessark::RequestUpgradedPage() {
    DataUnit* unit = Unit();
    // Read after the upgrade, so the page receives the new ship and not the one first offered.
    ReferenceUnit* now = unit ? unit->Reference() : nullptr;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {Page::UnitFreeUpgradeWow, now});
}

void WindowUnitFreeUpgradeTessark::AwaitUpgrade(const std::string& upgradedId) {
    // Comes before the id is stored, since StopAwaiting clears it. For the same reason upgradedId
    // must not refer to awaitedUnitId itself.
    StopAwaiting();
    Qorv::DataSlot* slot = dataSlot.Get();
    if (!slot) return;
    awaitedUnitId = upgradedId;
    const Engine::Ref<WindowUnitFreeUpgradeTessark> self(this);
    slotChanges = slot->OnChangedItem.Connect([self] {
        WindowUnitFreeUpgradeTessark* window = self.Get();
        Qorv::DataSlot* watched = window ? window->dataSlot.Get() : nullptr;
        // Other changes of the slot are passed over and the wait goes on; only the expected id
        // ends it.
        if (!watched || watched->UnitId() != window->awaitedUnitId) return;
        // Disconnected before the page is asked for, so a further change of the slot cannot ask
        // for it twice.
        window->StopAwaiting();
        window->RequestUpgradedPage();
    });
}

// AwaitingVideo reads the connection, so disconnecting is what ends the wait. Calling this with
// nothing awaited is harmless.
void WindowUnitFreeUpgradeTessark::StopAwaiting() {
    slotChanges.Disconnect();
    awaitedUnitId.clear();
}

} // namespace Qorv
