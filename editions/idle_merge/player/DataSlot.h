#pragma once

#include "data/player/Data.h"
#include "data/Revisions.h"
#include "editions/idle_merge/player/UnitAction.h"
#include "editions/idle_merge/player/UnitBoxType.h"
#include "editions/idle_merge/player/UnitState.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace Qorv {

class DataUnit;

/// One board slot of the idle merge edition (ReferenceType::Slots): the ship kind standing in it
/// (none for a free slot), its state, and when its ship last had its earnings credited.
/// JSON keys after the base's: "unitId", "state" (a whole number), "lastEarnedTS" (seconds since
/// 1970 UTC, a number with a fraction; 0 = never). The box look is kept in memory only.
class DataSlot : public Data {
public:
    DataSlot() = default;
    DataSlot(std::string id, const IReference& reference);

    /// Clock time the ship in the slot last had its earnings credited; 0 = never.
    double LastEarnedTS() const { return lastEarnedTS; }
    /// Id of the ship kind in the slot ("units.ship001"); empty for a free slot.
    const std::string& UnitId() const { return unitId; }
    UnitState State() const { return state; }
    /// The look of a closed box; not saved, so a reloaded box shows as Usual.
    UnitBoxType BoxType() const { return boxType; }

    /// Puts a ship kind (or, with an empty id, nothing) into the slot. Moves and removals change
    /// no counter; every other action counts one more owned ship of the kind. A free slot is
    /// Hidden; bought and generated ships arrive as closed boxes (Hidden); merged and fast-bought
    /// ones, and moved ones, are Normal. Announced.
    void SetUnit(const std::string& unitId, UnitAction action);
    /// Sets the state; a ship sent sailing (Busy) starts earning now. Announced.
    void SetState(UnitState value);
    /// The player's record of the kind in the slot, or nullptr for a free slot (or a kind the
    /// player has no record of); cached while its id matches.
    Qorv::DataUnit* DataUnit() const {
        if (unitId.empty()) return nullptr;
        // Nothing changed anywhere since it was found: no id to compare.
        if (dataUnitChanges == Revisions::Changes())
            if (Qorv::DataUnit* kept = dataUnit.Get()) return kept;
        return FindUnit();
    }
    /// Credits the gold earned since LastEarnedTS (nothing the first time) and restarts the
    /// count; the amount credited. Announced, so that the next save keeps the new stamp.
    double Earning();
    /// Restarts the earning count now. Announced, so that the next save keeps the new stamp.
    void SaveEarningTS();
    /// The offline earning of the slot since LastEarnedTS, with the offline bonus, not credited;
    /// restarts the count (0 the first time). Announced.
    double GetFullEarning();

    Engine::ValueDict Serialize() const override;
    /// The base keys, "unitId", "state", "lastEarnedTS"; a free slot read as Busy becomes Hidden
    /// (announced).
    void Deserealize(const Engine::ValueDict* dictionary) override;

private:
    friend class DataSlots;
    // The board moves a ship out of a slot it removes: the ship keeps its state and stamp.
    void TakeShipOf(DataSlot& other);
    // The record of unitId: the cached one while its id matches, else looked up.
    Qorv::DataUnit* FindUnit() const;

    double lastEarnedTS = 0.0;
    std::string unitId;
    UnitState state = UnitState::Hidden;
    UnitBoxType boxType = UnitBoxType::Usual;
    // Not saved: the record of unitId, kept while its id matches.
    mutable Engine::Ref<Qorv::DataUnit> dataUnit;
    // The Revisions count under which dataUnit was last found to match (none yet: never one).
    mutable uint64_t dataUnitChanges = UINT64_MAX;
};

} // namespace Qorv
