#pragma once

#include <cstdint>
#include <string>

namespace Qorv {

/// A designer row of an id-indexed container: an id and a path relative to the container's prefix.
class IResource {
public:
    virtual ~IResource() = default;
    /// The row's id, unique within its container.
    virtual int32_t ID() const = 0;
    /// The row's path, relative to the owning container's path prefix.
    virtual const std::string& Path() const = 0;
};

} // namespace Qorv
