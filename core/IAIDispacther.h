#pragma once

#include "core/IStatic.h"

#include <string>
#include <vector>

namespace Qorv {

/// The bot dispatcher service (StaticType::AIDispatcher), as the layers below the action core see
/// it: the names it gives its bots, which the leaderboard windows also draw for made-up rivals.
class IAIDispacther : public virtual IStatic {
public:
    /// The bots' nick list (may be empty).
    virtual const std::vector<std::string>& Nicks() const = 0;
};

} // namespace Qorv
