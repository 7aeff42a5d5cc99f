#pragma once

#include <cstdint>
#include <string>

namespace Qorv {

/// A designer ship kind of the idle merge edition, as shared data code sees it.
class IReferenceUnit {
public:
    virtual ~IReferenceUnit() = default;

    /// The ship's level, from 1.
    virtual int64_t Level() const = 0;
    /// Resource path of the icon shown while the kind is still locked.
    virtual std::string IconHidden() const = 0;
};

} // namespace Qorv
