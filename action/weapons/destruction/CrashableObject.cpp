/*
 * Wears down an object's hit points and swaps its intact parts for crash models when they run out.
 * OnStarted collects the optional helpers on the object and registers it by id. Process leads to
 * GetDamage, and GetDamage to Death, which can also be called directly. Death records where each
 * crash model sat, detaches and shows it, hides the intact parts and may start a timer that hides
 * the models again. Restore undoes this using the recorded places, with the crashed flag keeping
 * the two in alternation.
 */
#include "action/weapons/destruction/CrashableObject.h"

#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/DestroyType.h"
#include "action/weapons/contracts/ICollidersContainer.h"
#include "action/weapons/contracts/ICrashableContainer.h"
#include "action/weapons/contracts/IDamageableObject.h"
#include "action/weapons/contracts/IDestructible.h"
#include "action/weapons/contracts/IExploder.h"
#include "action/weapons/contracts/IFractured.h"
#include "action/weapons/contracts/IShatter.h"
#include "content/audio/ISoundSettings.h"
#include "core/types/EffectTarget.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IEffectSettings.h"
#include "core/routines/IRoutines.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

#include <cmath>

namespace Qorv {

void CrashableObject::DeclareFields(Engine::FieldVisitor& v) {
    QORV_FIELD(v, id);
    QORV_FIELD(v, crashModels);
    QORV_FIELD(v, disableCrashModelDelay);
    QORV_FIELD(v, disableSceneObjects);
}

void CrashableObject::OnStarted() {
    Engine::SceneObject* object = Owner();
    destructible.Reset(object->GetComponent<IDestructible>());
    shatter.Reset(object->GetComponent<IShatter>());
    fractured.Reset(object->GetComponent<IFractured>());
    damageable.Reset(object->GetComponent<IDamageableObject>());
    // With no parts listed, the whole object hides when it breaks. One tagged Exploder keeps its
    // empty list, since Death hands it to the exploder service.
    if (object->Tag() != "Exploder" && disableSceneObjects.empty()) disableSceneObjects.emplace_back(object);
    // This is how the listener receives the Destroy message that Death sends.
    if (IDamageableObject* listener = damageable.Get()) AddSubscriber(listener);
    settings.Reset(object->GetComponent<ISettingsContainer>());
    // Without a settings container hp stays null and GetDamage ignores every hit, though Death can
    // still be called directly.
    if (settings) hp = settings->GetSetting(SettingName::HP);
    soundSettings.Reset(object->GetComponent<ISoundSettings>());
    effects.clear();
    for (IEffectSettings* effect : object->GetComponents<IEffectSettings>()) effects.emplace_back(effect);
    container.Reset(dynamic_cast<ICrashableContainer*>(ExtensionsBase::Instance(StaticType::CrashableContainer)));
    // Everything above still applies to an object with id -1; it can break, but is not listed in
    // either registry.
    if (id == -1) return;
    if (ICrashableContainer* registry = container.Get()) registry->AddCrashableObject(this);
    if (auto* colliders = dynamic_cast<ICollidersContainer*>(ExtensionsBase::Instance(StaticType::CollidersContainer)))
        colliders->AddCollidable(object->GetComponentsInChildren<Engine::Collider>(true), this);
}

void CrashableObject::OnDestroyed() {
    if (auto* host = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) host->StopStaticRoutine(this);
}

void CrashableObject::Process(int performerId, Engine::Collider*, Settings* parameters, glm::vec3 point, int) {
    // Missing parameters count as a hit of 0 damage, which still reaches the shatter and fracture
    // helpers.
    GetDamage(performerId, parameters ? parameters->Item(SettingName::Damage)->current : 0.0f, point);
}

void CrashableObject::GetDamage(int, float damage, glm::vec3 point) {
    // Hits after the hit points run out do nothing, so the helpers below react to a living object
    // only.
    if (!hp || hp->current <= 0.0f) return;
    if (IShatter* pieces = shatter.Get()) pieces->Shatter(point);
    if (IFractured* fracture = fractured.Get()) fracture->Explode(point, damage * 10.0f);
    if (IDestructible* mesh = destructible.Get()) mesh->ApplyDamage(static_cast<int>(std::trunc(damage)));
    // Subtracted after the helpers have run. With 30 hit points, a hit of 12.7 passes 127 to the
    // fracture and 12 to the destructible and leaves 17.3; a following hit of 20 leaves -2.7 and
    // causes Death.
    hp->current -= damage;
    if (hp->current <= 0.0f) Death();
}

void CrashableObject::Death() {
    // A second call would record the places of models that are already detached, and Restore would
    // then put them back wrongly.
    if (crashed) return;
    crashed = true;
    Engine::SceneObject* object = Owner();
    if (object->Tag() == "Exploder")
        if (auto* exploder = dynamic_cast<IExploder*>(ExtensionsBase::Instance(StaticType::Exploder)))
            exploder->ExplodeObjects({object});
    // Sized like crashModels so that both share an index; a null model keeps a default place and
    // the later ones stay aligned.
    modelPlaces.assign(crashModels.size(), ModelPlace{});
    for (size_t i = 0; i < crashModels.size(); ++i) {
        Engine::SceneObject* model = crashModels[i].Get();
        if (!model) {
            Engine::Log::Error("'" + object->Name() + "' contains null crash model!", this);
            continue;
        }
        // Must be read before the model is detached, while its local values are still relative to
        // the old parent.
        modelPlaces[i] = {model->LocalPosition(), model->LocalRotation(), model->LocalScale()};
        // The world pose is read before detaching and written back after it, so the model appears
        // exactly where it sat.
        const glm::vec3 position = model->Position();
        const glm::quat rotation = model->Rotation();
        model->SetParent(nullptr);
        model->SetPosition(position);
        model->SetRotation(rotation);
        model->SetActive(true);
    }
    // Runs after the models are detached: one still parented under a hidden part would vanish with
    // it.
    for (const auto& part : disableSceneObjects)
        if (Engine::SceneObject* hidden = part.Get()) hidden->SetActive(false);
    Event(Qorv::Message::Destroy, {DestroyType::CrashableObject});
    // A delay of 0 or less leaves the crash models visible until Restore.
    if (disableCrashModelDelay > 0.0f) {
        if (auto* host = ExtensionsBase::Instance<IRoutines>(StaticType::Routines))
            host->StartStaticRoutine(this, HideModels(Engine::Ref<CrashableObject>(this), disableCrashModelDelay));
    }
    for (const auto& effect : effects)
        if (IEffectSettings* play = effect.Get()) play->Play(EffectTarget::Destroy, object->Position(), object->Rotation());
    if (ISoundSettings* sounds = soundSettings.Get()) sounds->Play(EffectTarget::Destroy);
}

// Holds a weak reference because the object may be destroyed during the wait; the check after it
// then skips the hiding.
Engine::Routine CrashableObject::HideModels(Engine::Ref<CrashableObject> self, float delay) {
    co_await Engine::WaitSeconds(delay);
    if (self) self->HideCrashModels();
}

void CrashableObject::HideCrashModels() {
    for (const auto& model : crashModels) {
        if (Engine::SceneObject* shown = model.Get()) shown->SetActive(false);
        else Engine::Log::Error("'" + Owner()->Name() + "' contains null crash model!", this);
    }
}

void CrashableObject::Restore() {
    if (!crashed) return;
    crashed = false;
    if (hp) hp->current = hp->max;
    // A timer left running would cut a later crash short. With a delay of 5 seconds, a crash at 0,
    // a restore at 3 and a new crash at 4, the old timer would hide the models at 5 instead of 9.
    if (auto* host = ExtensionsBase::Instance<IRoutines>(StaticType::Routines)) host->StopStaticRoutine(this);
    for (size_t i = 0; i < crashModels.size(); ++i) {
        Engine::SceneObject* model = crashModels[i].Get();
        if (!model) {
            Engine::Log::Error("'" + Owner()->Name() + "' contains null crash model!", this);
            continue;
        }
        // The parent comes first, because the local values set next are relative to it.
        model->SetParent(Owner());
        // A model added to the list after Death has no recorded place and keeps its current one.
        if (i < modelPlaces.size()) {
            model->SetLocalPosition(modelPlaces[i].position);
            model->SetLocalRotation(modelPlaces[i].rotation);
            model->SetLocalScale(modelPlaces[i].scale);
        }
        model->SetActive(false);
    }
    for (const auto& part : disableSceneObjects)
        if (Engine::SceneObject* shown = part.Get()) shown->SetActive(true);
}

} // namespace Qorv
