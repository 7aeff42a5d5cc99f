#pragma once

#include "core/registry/IStatic.h"

namespace Qorv {

class Way;

/// The ways service (StaticType::Ways) as walkers see it: the ways of the loaded scene, handed out
/// by place or at random. The pointers are valid for the current frame.
class IWays : public virtual IStatic {
public:
    ~IWays() override = default;

    /// A way drawn uniformly from the collected ones, or nullptr when there are none.
    virtual Way* GetRandom() = 0;
    /// The way at that place of the collection, or nullptr when index is outside [0, count).
    virtual Way* GetByIndex(int index) = 0;
};

} // namespace Qorv
