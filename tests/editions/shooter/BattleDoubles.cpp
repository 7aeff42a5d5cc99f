/*
 * Stands in for the units, weapons and services that the shooter tests' interface asks for. The
 * answers are fixed or come from fields a test sets, with no game rules behind them. MakeUnit
 * joins a unit to a weapon, on which a test can raise events, and the item ids in Stack lead to
 * entities through Armoury.
 */
#include "tests/editions/shooter/BattleDoubles.h"

#include "engine/SceneObject.h"

namespace QorvShooterTest {

std::string Weapon::Description() const { return "[Weapon]"; }

std::string Unit::Description() const { return "[Unit]"; }
float Unit::Speed() const { return 0.0f; }
bool Unit::Enabled() const { return true; }
bool Unit::IsMine() const { return true; }
Engine::SceneObject* Unit::Transform() const { return Owner(); }
std::string Unit::Name() const { return Owner()->Name(); }
int Unit::Team() const { return 0; }
// Needs the weapon that MakeUnit sets, so units should be made through it.
void Unit::AddSubscriberToWeapons(Qorv::ISubscriber* subscriber) { weapon->AddSubscriber(subscriber); }

Unit* MakeUnit(Engine::World& world, const std::string& name) {
    auto* unit = world.CreateObject(name)->AddComponent<Unit>();
    unit->weapon = world.CreateObject("Weapon", unit->Owner())->AddComponent<Weapon>();
    return unit;
}

Qorv::StaticType Ladder::StaticType() const { return Qorv::StaticType::BattleRankSystem; }
int Ladder::GetData() const { return frags; }

Qorv::StaticType Scenes::StaticType() const { return Qorv::StaticType::SceneManager; }
bool Scenes::InBattle() const { return inBattle; }

Qorv::StaticType Stack::StaticType() const { return Qorv::StaticType::StackController; }
// Returned by reference, so a change a test makes to the base is seen at the next read.
const std::vector<Qorv::StackItem>& Stack::StackBase() { return base; }

// The one string serves as icon, name and text Id alike.
WeaponEntity::WeaponEntity(int32_t id, std::string icon) : id(id), icon(std::move(icon)) {}
int32_t WeaponEntity::ID() const { return id; }
std::string WeaponEntity::Name() const { return icon; }
std::string WeaponEntity::Description() const { return {}; }
std::string WeaponEntity::Icon() const { return icon; }
Qorv::UIItemType WeaponEntity::ItemType() const { return Qorv::UIItemType::ItemStackElement; }
std::string WeaponEntity::Subfolder() const { return {}; }
std::string WeaponEntity::PrefabBase() const { return {}; }
std::string WeaponEntity::PrefabBattle() const { return {}; }
Qorv::Settings* WeaponEntity::Settings() { return nullptr; }
const std::string& WeaponEntity::Id() const { return icon; }
// The same for every entity, the pistol included, as is the slot below.
Qorv::WeaponClass WeaponEntity::WeaponClass() const { return Qorv::WeaponClass::AssaultRifle; }
Qorv::WeaponSlot WeaponEntity::Slot() const { return Qorv::WeaponSlot::Primary; }

Armoury::Armoury() {
    for (auto [id, icon] : {std::pair{1, "rifle"}, std::pair{2, "smg"}, std::pair{3, "pistol"}})
        weapons[id] = std::make_unique<WeaponEntity>(id, icon);
}
Qorv::StaticType Armoury::StaticType() const { return Qorv::StaticType::Entities; }
// The pointer stays owned by Armoury. Ids other than 1 to 3 give null, among them the -1 that
// GetDefaultWeaponInSlot returns.
Qorv::IWeaponEntity* Armoury::GetWeaponByID(int32_t id) {
    auto found = weapons.find(id);
    return found == weapons.end() ? nullptr : found->second.get();
}
int32_t Armoury::GetDefaultWeaponInSlot(Qorv::WeaponSlot) { return -1; }

} // namespace QorvShooterTest
