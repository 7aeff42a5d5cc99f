#pragma once

namespace Engine {

/// Registers the camera components under the names data files give them: Camera. Safe to call
/// again.
void RegisterCameraComponents();

} // namespace Engine
