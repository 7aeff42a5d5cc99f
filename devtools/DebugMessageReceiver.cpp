/*
 * Subscribes to UI messages when started and unsubscribes when destroyed; Reaction logs each
 * message it receives with the page taken from parameter 0.
 */
#include "devtools/DebugMessageReceiver.h"

#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv::ZIVIDA {

using ExtensionMethods::Get;

void DebugMessageReceiver::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void DebugMessageReceiver::OnStarted() { ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this); }
void DebugMessageReceiver::OnDestroyed() { ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this); }

void DebugMessageReceiver::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Tested for each message, so printing can be switched while running and the subscription
    // stays in place.
    if (!printToConsole) return;
    Engine::Log::Info("MESSAGE IS " + ToString(message) + "  /  PAGE IS " + ToString(Get<Page>(parameters, 0)), this);
}

} // namespace Qorv::ZIVIDA
