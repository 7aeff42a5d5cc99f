/*
 * Once the base button has handled the end of its tween, logs the click and asks the UI service
 * for a page, with Page::Base as the sole parameter.
 */
#include "editions/kids/UIButtonCloseLocation.h"

#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "engine/Log.h"

namespace Qorv::UI {

namespace {

void ToUI(Message message, const MessageParameters& parameters = MessageParameters()) {
    ExtensionsBase::Reaction(StaticType::UI, message, parameters);
}

} // namespace

void UIButtonCloseLocation::OnTweenComplete() {
    UIButtonBase::OnTweenComplete();
    Engine::Log::Info("OnButtonClick!", this);
    ToUI(Message::RequestPage, MessageParameters(Page::Base));
}

} // namespace Qorv::UI
