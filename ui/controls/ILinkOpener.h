#pragma once

#include <string>
#include <sys/types.h>

namespace Qorv::UI {

/// What opens a link in the system's web browser. Tests install their own.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    /// Starts opening the link; false when that could not be started.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace Qorv::UI
