#pragma once

namespace Qorv {

/// A destructible mesh (an outside component).
class IDestructible {
public:
    virtual ~IDestructible() = default;

    virtual void ApplyDamage(int damage) = 0;
};

} // namespace Qorv
