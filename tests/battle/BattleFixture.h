#pragma once

// The world of the headless battles: the unit loader's world with a soldier unit, a pistol, and
// a battle level of this folder written under the asset root.

#include "tests/action/units/loading/LoadingFixture.h"

#include <string>

namespace Qorv {
class WeaponBehavior;
}

namespace QorvBattleTest {

class BattleFixture : public QorvLoadingTest::LoadingFixture {
protected:
    /// Writes tests/battle/<level>.json as "Levels/<level>.json", and the soldier and pistol
    /// templates into the bundle service. False when the level file is missing.
    bool WriteBattle(const std::string& level);

    /// The unit's pistol with these numbers (damage a shot, shots a minute), fired in the name of a
    /// view and a team; nullptr when the unit carries no single pistol.
    static Qorv::WeaponBehavior* Arm(Engine::SceneObject* unit, float damage, float rpm, int viewId, int team);

    /// Whether the unit's hit points are above their minimum.
    static bool Alive(Engine::SceneObject* unit);
};

} // namespace QorvBattleTest
