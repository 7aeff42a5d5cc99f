#pragma once

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticType.h"

#include <utility>

namespace Qorv {

/// One deferred message of the events queue: who receives it, the message and its parameters.
class EventData {
public:
    EventData() = default;
    EventData(Qorv::StaticType emitter, Qorv::Message message, MessageParameters parameters)
        : emitter(emitter), message(message), parameters(std::move(parameters)) {}

    /// The service that receives the message.
    Qorv::StaticType Emitter() const { return emitter; }
    void SetEmitter(Qorv::StaticType value) { emitter = value; }
    Qorv::Message Message() const { return message; }
    void SetMessage(Qorv::Message value) { message = value; }
    const MessageParameters& Parameters() const { return parameters; }
    void SetParameters(MessageParameters value) { parameters = std::move(value); }

    /// Delivers the message to the emitter service's own Reaction (not to its subscribers);
    /// dropped without a word when that service does not exist.
    void Send() const { ExtensionsBase::Reaction(emitter, message, parameters); }

private:
    Qorv::StaticType emitter{};
    Qorv::Message message{};
    MessageParameters parameters;
};

} // namespace Qorv
