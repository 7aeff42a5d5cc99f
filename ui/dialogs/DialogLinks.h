#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Qorv::UI {

/// Opens a link that a dialog holds in a designer field (a store page, the privacy policy) the
/// way the UI framework opens links (LinkOpener: https only, a fixed argument list). An empty
/// field is an error line naming it ("<description>: no link is set in '<field>'"); a refused
/// link is LinkOpener's error line. False when nothing was opened.
bool OpenConfiguredLink(const std::string& url, std::string_view field, const std::string& description,
                        const Engine::Object* context);

} // namespace Qorv::UI
