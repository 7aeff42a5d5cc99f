// A headless walk: a unit moved through the physics steps passes over a weapon lying on the
// ground and takes it into its inventory, then over a bonus whose record comes from the project's
// assets; the timed buff expires and takes back only its own change.

#include "tests/action/weapons/inventory/WeaponDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/weapons/inventory/Inventory.h"
#include "action/weapons/inventory/InventoryItem.h"
#include "action/weapons/pickups/ImpactFactory.h"
#include "action/weapons/pickups/ObjectRotation.h"
#include "action/weapons/pickups/PickUpBonus.h"
#include "action/weapons/pickups/PickUpStorage.h"
#include "action/weapons/pickups/PickUpWeapon.h"
#include "core/files/JsonParcer.h"
#include "core/routines/Routines.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "tests/support/SourceDir.h"

namespace {

using namespace Qorv;
using namespace QorvActionTest;

class PickUpScenarioTest : public QorvTest::CoreFixture {
protected:
    void SetUp() override {
        RegisterActionComponents();
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    }
    void TearDown() override { Engine::Assets::SetRoot(previousAssets); }

    /// Moves the unit by step along x each frame until it has gone the distance.
    void Walk(Engine::SceneObject* unit, float distance, float step = 0.1f) {
        for (float gone = 0.0f; gone < distance; gone += step) {
            unit->SetLocalPosition(unit->LocalPosition() + glm::vec3(step, 0.0f, 0.0f));
            Step();
        }
    }

    Engine::TempDataFolder data;
    std::filesystem::path previousAssets;
};

TEST_F(PickUpScenarioTest, AUnitWalksOverAWeaponAndABonusAndTheBuffExpires) {
    Create<JsonParcer>("Store")->debug = false;
    Create<Routines>("Routines");
    Create<ImpactFactory>("Factory");
    Engine::SceneObject* storageObject = world.CreateObject("Storage");
    storageObject->SetActive(false);
    storageObject->AddComponent<PickUpStorage>()->records = {"action/pickups/SpeedBonus.json"};
    storageObject->SetActive(true);

    // The unit: a kinematic capsule with an inventory, a carrier, numbers and a buff interactor.
    Engine::SceneObject* unit = world.CreateObject("Unit");
    unit->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    unit->AddComponent<Engine::CapsuleCollider>();
    unit->AddComponent<Inventory>()->Init();
    auto* carrier = unit->AddComponent<InventoryCarrier>();
    auto* numbers = unit->AddComponent<NumbersHolder>();
    numbers->settings->Set(SettingName::Speed, std::make_shared<Clamper>(0.0f, 4.0f, 10.0f));
    numbers->settings->Set(SettingName::HP, std::make_shared<Clamper>(0.0f, 100.0f, 100.0f));
    unit->AddComponent<UnitBuffInteractor>();

    // A rifle lying 3 units on, a speed bonus 6 units on.
    Engine::SceneObject* rifle = world.CreateObject("Rifle");
    rifle->SetLocalPosition({3.0f, 0.0f, 0.0f});
    rifle->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    auto* item = rifle->AddComponent<InventoryItem>();
    item->itemType = ItemShopType::ItemPrimary;
    item->weight = 10;
    item->id = 4;
    rifle->AddComponent<PickUpWeapon>();
    auto* spin = rifle->AddComponent<ObjectRotation>();
    spin->SetAxis(0.0f, 5.0f, 0.0f);

    Engine::SceneObject* bonus = world.CreateObject("SpeedBonus");
    bonus->SetLocalPosition({6.0f, 0.0f, 0.0f});
    bonus->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    bonus->AddComponent<NumbersHolder>();
    bonus->AddComponent<PickUpBonus>();
    Step();

    Walk(unit, 3.0f);
    ASSERT_EQ(carrier->held, std::vector<Engine::SceneObject*>{rifle});
    EXPECT_FALSE(carrier->asked.front().second) << "a touch takes without force";
    EXPECT_EQ(rifle->Parent(), unit);
    EXPECT_EQ(unit->GetComponent<Inventory>()->AllItems(), std::vector<IInventoryItem*>{item});
    EXPECT_FALSE(spin->Enabled());
    EXPECT_FALSE(rifle->GetComponent<Engine::SphereCollider>()->Enabled());

    Walk(unit, 3.0f);
    EXPECT_FALSE(bonus->ActiveSelf());
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::Speed)->current, 9.0f);
    // Meanwhile the unit is hit; the buff's end leaves the damage.
    *numbers->GetSetting(SettingName::HP) -= 40.0f;
    Step(60 * 9);
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::Speed)->current, 9.0f);
    Step(70);
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::Speed)->current, 4.0f);
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::HP)->current, 60.0f);
    EXPECT_EQ(carrier->held.size(), 1u) << "nothing else was taken";
}

} // namespace
