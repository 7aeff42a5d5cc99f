/*
 * Asks for the base page when the profile has loaded.
 */
#include "editions/minor/brindo/WindowLoadingScreen.h"

#include "core/types/Page.h"

#include <memory>

namespace Qorv::BRINDO {

void WindowLoadingScreen::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Stays readable if the base reaction destroys the window.
    const std::shared_ptr<Engine::Object*> life = LifeCell();
    Window::Reaction(message, parameters);
    if (*life && message == Qorv::Message::ProfileLoaded) Event(Qorv::Message::RequestPage, {Page::Base});
}

} // namespace Qorv::BRINDO
