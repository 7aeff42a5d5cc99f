/*
 * Turns a weapon id into a model at the weapon point and relays shots as effect and sound
 * requests. SetWeaponId resolves the id to an entity, makes the model and subscribes the settings
 * found under the point, which Attack's requests then reach.
 */
#include "action/weapons/carrier/WeaponSync.h"

#include "action/units/contracts/IIKController.h"
#include "action/units/contracts/IModel.h"
#include "content/audio/ISoundSettings.h"
#include "core/types/EffectTarget.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffectSettings.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IWeaponEntity.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

using ExtensionMethods::Format;

void WeaponSync::SetWeaponId(int id) {
    if (id == currentWeapon) return;
    WeaponPoint* point = weaponPoint.Get();
    if (!point) {
        Engine::Log::Error(Format("{0} has not point for weapon!", Name()), this);
        return;
    }
    auto* entities = ExtensionsBase::Instance<IEntitiesContainer>(Qorv::StaticType::Entities);
    IWeaponEntity* entity = entities ? entities->GetWeaponByID(id) : nullptr;
    if (!entity) {
        Engine::Log::Error(Format("Entity id '{0}' was not found!", id), this);
        return;
    }
    // Subscribed before the event below, so the IK controller hears of the first model too.
    if (auto* ik = Owner()->GetComponentInChildren<IIKController>()) AddSubscriber(ik);
    // Set only after both checks, so an id that failed can be tried again.
    currentWeapon = id;
    IModel* model = point->InstantiateModel(entity);
    // Sent before the effects and sounds subscribe, so newly found ones do not receive it.
    Event(Qorv::Message::ModelInstantiated, {model});
    // The shown weapon's own muzzle flash and sound answer Attack.
    if (auto* effects = point->Owner()->GetComponentInChildren<IEffectSettings>()) AddSubscriber(effects);
    if (auto* sounds = point->Owner()->GetComponentInChildren<ISoundSettings>()) AddSubscriber(sounds);
}

void WeaponSync::Attack() {
    Event(Qorv::Message::EffectRequest, {EffectTarget::Shot});
    Event(Qorv::Message::SoundRequest, {EffectTarget::Shot});
}

} // namespace Qorv
