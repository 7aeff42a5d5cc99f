/*
 * Keeps the board's slots and lanes, adds up what its ships earn and pays out the gold earned
 * offline. That gold travels in two steps: GetOfflineEarningValue moves it from the sailing slots
 * into offlineEarned, and GetOfflineEarning later credits it through OfflineEarning, times 1, 2 or
 * 3, and clears it. The lane count, spawns, caps how many slots may be Busy; CheckSlots restores
 * that rule after IncrementSpawns and in Init.
 */
#include "editions/idle_merge/player/DataSlots.h"

#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

namespace {

// The designer slot every board slot is made of.
const char* const UsualSlot = "slots.usual";
// A new player's board.
constexpr size_t StartSlots = 4;
constexpr int64_t StartSpawns = 2;
// The designers' defaults, used when the designer collection is missing.
constexpr int64_t DefaultMaxSlots = 15;
constexpr int64_t DefaultMaxSpawns = 10;

// The id decides, not the state: a closed box is Hidden just as a free slot is, yet it holds a
// ship.
bool HasShip(const DataSlot& slot) { return !slot.UnitId().empty(); }

// What the ship in the slot is paid a second; 0 for a free slot or a kind without a player record.
double IncomeInSecond(const DataSlot& slot) {
    DataUnit* unit = slot.DataUnit();
    return unit ? unit->IncomeInSecond() : 0.0;
}

} // namespace

double DataSlots::EarningInSecond() const {
    double sum = 0.0;
    for (const auto& item : Items()) {
        const auto& slot = static_cast<const DataSlot&>(*item);
        if (slot.State() == UnitState::Busy) sum += IncomeInSecond(slot);
    }
    return sum;
}

double DataSlots::EarningFullInSecond() const {
    double sum = 0.0;
    for (const auto& item : Items()) sum += IncomeInSecond(static_cast<const DataSlot&>(*item));
    return sum;
}

bool DataSlots::HasFreeWay() const {
    int64_t sailing = 0;
    for (const auto& item : Items()) {
        const auto& slot = static_cast<const DataSlot&>(*item);
        if (HasShip(slot) && slot.State() == UnitState::Busy) ++sailing;
    }
    return sailing < spawns;
}

DataSlot* DataSlots::GetFree() const {
    for (const auto& item : Items()) {
        auto* slot = static_cast<DataSlot*>(item.get());
        if (!HasShip(*slot)) return slot;
    }
    return nullptr;
}

double DataSlots::GetOfflineEarningValue() {
    // By index, with the size read each turn, since GetFullEarning announces and a listener may
    // change the board.
    for (size_t i = 0; i < Items().size(); ++i) {
        DataSlot* slot = Slot(i);
        // Added to what is still uncollected: 100 left from before and 40 from this slot make 140.
        // GetFullEarning restarts the slot's count, so a second call right after does not add the
        // same span again.
        if (slot->State() == UnitState::Busy) offlineEarned += slot->GetFullEarning();
    }
    Send();
    return offlineEarned;
}

bool DataSlots::GetOfflineEarning(IPayer* payer, OfflineEarningGettingType gettingType) {
    switch (gettingType) {
    case OfflineEarningGettingType::Usual:
        OfflineEarning(1.0);
        return true;
    case OfflineEarningGettingType::Ads: {
        ReferenceSlots* designer = Reference();
        if (!designer) {
            Engine::Log::Error("No designer slots: the offline income cannot be doubled by a video", this);
            return false;
        }
        // The video reports back later, when the board may be gone; a plain this would then
        // dangle, while the Ref gives null and the answer is dropped.
        Engine::Ref<DataSlots> self(this);
        auto onWatched = [self](bool watched) {
            if (DataSlots* board = self.Get()) board->OnPay(watched);
        };
        return designer->OffLineEarningAdsPrice()->Pay(payer, onWatched);
    }
    case OfflineEarningGettingType::Gems: {
        ReferenceSlots* designer = Reference();
        if (!designer) {
            Engine::Log::Error("No designer slots: the offline income cannot be bought for gems", this);
            return false;
        }
        // Paid first, so a refused payment leaves offlineEarned as it was for another try.
        if (!designer->OffLineEarningGemsPrice()->Pay(payer, {})) return false;
        OfflineEarning(3.0);
        return true;
    }
    }
    return false;
}

void DataSlots::OfflineEarning(double koeff) {
    // The negated test turns away NaN as well as 0 and negative amounts. After a collection
    // offlineEarned is 0, so a second call credits nothing.
    if (!(offlineEarned > 0.0)) return;
    auto* gold = ExtensionsBase::GetData<DataResource>(ReferenceType::Resources, "resources.gold");
    // Without the gold record the income stays to be collected later rather than being lost.
    if (!gold) return;
    gold->Increment(offlineEarned * koeff);
    offlineEarned = 0.0;
    Send();
}

void DataSlots::OnPay(bool result) {
    if (result) OfflineEarning(2.0);
}

void DataSlots::IncrementSpawns(int64_t delta) {
    // The sum saturates instead of wrapping before the upper limit cuts it: 2 lanes plus 20 with a
    // limit of 10 give 10, while 2 minus 5 gives -3, raised to 0 below.
    spawns = std::min(SaturatingAdd(spawns, delta), MaxSpawns());
    // A lane price may ask for more lanes than there are: none is the least there can be.
    if (spawns < 0) spawns = 0;
    CheckSlots();
    Send();
}

void DataSlots::IncrementSlots(int64_t delta) {
    if (delta > 0) {
        const int64_t limit = MaxSlots();
        for (int64_t i = 0; i < delta; ++i) {
            if (static_cast<int64_t>(Items().size()) >= limit) break;
            if (!AppendSlot()) break;
        }
    } else {
        // Counts up to 0, so -3 makes three tries; a delta of 0 makes none and only announces.
        for (int64_t i = delta; i < 0 && !Items().empty(); ++i)
            if (!RemoveLastSlot()) break;
    }
    Send();
}

void DataSlots::CheckSlots() {
    int64_t sailing = 0;
    for (size_t i = 0; i < Items().size(); ++i) {
        DataSlot* slot = Slot(i);
        if (slot->State() != UnitState::Busy) continue;
        // Board order decides who stays: with 2 lanes the third Busy slot and those after it
        // become Normal.
        if (++sailing > spawns) slot->SetState(UnitState::Normal);
    }
}

void DataSlots::Init() {
    DataCollection::Init();
    // The break matters: when a slot cannot be made the size does not grow, and the loop would not
    // end.
    while (Items().size() < StartSlots)
        if (!AppendSlot()) break;
    // 0 counts as not set and turns into the 2 start lanes. CheckSlots has to follow, as it
    // compares against this number.
    if (spawns == 0) spawns = StartSpawns;
    CheckSlots();
}

bool DataSlots::AppendSlot() {
    std::unique_ptr<Qorv::Data> slot = Create(std::string(UsualSlot));
    if (!slot) {
        Engine::Log::Error(std::string("No slot added: the designer slot '") + UsualSlot + "' was not found", this);
        return false;
    }
    Add(std::move(slot));
    Send();
    return true;
}

bool DataSlots::RemoveLastSlot() {
    // On an empty board size() - 1 would wrap to a huge index; IncrementSlots rules that out
    // before each call.
    DataSlot* last = Slot(Items().size() - 1);
    if (HasShip(*last)) {
        // Cannot be the last slot itself, because that one holds a ship.
        DataSlot* free = GetFree();
        if (!free) {
            Engine::Log::Warning("Slot '" + last->Id() + "' is kept: its ship '" + last->UnitId() +
                                     "' has no free slot to move to",
                                 this);
            return false;
        }
        free->TakeShipOf(*last);
    }
    Remove();
    return true;
}

int64_t DataSlots::MaxSlots() {
    ReferenceSlots* designer = Reference();
    return designer ? designer->MaxSlots() : DefaultMaxSlots;
}

int64_t DataSlots::MaxSpawns() {
    ReferenceSlots* designer = Reference();
    return designer ? designer->MaxSpawns() : DefaultMaxSpawns;
}

void DataSlots::Add(std::unique_ptr<Qorv::Data> record) {
    if (!record) return;
    // This check is what lets Slot and the loops above use static_cast on the items.
    if (!dynamic_cast<DataSlot*>(record.get())) {
        Engine::Log::Error("Slots take slot records only: '" + record->Id() + "' dropped", this);
        return;
    }
    DataCollection::Add(std::move(record));
}

void DataSlots::Extract(const Engine::ValueDict* dictionary) {
    DataCollection::Extract(dictionary);
    // A missing file was reported by the items already.
    if (!dictionary) return;
    spawns = ExtensionsBase::Extract<int64_t>(dictionary, "spawns");
    if (spawns < 0) {
        // No lane can ever be earned back from below zero: read as none set, which gives the
        // start lanes.
        Engine::Log::Warning("Slots: a lane count of " + std::to_string(spawns) +
                                 " cannot be; the board starts again with its first lanes",
                             this);
        spawns = 0;
    }
    offlineEarned = ExtensionsBase::Extract<double>(dictionary, "offlineEarned");
    // Older files kept the golden boxes elsewhere (the box generator takes them over from there).
    goldenBoxesStored = dictionary->Find("goldenBoxes") != nullptr;
    goldenBoxes = goldenBoxesStored ? std::max<int64_t>(ExtensionsBase::Extract<int64_t>(dictionary, "goldenBoxes"), 0) : 0;
}

void DataSlots::SetGoldenBoxes(int64_t value) {
    value = std::max<int64_t>(value, 0);
    if (value == goldenBoxes) return;
    goldenBoxes = value;
    Send();
}

Engine::ValueDict DataSlots::Serialize() {
    Engine::ValueDict content = DataCollection::Serialize();
    content.Set("spawns", Engine::Value(spawns));
    content.Set("offlineEarned", Engine::Value(offlineEarned));
    // Written even when 0, so a file saved here loads with goldenBoxesStored true.
    content.Set("goldenBoxes", Engine::Value(goldenBoxes));
    return content;
}

} // namespace Qorv
