/*
 * Once the base button has handled the end of its tween, logs the click and posts CancelPage,
 * without parameters, to the UI service.
 */
#include "editions/kids/UIButtonCloseLevel.h"

#include "core/bus/Message.h"
#include "engine/Log.h"

namespace Qorv::UI {

namespace {

void ToUI(Message message, const MessageParameters& parameters = MessageParameters()) {
    ExtensionsBase::Reaction(StaticType::UI, message, parameters);
}

} // namespace

void UIButtonCloseLevel::OnTweenComplete() {
    UIButtonBase::OnTweenComplete();
    Engine::Log::Info("OnButtonClick!", this);
    ToUI(Message::CancelPage);
}

} // namespace Qorv::UI
