#pragma once

#include "core/registry/IStatic.h"
#include "core/bus/MessageParameters.h"

namespace Qorv {

/// The explosion service (StaticType::ExplosionSystem).
class IExplosionSystem : public virtual IStatic {
public:
    ~IExplosionSystem() override = default;

    /// Hits every hittable thing within the radius of the request's settings, each after a delay
    /// that grows with its distance, then sends Message::Explosion with the request. The request is
    /// read by type: performer id (first int), the source's team (second int), the centre (first
    /// 3-vector), the weapon's settings (first Settings).
    virtual void Explosion(const MessageParameters& parameters) = 0;
};

} // namespace Qorv
