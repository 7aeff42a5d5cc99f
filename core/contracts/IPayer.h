#pragma once

#include "core/files/ReferenceType.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// The payment side of the player data: prices, rewards and requirements find the player's
/// records through it. The profile service is the payer.
class IPayer {
public:
    virtual ~IPayer() = default;

    /// The price-dependence value of the record with designer id `id` in the collection of type.
    virtual int64_t GetDependence(ReferenceType type, const std::string& id) = 0;
    /// The player collection of type, or nullptr. The collections are the data layer's
    /// (DataCollection): a payer there returns them as such, and callers through this contract take
    /// them with GetDatas<DataCollection>.
    virtual Engine::Object* GetDatas(ReferenceType type) = 0;
    /// The player collection of type as a T, or nullptr when there is none or it is not a T.
    /// (An implementer that overrides GetDatas brings this one back with `using IPayer::GetDatas;`.)
    template <class T>
    T* GetDatas(ReferenceType type) {
        return dynamic_cast<T*>(GetDatas(type));
    }
};

} // namespace Qorv
