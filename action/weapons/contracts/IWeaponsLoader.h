#pragma once

#include "core/IStatic.h"

namespace Qorv {

/// The weapon pick-ups loader (StaticType::WeaponsLoader), as a key.
class IWeaponsLoader : public virtual IStatic {
public:
    ~IWeaponsLoader() override = default;
};

} // namespace Qorv
