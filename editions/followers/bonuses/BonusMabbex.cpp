/*
 * Does the common part of taking a bonus and holds the lookups the kinds share. A kind's Get calls
 * this Get first, then uses Band or AIDispacther for its own step; both may give nullptr, so a
 * kind checks them before use.
 */
#include "editions/followers/bonuses/BonusMabbex.h"

#include "action/weapons/damage/ColliderInfo.h"
#include "core/registry/ExtensionsBase.h"
#include "action/units/contracts/IAIDispacther.h"
#include "core/contracts/IEffects.h"
#include "core/contracts/IGameManager.h"
#include "core/contracts/ISounds.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Qorv::MABBEX {

namespace {

// Asks Exists before Instance, so an unregistered service gives nullptr and the caller skips that
// step.
template <class T>
T* Service(StaticType type) {
    return ExtensionsBase::Exists(type) ? ExtensionsBase::Instance<T>(type) : nullptr;
}

} // namespace

void BonusMabbex::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, duration);
    // "type" names a component's class in a template.
    v.Field("bonusType", type);
    QORV_FIELD(v, sprite);
    QORV_FIELD(v, root);
    QORV_FIELD(v, getSound);
    QORV_FIELD(v, getEffect);
    QORV_FIELD(v, permanentEffect);
}

// A null leader, or one whose player is of another class, gives nullptr.
PlayerMabbex* BonusMabbex::Band(ColliderInfo* leader) { return leader ? dynamic_cast<PlayerMabbex*>(leader->Player()) : nullptr; }

IAIDispacther* BonusMabbex::AIDispacther() { return Service<IAIDispacther>(StaticType::AIDispatcher); }

// Without an owner nothing happens here, not even the sound. The manager drops the bonus before
// Destroy is called on it, so its list is updated first.
void BonusMabbex::Get(ColliderInfo* leader) {
    Engine::SceneObject* object = Owner();
    if (!object) return;
    if (auto* manager = Service<IGameManager>(StaticType::GameManager)) manager->RemoveBonus(object);
    object->GetWorld()->Destroy(object);
    PlayerMabbex* band = Band(leader);
    if (band && band->IsMine() && getSound != -1)
        if (auto* sounds = Service<ISounds>(StaticType::Sounds)) sounds->Play(getSound, {});
    if (getEffect != -1)
        if (auto* effects = Service<IEffects>(StaticType::Effects)) effects->Play(getEffect, object->Position(), glm::quat(1, 0, 0, 0));
}

} // namespace Qorv::MABBEX
