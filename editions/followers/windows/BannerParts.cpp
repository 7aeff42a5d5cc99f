/*
 * Decides whether a message is a repeated page request for a banner that is already showing, so
 * that the banner can take it as a fresh one.
 */
#include "editions/followers/windows/BannerParts.h"

#include "core/types/Page.h"
#include "ui/pages/Window.h"

#include <algorithm>

namespace Qorv::MABBEX::BannerParts {

bool AsksAgain(const UI::Window& window, Qorv::Message message, const MessageParameters& parameters) {
    if (message != Qorv::Message::SetPage || !window.OnScreen()) return false;
    const Page page = ExtensionMethods::Get<Page>(parameters, 0);
    return std::find(window.pages.begin(), window.pages.end(), page) != window.pages.end();
}

} // namespace Qorv::MABBEX::BannerParts
