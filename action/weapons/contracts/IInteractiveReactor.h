#pragma once

#include "core/bus/ISubscriber.h"

#include <cstdint>
#include <string>

namespace Qorv {

/// What an interactive object sets off. Members in slot order.
class IInteractiveReactor : public virtual ISubscriber {
public:
    ~IInteractiveReactor() override = default;

    virtual int32_t ID() const = 0;
    virtual void SetID(int32_t value) = 0;
    virtual std::string Name() const = 0;
    virtual void Use(int playerId) = 0;
};

} // namespace Qorv
