#pragma once

#include "content/IResource.h"
#include "content/ResourcesContainer.h"
#include "content/effects/FXEffect.h"
#include "content/effects/MaterialBinder.h"
#include "core/types/HitType.h"
#include "core/contracts/IEffects.h"
#include "core/registry/StaticService.h"
#include "core/registry/StaticType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsMaterialReference.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Qorv {

/// The effects service (StaticType::Effects; registers when its object is created, keeps the
/// object across scene loads, unregisters when destroyed while the entry is still its own, and
/// tells no one). A null subscriber is ignored without a line. Effects are templates
/// by id, its rows (`effects`) under the path prefix "FX/"; impacts are chosen from
/// `materialBinders` by the surface's material and the kind of hit, with `defaultMaterial`'s
/// binders for a material without any.
///
/// Finished effects come back through PutIntoPool and wait in the inactive child "pool", one first
/// in, first out list per id; a play by position takes the oldest live one (entries whose object
/// was destroyed meanwhile are dropped) before it makes a new one. A pooled effect is moved back
/// under the service's own object and restarted; a new one goes under `container` (the designer's
/// object, or this object once Container was asked; else it is a root and ends with its scene).
/// An id without a row is an error line and plays nothing.
///
/// It reacts to Message::Destroy (a new effect at the object; layouts: core/bus/Message.h) and Message::Hit
/// [HitType, material, point, normal] (an impact) from senders it subscribes to.
///
/// Designer fields: "container", "path", "syncronize", "effects", "defaultMaterial",
/// "materialBinders", "debug".
class Effects : public ResourcesContainer, public IEffects, public StaticService {
public:
    std::vector<FXEffect> effects;
    /// The surface of a hit that names no material or one without binders; designer data.
    Engine::PhysicsMaterialReference defaultMaterial;
    /// The impact table; of two rows for one material and kind of hit the later counts.
    std::vector<MaterialBinder> materialBinders;
    /// Logs every play.
    bool debug = false;

    Effects() : StaticService(SubscriberList::Walk::Snapshot, NullSubscriber::Ignored) {}

    void DeclareFields(Engine::FieldVisitor& v) {
        ResourcesContainer::DeclareFields(v);
        QORV_FIELD(v, effects);
        QORV_FIELD(v, defaultMaterial);
        QORV_FIELD(v, materialBinders);
        QORV_FIELD(v, debug);
    }

    /// The rows of `effects`.
    std::vector<const IResource*> GetResources() override;

    /// The object's name.
    std::string Description() const override;
    /// Renames the object.
    void SetDescription(const std::string& value) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Effects; }

    Engine::SceneObject* Container() override;
    void Play(int id, Engine::SceneObject* parent, bool setParent) override;
    Engine::SceneObject* Play(int id, glm::vec3 position, glm::quat rotation) override;
    void Play(HitType hit, const Engine::PhysicsMaterial* material, glm::vec3 point, glm::vec3 normal) override;
    void Play(HitType hit, const Engine::RaycastHit& raycastHit) override;
    /// Lists the particle system in the pool of the id and hides its object under the pool (its
    /// world place kept; it is not stopped). One already listed is listed again; one whose object
    /// is being destroyed is ignored.
    void PutIntoPool(int id, Engine::ParticleSystem* particles) override;

    /// The inactive child "pool" (made when missing).
    Engine::SceneObject* PoolRoot();
    /// Entries in the pool of an id, destroyed ones that were not taken yet included.
    size_t PoolSize(int id) const;

protected:
    void OnCreated() override;
    // Takes the place of the container's own start: `container` is not set to this object here.
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // The row with the id (the first of several), or nullptr.
    const FXEffect* Row(int id) const;
    // A new copy of the id's template at the origin, unrotated; nullptr when none could be made.
    Engine::SceneObject* Create(int id);
    // The oldest live pooled system of the id, taken out of the list; nullptr when none.
    Engine::ParticleSystem* TakeFromPool(int id);
    // The binders of a material, the table made at the first use; nullptr when it has none.
    const std::vector<MaterialBinder>* BindersOf(const Engine::PhysicsMaterial* material);

    Engine::Ref<Engine::SceneObject> poolRoot;
    bool materialsBuilt = false;
    std::vector<std::pair<Engine::Ref<Engine::PhysicsMaterial>, std::vector<MaterialBinder>>> materials;
    std::map<int, std::deque<Engine::Ref<Engine::ParticleSystem>>> pull;
};

} // namespace Qorv
