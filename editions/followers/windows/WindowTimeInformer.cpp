/*
 * Shows a short-lived text banner: a first showing and a repeated request both end in Inform,
 * which writes the text and asks for a delayed close.
 */
#include "editions/followers/windows/WindowTimeInformer.h"

#include "core/contracts/ILocalization.h"
#include "editions/followers/windows/BannerParts.h"

#include <glm/glm.hpp>

namespace Qorv::MABBEX {

void WindowTimeInformer::AfterShow(const MessageParameters& parameters) {
    Window::AfterShow(parameters);
    Inform(parameters);
}

void WindowTimeInformer::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    // Read before the base reaction, which can change it, so that Inform below runs only for a
    // banner that was already up.
    const bool shown = OnScreen();
    Window::Reaction(message, parameters);
    if (shown && BannerParts::AsksAgain(*this, message, parameters)) Inform(parameters);
}

void WindowTimeInformer::Inform(const MessageParameters& parameters) {
    if (Engine::UI::Text* text = informerText.Get()) {
        text->SetText(ExtensionMethods::Translate(ExtensionMethods::Get<std::string>(parameters, 0)));
        text->SetColor(ExtensionMethods::Get<glm::vec4>(parameters, 0));
    }
    Close(BannerParts::Seconds(ExtensionMethods::Get<int>(parameters, 0), showTimeByDefault));
}

} // namespace Qorv::MABBEX
