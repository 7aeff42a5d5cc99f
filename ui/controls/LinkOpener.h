#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Engine {
class Object;
}

namespace Qorv::UI {

/// What opens a link in the system's web browser. Tests install their own.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    /// Starts opening the link; false when that could not be started.
    virtual bool Open(const std::string& url) = 0;
};

/// The desktop's opener: starts "xdg-open" with the link as its one argument (posix_spawnp with a
/// fixed argument list: no shell ever reads the link). It does not wait for the program: the
/// children that have ended are reaped at the next link.
class SystemLinkOpener final : public ILinkOpener {
public:
    bool Open(const std::string& url) override;

private:
    void ReapEnded();
    std::vector<pid_t> children;
};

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
