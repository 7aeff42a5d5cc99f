#pragma once

#include "core/OptionType.h"

namespace Qorv {

/// The options service (StaticType::Options).
class IOptions {
public:
    virtual ~IOptions() = default;
    /// The option's value; 0 for an option that does not exist.
    virtual float GetValue(OptionType type) const = 0;
};

} // namespace Qorv
