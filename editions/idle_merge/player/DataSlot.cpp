/*
 * Holds which unit stands in a slot, its state and the time it last earned. SetUnit turns an
 * action into a state and, for boxed units, a box type. The earning methods pass lastEarnedTS to
 * the unit and then move it to the current time. The unit is found by id and cached along with the
 * Revisions count it was checked under.
 */
#include "editions/idle_merge/player/DataSlot.h"

#include "core/program/CurrentTime.h"
#include "core/files/JsonConversion.h"
#include "data/DataLookups.h"
#include "editions/idle_merge/player/DataUnit.h"
#include "engine/Log.h"

namespace Qorv {

using ExtensionsBase::Extract;

DataSlot::DataSlot(std::string id, const IReference& reference) : Data(std::move(id), reference) {}

void DataSlot::SetUnit(const std::string& value, UnitAction action) {
    unitId = value;
    // Before the ship's record hears of it: its listeners may read this slot.
    Revise();
    if (unitId.empty()) {
        state = UnitState::Hidden;
    } else if (action == UnitAction::Moved || action == UnitAction::Removed) {
        // A ship that only changes place is not a new one, so its own number must not go up again.
        state = UnitState::Normal;
    } else {
        // Needs the new unitId set above, as the unit is found by it.
        if (Qorv::DataUnit* unit = DataUnit()) unit->IncrementOwnNumber(action == UnitAction::Merged);
        switch (action) {
        case UnitAction::Bought:
            state = UnitState::Hidden;
            boxType = UnitBoxType::Shop;
            break;
        case UnitAction::Generated:
            state = UnitState::Hidden;
            boxType = UnitBoxType::Usual;
            break;
        case UnitAction::GeneratedGold:
            state = UnitState::Hidden;
            boxType = UnitBoxType::Gold;
            break;
        // These ships appear without a box; boxType keeps its earlier value.
        case UnitAction::Merged:
        case UnitAction::BoughtFast:
            state = UnitState::Normal;
            break;
        default:
            break;
        }
    }
    Send();
}

void DataSlot::SetState(UnitState value) {
    state = value;
    // Earning time starts when the slot turns Busy, so the time before it is not passed to the
    // unit.
    if (state == UnitState::Busy) lastEarnedTS = ExtensionsBase::CurrentTime();
    Send();
}

Qorv::DataUnit* DataSlot::FindUnit() const {
    // Read before the lookup: a change made during it leaves the noted count behind the current
    // one.
    const uint64_t changes = Revisions::Changes();
    if (Qorv::DataUnit* cached = dataUnit.Get(); cached && cached->ReferenceId() == unitId) {
        dataUnitChanges = changes;
        return cached;
    }
    Qorv::DataUnit* found = ExtensionsBase::GetData<Qorv::DataUnit>(ReferenceType::Units, unitId);
    dataUnit.Reset(found);
    // A miss is noted as UINT64_MAX, not as the current count, so a unit that turns up later can
    // still be found.
    dataUnitChanges = found ? changes : UINT64_MAX;
    return found;
}

double DataSlot::Earning() {
    double amount = 0.0;
    // 0 means that no earning time was set. With the clock at 100 such a call gives 0 and stores
    // 100; the next call passes 100 to the unit.
    if (lastEarnedTS != 0.0)
        if (Qorv::DataUnit* unit = DataUnit()) amount = unit->Earning(lastEarnedTS);
    // Moved only after the amount is worked out; earlier, the elapsed time would be lost.
    lastEarnedTS = ExtensionsBase::CurrentTime();
    Send();
    return amount;
}

void DataSlot::SaveEarningTS() {
    lastEarnedTS = ExtensionsBase::CurrentTime();
    Send();
}

double DataSlot::GetFullEarning() {
    double amount = 0.0;
    if (lastEarnedTS != 0.0)
        if (Qorv::DataUnit* unit = DataUnit()) amount = unit->GetEarning(lastEarnedTS) * static_cast<double>(unit->OfflineBonus());
    // A GetEarning of 200 with an OfflineBonus of 1.5 has given 300 by here; moving the time keeps
    // the same span from being paid twice.
    lastEarnedTS = ExtensionsBase::CurrentTime();
    Send();
    return amount;
}

Engine::ValueDict DataSlot::Serialize() const {
    Engine::ValueDict dictionary = Data::Serialize();
    dictionary.Set("unitId", Engine::Value(unitId));
    dictionary.Set("state", Engine::Value(static_cast<int64_t>(state)));
    dictionary.Set("lastEarnedTS", Engine::Value(lastEarnedTS));
    return dictionary;
}

void DataSlot::Deserealize(const Engine::ValueDict* dictionary) {
    if (!dictionary) return;
    Data::Deserealize(dictionary);
    unitId = Extract<std::string>(dictionary, "unitId");
    const int64_t stored = Extract<int64_t>(dictionary, "state");
    if (stored < 0 || stored > static_cast<int64_t>(UnitState::Busy)) {
        // A closed box is the safe reading of a state this version does not know: the ship stays
        // and the player opens it.
        Engine::Log::Warning("Slot '" + id + "' has the unknown state " + std::to_string(stored) + ": read as Hidden", this);
        state = UnitState::Hidden;
    } else {
        state = static_cast<UnitState>(stored);
    }
    lastEarnedTS = Extract<double>(dictionary, "lastEarnedTS");
    // An empty slot has no unit to earn, so a stored Busy becomes Hidden, the state SetUnit gives
    // for an empty id.
    if (unitId.empty() && state == UnitState::Busy) {
        state = UnitState::Hidden;
        Send();
    }
}

// The other slot is left unchanged, so the caller has to empty it or both name the same unit. The
// own number is not raised, as no ship is new.
void DataSlot::TakeShipOf(DataSlot& other) {
    unitId = other.unitId;
    state = other.state;
    boxType = other.boxType;
    lastEarnedTS = other.lastEarnedTS;
    Send();
}

} // namespace Qorv
