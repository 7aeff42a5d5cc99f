#pragma once

#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"

#include <string>

namespace Qorv {

/// Receiver of bus messages. Every notification between components is one Reaction call.
class ISubscriber {
public:
    virtual ~ISubscriber() = default;

    /// Text that names the receiver in log lines.
    virtual std::string Description() const = 0;
    virtual void SetDescription(const std::string& value) = 0;
    /// Handles one message. The parameters are read by type and position with
    /// ExtensionMethods::Get<T>; they are only valid during the call (copy what you keep).
    virtual void Reaction(Qorv::Message message, const MessageParameters& parameters) = 0;
};

} // namespace Qorv
