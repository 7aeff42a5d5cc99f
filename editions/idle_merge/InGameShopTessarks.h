#pragma once

#include "core/registry/StaticBehaviour.h"
#include "data/prices/ReferencePriceResource.h"
#include "editions/idle_merge/player/DataPermanentBonuses.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataTimeWarps.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "core/contracts/IInGameShop.h"
#include "editions/idle_merge/reference/ReferenceSettingsLevelHelper.h"
#include "engine/Connection.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// The idle merge edition's in-game shop (StaticType::InGameShop). The views never buy: they send
/// Message::ItemShopBuy (ItemShopBuyMessage, core/bus/ItemShopBuyMessage.h) to the UI service, and this
/// service pays with the profile and applies the purchase (a ship into a free slot, the next grade
/// of an upgrade line, a time warp), then asks for the follow-up page and plays the buy sound.
/// Designer field: "soundUnitFastBuy".
class InGameShopTessarks : public StaticBehaviour, public IInGameShop {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::InGameShop; }

    /// After the base reaction: ItemShopBuy buys by its first ReferenceType (None or Units: a
    /// ship; PermatentBonuses: an upgrade grade; TimeWarps: a time warp; others are ignored);
    /// ProfileLoaded caches the player's ships, board, upgrade lines and time warps.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Buys a ship of kind id into the first free slot: an open ship for a fast buy, else a closed
    /// shop box, which may be offered for an upgrade (page UnitFreeUpgrade with the slot). A ship
    /// bought with a video arrives when the video reports it was watched, and the offer and the
    /// sound wait for it. Failures are logged: "Can't get free slot!", "Can't buy unit!".
    void BuyUnit(const std::string& id, bool fastBuy);
    /// Buys the next grade of the upgrade line id and queues its congratulation; "Can't buy
    /// dataPermanentBonus: {id}" when it cannot.
    void BuyPermanentBonus(const std::string& id);
    /// Buys the time warp id; "Can't buy dataTimeWarp: {id}" when it cannot.
    void BuyTimeWarp(const std::string& id);

    /// Sound played after every successful buy.
    int SoundUnitFastBuy() const { return soundUnitFastBuy; }
    void SetSoundUnitFastBuy(int value) { soundUnitFastBuy = value; }

    void DeclareFields(Engine::FieldVisitor& v);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // A ship bought with a video: it is given when the video reports back, which the shop sees as
    // one more buy of the kind.
    struct PendingShip {
        Engine::Ref<DataUnit> unit;
        // Left when the ship is given or forgotten.
        Engine::Connection changes;
        Engine::Ref<DataSlot> slot;
        int64_t buyNumber = 0;
        bool fastBuy = false;
    };

    // The upgrade offer for a ship just put into slot as a closed box, then the buy sound.
    void AfterShipBought(DataUnit& unit, DataSlot& slot, bool fastBuy);
    void OfferUpgrade(DataUnit& unit, DataSlot& slot);
    void WaitForShip(DataUnit& unit, DataSlot& slot, bool fastBuy);
    void OnPendingShipChanged(DataUnit* unit);
    void ForgetPendingShip(DataUnit* unit);
    void PlayBuySound();
    ReferenceSettingsLevelHelper& Helper();
    void CacheCollections();

    // Cached on ProfileLoaded; looked up again while absent.
    DataUnits* Units();
    DataSlots* Slots();
    DataPermanentBonuses* PermanentBonuses();
    DataTimeWarps* TimeWarps();

    int soundUnitFastBuy = 4;
    std::optional<ReferenceSettingsLevelHelper> settingsLevelHelper;
    Engine::Ref<DataUnits> dataUnits;
    Engine::Ref<DataSlots> dataSlots;
    Engine::Ref<DataPermanentBonuses> dataPermanentBonuses;
    Engine::Ref<DataTimeWarps> dataTimeWarps;
    std::vector<PendingShip> pendingShips;
    // The prices shown by queued congratulations: a queued message holds its parameters weakly.
    // One per grade bought, so the list is bounded by the grades of the upgrade lines.
    std::vector<std::shared_ptr<ReferencePriceResource>> congratulations;
};

} // namespace Qorv
