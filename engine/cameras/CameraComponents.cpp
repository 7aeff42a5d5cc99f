#include "engine/cameras/CameraComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/cameras/Camera.h"
#include "engine/cameras/ScenePointer.h"

namespace Engine {

void RegisterCameraComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    // Presses the canvas takes none of reach the colliders a camera shows.
    ScenePointer::Install();
}

} // namespace Engine
