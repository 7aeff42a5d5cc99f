#pragma once

#include "ui/controls/ILinkOpener.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace Qorv::UI {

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

} // namespace Qorv::UI
