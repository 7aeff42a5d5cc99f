#pragma once

#include <string>
#include <vector>

namespace Qorv {

/// The names the bot dispatcher (StaticType::AIDispatcher) gives its bots, as the layers below the
/// action core read them: the leaderboard windows draw them for made-up rivals. The dispatcher's
/// full contract (IAIDispacther) is the action core's.
class IBotNicks {
public:
    virtual ~IBotNicks() = default;
    /// The bots' nick list (may be empty).
    virtual const std::vector<std::string>& Nicks() const = 0;
};

} // namespace Qorv
