#pragma once

#include "action/weapons/carrier/WeaponPoint.h"
#include "action/weapons/behaviour/WeaponLogic.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "action/weapons/contracts/IWeaponInitializer.h"
#include "action/weapons/contracts/WeaponType.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/types/HitType.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/bus/SubscriberSender.h"
#include "data/settings/Clamper.h"
#include "engine/Fields.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace Qorv {

class ISettingsContainer;
class ISoundSettings;
class Settings;

/// The weapon as the rest of the system talks to it: turns button messages into shots and reloads,
/// plays the shot's sound and effect, asks the main camera for recoil and reports the magazine to
/// the UI. Its WeaponLogic holds the rules. The numbers are the object's ISettingsContainer's.
/// Designer fields (a scene file's "type" key names the component, so the kind is "weaponType"):
/// "weaponType", "keyShoot", "mode", "hit", "points", "mask", "shellId", "slot", "modelPoint",
/// "autoShotEnabled", "autoShotTime".
class WeaponBehavior : public SceneBehaviourBase,
                       public SubscriberSender,
                       public IWeaponBehaviour,
                       public Engine::IPhysicsStep {
public:
    WeaponType type = WeaponType::Ray;
    ButtonKey keyShoot = ButtonKey::Fire1;
    ButtonMode mode = ButtonMode::Press;
    HitType hit = HitType::Bullet;
    std::vector<Engine::Ref<Engine::SceneObject>> points;
    Engine::LayerMask mask;
    int shellId = -1;
    /// The weapon slot whose weapon id the profile gives (WeaponSlot's number).
    int slot = 0;
    /// Where the model of the slot's weapon entity is shown when the weapon is created (may be
    /// unset).
    Engine::Ref<WeaponPoint> modelPoint;
    bool autoShotEnabled = true;
    Clamper autoShotTime{1.0f, 1.0f};

    void DeclareFields(Engine::FieldVisitor& v);

    /// Called by the initializer: kind, hit, muzzle points ("use_point"), the mask ("Default" and
    /// "Unit_Enemy"), a new logic subscribed, with this behaviour among its subscribers.
    void Init(WeaponType newType, HitType newHit, IInventory* inventory);
    /// The layers the weapon hits from now on, its logic's included.
    void SetMask(Engine::LayerMask value);

    // IWeaponBehaviour
    IWeaponData* WeaponData() const override { return weaponData.Get(); }
    void SetWeaponData(IWeaponData* value) override { weaponData.Reset(value); }
    ISettingsContainer* SettingsContainer() override;
    int PerformerId() const override;
    void SetPerformerId(int value) override;
    void SetParent(Engine::SceneObject* parent, bool worldPositionStays) override;
    void AddSubscriberToWeapon(ISubscriber* subscriber) override;
    void Refresh() override;
    void SetActive(bool value) override;
    int Team() const override { return team; }
    void SetTeam(int value) override;

    // ISender / ISubscriber
    std::string Description() const override;
    void SetDescription(const std::string& value) override;
    /// A null subscriber is refused with the warning "Subscriber is null!!!".
    void AddSubscriber(ISubscriber* subscriber) override;
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Fires when the logic allows it; true when it fired.
    bool Use();
    /// Fires without the rate and reload test.
    void UseByNet();
    /// Message::ParameterChanged [Cage, cage current, ammunition current] to the UI service.
    void SendMagazine();
    /// The fire and reload rules of one button state.
    void HandleButton(ButtonMode buttonMode, ButtonKey key);

    bool AutoShot() const { return autoShot; }
    void SetAutoShot(bool value) { autoShot = value; }
    /// The logic, built when missing.
    WeaponLogic* Logic();

    void OnPhysicsStep(float stepSeconds) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    // A new logic of the current fields, with the listeners of the one it replaces.
    void BuildLogic(IInventory* inventory);
    Settings* CurrentSettings();
    std::vector<Engine::SceneObject*> PointObjects() const;

    Engine::Ref<ISettingsContainer> container;
    std::unique_ptr<WeaponLogic> weapon;
    int performerId = -1;
    int team = 0;
    bool autoShot = false;
    Engine::Ref<IWeaponData> weaponData;
    Engine::Ref<ISoundSettings> soundSettings;
};

} // namespace Qorv
