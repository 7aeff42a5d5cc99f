#pragma once

#include "data/player/DataCollection.h"
#include "data/contracts/IBoardSlots.h"
#include "editions/idle_merge/player/DataSlot.h"
#include "editions/idle_merge/player/OfflineEarningGettingType.h"
#include "editions/idle_merge/reference/ReferenceSlots.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Qorv {

class IPayer;

/// The player's board (ReferenceType::Slots): the slots in board order, the number of track
/// lanes, the gold earned offline and not yet collected, and the golden boxes paid for and still
/// waiting for a free slot. A new player starts with 4 slots and 2 lanes.
/// JSON keys: "items", then "spawns" (a whole number), "offlineEarned" (a number with a
/// fraction) and "goldenBoxes" (a whole number; absent in files of older versions).
class DataSlots : public DataCollectionOf<DataSlot, ReferenceType::Slots>, public IBoardSlots {
public:
    using DataCollection::Add;

    /// Number of track lanes.
    int64_t Spawns() const { return spawns; }
    /// Gold earned offline and not yet collected.
    double OfflineEarned() const { return offlineEarned; }
    /// Golden boxes waiting in the box generator's queue. Kept with the board, so that one save
    /// writes a box and the queue it left (or the gems and the boxes they bought) together.
    int64_t GoldenBoxes() const { return goldenBoxes; }
    /// Sets the waiting golden boxes (never fewer than 0) and announces the change when it is one.
    void SetGoldenBoxes(int64_t value);
    /// True when the loaded file held "goldenBoxes" (a file of this version).
    bool GoldenBoxesStored() const { return goldenBoxesStored; }
    /// The slot at a board position (position < Items().size()).
    DataSlot* Slot(size_t position) const { return static_cast<DataSlot*>(Items()[position].get()); }

    /// Income per second of the sailing ships: DataUnit::IncomeInSecond of each, what they are paid.
    double EarningInSecond() const;
    /// Income per second of every ship on the board, sailing or not.
    double EarningFullInSecond() const override;
    /// True while fewer ships sail than there are lanes.
    bool HasFreeWay() const;
    /// The first free slot in board order, or nullptr.
    DataSlot* GetFree() const;

    /// Adds the offline earnings of every sailing ship to OfflineEarned (each slot restarts its
    /// count) and gives the total not yet collected.
    double GetOfflineEarningValue();
    /// Collects OfflineEarned: once (Usual, true), twice after a watched video (Ads: the result
    /// says whether the video started; the gold comes when it reports back), three times for
    /// gems (Gems: whether they were paid). False for any other way.
    bool GetOfflineEarning(IPayer* payer, OfflineEarningGettingType gettingType);
    /// Credits OfflineEarned x koeff to "resources.gold" and clears it.
    void OfflineEarning(double koeff);
    /// The video's answer: a watched video pays the offline income twice.
    void OnPay(bool result);

    /// Adds lanes (a negative delta takes them away), at most ReferenceSlots::MaxSpawns and never
    /// fewer than 0; then CheckSlots.
    void IncrementSpawns(int64_t delta) override;
    /// Adds slots up to ReferenceSlots::MaxSlots, or removes the last ones (delta <= 0). A ship in
    /// a removed slot moves to a free slot; when none is free, the slot stays.
    void IncrementSlots(int64_t delta) override;
    /// Keeps the first Spawns sailing ships sailing and calls the others back to the board.
    void CheckSlots();
    /// The base Init, then at least 4 slots, at least 2 lanes when none is set, and CheckSlots.
    void Init() override;

    /// The designer collection as ReferenceSlots.
    ReferenceSlots* Reference() { return dynamic_cast<ReferenceSlots*>(DataCollection::Reference()); }

    /// Takes slot records only (another record is logged and dropped).
    void Add(std::unique_ptr<Qorv::Data> record) override;
    /// The items, then "spawns", "offlineEarned" and "goldenBoxes". A negative lane count (a
    /// damaged file) is logged and read as none set; a negative box count reads as none.
    void Extract(const Engine::ValueDict* dictionary) override;
    Engine::ValueDict Serialize() override;

private:
    // A new slot of the designer slot "slots.usual" at the end of the board; false when it
    // cannot be made.
    bool AppendSlot();
    // Removes the last slot, moving its ship to the first free slot; false when the ship has
    // nowhere to go and the slot stays.
    bool RemoveLastSlot();
    int64_t MaxSlots();
    int64_t MaxSpawns();

    int64_t spawns = 0;
    double offlineEarned = 0.0;
    int64_t goldenBoxes = 0;
    bool goldenBoxesStored = false;
};

} // namespace Qorv
