/*
 * Runs the exit confirmation through messages. ApplyExitWindowData fills in the label and
 * windowAfterApply; a later ApplyWindowApply sends that page on as the answer, and both the apply
 * and the cancel message hide the window.
 */
#include "ui/dialogs/WindowApplyExit.h"

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace Qorv::UI {

std::string WindowApplyExit::Description() const { return "[WindowApplyExit] " + Name(); }

void WindowApplyExit::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    switch (message) {
    // A button's empty message holds no bool and reads as false, so it passes, while the answer's
    // true stops here. Without this test the answer, heard back, would set off another answer, and
    // so on without end.
    case Qorv::Message::ApplyWindowApply:
        // The answer form [page, true] is for the game-state service; this window sent it.
        if (ExtensionMethods::Get<bool>(parameters, 0)) break;
        Event(Qorv::Message::ApplyWindowApply, {windowAfterApply, true});
        Show(false, MessageParameters());
        break;
    case Qorv::Message::ApplyWindowCancel:
        Show(false, MessageParameters());
        break;
    case Qorv::Message::ApplyExitWindowData:
        if (Engine::UI::Text* caption = captionText.Get())
            caption->SetText(ExtensionMethods::Get<std::string>(parameters, 0));
        // Stored whether or not a label is set, because the answer is built from this field.
        windowAfterApply = ExtensionMethods::Get<Page>(parameters, 0);
        break;
    default:
        break;
    }
}

void WindowApplyExit::Show(bool show, const MessageParameters& parameters) {
    Window::Show(show, parameters);
    if (Engine::SceneObject* object = Owner()) object->SetAsLastSibling();
}

void WindowApplyExit::OnDestroyed() {
    Engine::Log::Info(Name() + " OnDestroy", this);
    Window::OnDestroyed();
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
}

} // namespace Qorv::UI
