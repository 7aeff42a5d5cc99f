#pragma once

#include "core/program/CurrentTime.h"
#include "data/ClockSpan.h"
#include "data/player/Data.h"
#include "data/Revisions.h"
#include "data/contracts/IUnitRecord.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

class DataBonusSummary;
class DataSlot;
class DataSlots;
class IPayer;
class IPrice;

/// The player's record of one ship kind (ReferenceType::Units): how many were bought and owned,
/// what it earns, and buying and upgrading it. As a price's resource it stands for ships of this
/// kind on the board: paying empties that many slots.
/// JSON keys after the base's: "buyNumber", "ownNumber".
class DataUnit : public Data, public IUnitRecord {
public:
    /// Raised when a merge creates a ship of this kind.
    Engine::Callbacks<> OnMerge;

    DataUnit() = default;
    DataUnit(std::string id, const IReference& reference);

    /// Ships of this kind bought so far.
    int64_t BuyNumber() const { return buyNumber; }
    /// Ships of this kind that ever appeared on the board other than by moving.
    int64_t OwnNumber() const override { return ownNumber; }

    /// The ship kind's designer record, cached while its id matches.
    ReferenceUnit* Reference() override;
    /// The Earning setting of the kind times the earning bonus summary.
    float CurrentEarning();
    /// The Speed setting of the kind times the speed bonus summary.
    float CurrentSpeed();
    /// The gold a ship of this kind earns in a second: CurrentEarning times the speed bonus
    /// summary (the speed boost), not the kind's own Speed setting. The one figure behind the gold
    /// credited on the track and offline, the income shown and the time warps. Kept: worked out
    /// anew only when the record has a new revision, designer data changed, a summary's product
    /// was worked out anew, or the clock left the span of the boosts.
    double IncomeInSecond() {
        // Nothing changed anywhere and the boosts hold: the kept figure, without a look at them.
        if (income.changes == Revisions::Changes() && income.span.Holds(ExtensionsBase::CurrentTime()))
            return income.value;
        return RefreshIncome();
    }
    /// The gold earned since lastEarnedTS (IncomeInSecond a second, never less than 0), credited to
    /// "resources.gold".
    double Earning(double lastEarnedTS);
    /// The same amount, not credited.
    double GetEarning(double lastEarnedTS);
    /// The offline bonus summary's factor (1 without one).
    float OfflineBonus();
    /// Board slots holding this kind now (closed boxes and sailing ships included).
    int Amount() const override;
    /// The record of the kind one level up, cached once found; the warning "Next level not
    /// found: ..." and nullptr for the highest kind.
    DataUnit* NextUnit() override;

    /// Pays the kind's current price and puts a ship of it into the slot: an open ship for a fast
    /// buy, else a closed shop box; counts the buy. False, with nothing paid, when the price
    /// cannot be paid. Bought with a video, the ship is given when the video reports it was
    /// watched; the result then says whether the video started.
    bool Buy(IPayer* payer, DataSlot* slot, bool fastBuy);
    /// Pays the upgrade offer (the video or the gem price) and puts a closed box of the upgraded
    /// kind into the slot; false when the payment fails or there is no upgraded kind. With a
    /// video, the box is given when the video reports it was watched.
    bool LevelUp(IPayer* payer, DataSlot* slot, bool ads);
    /// One more ship owned, announced; a merge also raises OnMerge.
    void IncrementOwnNumber(bool merged);
    /// One more ship bought, announced.
    void IncrementBuyNumber();

    /// True when the player holds at least the price's amount of ships of this kind.
    bool CheckPay(IPrice& price, IPayer* payer) override;
    /// Empties slots holding this kind, in board order, until the price's amount is taken; true
    /// when at least one was emptied.
    bool Pay(IPrice& price, IPayer* payer) override;
    /// BuyNumber: the geometric gold price of the kind grows with it.
    int64_t PriceDependenceValue() const override { return buyNumber; }
    /// Always empty.
    std::string Bonus() const { return {}; }
    /// Does nothing.
    void OnLevelUpped() {}

    Engine::ValueDict Serialize() const override;
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    // No Revisions count is this: a figure never kept is never taken for a kept one.
    static constexpr uint64_t Never = UINT64_MAX;
    // IncomeInSecond and what it was worked out from. Kept only when the designer record and both
    // summaries were found, and both summaries keep their products.
    struct KeptIncome {
        double value = 0.0;
        bool valid = false;
        uint64_t changes = Never;
        uint64_t revision = 0;
        uint64_t designer = 0;
        const DataBonusSummary* earning = nullptr;
        uint64_t earningRevision = 0;
        const DataBonusSummary* speed = nullptr;
        uint64_t speedRevision = 0;
        ClockSpan span;
    };

    // The kept income when it still holds (noting the count it was checked under), else the
    // income worked out anew.
    double RefreshIncome();
    bool IncomeStillHolds(double now);
    // A summary the income was kept from, brought up to date: whether it is still the one, with
    // the same product.
    static bool SummaryHolds(DataBonusSummary* summary, const DataBonusSummary* seen, uint64_t revision);
    // The player's board, cached once found.
    DataSlots* Board() const;
    // The Bonus of the summary of name, cached once found; 1 while there is none.
    float SummaryBonus(Engine::Ref<DataBonusSummary>& cache, SettingName name);
    // Puts a bought ship into the slot, or the first free one when it was taken meanwhile.
    bool GiveBought(DataSlot* slot, bool fastBuy);

    int64_t buyNumber = 0;
    int64_t ownNumber = 0;
    // Not saved: lookups kept once found.
    mutable Engine::Ref<DataSlots> dataSlots;
    Engine::Ref<DataUnit> nextUnit;
    Engine::Ref<ReferenceUnit> referenceUnit;
    Engine::Ref<DataBonusSummary> dataTimeBonusEarning;
    Engine::Ref<DataBonusSummary> dataTimeBonusSpeed;
    Engine::Ref<DataBonusSummary> dataTimeBonusOffline;
    KeptIncome income;
};

} // namespace Qorv
