/*
 * Reacts to messages in two ways: Reaction schedules a spawn through SpawnNextFrame or refills the
 * template list through Load. Spawn looks up the points afresh, draws a template for those that
 * pass the chance, builds the copy with InstantiateModel and hands it to PrepareModelToSpawn.
 * Points are kept as Refs and read through Spawners, which leaves out those that are gone;
 * templates are shared pointers, so the list keeps them alive. A spawn that comes before Load has
 * filled the list makes nothing.
 */
#include "content/spawns/SceneObjectsLoader.h"

#include "content/spawns/IBundleTemplates.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "core/registry/StaticContainer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "content/bundles/AssetBundlesLoader.h"

#include <algorithm>
#include <functional>

namespace Qorv {

namespace {

// Used for both subscribing and unsubscribing, so a service added here is covered at both ends.
constexpr Qorv::StaticType Services[] = {Qorv::StaticType::UI, Qorv::StaticType::UnitsContainer,
                                         Qorv::StaticType::SceneManager, Qorv::StaticType::AssetBundlesLoader};

// The first active object with the name, depth first over the roots (inactive ones are not seen).
Engine::SceneObject* FindActive(const Engine::World& world, const std::string& name) {
    // A std::function because the lambda calls itself by name, which a plain auto lambda cannot
    // do.
    std::function<Engine::SceneObject*(Engine::SceneObject*)> walk = [&](Engine::SceneObject* object) -> Engine::SceneObject* {
        // Cuts off the whole branch: children of an inactive or dying object are not visited, even
        // when one has the name.
        if (!object->ActiveInHierarchy() || object->IsDestroying()) return nullptr;
        if (object->Name() == name) return object;
        for (Engine::SceneObject* child : object->Children())
            if (Engine::SceneObject* found = walk(child)) return found;
        return nullptr;
    };
    for (Engine::SceneObject* root : world.Roots())
        if (Engine::SceneObject* found = walk(root)) return found;
    return nullptr;
}

} // namespace

// Built anew on each call unless a text was set, so it follows a renaming of the owner; setting an
// empty text brings the built form back.
std::string SceneObjectsLoader::Description() const {
    if (!description.empty()) return description;
    return "[" + ClassName() + "] " + (Owner() ? Owner()->Name() : std::string());
}

void SceneObjectsLoader::OnStarted() {
    for (Qorv::StaticType type : Services) ExtensionsBase::AddSubscriber(type, this);
}

void SceneObjectsLoader::OnDestroyed() {
    for (Qorv::StaticType type : Services) ExtensionsBase::RemoveSubscriber(type, this);
}

void SceneObjectsLoader::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (std::find(spawnMessages.begin(), spawnMessages.end(), message) != spawnMessages.end())
        StartRoutine(SpawnNextFrame(Engine::Ref<SceneObjectsLoader>(this)));
    // The flag is set even if Load finds no bundle service; later pages do not retry, but it opens
    // the BundleLoaded branch below, which does.
    if (message == Qorv::Message::SetPage && !loaded && ExtensionMethods::Get<Page>(parameters, 0) == Page::Base) {
        loaded = true;
        Load();
    }
    // A bundle of this kind has arrived after the first fetch: take its templates now.
    if (message == Qorv::Message::BundleLoaded && loaded &&
        ExtensionMethods::Get<AssetBundleType>(parameters, 0) == assetBundleType)
        Load();
}

// Static, with the Ref taken by value, so the waiting coroutine holds its own copy and touches no
// member until Get has shown that the loader still exists.
Engine::Routine SceneObjectsLoader::SpawnNextFrame(Engine::Ref<SceneObjectsLoader> self) {
    co_await Engine::NextFrame{};
    if (SceneObjectsLoader* loader = self.Get()) loader->Spawn();
}

// Clearing first means a missing service leaves an empty list, not the templates of an earlier
// fetch.
void SceneObjectsLoader::Load() {
    container.clear();
    auto* bundles = dynamic_cast<IBundleTemplates*>(StaticContainer::Get(Qorv::StaticType::AssetBundlesLoader));
    if (!bundles) return;
    // The returned vector is a temporary of this loop, so its pointers can be moved out; null
    // entries are dropped, which lets Spawn dereference without a check.
    for (auto& model : bundles->GetAllTemplates(assetBundleType))
        if (model) container.push_back(std::move(model));
}

void SceneObjectsLoader::FindSpawns() {
    spawners.clear();
    const Engine::World* world = Owner() ? Owner()->GetWorld() : Engine::World::Current();
    if (!world || spawnsParentName.empty()) return;
    Engine::SceneObject* parent = FindActive(*world, spawnsParentName);
    if (!parent) return;
    // ActiveSelf is enough here, since FindActive returned a parent that is active in the
    // hierarchy.
    for (Engine::SceneObject* child : parent->Children())
        if (child->ActiveSelf() && !child->IsDestroying()) spawners.emplace_back(child);
}

std::vector<Engine::SceneObject*> SceneObjectsLoader::Spawners() const {
    std::vector<Engine::SceneObject*> out;
    for (const auto& point : spawners)
        if (Engine::SceneObject* p = point.Get()) out.push_back(p);
    return out;
}

Engine::SceneObject* SceneObjectsLoader::GetRandomSpawn() {
    FindSpawns();
    const std::vector<Engine::SceneObject*> points = Spawners();
    if (points.empty()) return nullptr;
    return points[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))];
}

void SceneObjectsLoader::Spawn() {
    FindSpawns();
    for (Engine::SceneObject* point : Spawners()) {
        if (Engine::Random::Value() > probability) continue;
        if (container.empty()) continue;
        const auto& model = container[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(container.size())))];
        if (Engine::SceneObject* copy = InstantiateModel(*model, point)) PrepareModelToSpawn(copy);
    }
}

void SceneObjectsLoader::PrepareModelToSpawn(Engine::SceneObject*) {}

Engine::SceneObject* SceneObjectsLoader::InstantiateModel(
    int index, Engine::SceneObject* parent, const std::vector<std::shared_ptr<const ObjectTemplate>>& templates) {
    // Must come before the cast to size_t below, where -1 would turn into a huge number and be
    // treated as an index past the end.
    if (index < 0) {
        Engine::Log::Error("Try to choose incorrect unit model '" + std::to_string(index) + "'", this);
        return nullptr;
    }
    if (templates.empty()) {
        Engine::Log::Error("Try to choose incorrect unit model '" + std::to_string(index) + "/0'", this);
        return nullptr;
    }
    // Index 7 with 3 templates logs "7/3" and goes on with template 0, which exists because the
    // empty list was refused above. The line is logged before the reset so that it shows the index
    // asked for.
    if (static_cast<size_t>(index) >= templates.size()) {
        Engine::Log::Error("Try to choose incorrect unit model '" + std::to_string(index) + "/" +
                               std::to_string(templates.size()) + "'",
                           this);
        index = 0;
    }
    const auto& model = templates[static_cast<size_t>(index)];
    if (!model) {
        Engine::Log::Error("Unit model '" + std::to_string(index) + "' is empty", this);
        return nullptr;
    }
    return InstantiateModel(*model, parent);
}

Engine::SceneObject* SceneObjectsLoader::InstantiateModel(const ObjectTemplate& model, Engine::SceneObject* parent) {
    Engine::World* world = Owner() ? Owner()->GetWorld() : Engine::World::Current();
    if (!world || !parent) {
        Engine::Log::Error(Description() + ": no spawn point for '" + model.Name() + "'", this);
        return nullptr;
    }
    // Built without a parent, so the copy does not follow the spawn point afterwards and, being no
    // child of the spawn parent, is not taken for a spawn point by FindSpawns.
    Engine::SceneObject* copy = model.Instantiate(*world, nullptr);
    if (!copy) return nullptr;
    copy->SetPosition(parent->Position());
    copy->SetRotation(parent->Rotation());
    copy->SetLocalScale(parent->LocalScale());
    copy->SetName(model.Name());
    Engine::Log::Info("[<color=yellow>" + model.Name() + "</color>] instantiated asset", copy);
    return copy;
}

} // namespace Qorv
