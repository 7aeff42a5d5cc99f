/*
 * Creates objects by id in two lazy steps: the first request indexes the subclass's rows, and the
 * first request for an id reads its template. Later requests use only these two maps, then place a
 * copy under the container.
 */
#include "content/ResourcesContainer.h"

#include "core/text/ExtensionMethodsText.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Qorv {

void ResourcesContainer::OnStarted() {
    // A container set in the designer is kept.
    if (!container) container.Reset(Owner());
}

void ResourcesContainer::BuildDictionary() {
    // A flag, not an emptiness test, so a container without rows is not indexed again.
    indexed = true;
    for (const IResource* row : GetResources()) {
        if (!row) continue;
        // emplace leaves an existing entry alone, which is how the first of two equal ids wins.
        auto [it, added] = dictionary.emplace(row->ID(), row->Path());
        if (!added)
            Engine::Log::Error(ExtensionMethods::Format("{0}: two rows have the id {1} ('{2}' and '{3}'); the first is used",
                                                        Owner()->Path(), row->ID(), it->second, row->Path()),
                               this);
    }
}

const ObjectTemplate* ResourcesContainer::LoadedTemplate(int32_t id, const std::string& fullPath) {
    auto it = loadedResources.find(id);
    // The cache is keyed by id alone and stores nullptr too, so changing path later does not
    // affect an id already requested.
    if (it == loadedResources.end()) it = loadedResources.emplace(id, ObjectTemplate::Load(fullPath)).first;
    return it->second.get();
}

Engine::SceneObject* ResourcesContainer::Instantiate(int32_t id, glm::vec3 position, glm::quat rotation,
                                                     const MessageParameters& instantiationData) {
    (void)instantiationData;
    return InstantiateResource(id, position, rotation);
}

Engine::SceneObject* ResourcesContainer::InstantiateResource(int32_t id, glm::vec3 position, glm::quat rotation) {
    if (!indexed) BuildDictionary();
    auto row = dictionary.find(id);
    if (row == dictionary.end()) return nullptr;
    // Plain joining: "FX/" and "Merge" give "FX/Merge", so path must bring its own slash.
    const std::string fullPath = path + row->second;
    const ObjectTemplate* source = LoadedTemplate(id, fullPath);
    if (!source) {
        Engine::Log::Error(ExtensionMethods::Format("Loading error: '{0}'", fullPath), this);
        return nullptr;
    }
    Engine::World* world = GetWorld();
    if (!world) return nullptr;
    Engine::SceneObject* copy = source->Instantiate(*world, container.Get());
    if (!copy) return nullptr;
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return copy;
}

} // namespace Qorv
