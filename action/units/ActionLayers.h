#pragma once

#include <string_view>

namespace Qorv {

/// The physics layers the action scenes define, by the names designer data and the Parts use
/// ("LocalPlayer", "RemotePlayer", ...), and their numbers. -1 for a name no scene defines.
int NameToLayer(std::string_view name);

} // namespace Qorv
