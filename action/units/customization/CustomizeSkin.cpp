/*
 * Dresses a renderer in a randomly numbered mesh and a material that shares its number.
 */
#include "action/units/customization/CustomizeSkin.h"

#include "engine/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Qorv {

void CustomizeSkin::Apply(int material, const std::string& meshesPath, const std::string& materialsPath) {
    const int n = Engine::Random::Range(0, meshVariants) + 1;
    // Only the mesh name is padded: a draw of 7 gives "_07" there but a plain 7 in the material
    // name.
    const std::string number = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    Engine::SkinnedMeshRenderer* renderer = skin.Get();
    if (!renderer) return;
    renderer->SetSharedMesh(Engine::Mesh::Load(meshesPath + resourceMesh + "_" + number));
    renderer->SetSharedMaterial(
        Engine::Material::Load(materialsPath + resourceMaterial + std::to_string(n) + "_" + std::to_string(material)));
}

} // namespace Qorv
