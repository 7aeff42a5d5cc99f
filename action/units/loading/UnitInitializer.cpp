/*
 * Completes a template in place, filling in what it lacks and leaving most values it already has.
 * Init runs from settings and hit points to the parts of the controller type, then the brain, then
 * the turret. Settings are reached through SettingOf, which gives a usable Clamper even when the
 * name or the whole set is absent.
 */
#include "action/units/loading/UnitInitializer.h"

#include "action/units/animator/AnimatorSystem.h"
#include "action/units/animator/AnimatorSystemSimple.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/TopDownCar.h"
#include "action/units/loading/BotBrains.h"
#include "action/weapons/aiming/AimingSystemAuto.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "core/utilities/ObjectUtilities.h"
#include "data/settings/Clamper.h"
#include "data/settings/Settings.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

#include <memory>

namespace Qorv {

namespace {

// The setting of the name in the holder's set, added as (0, 0, 0) when the set lacks it.
std::shared_ptr<Clamper> SettingOf(ISettingsContainer& holder, SettingName name) {
    Settings* set = holder.GetSettings();
    // The caller can still dereference the result, but values assigned to it reach no settings.
    if (!set) return std::make_shared<Clamper>(0.0f, 0.0f, 0.0f);
    std::shared_ptr<Clamper> found = set->Item(name);
    // Contains decides, so whatever Item returned for an absent name is replaced by a zeroed
    // entry.
    if (!set->Contains(name)) {
        found = std::make_shared<Clamper>(0.0f, 0.0f, 0.0f);
        set->Set(name, found);
    }
    return found;
}

void Assign(Clamper& clamper, float min, float current, float max) {
    clamper.min = min;
    clamper.current = current;
    clamper.max = max;
}

} // namespace

void UnitInitializer::Init() {
    Engine::SceneObject* unit = Owner();
    if (!unit) return;
    ISettingsContainer* holder = SettingsContainer::Of(unit);
    // A freshly added (0, 0, 0) falls under the 0.1 limit and gets the default, while a maximum of
    // 50 stays. This is done before the hit points system is initialised.
    if (auto hp = SettingOf(*holder, SettingName::HP); hp->max < 0.1f) Assign(*hp, 0.0f, 100.0f, 100.0f);
    ExtensionMethods::GetOrAdd<HitPointsSystem>(unit)->Init();

    switch (type) {
    case ControllerType::Tank: {
        // A body already on the template keeps its own mass, drag and other values.
        if (!unit->GetComponent<Engine::Rigidbody>()) {
            auto* body = unit->AddComponent<Engine::Rigidbody>();
            body->SetMass(750.0f);
            body->SetDrag(1.0f);
            body->SetAngularDrag(0.4f);
            body->SetUseGravity(false);
            body->SetConstraints(0);
            body->SetInterpolation(Engine::RigidbodyInterpolation::Extrapolate);
            body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
        }
        ExtensionMethods::GetOrAdd<TopDownCar>(unit)->Init(true);
        if (auto turn = SettingOf(*holder, SettingName::AngularSpeed); turn->max < 0.1f) Assign(*turn, 0.0f, 60.0f, 60.0f);
        if (auto speed = SettingOf(*holder, SettingName::Speed); speed->max < 0.1f) Assign(*speed, 0.0f, 20.0f, 20.0f);
        break;
    }
    case ControllerType::Human:
        ExtensionMethods::GetOrAdd<AnimatorSystemSimple>(unit)->Init();
        // There is no limit check here: a template speed of 100 also becomes 250.
        Assign(*SettingOf(*holder, SettingName::Speed), 0.0f, 250.0f, 250.0f);
        break;
    // A car gets no parts of its own, but the brain and turret steps below still apply.
    case ControllerType::Car:
        break;
    }

    // Runs after the switch, so components added there are in place when Attach looks for a unit
    // controller.
    if (isAI) BotBrains::Attach(unit, this);

    if (Engine::SceneObject* turret = ExtensionMethods::FindRecursively(unit, "Main Turret")) {
        ExtensionMethods::GetOrAdd<WeaponInitializer>(turret)->Init();
        ExtensionMethods::GetOrAdd<AimingSystemAuto>(turret)->Init(unit);
    }
}

} // namespace Qorv
