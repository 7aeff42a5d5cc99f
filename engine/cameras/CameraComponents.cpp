#include "engine/cameras/CameraComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/cameras/Camera.h"

namespace Engine {

void RegisterCameraComponents() { ComponentRegistry::Register<Camera>("Camera"); }

} // namespace Engine
