/*
 * Keeps one weapon model per slot on display. In a switcher without a message of its own,
 * OnStarted or a later ProfileLoaded runs FollowDataWeapons, which connects to the collection and
 * calls OnChangeDataWeapons; that hands the weapon in use to SetModel and sends the result to the
 * subscribers. SetModel and InstantiateModel wrap the base's versions with a map of models by slot
 * and a map of points by class. Init has to fill the point map before a model is attached.
 */
#include "action/weapons/carrier/WeaponModelSwitcher.h"

#include "action/units/animator/AnimatorSwitcher.h"
#include "action/units/contracts/IAnimatorProcessor.h"
#include "action/units/contracts/IIKController.h"
#include "action/units/models/Model.h"
#include "action/units/models/ModelWeapon.h"
#include "action/weapons/carrier/WeaponPoint.h"
#include "content/ObjectTemplate.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/DataLookups.h"
#include "data/contracts/IDataWeapons.h"
#include "data/contracts/IWeaponEntity.h"
#include "data/player/DataCollection.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Qorv {

void WeaponModelSwitcher::Init() {
    // Without an owner the flag stays unset, so a later call can still do the search.
    if (initialized || !Owner()) return;
    initialized = true;
    for (WeaponPoint* point : Owner()->GetComponentsInChildren<WeaponPoint>(true))
        points[point->WeaponClass()].Reset(point);
}

WeaponPoint* WeaponModelSwitcher::PointOf(Qorv::WeaponClass weaponClass) const {
    auto found = points.find(weaponClass);
    return found != points.end() ? found->second.Get() : nullptr;
}

Model* WeaponModelSwitcher::ModelOf(WeaponSlot slot) const {
    auto found = modelsBySlot.find(slot);
    return found != modelsBySlot.end() ? found->second.Get() : nullptr;
}

IModel* WeaponModelSwitcher::SetModel(const MessageParameters& parameters) {
    const IWeaponEntity* entity = ExtensionMethods::Get<IWeaponEntity*>(parameters, 0);
    if (!entity) {
        Engine::Log::Error("Weapon entity is null!", Owner());
        return nullptr;
    }
    // Returns before the slot is touched, so a model already shown there stays.
    if (entity->WeaponClass() == Qorv::WeaponClass::None) return nullptr;
    if (auto shown = modelsBySlot.find(entity->Slot()); shown != modelsBySlot.end()) {
        if (Model* old = shown->second.Get()) old->DestroySelf();
        // The entry goes before the new model is made: if the base then returns nullptr, ModelOf
        // finds nothing for this slot.
        modelsBySlot.erase(shown);
    }
    IModel* made = ModelSwitcher::SetModel(parameters);
    if (auto* model = dynamic_cast<Model*>(made)) modelsBySlot[entity->Slot()].Reset(model);
    return made;
}

Model* WeaponModelSwitcher::InstantiateModel(const ObjectTemplate& modelTemplate) {
    // A model may be asked for before OnStarted has run, so the points are gathered here too.
    Init();
    Model* model = ModelSwitcher::InstantiateModel(modelTemplate);
    if (!model) return nullptr;
    const auto* weapon = dynamic_cast<const ModelWeapon*>(model);
    WeaponPoint* point = weapon ? PointOf(weapon->weaponClass) : nullptr;
    // Reached by a model that is no ModelWeapon as well as by a class without a point.
    if (!point) point = PointOf(Qorv::WeaponClass::AssaultRifle);
    if (point) model->SetParent(point->Owner(), point->Type());
    else model->SetParent(Owner(), ModelPointType::Shop);
    return model;
}

void WeaponModelSwitcher::OnChangeDataWeapons() {
    auto* weapons = dynamic_cast<IDataWeapons*>(dataWeapons.Get());
    if (!weapons) return;
    // A choice switches the old rifle off before the new one on: between the two no rifle is in
    // use, and the model shown stays until the next one comes.
    IWeaponEntity* current = weapons->Current();
    if (!current) return;
    IModel* model = SetModel({current});
    // Sent even when SetModel returned nullptr, so a subscriber can receive an empty model.
    Event(Qorv::Message::ModelInstantiated, {model});
}

void WeaponModelSwitcher::OnStarted() {
    ModelSwitcher::OnStarted();
    if (message != Qorv::Message::None || !Owner()) return;
    if (auto* processor = dynamic_cast<ISubscriber*>(Owner()->GetComponentInChildren<IAnimatorProcessor>(true)))
        AddSubscriber(processor);
    if (auto* animators = Owner()->GetComponentInChildren<AnimatorSwitcher>(true)) AddSubscriber(animators);
    if (auto* ik = Owner()->GetComponentInChildren<IIKController>(true)) AddSubscriber(ik);
    Init();
    // Comes after the subscribers are added, because it may send ModelInstantiated at once and
    // they would miss it.
    FollowDataWeapons();
}

void WeaponModelSwitcher::FollowDataWeapons() {
    DataCollection* collection = ExtensionsBase::GetDatas<DataCollection>(ReferenceType::Weapons);
    if (!dynamic_cast<IDataWeapons*>(collection)) return;
    // A repeated call with the same collection must not connect a second time.
    if (dataWeapons.Get() != collection) {
        dataWeapons.Reset(collection);
        dataWeaponsChanged = collection->OnChangedCollection.Connect([this] { OnChangeDataWeapons(); });
    }
    // Outside the check above, so ProfileLoaded shows the weapon even if the collection was
    // already followed.
    OnChangeDataWeapons();
}

void WeaponModelSwitcher::Reaction(Qorv::Message received, const MessageParameters& parameters) {
    ModelSwitcher::Reaction(received, parameters);
    if (received == Qorv::Message::ProfileLoaded && message == Qorv::Message::None && Owner()) FollowDataWeapons();
}

void WeaponModelSwitcher::OnDestroyed() {
    ModelSwitcher::OnDestroyed();
    // The connected lambda holds a plain this, so it must not outlive the switcher.
    dataWeaponsChanged.Disconnect();
}

} // namespace Qorv
