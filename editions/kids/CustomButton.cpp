/*
 * Turns a pressed flow button into messages for the UI service. Action takes the pressed flag,
 * clears the event system's selection, blocks input and hands the loading screen a closure, which
 * passes the chosen action to Send. Send maps it to messages in a fixed order, or to none.
 */
#include "editions/kids/CustomButton.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/types/Page.h"
#include "editions/kids/InputBlock.h"
#include "editions/kids/LoadingScreen.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"

namespace Qorv::UI {

namespace {

void ToUI(Message message, const MessageParameters& parameters = MessageParameters()) {
    ExtensionsBase::Reaction(StaticType::UI, message, parameters);
}

} // namespace

// The order matters to GameManagerWumpe: CancelPage or RequestPage ends the running level first,
// and the message after it moves on from the level position or location that is still remembered.
// None and Pause send nothing, though Action still runs the curtain for them.
void CustomButton::Send(ButtonAction action) {
    switch (action) {
    case ButtonAction::ToMainMenu: ToUI(Message::RequestPage, MessageParameters(Page::Base)); break;
    case ButtonAction::ToNextLocation:
        ToUI(Message::RequestPage, MessageParameters(Page::Base));
        ToUI(Message::NextLocation);
        break;
    case ButtonAction::ToPreviousLocation:
        ToUI(Message::RequestPage, MessageParameters(Page::Base));
        ToUI(Message::PreviousLocation);
        break;
    case ButtonAction::ToLocation: ToUI(Message::CancelPage); break;
    case ButtonAction::ToNextLevel:
        ToUI(Message::CancelPage);
        ToUI(Message::NextItem);
        break;
    case ButtonAction::ToPreviousLevel:
        ToUI(Message::CancelPage);
        ToUI(Message::PreviousItem);
        break;
    case ButtonAction::Replay:
        ToUI(Message::CancelPage);
        ToUI(Message::ReplayLevel);
        break;
    case ButtonAction::ToNextLocationFirstLevel:
        ToUI(Message::CancelPage);
        ToUI(Message::RequestPage, MessageParameters(Page::Base));
        ToUI(Message::NextLocationFirstLevel);
        break;
    case ButtonAction::None:
    case ButtonAction::Pause: break;
    }
}

void CustomButton::Action() {
    if (!pressed) return;
    pressed = false;
    if (Engine::World* world = GetWorld()) Engine::UI::CanvasSystem::Of(*world).Events().SetSelectedObject(nullptr);
    ZIVIDA::InputBlock::BlockInput();
    // A copy by value: the closure needs neither this button nor its field when it runs.
    const ButtonAction chosen = action;
    ZIVIDA::LoadingScreen::Run([chosen] { Send(chosen); });
}

} // namespace Qorv::UI
