#pragma once

namespace Qorv {

/// The dresser of a unit's model.
class IUnitCustomizer {
public:
    virtual ~IUnitCustomizer() = default;
};

} // namespace Qorv
