/*
 * Makes an object dangerous to players according to its damageType. The explosion kind acts on the
 * Destroy message and asks the explosion system for a blast with this object's settings. The two
 * collision kinds act on contact: solid hits and trigger touches both end in CheckCollision, which
 * looks for a player on the other object and may call its Suicide.
 */
#include "action/weapons/destruction/DamageableObject.h"
#include "action/weapons/contracts/InteractDamageType.h"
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

namespace Qorv {

namespace {

// Climbs to the topmost parent; a null object gives null.
Engine::SceneObject* Root(Engine::SceneObject* object) {
    while (object && object->Parent()) object = object->Parent();
    return object;
}

} // namespace

ISettingsContainer* DamageableObject::Container() {
    // Looked up at first use and kept; while none is found, each call searches again.
    if (!container) container.Reset(Owner()->GetComponent<ISettingsContainer>());
    return container.Get();
}

void DamageableObject::Reaction(Qorv::Message message, const MessageParameters&) {
    // Other messages, and objects of the collision kinds, stop here.
    if (message != Qorv::Message::Destroy || damageType != InteractDamageType::Explosion) return;
    ISettingsContainer* holder = Container();
    if (!holder) {
        Engine::Log::Error("'" + Owner()->Name() + "' settings container is null!!!", this);
        return;
    }
    if (auto* explosions = dynamic_cast<IExplosionSystem*>(ExtensionsBase::Instance(StaticType::ExplosionSystem)))
        explosions->Explosion({-1, Owner()->Position(), holder->GetSettings(), -1});
}

void DamageableObject::OnHitEnter(const Engine::Collision& collision) {
    if (!collision.collider) return;
    Engine::Log::Warning("'" + Owner()->Name() + "' hit '" + collision.collider->Owner()->Name() + "'", this);
    CheckCollision(*collision.collider);
}

void DamageableObject::OnTouchEnter(Engine::Collider& other) {
    Engine::Log::Warning("'" + Owner()->Name() + "' touch '" + other.Owner()->Name() + "'", this);
    CheckCollision(other);
}

void DamageableObject::CheckCollision(Engine::Collider& other) {
    Engine::Log::Warning("'" + Owner()->Name() + "' CheckCollision '" + other.Owner()->Name() + "'", this);
    // A hit may land on any collider deep in a unit, so the player data is sought on the root of
    // its hierarchy. Objects between the collider and the root are not searched.
    auto* handler = Root(other.Owner())->GetComponent<IPlayerData>();
    if (!handler) {
        Engine::Log::Warning("'" + Owner()->Name() + "' CheckCollision! Handler is null! '" + other.Owner()->Name() +
                                 "'",
                             this);
        return;
    }
    // Contact alone is enough for this kind, whatever the speed.
    if (damageType == InteractDamageType::StaticCollision) {
        handler->Suicide();
    } else if (damageType == InteractDamageType::DynamicCollision) {
        Engine::Rigidbody* body = rigidbody.Get();
        ISettingsContainer* holder = Container();
        if (!body || !holder) return;
        // Measures this object's own speed, not the player's, against the Speed setting. The limit
        // itself does not kill: with Speed at 10, a body moving at 10 does nothing and one at 10.5
        // does.
        if (glm::length(body->Velocity()) > holder->GetSetting(SettingName::Speed)->current) handler->Suicide();
    }
}

} // namespace Qorv
