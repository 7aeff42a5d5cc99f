#pragma once

#include "core/registry/StaticType.h"
#include "services/analytics/AnalitycsBase.h"

#include <string>
#include <string_view>

namespace Qorv {

/// An analytics adapter that registers (StaticType::Amplitude) and passes nothing on. It holds its
/// API key, read from the service configuration, and does not use it.
class AmplitudeAPI : public AnalitycsBase {
public:
    /// Configuration name of the API key.
    static constexpr std::string_view IdSetting = "amplitude.id";

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Amplitude; }

protected:
    void OnCreated() override;

private:
    std::string id;
};

} // namespace Qorv
