#pragma once

#include "ui/controls/ILinkOpener.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Engine {
class Object;
}

namespace Qorv::UI {

/// Opens links in the system's web browser through the installed opener.
class LinkOpener {
public:
    /// The installed opener (the system's one unless a test installed another).
    static ILinkOpener& Current();
    /// Installs an opener (not owned); nullptr goes back to the system's one.
    static void SetCurrent(ILinkOpener* opener);

    /// True for a link that may be opened: "https://" (the scheme in any letter case), then a host,
    /// and no blank or control character anywhere.
    static bool IsAllowed(std::string_view url);
    /// Opens an allowed link; any other is refused with an error line that begins with description
    /// (the caller's), with context, and gives false. False also when the opener could not start.
    static bool Open(std::string_view url, const std::string& description, const Engine::Object* context = nullptr);
};

} // namespace Qorv::UI
