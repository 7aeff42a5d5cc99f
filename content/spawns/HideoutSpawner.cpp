/*
 * Ties a scene object to the cover-prop service: it registers at start, and on a spawn message
 * draws its chance and asks the service for a prop. The service calls back for the group, a random
 * size and the position and rotation, which come from the owner.
 */
#include "content/spawns/HideoutSpawner.h"

#include "core/registry/ExtensionsBase.h"
#include "engine/Random.h"
#include "content/spawns/Hideouts.h"
#include "content/spawns/Hideout.h"
#include "content/spawns/IHideouts.h"

namespace Qorv::SCENE {

glm::vec3 HideoutSpawner::Position() const { return Owner() ? Owner()->Position() : glm::vec3(0.0f); }

glm::quat HideoutSpawner::Rotation() const { return Owner() ? Owner()->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

HideoutSize HideoutSpawner::RandomSize() const {
    // An empty list has no index to draw, so it counts as Small.
    if (sizes.empty()) return HideoutSize::Small;
    return sizes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sizes.size())))];
}

void HideoutSpawner::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void HideoutSpawner::OnStarted() {
    if (auto* service = ExtensionsBase::Instance<IHideouts>(Qorv::StaticType::Hideouts)) service->AddSpawnerToGroup(this);
}

void HideoutSpawner::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Qorv::Message::Spawn) Spawn();
}

Engine::SceneObject* HideoutSpawner::Spawn() {
    // With probability 0.3 a draw of 0.25 goes on and 0.4 stops here. A lost draw never reaches
    // the service, so it uses no place of the group's cap.
    if (Engine::Random::Value() > probability) return nullptr;
    auto* service = ExtensionsBase::Instance<IHideouts>(Qorv::StaticType::Hideouts);
    if (!service) return nullptr;
    Engine::SceneObject* prop = service->Instantiate(this);
    if (prop && Owner()) prop->SetParent(Owner()->Parent());
    return prop;
}

} // namespace Qorv::SCENE
