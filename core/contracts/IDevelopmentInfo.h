#pragma once

#include "core/types/PlatformType.h"

#include <string>

namespace Qorv {

/// The development-information service (StaticType::DevelopmentInfo): which build this is and
/// which platform it runs on. Only Version must be given; the rest have the desktop's answers so
/// that stand-ins of the service need not.
class IDevelopmentInfo {
public:
    virtual ~IDevelopmentInfo() = default;
    /// The build's version text.
    virtual std::string Version() const = 0;
    /// The version text of the network protocol.
    virtual std::string NetVersion() const { return Version(); }
    /// The running platform's name, one folder level of bundle download addresses.
    virtual std::string Platform() const { return "Linux"; }
    /// The running platform's kind.
    virtual Qorv::PlatformType PlatformType() const { return Qorv::PlatformType::Standalone; }
};

} // namespace Qorv
