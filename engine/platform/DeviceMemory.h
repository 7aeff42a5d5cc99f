#pragma once

namespace Engine::Platform {

/// The device's total system memory in MB, as SDL counts it (0 when the system does not say),
/// or the figure set with SetSystemMemoryMB.
int SystemMemoryMB();
/// Stands in for the device's figure (a test sizing what a phone of that memory would get); a
/// negative value goes back to the device's own.
void SetSystemMemoryMB(int value);

} // namespace Engine::Platform
