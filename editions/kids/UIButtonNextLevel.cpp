/*
 * Once the base button has handled the end of its tween, logs the click and posts NextItem,
 * without parameters, to the UI service.
 */
#include "editions/kids/UIButtonNextLevel.h"

#include "core/bus/Message.h"
#include "engine/Log.h"

namespace Qorv::UI {

namespace {

void ToUI(Message message, const MessageParameters& parameters = MessageParameters()) {
    ExtensionsBase::Reaction(StaticType::UI, message, parameters);
}

} // namespace

void UIButtonNextLevel::OnTweenComplete() {
    UIButtonBase::OnTweenComplete();
    Engine::Log::Info("OnNextButtonClick!", this);
    ToUI(Message::NextItem);
}

} // namespace Qorv::UI
