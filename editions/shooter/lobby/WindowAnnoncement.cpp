/*
 * Shows a translated announcement for a limited time and hides it again. Reaction passes the text
 * key to Show, which starts the Banner routine; its handle, showRoutine, lets a later announcement
 * or a result table stop it early.
 */
#include "editions/shooter/lobby/WindowAnnoncement.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/ILocalization.h"
#include "engine/SceneObject.h"

namespace Qorv::UI {

std::string WindowAnnoncement::Description() const { return "[WindowAnnoncement] " + Owner()->Name(); }

void WindowAnnoncement::OnStarted() {
    Window::OnStarted();
    // Added on top of what the base window sets up, so announcements sent to Master arrive here
    // too.
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Master, this);
}

void WindowAnnoncement::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Master, this);
    Window::OnDestroyed();
}

void WindowAnnoncement::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    Window::Reaction(message, parameters);
    if (message == Qorv::Message::Annoncement) {
        Show(ExtensionMethods::Get<std::string>(parameters, 0));
    } else if (message == Qorv::Message::Result && ExtensionMethods::Get<bool>(parameters, 0) && OnScreen()) {
        // The result table opens over the battle (the match announces its end just before): the
        // banner would show through it.
        showRoutine.Stop();
        Show(false, {});
    }
}

void WindowAnnoncement::Show(const std::string& text) {
    // The old routine is stopped first, or it would hide the new text too early: with a time of 3
    // seconds, a second announcement at second 2 would vanish at 3 instead of 5.
    if (showRoutine.IsRunning()) {
        showRoutine.Stop();
        Show(false, {});
    }
    Show(true, {});
    showRoutine = StartRoutine(Banner(Engine::Ref<WindowAnnoncement>(this), text));
}

// A coroutine keeps its parameters across a wait, so the text is taken by value; a reference could
// dangle by then.
Engine::Routine WindowAnnoncement::Banner(Engine::Ref<WindowAnnoncement> self, std::string text) {
    WindowAnnoncement* window = self.Get();
    if (!window) co_return;
    if (Engine::UI::Text* shown = window->label.Get()) shown->SetText(ExtensionMethods::Translate(text));
    co_await Engine::WaitSeconds{window->time};
    // The window may be destroyed during the wait, so the pointer is fetched again before use.
    if ((window = self.Get())) window->Show(false, {});
}

} // namespace Qorv::UI
