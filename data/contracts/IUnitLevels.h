#pragma once

#include <cstdint>

namespace Qorv {

class IUnitRecord;

/// The player's ship collection of the idle merge edition (ReferenceType::Units) by ship level.
class IUnitLevels {
public:
    virtual ~IUnitLevels() = default;

    /// The player's record of the ship kind of that level, or nullptr when there is none.
    virtual IUnitRecord* UnitByLevel(int64_t level) = 0;
};

} // namespace Qorv
