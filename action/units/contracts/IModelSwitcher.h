#pragma once

#include "core/bus/ISender.h"

namespace Qorv {

/// Marker of the component that instantiates a unit's models; it sends Message::ModelInstantiated
/// to its subscribers (the first-person controller among them).
class IModelSwitcher : public virtual ISender {
public:
    ~IModelSwitcher() override = default;
};

} // namespace Qorv
