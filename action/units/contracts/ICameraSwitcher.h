#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

class ICamera;

/// The camera switch service (StaticType::CameraSwitcher).
class ICameraSwitcher : public virtual IStatic {
public:
    ~ICameraSwitcher() override = default;

    virtual void AddCamera(ICamera* camera) = 0;
    virtual void RemoveCamera(ICamera* camera) = 0;
};

} // namespace Qorv
