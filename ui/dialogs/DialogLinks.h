#pragma once

#include <functional>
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

/// Looks up a link address that is configuration of the build or the device rather than designer
/// data, by its name; an empty text when the name is not configured.
using LinkConfiguration = std::function<std::string(std::string_view name)>;
/// Installs the lookup (the program installs the outside services' configuration file); an empty
/// function removes it, and every name then reads as not configured.
void SetLinkConfiguration(LinkConfiguration lookup);
/// The configured address of that name, or an empty text.
std::string ConfiguredLinkAddress(std::string_view name);

} // namespace Qorv::UI
