#pragma once

namespace Qorv {

/// Whether this is a development build: console cheats that change the player's values act only
/// then. Set at compile time by defining QORV_DEVELOPMENT_BUILD for the core layer (the CMake option
/// of that name: on in every build but a release build); tools and tests may change it.
bool IsDevelopmentBuild();

/// Whether the core layer was compiled as a development build (what IsDevelopmentBuild starts as).
bool IsDevelopmentBuildByDefault();

/// Makes the process a development build (true) or a release build (false) from now on.
void SetDevelopmentBuild(bool value);

} // namespace Qorv
