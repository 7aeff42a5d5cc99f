/*
 * Assembles a weapon on its scene object from the type, hit kind, settings and inventory stored
 * beforehand through the setters. Init runs in a fixed order: settings and their defaults, the
 * behaviour, optional hands clips, the buff interactor, then effect settings. Existing components
 * are reused, and holders from other layers are created by registered name when absent.
 */
#include "action/weapons/behaviour/WeaponInitializer.h"

#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/carrier/HandsAnimation.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "core/contracts/IEffectSettings.h"
#include "core/contracts/IMainCamera.h"
#include "core/registry/ExtensionsBase.h"
#include "core/utilities/ObjectUtilities.h"
#include "data/settings/Settings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Qorv {

namespace {

// Adds a registered component by its type name: the holders of other layers are found this way, so
// the weapon does not tie itself to one implementation.
template <class T>
T* AddByName(Engine::SceneObject* object, const char* typeName) {
    // Checked before Create so that an unregistered name ends in an error line and nullptr, which
    // Init tolerates by skipping that part.
    if (!Engine::ComponentRegistry::IsRegistered(typeName)) {
        Engine::Log::Error(std::string("[Weapon] no component type '") + typeName + "' is registered for " +
                           object->Name());
        return nullptr;
    }
    // The cast also gives nullptr when the registered component does not implement T.
    return dynamic_cast<T*>(object->AddComponent(Engine::ComponentRegistry::Create(typeName)));
}

} // namespace

void WeaponInitializer::Init() {
    Engine::SceneObject* object = Owner();
    auto* holder = object->GetComponent<ISettingsContainer>();
    if (!holder) holder = AddByName<ISettingsContainer>(object, "SettingsContainer");
    if (holder) {
        // Without a set of its own the weapon leaves the container's set in place, and the
        // defaults below then fill that one.
        if (settings) holder->SetSettings(settings.get());
        if (Qorv::Settings* set = holder->GetSettings()) {
            struct Default {
                SettingName name;
                Clamper value;
            };
            const Default defaults[] = {
                {SettingName::Scope, Clamper(0.0f, 100.0f, 100.0f)},  {SettingName::RPM, Clamper(0.0f, 120.0f, 120.0f)},
                {SettingName::Damage, Clamper(10.0f, 10.0f, 15.0f)},  {SettingName::Cooldown, Clamper(0.0f, 1.0f, 1.0f)},
                {SettingName::Cage, Clamper(0.0f, 7.0f, 7.0f)},      {SettingName::Ammunition, Clamper(0.0f, 42.0f, 42.0f)},
            };
            // A setting whose maximum is below 0.1 counts as unset.
            for (const Default& d : defaults)
                if (set->Item(d.name)->max < 0.1f) set->Set(d.name, std::make_shared<Clamper>(d.value));
        }
    }
    // Comes after the defaults because WeaponLogic::Init looks at Cage once to decide whether
    // cartridges are counted at all.
    auto* behaviour = ExtensionMethods::GetOrAdd<WeaponBehavior>(object);
    behaviour->Init(type, hit, inventory.Get());
    if (needAnimation) ExtensionMethods::GetOrAdd<HandsAnimation>(object)->Init();
    auto* interactor = ExtensionMethods::GetOrAdd<BuffInteractor>(object);
    interactor->SetType(BuffInteractorType::Weapon);
    // The behaviour has to exist by now, since it is what listens to the interactor.
    interactor->AddSubscriber(behaviour);
    auto* effects = object->GetComponent<IEffectSettings>();
    if (!effects) effects = AddByName<IEffectSettings>(object, "EffectSettings");
    if (effects) effects->SetEffect(EffectTarget::Shot, 0);
}

void WeaponInitializer::SetSettings(const Qorv::Settings* value) {
    if (value) settings = value->Clone();
}

// Both values are stored first because the plain Init reads them from the members.
void WeaponInitializer::Init(WeaponType newType, HitType newHit) {
    type = newType;
    hit = newHit;
    Init();
}

} // namespace Qorv
