/*
 * Runs one weapon from the shot to the refill. Create picks the kind, and Init stores its data and
 * builds the action list; Subscribe is a separate call that connects effects and shells. Use walks
 * the list: the shot, then its time, then the cartridge count if the list has it, and an emptied
 * magazine starts Reload. The cooldown flag ties this together: Reload sets it, CanUse reads it,
 * and FinishReload or SetCooldown(false) clears it. Use does not test CanUse itself, so callers
 * have to ask first.
 */
#include "action/weapons/behaviour/WeaponLogic.h"
#include "action/weapons/behaviour/WeaponChangeCage.h"
#include "action/weapons/behaviour/WeaponUpdateTimer.h"
#include "action/weapons/behaviour/WeaponUse.h"

#include "action/units/contracts/AnimationType.h"
#include "action/weapons/WeaponMath.h"
#include "action/weapons/behaviour/MeleeWeapon.h"
#include "action/weapons/behaviour/RayWeapon.h"
#include "action/weapons/behaviour/ShellWeapon.h"
#include "action/weapons/behaviour/GrenadeLauncher.h"
#include "action/weapons/behaviour/SpawnerWeapon.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/shells/Shells.h"
#include "core/types/EffectTarget.h"
#include "core/registry/ExtensionsBase.h"
#include "core/routines/IRoutines.h"
#include "core/text/RichColor.h"
#include "core/text/ExtensionMethodsText.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Qorv {

namespace {

// Looked up anew on each call and may be nullptr, so callers test it before use.
IRoutines* RoutineHost() { return ExtensionsBase::Instance<IRoutines>(StaticType::Routines); }

} // namespace

WeaponLogic::~WeaponLogic() {
    // The reload routine points at this logic: it must not outlive it.
    if (IRoutines* host = RoutineHost()) host->StopStaticRoutine(this);
}

std::unique_ptr<WeaponLogic> WeaponLogic::Create(int performerId, WeaponType type,
                                                 std::vector<Engine::SceneObject*> points, Settings* settings,
                                                 Engine::LayerMask mask, HitType hit, int shellId,
                                                 IInventory* inventory) {
    std::unique_ptr<WeaponLogic> logic;
    switch (type) {
    case WeaponType::Melee: logic = std::make_unique<MeleeWeapon>(); break;
    case WeaponType::Ray: logic = std::make_unique<RayWeapon>(); break;
    case WeaponType::Shell: logic = std::make_unique<ShellWeapon>(); break;
    case WeaponType::Grenader: logic = std::make_unique<GrenadeLauncher>(); break;
    case WeaponType::Spawner: logic = std::make_unique<SpawnerWeapon>(); break;
    }
    // Reached when the value matches no case above, for example a number cast to WeaponType.
    if (!logic) {
        Engine::Log::Error("[Weapon] unknown weapon type " + std::to_string(static_cast<int>(type)) +
                           ": no logic is built");
        return nullptr;
    }
    logic->Init(performerId, std::move(points), settings, mask, hit, shellId, inventory);
    return logic;
}

void WeaponLogic::Init(int newPerformerId, std::vector<Engine::SceneObject*> newPoints, Settings* newSettings,
                       Engine::LayerMask newMask, HitType newHit, int newShellId, IInventory* newInventory) {
    performerId = newPerformerId;
    points.clear();
    for (Engine::SceneObject* point : newPoints) points.emplace_back(point);
    settings.Reset(newSettings);
    mask = newMask;
    hit = newHit;
    shellId = newShellId;
    inventory.Reset(newInventory);
    // Cleared first so that a second Init does not leave two shots in one Use.
    actions.clear();
    // The shot must come before the timer: Dispersion and CanUse measure from useTime, and a
    // spread taken during the shot needs the time of the previous one. With the timer first the
    // elapsed time would be about 0 and the spread always at its 0.05 limit.
    actions.push_back(std::make_unique<WeaponUse>(this));
    actions.push_back(std::make_unique<WeaponUpdateTimer>(this));
    // Decided once, here: a magazine that is empty at this moment gets no counting action, even if
    // it is filled later.
    if (Setting(SettingName::Cage)->current > 0.0f) actions.push_back(std::make_unique<WeaponChangeCage>(this));
}

void WeaponLogic::Subscribe() {
    if (ISubscriber* effects = dynamic_cast<ISubscriber*>(ExtensionsBase::Instance(StaticType::Effects)))
        AddSubscriber(effects);
    if (shellId >= 0) AddSubscriber(Shells::Instance());
    // Sent after the subscribers are added so that they get the starting ammunition.
    Event(Qorv::Message::UpdateAmmo, {settings.Get()});
}

void WeaponLogic::Use() {
    for (size_t i = 0; i < actions.size(); ++i) actions[i]->Execute();
    Event(Qorv::Message::UpdateAmmo, {});
}

void WeaponLogic::UpdateTimer() { useTime = Engine::Time::Now(); }

void WeaponLogic::Perform() { AdvancePoint(); }

// Three points give 0, 1, 2, 0. With no points the index stays 0, and the range check in Point
// turns that into nullptr.
void WeaponLogic::AdvancePoint() {
    ++currentPoint;
    if (currentPoint >= static_cast<int>(points.size())) currentPoint = 0;
}

bool WeaponLogic::CanUse() const {
    // RPM 0 asks for an endless wait: the weapon never fires.
    const double interval = 60.0 / static_cast<double>(Setting(SettingName::RPM)->current);
    // The comparison is strict: 120 RPM gives an interval of 0.5 s, so exactly 0.5 s after a shot
    // is still too early.
    return (Engine::Time::Now() - useTime) > interval && !cooldown;
}

Engine::SceneObject* WeaponLogic::Point() const {
    if (currentPoint < 0 || currentPoint >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<size_t>(currentPoint)].Get();
}

glm::vec3 WeaponLogic::PointForward() const {
    return WeaponMath::Forward(Point());
}

glm::vec3 WeaponLogic::AimingPoint() const {
    if (Engine::SceneObject* aimed = target.Get()) return aimed->Position();
    Engine::SceneObject* point = Point();
    const glm::vec3 origin = point ? point->Position() : glm::vec3(0.0f);
    // A Scope of 100 puts the point 99 units ahead of the muzzle, or of the world origin when
    // there is no muzzle point.
    return origin + PointForward() * (Setting(SettingName::Scope)->current - 1.0f);
}

glm::vec3 WeaponLogic::Dispersion() const {
    const glm::vec3 inside = WeaponMath::RandomInsideUnitSphere();
    // The spread fades out during the last 0.05 s before half a second has passed: 0.1 s after a
    // shot it is capped at 0.05, after 0.47 s it is 0.03, and from 0.5 s on it is 0.
    const float spread =
        std::clamp(static_cast<float>(0.5 - (Engine::Time::Now() - useTime)), 0.0f, 0.05f);
    return inside * spread * Setting(SettingName::Radius)->current;
}

void WeaponLogic::SetTarget(Engine::SceneObject* value) {
    const std::string name = value ? value->Name() : std::string("null");
    Engine::Log::Info("Weapon set target: " + ExtensionMethods::FormatString("[" + name + "]", "color:orange"));
    target.Reset(value);
}

// Clearing the flag also stops the pending routine, so FinishReload is not reached and no
// cartridges move. Setting it to true blocks CanUse without starting a reload.
void WeaponLogic::SetCooldown(bool value) {
    cooldown = value;
    if (!value)
        if (IRoutines* host = RoutineHost()) host->StopStaticRoutine(this);
}

void WeaponLogic::ChangeCage() {
    std::shared_ptr<Clamper> cage = Setting(SettingName::Cage);
    cage->current -= 1.0f;
    // The last cartridge triggers the reload: a count of 1 drops to 0 and Reload runs within the
    // same Use.
    if (cage->current <= 0.0f) Reload();
    Event(Qorv::Message::UpdateAmmo, {settings.Get()});
}

void WeaponLogic::Reload() {
    // Set before the events and the wait so that CanUse refuses shots from this moment on.
    cooldown = true;
    Event(Qorv::Message::AnimationRequest, {AnimationType::Reload, true});
    const float time = Setting(SettingName::Cooldown)->current;
    if (time >= 0.0f) {
        if (IRoutines* host = RoutineHost()) {
            host->StartStaticRoutine(this, ReloadRoutine(Engine::Ref<WeaponLogic>(this), time));
        } else {
            // Without the host nothing would ever end the reload and the weapon would stay locked.
            Engine::Log::Error("[Weapon] no routine host: the reload ends at once");
            const std::shared_ptr<Clamper> cage = Setting(SettingName::Cage);
            const std::shared_ptr<Clamper> ammunition = Setting(SettingName::Ammunition);
            float cartridges = std::trunc(cage->max - cage->current);
            if (ammunition->max > 0.1f) cartridges = std::trunc(std::min(ammunition->current, cartridges));
            FinishReload(static_cast<int>(cartridges));
        }
    }
    Event(Qorv::Message::SoundRequest, {EffectTarget::Reloading});
}

// Static and working through a Ref, because the logic can be destroyed while the routine sleeps;
// self is tested again after each wait before it is used.
Engine::Routine WeaponLogic::ReloadRoutine(Engine::Ref<WeaponLogic> self, float time) {
    if (!self) co_return;
    float cartridges = 0.0f;
    {
        const std::shared_ptr<Clamper> cage = self->Setting(SettingName::Cage);
        // Whole cartridges only: a magazine with a maximum of 7 and 2.5 left is short by 4.5,
        // which becomes 4.
        cartridges = std::trunc(cage->max - cage->current);
    }
    if (self->Setting(SettingName::Ammunition)->max <= 0.1f) {
        // No reserve: the magazine refills fully.
        co_await Engine::WaitSeconds(time);
    } else {
        while (self && self->Setting(SettingName::Ammunition)->current < 1.0f) co_await Engine::NextFrame{};
        if (!self) co_return;
        // The reserve is read after it holds at least one cartridge, so a partial refill is
        // possible: 7 missing with 3 in reserve loads 3. Until then the loop waits frame by frame
        // and the weapon stays in cooldown.
        cartridges = std::trunc(std::min(self->Setting(SettingName::Ammunition)->current, cartridges));
        co_await Engine::WaitSeconds(time);
    }
    if (!self) co_return;
    self->FinishReload(static_cast<int>(cartridges));
}

// Both reload paths end here. Loading 7 from a reserve of 42 leaves 35, and the event goes out
// last so that listeners read the new counts.
void WeaponLogic::FinishReload(int cartridges) {
    cooldown = false;
    Setting(SettingName::Ammunition)->Plus(static_cast<float>(-cartridges));
    Setting(SettingName::Cage)->Plus(static_cast<float>(cartridges));
    Event(Qorv::Message::UpdateAmmo, {settings.Get()});
}

// Callers dereference the result without a test, so it must not be null. Without a set each call
// makes a new Clamper, and anything written to it is lost.
std::shared_ptr<Clamper> WeaponLogic::Setting(SettingName name) const {
    if (Settings* set = settings.Get()) return set->Item(name);
    return std::make_shared<Clamper>(Clamper::Zero());
}

} // namespace Qorv
