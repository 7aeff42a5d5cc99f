/*
 * Prepares the files and templates a headless battle needs, then arms units and reads their state.
 * WriteBattle comes first, since it fills the bundle lists with the pistol and the soldier. Arm
 * then works on a unit that already carries its weapon, and Alive can be asked at any frame after
 * that.
 */
#include "tests/battle/BattleFixture.h"

#include "tests/action/weapons/WeaponsFixture.h"
#include "tests/support/SourceDir.h"

#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/damage/HitPointsSystem.h"

#include <fstream>
#include <sstream>

using namespace Qorv;

namespace QorvBattleTest {

bool BattleFixture::WriteBattle(const std::string& level) {
    std::ifstream file(std::string(Qorv::Testing::SourceDir()) + "/tests/battle/" + level + ".json");
    std::stringstream text;
    text << file.rdbuf();
    // A missing file and an empty one both end as empty text, so either returns false before
    // anything is written.
    if (text.str().empty()) return false;
    Write("Levels/" + level + ".json", text.str());
    Write("Weapons/Weapon_DesertEagle_Name.json",
          R"({"name": "Weapon_DesertEagle_Name", "object": {"name": "Weapon_DesertEagle_Name",
              "components": [{"type": "WeaponInitializer"}],
              "children": [{"name": "use_point", "position": [0.0, 0.0, 0.6]}]}})");
    // The template is loaded by the path just written, so the write has to come first; the
    // assignment replaces whatever the list held.
    bundles->weapons = {ObjectTemplate::Load("Weapons/Weapon_DesertEagle_Name")};
    weapons->Load();
    Write("Units/Soldier.json", R"({"name": "Soldier", "object": {"name": "Soldier", "children": [
        {"name": "Root", "children": [{"name": "Head", "position": [0.0, 1.7, 0.0]}]},
        {"name": "WeaponContainer", "position": [0.3, 1.3, 0.5]}]}})");
    bundles->units = {ObjectTemplate::Load("Units/Soldier")};
    return true;
}

WeaponBehavior* BattleFixture::Arm(Engine::SceneObject* unit, float damage, float rpm, int viewId, int team) {
    auto* switcher = unit->GetComponent<WeaponSwitcher>();
    // Exactly one weapon is required, so index 0 below is valid and there is no doubt which pistol
    // gets the numbers.
    if (!switcher || switcher->Weapons().size() != 1u) return nullptr;
    Engine::SceneObject* pistol = switcher->Weapons()[0].Get();
    SettingsContainer::Of(pistol)->SetSettings(QorvWeaponsTest::MakeSettings({{SettingName::Damage, damage, damage, damage},
                                                                              {SettingName::RPM, 0.0f, rpm, rpm},
                                                                              {SettingName::Cage, 0.0f, 1000.0f, 1000.0f},
                                                                              {SettingName::Scope, 0.0f, 60.0f, 60.0f}})
                                                   .get());
    pistol->GetComponent<WeaponInitializer>()->Init(WeaponType::Ray, HitType::Bullet);
    // Looked up only after Init has run with the settings in place. A nullptr here still leaves
    // the pistol with its new settings.
    auto* gun = pistol->GetComponent<WeaponBehavior>();
    if (!gun) return nullptr;
    gun->SetPerformerId(viewId);
    gun->SetTeam(team);
    return gun;
}

bool BattleFixture::Alive(Engine::SceneObject* unit) {
    // The unit must have a HitPointsSystem, as the lookup is used directly.
    return !unit->GetComponent<HitPointsSystem>()->HitPoints()->Minimum();
}

} // namespace QorvBattleTest
