#pragma once

namespace Qorv {

/// Marker of the first-person hands animation processor.
class IAnimatorProcessor {
public:
    virtual ~IAnimatorProcessor() = default;
};

} // namespace Qorv
