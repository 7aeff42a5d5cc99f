/*
 * Scatters a unit's loose parts on death and restores them on respawn. OnStarted subscribes to the
 * hit points on the same object and records each part's place in a marker object, so it must run
 * before Reset can restore anything. After that Destroy leads to Blow and Respawn to Reset. The
 * lists parts and baseTransforms are matched by index.
 */
#include "action/weapons/destruction/Detonator.h"

#include "action/units/ActionLayers.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/WeaponMath.h"
#include "action/weapons/contracts/IExplosionSystem.h"
#include "action/weapons/contracts/IPlayerData.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffects.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"

namespace Qorv {

namespace EFFECTS {

void Detonator::OnStarted() {
    if (auto* hitPoints = Owner()->GetComponent<HitPointsSystem>()) hitPoints->AddSubscriber(this);
    baseTransforms.clear();
    for (const auto& part : parts) {
        Engine::Collider* collider = part.Get();
        if (!collider) {
            // An empty marker keeps the two lists in step: with parts {A, null, C}, C's marker
            // stays at index 2.
            baseTransforms.push_back({});
            continue;
        }
        Engine::SceneObject* object = collider->Owner();
        Engine::SceneObject* marker = GetWorld()->CreateObject(object->Name() + " Base");
        // The marker is a sibling of the part, so it moves with their shared parent.
        marker->SetParent(object->Parent());
        marker->SetLocalPosition(object->LocalPosition());
        marker->SetLocalRotation(object->LocalRotation());
        baseTransforms.push_back({Engine::Ref<Engine::SceneObject>(marker), object->Layer()});
    }
}

void Detonator::Reaction(Qorv::Message message, const MessageParameters&) {
    if (message == Qorv::Message::Destroy) Blow();
    else if (message == Qorv::Message::Respawn) Reset();
}

void Detonator::Blow() {
    auto* effects = dynamic_cast<IEffects*>(ExtensionsBase::Instance(StaticType::Effects));
    const int parallel = NameToLayer("Parallel");
    for (const auto& part : parts) {
        Engine::Collider* collider = part.Get();
        // A probability of 0.25 leaves the part in place on a draw of 0.6 and throws it on 0.1.
        if (!collider || Engine::Random::Value() > probability) continue;
        Engine::SceneObject* object = collider->Owner();
        collider->SetEnabled(true);
        const glm::vec3 position = object->Position();
        object->SetParent(effects ? effects->Container() : nullptr);
        // The position read before the change of parent is written back, so the part starts flying
        // from where it was.
        object->SetPosition(position);
        if (parallel >= 0) object->SetLayer(parallel);
        auto* body = object->GetComponent<Engine::Rigidbody>();
        if (!body) body = object->AddComponent<Engine::Rigidbody>();
        body->SetMass(300.0f);
        // An explosion force of 150000 from near the unit, fading to nothing at 10 units.
        const glm::vec3 origin = Owner()->Position() + WeaponMath::RandomInsideUnitSphere() * 3.0f;
        const glm::vec3 away = position - origin;
        const float distance = glm::length(away);
        const glm::vec3 direction = distance > 1e-4f ? away / distance : glm::vec3(0.0f, 1.0f, 0.0f);
        // At distance 4 the share is 0.6 and the force 90000; at 12 it would be -0.2, which is
        // raised to 0 so that the blast does not pull inward.
        const float share = std::max(0.0f, 1.0f - distance / 10.0f);
        body->AddForce(direction * 150000.0f * share);
        body->AddTorque(WeaponMath::RandomInsideUnitSphere() * 300000.0f, Engine::ForceMode::Impulse);
    }
}

void Detonator::Reset() {
    for (size_t i = 0; i < parts.size() && i < baseTransforms.size(); ++i) {
        Engine::Collider* collider = parts[i].Get();
        Engine::SceneObject* marker = baseTransforms[i].base.Get();
        if (!collider || !marker) continue;
        Engine::SceneObject* object = collider->Owner();
        collider->SetEnabled(false);
        // The parent comes first because the local rotation and position set next are relative to
        // it.
        object->SetParent(marker->Parent());
        object->SetLocalRotation(marker->LocalRotation());
        object->SetLocalPosition(marker->LocalPosition());
        // Without its body the part is no longer moved by physics; the next Blow adds a new one.
        if (auto* body = object->GetComponent<Engine::Rigidbody>()) GetWorld()->DestroyImmediate(body);
        object->SetLayer(baseTransforms[i].layer);
    }
}

} // namespace EFFECTS

} // namespace Qorv
