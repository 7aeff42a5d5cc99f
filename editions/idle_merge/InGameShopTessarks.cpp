/*
 * Carries out shop purchases of ships, permanent bonuses and time warps when an ItemShopBuy
 * message arrives. Each buy looks up the player's record, lets that record take the payment, then
 * plays a sound. A ship also needs a free board slot, and a video-paid one is finished later: it
 * waits in pendingShips until its record's buy count rises. Immediate and delayed ship buys both
 * end in AfterShipBought, which may offer an upgrade. A bonus also queues a congratulation page.
 */
#include "editions/idle_merge/InGameShopTessarks.h"

#include "core/bus/EventsQueue.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IPayer.h"
#include "core/contracts/ISounds.h"
#include "core/bus/ItemShopBuyMessage.h"
#include "core/types/Page.h"
#include "data/DataLookups.h"
#include "editions/idle_merge/reference/ReferenceBonusGrade.h"
#include "editions/idle_merge/reference/ReferenceSettingsUnitLevel.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Log.h"

#include <algorithm>
#include <utility>

namespace Qorv {

namespace {

// The levels below the current level settings' highest owned level at which a bought ship is
// still worth an upgrade offer.
constexpr int64_t UpgradeOfferLevels = 5;

// The slot holds a ship of the kind just bought: an open one for a fast buy, else a closed shop
// box.
bool HoldsBoughtShip(const DataSlot& slot, const std::string& unitId, bool fastBuy) {
    // The kind alone is not enough, since the board may hold the same ship in another state.
    if (slot.UnitId() != unitId) return false;
    if (fastBuy) return slot.State() == UnitState::Normal;
    return slot.State() == UnitState::Hidden && slot.BoxType() == UnitBoxType::Shop;
}

} // namespace

void InGameShopTessarks::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::ProfileCommon, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    settingsLevelHelper.emplace();
}

void InGameShopTessarks::OnDestroyed() {
    // Their connections leave the ships' records.
    pendingShips.clear();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::ProfileCommon, this);
    StaticBehaviour::OnDestroyed();
}

void InGameShopTessarks::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    StaticBehaviour::Reaction(message, parameters);
    if (message == Qorv::Message::ItemShopBuy) {
        const auto [type, id, fastBuy] = ItemShopBuyMessage::Read(parameters);
        // A message with type None counts as a ship buy; types outside these branches are ignored.
        if (type == ReferenceType::None || type == ReferenceType::Units)
            BuyUnit(id, fastBuy);
        else if (type == ReferenceType::PermatentBonuses)
            BuyPermanentBonus(id);
        else if (type == ReferenceType::TimeWarps)
            BuyTimeWarp(id);
    } else if (message == Qorv::Message::ProfileLoaded) {
        CacheCollections();
    }
}

// Runs at each profile load and overwrites the references, so later buys work on the collections
// of the profile just loaded. The accessors below cover a buy that comes while one is absent.
void InGameShopTessarks::CacheCollections() {
    dataUnits.Reset(ExtensionsBase::GetDatas<DataUnits>(ReferenceType::Units));
    dataSlots.Reset(ExtensionsBase::GetDatas<DataSlots>(ReferenceType::Slots));
    dataPermanentBonuses.Reset(ExtensionsBase::GetDatas<DataPermanentBonuses>(ReferenceType::PermatentBonuses));
    dataTimeWarps.Reset(ExtensionsBase::GetDatas<DataTimeWarps>(ReferenceType::TimeWarps));
}

DataUnits* InGameShopTessarks::Units() { return ExtensionsBase::CachedDatas(dataUnits, ReferenceType::Units); }
DataSlots* InGameShopTessarks::Slots() { return ExtensionsBase::CachedDatas(dataSlots, ReferenceType::Slots); }
DataPermanentBonuses* InGameShopTessarks::PermanentBonuses() {
    return ExtensionsBase::CachedDatas(dataPermanentBonuses, ReferenceType::PermatentBonuses);
}
DataTimeWarps* InGameShopTessarks::TimeWarps() {
    return ExtensionsBase::CachedDatas(dataTimeWarps, ReferenceType::TimeWarps);
}

ReferenceSettingsLevelHelper& InGameShopTessarks::Helper() {
    if (!settingsLevelHelper) settingsLevelHelper.emplace();
    return *settingsLevelHelper;
}

// The slot is found before any payment, so a full board costs the player nothing.
void InGameShopTessarks::BuyUnit(const std::string& id, bool fastBuy) {
    DataSlots* board = Slots();
    DataSlot* slot = board ? board->GetFree() : nullptr;
    if (!slot) {
        Engine::Log::Error("Can't get free slot!", this);
        return;
    }
    DataUnits* ships = Units();
    DataUnit* unit = ships ? ships->GetItem<DataUnit>(id) : nullptr;
    IPayer* payer = Payer();
    // The ads service plays one video at a time: a new buy of the kind means an earlier video
    // of it is over, whatever it reported.
    if (unit) ForgetPendingShip(unit);
    // A true result from Buy does not tell whether the ship has arrived, so the count is compared.
    // If it was 4 and is still 4, the buy waits for its video; if it is 5, the ship is already
    // there.
    const int64_t boughtBefore = unit ? unit->BuyNumber() : 0;
    if (!unit || !payer || !unit->Buy(payer, slot, fastBuy)) {
        Engine::Log::Error("Can't buy unit!", this);
        return;
    }
    if (unit->BuyNumber() == boughtBefore) {
        // Paid with a video that has only started: the ship comes when it reports it was watched.
        WaitForShip(*unit, *slot, fastBuy);
        return;
    }
    AfterShipBought(*unit, *slot, fastBuy);
}

// Shared end of immediate and video-paid buys. A fast buy gives an open ship and gets no offer;
// only a closed shop box does.
void InGameShopTessarks::AfterShipBought(DataUnit& unit, DataSlot& slot, bool fastBuy) {
    if (!fastBuy) OfferUpgrade(unit, slot);
    PlayBuySound();
}

// Asks for the free upgrade page only if the ship's level is high enough, a next ship exists and
// the level-up price can be met. The page receives the slot, so it knows which box the offer
// concerns.
void InGameShopTessarks::OfferUpgrade(DataUnit& unit, DataSlot& slot) {
    ReferenceUnit* ship = unit.Reference();
    if (!ship) return;
    IPayer* payer = Payer();
    ReferenceSettingsUnitLevel* settings = Helper().CurrentSettings();
    // With a settings level of 12, ships of level 7 and above pass. Without settings the check
    // fails and no offer is made.
    const bool levelCheck = settings && ship->Level() >= settings->Level() - UpgradeOfferLevels &&
                            ship->RequirementGold()->Check(payer);
    const bool levelUpUnit = ship->LevelUpUnit() != nullptr;
    const bool levelUpPrice = ship->AdsPriceLevelUp()->Check(payer);
    Engine::Log::Info(ExtensionMethods::Format("levelCheck: {0}; levelUpUnit: {1}; levelUpPrice: {2}", levelCheck,
                                               levelUpUnit, levelUpPrice),
                      this);
    if (levelCheck && levelUpUnit && levelUpPrice)
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                 MessageParameters(Page::UnitFreeUpgrade, &slot));
}

// Remembers the buy together with the count at its start, which is the value a later change must
// exceed.
void InGameShopTessarks::WaitForShip(DataUnit& unit, DataSlot& slot, bool fastBuy) {
    PendingShip pending;
    pending.unit.Reset(&unit);
    pending.slot.Reset(&slot);
    pending.buyNumber = unit.BuyNumber();
    pending.fastBuy = fastBuy;
    // The handler holds references rather than raw pointers and looks both up when called, so a
    // shop or ship that is gone by then is skipped.
    Engine::Ref<InGameShopTessarks> self(this);
    Engine::Ref<DataUnit> watched(&unit);
    pending.changes = unit.OnChangedItem.Connect([self, watched] {
        if (InGameShopTessarks* shop = self.Get()) shop->OnPendingShipChanged(watched.Get());
    });
    pendingShips.push_back(std::move(pending));
}

// Called at each change of a watched ship. With 4 recorded, a change at count 4 is ignored and one
// at 5 completes the buy.
void InGameShopTessarks::OnPendingShipChanged(DataUnit* unit) {
    if (!unit) return;
    const auto found = std::find_if(pendingShips.begin(), pendingShips.end(),
                                    [unit](const PendingShip& p) { return p.unit.Get() == unit; });
    // Placing the ship announces the kind before the buy is counted: wait for the count.
    if (found == pendingShips.end() || unit->BuyNumber() <= found->buyNumber) return;
    // The entry leaves the list before the follow-up runs, so a further change of the same ship
    // finds nothing and cannot finish this buy twice.
    PendingShip pending = std::move(*found);
    pendingShips.erase(found);
    pending.changes.Disconnect();

    // The ship goes to the slot it was bought for, or to the first free one when that was taken
    // while the video played.
    DataSlot* slot = pending.slot.Get();
    // The remembered slot is checked again because the board could change during the video. If it
    // no longer fits, the first slot in board order with the same kind and state is taken.
    if (!slot || !HoldsBoughtShip(*slot, unit->ReferenceId(), pending.fastBuy)) {
        slot = nullptr;
        if (DataSlots* board = Slots())
            for (size_t i = 0; i < board->Items().size() && !slot; ++i)
                if (HoldsBoughtShip(*board->Slot(i), unit->ReferenceId(), pending.fastBuy)) slot = board->Slot(i);
    }
    // The offer needs a slot; without one the buy still counts and only the sound is played.
    if (slot) AfterShipBought(*unit, *slot, pending.fastBuy);
    else PlayBuySound();
}

// Must run before a new Buy of the same ship: that buy raises the count, and a leftover entry
// would take it for its own video and repeat the follow-up.
void InGameShopTessarks::ForgetPendingShip(DataUnit* unit) {
    std::erase_if(pendingShips, [unit](const PendingShip& p) { return p.unit.Get() == unit; });
}

void InGameShopTessarks::BuyPermanentBonus(const std::string& id) {
    DataPermanentBonuses* lines = PermanentBonuses();
    DataPermanentBonus* line = lines ? lines->GetItem<DataPermanentBonus>(id) : nullptr;
    IPayer* payer = Payer();
    if (!line || !payer || !line->Buy(payer)) {
        Engine::Log::Error(ExtensionMethods::Format("Can't buy dataPermanentBonus: {0}", id), this);
        return;
    }
    // Nothing is charged here, as the line's Buy has already taken the payment. This price object
    // only carries the bonus's id, icon and text to the congratulation page.
    auto price = std::make_shared<ReferencePriceResource>();
    price->SetResourceType(ReferenceType::PermatentBonuses);
    price->SetResourceId(id);
    if (ReferenceBonusGrade* grade = line->CurrentGrade()) {
        price->SetIcon(grade->Icon());
        price->SetTextRight(grade->Description());
    }
    // The queued message holds a raw pointer, so this shared owner must outlive the function;
    // otherwise the page could open on a destroyed object.
    congratulations.push_back(price);
    // Without an events queue only the page is skipped; the bonus stays bought and the sound still
    // plays.
    if (ExtensionsBase::Exists(Qorv::StaticType::EventsQueue))
        if (auto* queue = ExtensionsBase::Instance<IEventsQueue>(Qorv::StaticType::EventsQueue))
            queue->AddToQueue(Qorv::StaticType::UI, Qorv::Message::RequestPage, false,
                              MessageParameters(Page::Congratulation, price.get()));
    PlayBuySound();
}

// A missing record, a missing payer and a refused payment all end in the same error line, without
// a sound.
void InGameShopTessarks::BuyTimeWarp(const std::string& id) {
    DataTimeWarps* warps = TimeWarps();
    DataTimeWarp* warp = warps ? warps->GetItem<DataTimeWarp>(id) : nullptr;
    IPayer* payer = Payer();
    if (warp && payer && warp->Buy(payer)) {
        PlayBuySound();
        return;
    }
    Engine::Log::Error(ExtensionMethods::Format("Can't buy dataTimeWarp: {0}", id), this);
}

// Used for every kind of buy, not just fast ones. A scene without a sound service stays silent and
// the purchase is unaffected.
void InGameShopTessarks::PlayBuySound() {
    if (!ExtensionsBase::Exists(Qorv::StaticType::Sounds)) return;
    if (auto* sounds = ExtensionsBase::Instance<ISounds>(Qorv::StaticType::Sounds)) sounds->Play(soundUnitFastBuy, {});
}

void InGameShopTessarks::DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, soundUnitFastBuy); }

} // namespace Qorv
