/*
 * Collects the renderers of a model and their materials, each on first use, and keeps them for
 * later calls. Materials and MaterialsDict both draw on Renderers but have separate flags and
 * caches, so each is a snapshot of the moment it was first asked for.
 */
#include "action/units/models/MaterialsContainer.h"

#include "engine/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Qorv {

std::vector<Engine::Renderer*> MaterialsContainer::Renderers() {
    std::vector<Engine::Renderer*> out;
    for (const auto& r : renderers)
        if (Engine::Renderer* live = r.Get()) out.push_back(live);
    // Stored references, even if all are dead by now, prevent a new search.
    if (!renderers.empty() || !Owner()) return out;
    for (Engine::Renderer* r : Owner()->GetComponentsInChildren<Engine::Renderer>(true)) {
        const Engine::SceneObject* object = r->Owner();
        // Leaving out the first letter matches both "Shadow" and "shadow".
        if (object->Name().find("hadow") != std::string::npos) continue;
        if (object->Tag() == ignoreTag) continue;
        if (object->GetComponent<Engine::ParticleSystem>()) continue;
        renderers.emplace_back(r);
        out.push_back(r);
    }
    return out;
}

const std::vector<std::shared_ptr<Engine::Material>>& MaterialsContainer::Materials() {
    if (!materialsRead) {
        materialsRead = true;
        for (Engine::Renderer* r : Renderers())
            for (auto& material : r->Materials())
                if (material) materials.push_back(material);
    }
    return materials;
}

std::map<Engine::Renderer*, std::shared_ptr<Engine::Material>> MaterialsContainer::MaterialsDict() {
    if (!dictRead) {
        // Set before gathering, so an empty result is final too.
        dictRead = true;
        for (Engine::Renderer* r : Renderers()) materialsDict.emplace_back(r, r->Material());
    }
    std::map<Engine::Renderer*, std::shared_ptr<Engine::Material>> out;
    // Renderers destroyed since the gathering are left out of the returned map.
    for (const auto& [renderer, material] : materialsDict)
        if (Engine::Renderer* live = renderer.Get()) out.emplace(live, material);
    return out;
}

} // namespace Qorv
