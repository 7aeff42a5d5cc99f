#pragma once

#include <cstdint>

namespace Qorv {

/// The board of the idle merge edition (the player's slot collection, ReferenceType::Slots), as
/// rewards see it: the earning reward reads its income, the slot and lane rewards change its counts.
class IBoardSlots {
public:
    virtual ~IBoardSlots() = default;

    /// Income per second of every ship on the board, sailing or not.
    virtual double EarningFullInSecond() const = 0;
    /// Adds board slots (up to the designer limit); a negative delta removes the last slots.
    virtual void IncrementSlots(int64_t delta) = 0;
    /// Adds track lanes (up to the designer limit); a negative delta takes lanes away.
    virtual void IncrementSpawns(int64_t delta) = 0;
};

} // namespace Qorv
