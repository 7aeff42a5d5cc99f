#pragma once

#include "core/bus/ISubscriber.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <string>

namespace Qorv::ZIVIDA {

/// Prints every UI message with its page to the log while printToConsole is on:
/// "MESSAGE IS {message}  /  PAGE IS {page}". Designer field: "printToConsole" (false).
class DebugMessageReceiver : public Engine::Behaviour, public ISubscriber {
public:
    bool printToConsole = false;
    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, printToConsole); }

    std::string Description() const override { return "[DebugMessageReceiver] " + Name(); }
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace Qorv::ZIVIDA
