/*
 * Leads from the loading window to the login page in two steps: the base page is requested when
 * the profile loads, the login page a frame end later from a routine.
 */
#include "editions/minor/WindowLoadingToLogin.h"

#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "core/types/Page.h"
#include "engine/Log.h"

#include <memory>

namespace Qorv {

void WindowLoadingToLogin::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // The shared cell outlives the window, so it can still be read if the base reaction destroys
    // this object.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (!*life || message != Qorv::Message::ProfileLoaded) return;
    Event(Qorv::Message::RequestPage, {Page::Base});
    auto* routines = ExtensionsBase::Exists(Qorv::StaticType::Routines)
                         ? ExtensionsBase::Instance<IRoutines>(Qorv::StaticType::Routines)
                         : nullptr;
    if (!routines) {
        Engine::Log::Error(Description() + ": there is no routine host; the login page is requested at once");
        ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {Page::Login});
        return;
    }
    routines->StartStaticRoutine(this, LoginRoutine());
}

// Static, so the coroutine holds no window pointer and can resume after the window is gone.
Engine::Routine WindowLoadingToLogin::LoginRoutine() {
    co_await Engine::EndOfFrame{};
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage, {Page::Login});
}

} // namespace Qorv
