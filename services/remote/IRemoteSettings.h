#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

/// The remote settings service (StaticType::RemoteSettings); it works on messages only.
class IRemoteSettings : public virtual IStatic {
public:
    ~IRemoteSettings() override = default;
};

} // namespace Qorv
