#pragma once

#include <cstdint>

namespace Qorv {

class IReferenceUnit;

/// The designer ship collection of the idle merge edition (ReferenceType::Units) by ship level.
class IReferenceUnitLevels {
public:
    virtual ~IReferenceUnitLevels() = default;

    /// The designer ship kind of that level, or nullptr when there is none.
    virtual IReferenceUnit* ReferenceByLevel(int64_t level) = 0;
};

} // namespace Qorv
