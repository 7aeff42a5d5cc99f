#pragma once

#include "action/weapons/contracts/ITeam.h"
#include "action/weapons/contracts/IWeapon.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/contracts/IWeaponAction.h"
#include "action/weapons/contracts/WeaponType.h"
#include "core/types/HitType.h"
#include "core/bus/SubscriberSender.h"
#include "data/settings/SettingName.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Qorv {

class Clamper;
class IInventory;
class Settings;

/// The rules of one weapon: whether it may fire (rate and reload), the shot (its kind's Perform),
/// the magazine and the reload from the reserve. A plain object owned by its WeaponBehavior; the
/// reload runs on the routine host with the logic as owner, and stops when the logic goes.
/// Description "[Weapon]".
class WeaponLogic : public Engine::Object, public SubscriberSender, public IWeapon, public ITeam {
public:
    ~WeaponLogic() override;

    /// A new logic of the kind (Melee, Ray, Shell, Grenader, Spawner), initialised with the
    /// arguments; nullptr with an error line for another kind.
    static std::unique_ptr<WeaponLogic> Create(int performerId, WeaponType type,
                                               std::vector<Engine::SceneObject*> points, Settings* settings,
                                               Engine::LayerMask mask, HitType hit, int shellId, IInventory* inventory);

    /// Stores the arguments and builds the actions: use, timer, and the cartridge count when the
    /// magazine holds cartridges at this moment.
    void Init(int performerId, std::vector<Engine::SceneObject*> points, Settings* settings, Engine::LayerMask mask,
              HitType hit, int shellId, IInventory* inventory);
    /// Adds the effects service, and the shells pool when the weapon has shells; UpdateAmmo [settings].
    void Subscribe();
    void UnSubscribe() {}

    std::string Description() const override { return "[Weapon]"; }
    void SetDescription(const std::string&) override {}
    /// Null and listed subscribers are skipped silently.
    void AddSubscriber(ISubscriber* subscriber) override { SubscriberSender::AddSubscriber(subscriber); }

    /// Every action in order, then UpdateAmmo without parameters.
    void Use() override;
    /// The time of the last use becomes now.
    void UpdateTimer() override;
    int Team() const override { return team; }
    void SetTeam(int value) override { team = value; }

    /// Runs when the fire button is pressed in the other mode (the launcher's arc, the spawner's preview).
    virtual void Prepare() {}
    /// The kind's shot; the base advances the muzzle point.
    virtual void Perform();

    /// More than 60 / RPM seconds since the last use, and not reloading.
    bool CanUse() const;
    /// The muzzle point of the last shot, or nullptr.
    Engine::SceneObject* Point() const;
    /// The target's position, else Scope - 1 along the muzzle point's forward.
    glm::vec3 AimingPoint() const;
    /// A random offset inside the unit ball, scaled by clamp(0.5 - time since last use, 0, 0.05) x Radius.
    glm::vec3 Dispersion() const;
    /// The transform aimed at (nullptr allowed).
    void SetTarget(Engine::SceneObject* value);
    Engine::SceneObject* Target() const { return target.Get(); }
    /// Reloading; setting false ends a running reload.
    bool Cooldown() const { return cooldown; }
    void SetCooldown(bool value);
    /// One cartridge less; an empty magazine reloads; UpdateAmmo [settings].
    void ChangeCage();
    /// Starts (or starts again) the reload.
    void Reload();

    int CurrentPoint() const { return currentPoint; }
    int PerformerId() const { return performerId; }
    void SetPerformerId(int value) { performerId = value; }
    int ShellId() const { return shellId; }
    HitType Hit() const { return hit; }
    Engine::LayerMask Mask() const { return mask; }
    void SetMask(Engine::LayerMask value) { mask = value; }
    Settings* GetSettings() const { return settings.Get(); }
    double UseTime() const { return useTime; }
    void SetUseTime(double value) { useTime = value; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Points() const { return points; }

protected:
    /// The setting's Clamper (a fresh 0, 0, 0 for a name the set lacks, or without a set).
    std::shared_ptr<Clamper> Setting(SettingName name) const;
    /// currentPoint + 1, back to 0 at the number of points.
    void AdvancePoint();
    /// The muzzle point's forward direction (+Z), or +Z without a point.
    glm::vec3 PointForward() const;

    Engine::Ref<Settings> settings;
    Engine::Ref<Engine::SceneObject> target;
    std::vector<Engine::Ref<Engine::SceneObject>> points;
    Engine::LayerMask mask;
    HitType hit = HitType::Bullet;
    int performerId = -1;
    int shellId = -1;
    double useTime = -1.0;
    bool cooldown = false;
    std::vector<std::unique_ptr<IWeaponAction>> actions;
    int currentPoint = 0;
    int team = 0;
    Engine::Ref<IInventory> inventory;
    int consumableId = -1;

private:
    static Engine::Routine ReloadRoutine(Engine::Ref<WeaponLogic> self, float time);
    // Moves the cartridges from the reserve into the magazine and ends the reload.
    void FinishReload(int cartridges);
};

} // namespace Qorv
