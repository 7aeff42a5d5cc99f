#pragma once

#include <cstdint>

namespace Qorv {

/// The player's record of one ship kind of the idle merge edition, as shared data code sees it.
class IUnitRecord {
public:
    virtual ~IUnitRecord() = default;

    /// Board slots holding this kind now (closed boxes and sailing ships included).
    virtual int Amount() const = 0;
    /// Ships of this kind that ever appeared on the board other than by moving.
    virtual int64_t OwnNumber() const = 0;
    /// The record of the kind one level up, or nullptr for the highest kind.
    virtual IUnitRecord* NextUnit() = 0;
};

} // namespace Qorv
