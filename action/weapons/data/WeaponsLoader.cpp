/*
 * Turns a plain weapon object into something that can be picked up, and finds weapon templates by
 * name. PrepareModelToSpawn adds the trigger, the item data, the spin and a mesh collider in turn.
 * The pick-up components are reached through the component registry by name, so this code needs
 * none of their concrete types. The item's id comes from the weapon storage service, looked up by
 * the model's object name.
 */
#include "action/weapons/data/WeaponsLoader.h"

#include "action/weapons/contracts/IInventoryItem.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "action/weapons/contracts/IWeaponStorage.h"
#include "content/ObjectTemplate.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/ItemShopType.h"
#include "core/utilities/ObjectUtilities.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>

#include <memory>

namespace Qorv {

using ExtensionMethods::Format;

namespace {

constexpr int32_t PickUpWeight = 10;

// A uniformly random point inside the unit ball.
glm::vec3 InsideUnitSphere() {
    // Draws from the enclosing cube and keeps the first point within the ball, which leaves the
    // result uniform. (0.5, 0.5, 0.5) has squared length 0.75 and is kept; (0.9, 0.9, 0) has 1.62
    // and is drawn again. About half the cube lies in the ball, so 32 misses in a row are next to
    // impossible; the zero vector then simply means no spin.
    for (int attempt = 0; attempt < 32; ++attempt) {
        const glm::vec3 p(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                          Engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
    return glm::vec3(0.0f);
}

Engine::Component* FindRegistered(Engine::SceneObject* object, std::string_view name) {
    // Compares registry names rather than C++ types; components without a registered name are
    // passed over.
    for (Engine::Component* component : object->Components())
        if (const std::string* registered = Engine::ComponentRegistry::NameOf(*component); registered && *registered == name)
            return component;
    return nullptr;
}

// The component registered under name on the object (added when missing, its designer fields set
// from fields), or nullptr with a warning when nothing is registered under that name.
Engine::Component* AddRegistered(Engine::SceneObject* object, std::string_view name, const Engine::ValueDict& fields,
                                 const Engine::Object* context) {
    // Reusing a component already there keeps a model that is prepared twice from collecting
    // duplicates.
    Engine::Component* component = FindRegistered(object, name);
    if (!component) {
        if (!Engine::ComponentRegistry::IsRegistered(name)) {
            Engine::Log::Warning(Format("[WeaponsLoader] {0} is prepared without {1}: no such component is registered",
                                        object->Name(), name),
                                 context);
            return nullptr;
        }
        component = object->AddComponent(Engine::ComponentRegistry::Create(name));
        if (!component) return nullptr;
    }
    // Applies to a component that was already present too, so its earlier values for these fields
    // are overwritten. With an empty dictionary the component keeps what it has.
    if (!fields.Empty()) {
        Engine::FieldVisitor::ReadState state{Engine::FieldSource{object->Name(), object->Path(), std::string(name)},
                                              nullptr, 0};
        Engine::FieldVisitor visitor(fields, state);
        Engine::ComponentRegistry::VisitFields(*component, visitor);
    }
    return component;
}

} // namespace

void WeaponsLoader::OnCreated() { RegisterInstance(); }

void WeaponsLoader::OnDestroyed() {
    // The registry entry goes first, before the base class tears down.
    UnregisterInstance();
    SceneObjectsLoader::OnDestroyed();
}

const ObjectTemplate* WeaponsLoader::GetWeaponByName(const std::string& name) const {
    // Empty list entries are skipped, and the first of several templates sharing a name wins.
    for (const auto& model : Container())
        if (model && model->Name() == name) return model.get();
    return nullptr;
}

void WeaponsLoader::PrepareModelToSpawn(Engine::SceneObject* model) {
    if (!model) {
        Engine::Log::Error(Description() + ": there is no weapon to prepare", this);
        return;
    }
    Engine::Log::Info(Format("[{0}] - prepare weapon to pick up!", ExtensionMethods::FormatString(model->Name(), "color:green")),
                      model);

    auto* sphere = ExtensionMethods::GetOrAdd<Engine::SphereCollider>(model);
    // Set on every call, so a sphere collider the model already had is turned into the pick-up
    // trigger.
    sphere->SetRadius(PickUpRadius);
    sphere->SetIsTrigger(true);

    AddRegistered(model, "PickUpWeapon", {}, this);

    // Stays -1 when there is no storage service or no record for the name; a record whose own id
    // is -1 ends in the same warning. The weapon is still prepared in each case.
    int32_t id = -1;
    if (auto* storage = ExtensionsBase::Instance<IWeaponStorage>(Qorv::StaticType::WeaponStorage))
        if (IWeaponData* record = storage->GetSettings(model->Name())) id = record->Id();
    if (id == -1)
        Engine::Log::Warning(Format("{0}: weapon {1} has no catalogue record: its inventory id is -1", Description(),
                                    model->Name()),
                             this);
    const Engine::ValueDict itemFields{{"itemType", Engine::Value(static_cast<int64_t>(ItemShopType::ItemPrimary))},
                                       {"weight", Engine::Value(static_cast<int64_t>(PickUpWeight))},
                                       {"id", Engine::Value(static_cast<int64_t>(id))}};
    // The fields are set by name, so the values are read back through IInventoryItem to catch a
    // component that did not take them. A mismatch is logged and the component stays on the model.
    if (Engine::Component* added = AddRegistered(model, "InventoryItem", itemFields, this)) {
        auto* item = dynamic_cast<IInventoryItem*>(added);
        if (!item || item->Id() != id || item->ItemType() != ItemShopType::ItemPrimary || item->Weight() != PickUpWeight)
            Engine::Log::Error(Format("{0}: the inventory item of {1} did not take its kind, weight and id",
                                      Description(), model->Name()),
                               this);
    }

    auto* body = ExtensionMethods::GetOrAdd<Engine::Rigidbody>(model);
    // The random vector is at most 1 long, so the torque is at most SpinTorque: (0.6, 0, 0) gives
    // 300 about the x axis.
    body->AddTorque(InsideUnitSphere() * SpinTorque);

    // The first child with a mesh collides by that mesh, convex, with the designer's material.
    for (Engine::MeshFilter* filter : model->GetComponentsInChildren<Engine::MeshFilter>(true)) {
        std::shared_ptr<const Engine::Mesh> mesh = filter->SharedMesh();
        // A mesh on the model itself does not count, nor does a filter without a mesh; the search
        // goes on to the next one.
        if (filter->Owner() == model || !mesh) continue;
        Engine::SceneObject* child = filter->Owner();
        auto* collider = ExtensionMethods::GetOrAdd<Engine::MeshCollider>(child);
        // The shared mesh is const, so the indices are copied into a vector that can be moved into
        // the collider.
        std::vector<int> triangles(mesh->Triangles().begin(), mesh->Triangles().end());
        collider->SetMesh(mesh->Vertices(), std::move(triangles));
        collider->SetConvex(true);
        collider->SetSharedMaterial(physicMaterial.Get());
        break;
    }

    AddRegistered(model, "InteractiveBehaviour", {}, this);
    // The field values must go in under the name the reactor declares, here oneTime.
    AddRegistered(model, "InteractiveReactorWeapon", Engine::ValueDict{{"oneTime", Engine::Value(true)}}, this);
}

} // namespace Qorv
