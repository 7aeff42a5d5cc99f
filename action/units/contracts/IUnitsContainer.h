#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

/// The units container service (StaticType::UnitsContainer), as a marker.
class IUnitsContainer : public virtual IStatic {
public:
    ~IUnitsContainer() override = default;
};

} // namespace Qorv
