/*
 * Makes UI items by copying templates found by path. The kind and option overloads only build a
 * path and pass it to the path overload, which finds the template, copies it under the parent and
 * initialises the item. The current factory is kept in one shared reference that OnCreated sets
 * and OnDestroyed clears; Instance makes a factory when that reference is empty.
 */
#include "ui/items/ItemsFactory.h"

#include "content/ObjectTemplate.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IResourcesLoader.h"
#include "core/registry/StaticType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <memory>

namespace Qorv::UI {

namespace {

Engine::Ref<ItemsFactory>& CurrentFactory() {
    static Engine::Ref<ItemsFactory> instance;
    return instance;
}

} // namespace

ItemsFactory* ItemsFactory::Instance() {
    if (ItemsFactory* factory = CurrentFactory().Get()) return factory;
    Engine::World* world = Engine::World::Current();
    if (!world) {
        Engine::Log::Error("[ItemsFactory] there is no world to make the items factory in");
        return nullptr;
    }
    Engine::SceneObject* object = world->CreateObject("ItemsFactory");
    // The new factory is not stored here; its own OnCreated does that, as it does for a factory
    // placed in a scene.
    ItemsFactory* factory = object ? object->AddComponent<ItemsFactory>() : nullptr;
    return factory;
}

void ItemsFactory::OnCreated() {
    Owner()->SetSurvivesSceneLoad(true);
    CurrentFactory().Reset(this);
}

void ItemsFactory::OnDestroyed() {
    // An older factory may be destroyed after a newer one took over; the check keeps it from
    // clearing the newer one's entry.
    if (CurrentFactory().Get() == this) CurrentFactory().Reset();
}

IUIItem* ItemsFactory::Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters) {
    return Create(pathToItems + "/ItemType/" + ToString(type), parent, parameters);
}

IUIItem* ItemsFactory::Create(OptionElement element, Engine::SceneObject* parent,
                              const MessageParameters& parameters) {
    // This folder is fixed: it does not follow pathToItems.
    return Create("UI/Items/OptionElement/" + ToString(element), parent, parameters);
}

IUIItem* ItemsFactory::Create(std::string_view path, Engine::SceneObject* parent,
                              const MessageParameters& parameters) {
    Engine::World* world = GetWorld();
    if (!world) return nullptr;
    // Through the loader the template is read once; without one it is read for this copy only.
    const ObjectTemplate* found = nullptr;
    // Owns the template read without a loader and lives to the end of the method, so found stays
    // valid while the copy is made.
    std::unique_ptr<ObjectTemplate> uncached;
    // The direct read is used only when no loader is registered. A registered loader that does not
    // give the template leads to the error below, not to a second attempt.
    if (ExtensionsBase::Exists(StaticType::ResourcesLoader)) {
        if (auto* loader = ExtensionsBase::Instance<IResourcesLoader>(StaticType::ResourcesLoader))
            found = loader->Load<ObjectTemplate>(path);
    } else {
        uncached = ObjectTemplate::Load(path);
        found = uncached.get();
    }
    if (!found) {
        Engine::Log::Error(Name() + ": Path '" + std::string(path) + "' is not found", this);
        return nullptr;
    }
    Engine::SceneObject* copy = found->Instantiate(*world, parent);
    if (!copy) return nullptr; // reported by the loader
    IUIItem* item = copy->GetComponent<IUIItem>();
    if (!item) {
        Engine::Log::Error(Name() + ": Type of 'IItems' in path '" + std::string(path) + "' is not found", this);
        // Nothing owns a copy without an item: it would stay on screen for good.
        world->Destroy(copy);
        return nullptr;
    }
    // Runs once the copy stands under its parent and before the caller gets it, so callers must
    // not initialise a new item again.
    item->Initialize(parameters);
    return item;
}

void ItemsFactory::Refuse(IUIItem& item, const std::type_info& wanted) {
    // The name, world and owner are reached through the component side of the item. An item that
    // is not a component is logged as NULL and not destroyed here.
    auto* component = dynamic_cast<Engine::Component*>(&item);
    const std::string itemName = component ? component->Name() : std::string("NULL");
    // The message reads the item's name and class, so it is written before the object is
    // destroyed.
    Engine::Log::Error(Name() + ": the item '" + itemName + "' is a " + ParameterDetail::RuntimeTypeName(typeid(item)) +
                           ", not a " + ParameterDetail::RuntimeTypeName(wanted) + "; it is destroyed",
                       this);
    if (component && component->GetWorld()) component->GetWorld()->Destroy(component->Owner());
}

} // namespace Qorv::UI

namespace Qorv::ExtensionMethods {

UI::IUIItem* Create(UIItemType type, Engine::SceneObject* parent, const MessageParameters& parameters) {
    UI::ItemsFactory* factory = UI::ItemsFactory::Instance();
    return factory ? factory->Create(type, parent, parameters) : nullptr;
}

} // namespace Qorv::ExtensionMethods
