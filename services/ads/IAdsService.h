#pragma once

#include "core/contracts/IADS.h"
#include "core/registry/IStatic.h"

namespace Qorv {

/// An ads service as the mediation drives it: the mediation itself (StaticType::AdsManager) and
/// every ad network provider. It is a registered service (sender and subscriber), answers the ad
/// price's two calls and is prepared once by Init when the profile has loaded.
class IAdsService : public virtual IStatic, public IADS {
public:
    ~IAdsService() override = default;

    /// Prepares the service (the mediation binds its rows, a provider its network).
    virtual void Init() = 0;
};

} // namespace Qorv
