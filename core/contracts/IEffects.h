#pragma once

#include "core/types/HitType.h"
#include "core/registry/IStatic.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class ParticleSystem;
class PhysicsMaterial;
class SceneObject;
struct RaycastHit;
} // namespace Engine

namespace Qorv {

/// The effects service (StaticType::Effects): visual effects by id, placed at a point, at an
/// object, or chosen by the kind of a hit and the material of the surface hit; finished effects go
/// back to a pool per id. A registered service, so a sender and a subscriber too (IStatic).
class IEffects : public virtual IStatic {
public:
    ~IEffects() override = default;

    /// The object under which loose pieces of effects go; the service's own object when none was
    /// set (it is kept from then on).
    virtual Engine::SceneObject* Container() = 0;
    /// Makes a new effect of an id at an object (never a pooled one). With setParent it becomes a
    /// child of the object, at its origin; without, it takes the object's world position and
    /// rotation. Nothing for an id below 0 or a missing object.
    virtual void Play(int id, Engine::SceneObject* parent, bool setParent) = 0;
    /// Starts the effect of an id at a world position (turned to the rotation when the effect is
    /// marked to rotate); gives the effect instance's object, or nullptr for an id below 0 or when
    /// nothing could be made.
    virtual Engine::SceneObject* Play(int id, glm::vec3 position, glm::quat rotation) = 0;
    /// The impact effect of a hit on a surface of that material (nullptr: the default material),
    /// turned to face along the normal. Nothing for HitType::None.
    virtual void Play(HitType hit, const Engine::PhysicsMaterial* material, glm::vec3 point, glm::vec3 normal) = 0;
    /// The same for a ray's hit: its collider's shared material, its point and its normal.
    virtual void Play(HitType hit, const Engine::RaycastHit& raycastHit) = 0;
    /// Returns a long-lived particle system to the pool of an id; nullptr is ignored.
    virtual void PutIntoPool(int id, Engine::ParticleSystem* particles) = 0;
};

} // namespace Qorv
