#pragma once

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

namespace Qorv {

/// One randomly dressed part (design data): a skinned renderer given one of meshVariants numbered
/// meshes and one of the numbered materials.
struct CustomizeSkin {
    std::string resourceMesh = "head";
    std::string resourceMaterial = "head";
    Engine::Ref<Engine::SkinnedMeshRenderer> skin;
    int meshVariants = 0;

    /// Draws a mesh n in [1, meshVariants] and gives the skin the mesh at meshesPath +
    /// resourceMesh + "_" + n in two digits ("Custom/Meshes/head_03") and the material at
    /// materialsPath + resourceMaterial + n + "_" + material ("Custom/Materials/head3_7"). A missing
    /// resource leaves the skin without a mesh or material (an error line names it).
    void Apply(int material, const std::string& meshesPath, const std::string& materialsPath);

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, resourceMesh);
        QORV_FIELD(v, resourceMaterial);
        QORV_FIELD(v, skin);
        QORV_FIELD(v, meshVariants);
    }
};

} // namespace Qorv
