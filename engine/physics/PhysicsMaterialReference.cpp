#include "engine/physics/PhysicsMaterialReference.h"

namespace Engine {

PhysicsMaterial* PhysicsMaterialReference::Get() const {
    if (!resolved || resolvedPath != path) {
        resolved = true;
        resolvedPath = path;
        material.Reset(path.empty() ? nullptr : PhysicsMaterial::Load(path));
    }
    // A missing file is looked for again at the next Get.
    if (!material && !path.empty()) resolved = false;
    return material.Get();
}

void PhysicsMaterialReference::Set(PhysicsMaterial* value) {
    material.Reset(value);
    path = value ? value->Path() : std::string();
    resolvedPath = path;
    resolved = true;
}

} // namespace Engine
