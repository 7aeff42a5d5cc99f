#pragma once

#include "content/IResource.h"

#include <vector>

namespace Qorv {

/// A holder of id-and-path rows.
class IResourcesContainer {
public:
    virtual ~IResourcesContainer() = default;
    /// The rows, in designer order. The pointers are valid while the rows are not changed: read
    /// them at once, never keep them.
    virtual std::vector<const IResource*> Resources() = 0;
};

} // namespace Qorv
