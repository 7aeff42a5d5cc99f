#pragma once

#include "core/registry/StaticType.h"
#include "services/analytics/AnalitycsBase.h"

namespace Qorv {

/// An analytics adapter that registers (StaticType::Facebook) and passes nothing on.
class FacebookAPI : public AnalitycsBase {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Facebook; }

    /// Does nothing.
    void Init() {}
    /// The application was paused (true) or resumed (false); does nothing.
    void OnApplicationPause(bool paused) { (void)paused; }
};

} // namespace Qorv
