#pragma once

#include "services/ads/AdsBase.h"

namespace Qorv {

/// The IronSource provider (StaticType::AdsIronSource): loads every placement at Init.
/// Configuration: "ironsource.iOSId", "ironsource.androidId".
class AdsIronSource : public AdsBase {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AdsIronSource; }

protected:
    std::string_view ConfigName() const override { return "ironsource"; }
};

} // namespace Qorv
