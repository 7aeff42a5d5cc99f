#include "editions/idle_merge/player/DataUnit.h"

#include "core/program/CurrentTime.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/prices/IPrice.h"
#include "data/prices/ReferencePriceAds.h"
#include "editions/idle_merge/player/DataBonusSummary.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "editions/idle_merge/player/DataUnits.h"
#include "editions/idle_merge/ISummaryInfo.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionsBase::Extract;

namespace {

// Seconds since the stamp, never below 0: a clock set back, or a stamp saved with a clock ahead,
// earns nothing for that span rather than taking gold away.
double Elapsed(double since) {
    const double elapsed = ExtensionsBase::CurrentTime() - since;
    return elapsed > 0.0 ? elapsed : 0.0;
}

} // namespace

DataUnit::DataUnit(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

ReferenceUnit* DataUnit::Reference() {
    if (ReferenceUnit* cached = referenceUnit.Get(); cached && cached->Id() == referenceId) return cached;
    auto* found = dynamic_cast<ReferenceUnit*>(Data::Reference());
    referenceUnit.Reset(found);
    return found;
}

float DataUnit::SummaryBonus(Engine::Ref<DataBonusSummary>& cache, SettingName name) {
    if (DataBonusSummary* summary = cache.Get()) return summary->Bonus();
    // Without the summary service there is no bonus to apply: the plain figure stands.
    if (!ExtensionsBase::Exists(StaticType::SummaryInfo)) return 1.0f;
    auto* info = ExtensionsBase::Instance<ISummaryInfo>(StaticType::SummaryInfo);
    DataBonusSummary* summary = info ? info->GetSummary(name) : nullptr;
    if (!summary) return 1.0f;
    cache.Reset(summary);
    return summary->Bonus();
}

float DataUnit::CurrentEarning() {
    ReferenceUnit* unit = Reference();
    if (!unit) return 0.0f;
    return unit->Settings()->Item(SettingName::Earning)->current * SummaryBonus(dataTimeBonusEarning, SettingName::Earning);
}

float DataUnit::CurrentSpeed() {
    ReferenceUnit* unit = Reference();
    if (!unit) return 0.0f;
    return unit->Settings()->Item(SettingName::Speed)->current * SummaryBonus(dataTimeBonusSpeed, SettingName::Speed);
}

float DataUnit::OfflineBonus() { return SummaryBonus(dataTimeBonusOffline, SettingName::OfflineEarning); }

double DataUnit::RefreshIncome() {
    // Noted before the work: a change made while it runs makes the next read look again.
    const uint64_t changes = Revisions::Changes();
    const double now = ExtensionsBase::CurrentTime();
    if (IncomeStillHolds(now)) {
        income.changes = changes;
        return income.value;
    }
    income.designer = Revisions::Designer();
    // The figure shown used to be earning x speed while the gold credited was the earning alone:
    // the HUD promised more than was paid (by the kind's speed), and a bought speed boost doubled
    // the promise and paid nothing. The boost now raises the pay; the kind's speed only moves it.
    income.value = static_cast<double>(CurrentEarning()) *
                   static_cast<double>(SummaryBonus(dataTimeBonusSpeed, SettingName::Speed));
    DataBonusSummary* earning = dataTimeBonusEarning.Get();
    DataBonusSummary* speed = dataTimeBonusSpeed.Get();
    income.valid = referenceUnit.Get() && earning && earning->Kept() && speed && speed->Kept();
    income.changes = Never;
    if (!income.valid) return income.value;
    income.revision = Revision();
    income.earning = earning;
    income.earningRevision = earning->Revision();
    income.speed = speed;
    income.speedRevision = speed->Revision();
    income.span = earning->Span().Within(speed->Span());
    // The count from before the work: a summary worked out anew meanwhile makes the next read
    // look once more.
    income.changes = changes;
    return income.value;
}

bool DataUnit::SummaryHolds(DataBonusSummary* summary, const DataBonusSummary* seen, uint64_t revision) {
    if (!summary || summary != seen) return false;
    summary->Bonus();
    return summary->Kept() && summary->Revision() == revision;
}

bool DataUnit::IncomeStillHolds(double now) {
    if (!income.valid || income.revision != Revision() || income.designer != Revisions::Designer() ||
        !income.span.Holds(now) || !referenceUnit.Get())
        return false;
    return SummaryHolds(dataTimeBonusEarning.Get(), income.earning, income.earningRevision) &&
           SummaryHolds(dataTimeBonusSpeed.Get(), income.speed, income.speedRevision);
}

double DataUnit::GetEarning(double lastEarnedTS) { return Elapsed(lastEarnedTS) * IncomeInSecond(); }

double DataUnit::Earning(double lastEarnedTS) {
    const double amount = GetEarning(lastEarnedTS);
    if (amount > 0.0)
        if (auto* gold = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, "resources.gold"))
            gold->Increment(amount);
    return amount;
}

DataSlots* DataUnit::Board() const { return ExtensionsBase::CachedDatas(dataSlots, ReferenceType::Slots); }

int DataUnit::Amount() const {
    DataSlots* board = Board();
    if (!board) return 0;
    int count = 0;
    for (size_t i = 0; i < board->Items().size(); ++i)
        if (board->Slot(i)->UnitId() == referenceId) ++count;
    return count;
}

DataUnit* DataUnit::NextUnit() {
    if (DataUnit* cached = nextUnit.Get()) return cached;
    ReferenceUnit* unit = Reference();
    if (!unit) return nullptr;
    auto* units = ExtensionsBase::GetDatas<DataUnits>(ReferenceType::Units);
    DataUnit* found = units ? units->UnitOfLevel(unit->Level() + 1) : nullptr;
    if (!found) {
        Engine::Log::Warning("Next level not found: " + referenceId + ": " + std::to_string(unit->Level() + 1), this);
        return nullptr;
    }
    nextUnit.Reset(found);
    return found;
}

bool DataUnit::GiveBought(DataSlot* slot, bool fastBuy) {
    if (!slot || !slot->UnitId().empty()) {
        DataSlots* board = Board();
        slot = board ? board->GetFree() : nullptr;
    }
    if (!slot) {
        Engine::Log::Warning("No free slot for the bought '" + referenceId + "': the ship is not given", this);
        return false;
    }
    slot->SetUnit(referenceId, fastBuy ? UnitAction::BoughtFast : UnitAction::Bought);
    IncrementBuyNumber();
    return true;
}

bool DataUnit::Buy(IPayer* payer, DataSlot* slot, bool fastBuy) {
    ReferenceUnit* unit = Reference();
    if (!unit) return false;
    if (!slot) {
        Engine::Log::Error("Buy '" + referenceId + "': no slot to put the ship into", this);
        return false;
    }
    IPrice* price = unit->GetPrice(payer);
    if (!price || !price->Check(payer)) return false;
    if (dynamic_cast<ReferencePriceAds*>(price)) {
        // A video pays only once it reports that it was watched; the slot may have been taken by
        // then (a box landed), so the ship goes to the first free one.
        Engine::Ref<DataUnit> self(this);
        Engine::Ref<DataSlot> target(slot);
        auto onWatched = [self, target, fastBuy](bool watched) {
            if (!watched) return;
            if (DataUnit* bought = self.Get()) bought->GiveBought(target.Get(), fastBuy);
        };
        return price->Pay(payer, onWatched);
    }
    if (!price->Pay(payer, {})) return false;
    slot->SetUnit(referenceId, fastBuy ? UnitAction::BoughtFast : UnitAction::Bought);
    IncrementBuyNumber();
    return true;
}

bool DataUnit::LevelUp(IPayer* payer, DataSlot* slot, bool ads) {
    ReferenceUnit* unit = Reference();
    if (!unit) return false;
    if (!slot) {
        Engine::Log::Error("LevelUp '" + referenceId + "': no slot to upgrade", this);
        return false;
    }
    // Checked before paying: an upgrade that cannot be given must not be paid for.
    ReferenceUnit* upgraded = unit->LevelUpUnit();
    if (!upgraded) return false;
    const std::string upgradedId = upgraded->Id();
    if (ads) {
        Engine::Ref<DataSlot> target(slot);
        const std::string kind = referenceId;
        auto onWatched = [target, kind, upgradedId](bool watched) {
            if (!watched) return;
            DataSlot* held = target.Get();
            if (!held || held->UnitId() != kind) {
                Engine::Log::Warning("LevelUp '" + kind + "': the slot no longer holds the ship; nothing upgraded");
                return;
            }
            held->SetUnit(upgradedId, UnitAction::Bought);
        };
        return unit->AdsPriceLevelUp()->Pay(payer, onWatched);
    }
    if (!unit->InGemsPriceLevelUp()->Pay(payer, {})) return false;
    slot->SetUnit(upgradedId, UnitAction::Bought);
    return true;
}

void DataUnit::IncrementOwnNumber(bool merged) {
    ownNumber = SaturatingAdd(ownNumber, 1);
    Send();
    if (merged) OnMerge.Invoke();
}

void DataUnit::IncrementBuyNumber() {
    buyNumber = SaturatingAdd(buyNumber, 1);
    Send();
}

bool DataUnit::CheckPay(IPrice& price, IPayer* payer) { return price.GetAmount(payer) <= static_cast<double>(Amount()); }

bool DataUnit::Pay(IPrice& price, IPayer* payer) {
    double owed = price.GetAmount(payer);
    DataSlots* board = Board();
    if (!board) return false;
    bool emptied = false;
    // By index: emptying a slot announces it, and a listener may change the board.
    for (size_t i = 0; i < board->Items().size() && owed > 0.0; ++i) {
        DataSlot* slot = board->Slot(i);
        if (slot->UnitId() != referenceId) continue;
        slot->SetUnit(std::string(), UnitAction::Removed);
        owed -= 1.0;
        emptied = true;
    }
    return emptied;
}

Engine::ValueDict DataUnit::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("buyNumber", Engine::Value(buyNumber));
    dictionary.Set("ownNumber", Engine::Value(ownNumber));
    return dictionary;
}

void DataUnit::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    buyNumber = Extract<int64_t>(dictionary, "buyNumber");
    ownNumber = Extract<int64_t>(dictionary, "ownNumber");
}

} // namespace Qorv
