#pragma once

namespace Qorv::ExtensionsBase {

/// Seconds since 1970-01-01 00:00:00 UTC, with the fraction. Every call of one frame gives the
/// same value: the wall clock is read at the first call of a frame (counted by the world's frame
/// counter, so a time scale of 0 does not stop the clock) and cached for the rest of it. With no
/// world running there is no frame to share, and each call reads the wall clock.
double CurrentTime();

} // namespace Qorv::ExtensionsBase

namespace Qorv::ExtensionMethods {

/// The same clock as ExtensionsBase::CurrentTime.
inline double CurrentTime() { return ExtensionsBase::CurrentTime(); }

} // namespace Qorv::ExtensionMethods
