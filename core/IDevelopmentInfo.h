#pragma once

#include <string>

namespace Qorv {

/// The development-information service (StaticType::DevelopmentInfo).
class IDevelopmentInfo {
public:
    virtual ~IDevelopmentInfo() = default;
    /// The build's version text.
    virtual std::string Version() const = 0;
};

} // namespace Qorv
