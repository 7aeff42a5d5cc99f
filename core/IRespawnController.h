#pragma once

#include "core/IStatic.h"

namespace Qorv {

/// The respawn-point service of the shooter matches (StaticType::RespawnController). The service
/// base only looks it up and caches it for its subclasses.
class IRespawnController : public virtual IStatic {
public:
    ~IRespawnController() override = default;
};

} // namespace Qorv
