#pragma once

namespace Qorv {

namespace DevelopmentBuildDetail {

#if defined(QORV_DEVELOPMENT_BUILD)
inline constexpr bool Default = true;
#else
inline constexpr bool Default = false;
#endif

inline bool& Flag() {
    static bool flag = Default;
    return flag;
}

} // namespace DevelopmentBuildDetail

/// Whether this is a development build: console cheats that change the player's values act only
/// then. Set at compile time by defining QORV_DEVELOPMENT_BUILD (the CMake option of that name: on
/// in every build but a release build); tools and tests may change it.
inline bool IsDevelopmentBuild() { return DevelopmentBuildDetail::Flag(); }

/// Makes the process a development build (true) or a release build (false) from now on.
inline void SetDevelopmentBuild(bool value) { DevelopmentBuildDetail::Flag() = value; }

} // namespace Qorv
