#pragma once

#include "core/IStatic.h"

namespace Qorv {

/// The explosion service (StaticType::ExplosionSystem), as a key.
class IExplosionSystem : public virtual IStatic {
public:
    ~IExplosionSystem() override = default;
};

} // namespace Qorv
