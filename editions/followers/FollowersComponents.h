#pragma once

namespace Qorv::MABBEX {

/// Registers the follower-gathering edition's components. Registering again does nothing.
void RegisterFollowersComponents();

} // namespace Qorv::MABBEX
