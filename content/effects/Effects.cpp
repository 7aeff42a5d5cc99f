/*
 * Plays effects by id, and chooses the id for an impact from the surface material and the kind of
 * hit. An impact ends in the play by position, which reuses a pooled effect before it makes a new
 * one; the play at an object makes a new one each time. PutIntoPool fills the per-id lists in
 * `pull` and parks the objects under the inactive pool root. The impact table is built from
 * `materialBinders` at the first lookup and not refreshed afterwards.
 */
#include "content/effects/Effects.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/bus/MessageParameter.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Qorv {

namespace {

// The constructor takes w first, so this is no rotation.
const glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);

template <class V>
std::string Text(const V& value) {
    return ParameterDetail::ValueText(value);
}

// The rotation that turns an object's forward axis (+Z) along the direction, its up axis (+Y) as
// close to the world's up as the direction allows; the identity for a zero direction.
glm::quat LookRotation(glm::vec3 direction) {
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length also ends here.
    if (!(length > 1e-6f)) return Identity;
    const glm::vec3 forward = direction / length;
    // For the direction (1, 0, 0) this gives right (0, 0, -1), and the up below becomes (0, 1, 0):
    // a quarter turn about +Y. The nearer the direction is to vertical, the shorter this vector
    // gets, hence the length test before it is normalized.
    glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
    // Straight up or down: no up to keep, so the shortest turn from +Z, a quarter turn about +X.
    if (glm::length(right) < 1e-6f)
        return glm::angleAxis(glm::radians(forward.y > 0.0f ? -90.0f : 90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    // The columns are where +X, +Y and +Z end up, so their order matters.
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

// Moves the object under the parent where it stands in the world.
void KeepWorldPose(Engine::SceneObject* object, Engine::SceneObject* parent) {
    if (!object || !parent) return;
    // Read before the parent changes, and written back only if the change was accepted. Only
    // position and rotation are restored.
    const glm::vec3 position = object->Position();
    const glm::quat rotation = object->Rotation();
    if (!object->SetParent(parent)) return;
    object->SetPosition(position);
    object->SetRotation(rotation);
}

} // namespace

std::vector<const IResource*> Effects::GetResources() {
    std::vector<const IResource*> rows;
    rows.reserve(effects.size());
    // The pointers lead into `effects` and hold only until that vector changes.
    for (const FXEffect& row : effects) rows.push_back(&row);
    return rows;
}

std::string Effects::Description() const { return Name(); }

void Effects::SetDescription(const std::string& value) {
    if (Owner()) Owner()->SetName(value);
}

void Effects::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    using ExtensionMethods::Get;
    // The index counts among parameters of the requested type, so the id and the object are both 0
    // here, while a hit's point and normal are vectors 0 and 1.
    if (message == Message::Destroy) {
        Play(Get<int>(parameters, 0), Get<Engine::SceneObject*>(parameters, 0), false);
    } else if (message == Message::Hit) {
        Play(Get<HitType>(parameters, 0), Get<const Engine::PhysicsMaterial*>(parameters, 0),
             Get<glm::vec3>(parameters, 0), Get<glm::vec3>(parameters, 1));
    }
}

Engine::SceneObject* Effects::Container() {
    if (!container) container.Reset(Owner());
    return container.Get();
}

const FXEffect* Effects::Row(int id) const {
    for (const FXEffect& row : effects)
        if (row.ID() == id) return &row;
    return nullptr;
}

Engine::SceneObject* Effects::Create(int id) { return Instantiate(id, glm::vec3(0.0f), Identity, MessageParameters{}); }

// Takes from the front, dropping dead entries on the way: from [destroyed, A, B] it returns A and
// leaves [B]. The effect is then in no list until PutIntoPool is called for it again.
Engine::ParticleSystem* Effects::TakeFromPool(int id) {
    const auto it = pull.find(id);
    if (it == pull.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        Engine::ParticleSystem* particles = list.front().Get();
        list.pop_front();
        if (particles && !particles->IsDestroying()) return particles;
    }
    return nullptr;
}

void Effects::Play(int id, Engine::SceneObject* parent, bool setParent) {
    // A negative id means no effect and is silent, unlike an unknown id. EffectSetting rows start
    // at -1, so an unset row plays nothing.
    if (id < 0) return;
    if (!parent) {
        Engine::Log::Error(ExtensionMethods::Format("{0}: Play: no object to play effect {1} at", Description(), id), this);
        return;
    }
    if (!Row(id)) {
        Engine::Log::Error(ExtensionMethods::Format("{0}: Play: no effect with id {1}", Description(), id), this);
        return;
    }
    Engine::SceneObject* object = Create(id);
    if (!object) return;
    if (setParent) {
        if (!object->SetParent(parent)) return;
        // Local zero puts the effect exactly on its new parent, which it then follows.
        object->SetLocalPosition(glm::vec3(0.0f));
        object->SetLocalRotation(Identity);
    } else {
        // Copies the place once, without following the object later. The rotation is taken
        // whatever the row's Rotate says.
        object->SetPosition(parent->Position());
        object->SetRotation(parent->Rotation());
    }
}

Engine::SceneObject* Effects::Play(int id, glm::vec3 position, glm::quat rotation) {
    if (debug)
        Engine::Log::Info(ExtensionMethods::Format("Play: [{0}]; position: {1}; rotation: {2}", id, Text(position),
                                                   Text(rotation)),
                          this);
    if (id < 0) return nullptr;
    const FXEffect* row = Row(id);
    if (!row) {
        Engine::Log::Error(ExtensionMethods::Format("{0}: Play: no effect with id {1}", Description(), id), this);
        return nullptr;
    }
    // Read now: the hooks of the effect's activation may change the rows.
    const bool rotate = row->Rotate();
    Engine::SceneObject* object = nullptr;
    if (Engine::ParticleSystem* pooled = TakeFromPool(id)) {
        object = pooled->Owner();
        object->SetActive(true);
        // Takes the object out from under the inactive pool root before the particles restart.
        KeepWorldPose(object, Owner());
        pooled->Play();
    } else {
        object = Create(id);
    }
    if (!object) return nullptr;
    if (debug)
        Engine::Log::Info(ExtensionMethods::Format("Play instantiated: [{0}]; position: {1}; rotation: {2}", object->Name(),
                                                   Text(position), Text(rotation)),
                          object);
    object->SetPosition(position);
    // Without Rotate the object keeps the rotation it has: that of its making, or for a pooled one
    // the world rotation carried over by KeepWorldPose.
    if (rotate) object->SetRotation(rotation);
    return object;
}

const std::vector<MaterialBinder>* Effects::BindersOf(const Engine::PhysicsMaterial* material) {
    if (!materialsBuilt) {
        // Set before the loop, so a binder without a material is reported once and not at every
        // hit.
        materialsBuilt = true;
        for (const MaterialBinder& binder : materialBinders) {
            Engine::PhysicsMaterial* surface = binder.Material();
            if (!surface) {
                Engine::Log::Error(ExtensionMethods::Format("{0}: the material binder '{1}' names no physics material "
                                                            "('{2}'); it is left out",
                                                            Description(), binder.Name(), binder.material.Path()),
                                   this);
                continue;
            }
            // Groups the binders by material object, not by name. Row order is kept within a
            // group, which the choice between duplicate rows in Play relies on.
            auto entry = std::find_if(materials.begin(), materials.end(),
                                      [surface](const auto& e) { return e.first.Get() == surface; });
            if (entry == materials.end()) entry = materials.insert(materials.end(), {Engine::Ref(surface), {}});
            entry->second.push_back(binder);
        }
    }
    if (!material) return nullptr;
    // The result points into `materials`, which stays unchanged once built, so callers may read it
    // without copying.
    for (const auto& [surface, binders] : materials)
        if (surface.Get() == material) return &binders;
    return nullptr;
}

void Effects::Play(HitType hit, const Engine::PhysicsMaterial* material, glm::vec3 point, glm::vec3 normal) {
    if (hit == HitType::None) return;
    if (debug)
        Engine::Log::Info(ExtensionMethods::Format("Play hit: {0}; material: {1}; point: {2}; normal: {3}", hit,
                                                   material ? material->Name() : std::string("NULL"), Text(point),
                                                   Text(normal)),
                          this);
    const Engine::PhysicsMaterial* fallback = defaultMaterial.Get();
    const std::vector<MaterialBinder>* binders = BindersOf(material ? material : fallback);
    // Reached when the hit's own material has no binders. One that has binders, but none for this
    // kind of hit, does not fall back to the default.
    if (!binders) binders = BindersOf(fallback);
    if (!binders) {
        Engine::Log::Error("Play hit: " + ToString(hit) + "; material: " + (material ? material->Name() : std::string("null")) +
                               "; point: " + Text(point) + "; normal: " + Text(normal),
                           this);
        return;
    }
    int effectId = -1;
    // Runs to the end on purpose: with ids 4 and 9 for the same hit, in that order, 9 is played.
    // With no match the id stays -1 and the play below does nothing.
    for (const MaterialBinder& binder : *binders)
        if (binder.Hit() == hit) effectId = binder.ID();
    // Turns the effect's +Z along the surface normal; a zero normal leaves it unrotated.
    Play(effectId, point, LookRotation(normal));
}

void Effects::Play(HitType hit, const Engine::RaycastHit& raycastHit) {
    Play(hit, raycastHit.sharedMaterial.Get(), raycastHit.point, raycastHit.normal);
}

Engine::SceneObject* Effects::PoolRoot() {
    // A root that was destroyed or is going away is replaced by a new one.
    if (poolRoot && !poolRoot->IsDestroying()) return poolRoot.Get();
    Engine::World* world = GetWorld();
    Engine::SceneObject* root = world ? world->CreateObject("pool", Owner()) : nullptr;
    if (root) root->SetActive(false);
    poolRoot.Reset(root);
    return root;
}

size_t Effects::PoolSize(int id) const {
    // Uses find because indexing would add an empty list for each id asked about.
    const auto it = pull.find(id);
    return it == pull.end() ? 0 : it->second.size();
}

void Effects::PutIntoPool(int id, Engine::ParticleSystem* particles) {
    if (!particles || particles->IsDestroying()) return;
    // The caller must pass the id the effect was made from, since nothing here checks it; a wrong
    // one would make later plays of that id show this effect. Adding at the back while
    // TakeFromPool takes from the front gives the oldest first.
    pull[id].emplace_back(particles);
    // Without a world there may be no pool root; the effect is then listed but stays where it is.
    KeepWorldPose(particles->Owner(), PoolRoot());
}

void Effects::OnCreated() { RegisterInstance(); }

// Makes the pool root ahead of time; PutIntoPool would otherwise create it on demand.
void Effects::OnStarted() { PoolRoot(); }

void Effects::OnDestroyed() { UnregisterInstance(); }

} // namespace Qorv
