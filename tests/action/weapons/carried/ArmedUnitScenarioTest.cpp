// A headless walk of an armed soldier: a first-person unit driven through the scripted input
// device walks over a carbine lying on the floor, takes it into its inventory and its hands,
// switches away and back with the wheel, fires it, walks over a speed bonus whose buff runs out,
// and lets the carbine go when a third weapon is taken by force. The weapon stack keeps every slot
// it changed across a restart. Frames of 1/50 s, one physics step each.

#include "tests/action/units/ActionDoubles.h"
#include "tests/action/units/ControllerDoubles.h"
#include "tests/action/weapons/carried/CarriedDoubles.h"
#include "tests/core/CoreFixture.h"

#include "action/ActionComponents.h"
#include "action/units/Axis.h"
#include "action/units/InputController.h"
#include "action/units/SingleNetPlayer.h"
#include "action/units/controllers/FPController.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/contracts/BuffInteractorType.h"
#include "action/weapons/data/WeaponSettings.h"
#include "action/weapons/data/WeaponStorage.h"
#include "action/weapons/data/WeaponsLoader.h"
#include "action/weapons/inventory/Inventory.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "action/weapons/pickups/ImpactFactory.h"
#include "action/weapons/pickups/PickUpBonus.h"
#include "action/weapons/pickups/PickUpStorage.h"
#include "action/weapons/pickups/PickUpWeapon.h"
#include "action/weapons/stack/StackController.h"
#include "content/ContentComponents.h"
#include "core/types/AssetBundleType.h"
#include "core/types/ButtonKey.h"
#include "core/files/JsonParcer.h"
#include "core/routines/Routines.h"
#include "data/settings/Clamper.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/cameras/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include "tests/support/SourceDir.h"

namespace {

using namespace Qorv;
using namespace QorvControllerTest;

class ArmedUnitScenarioTest : public QorvTest::CoreFixture {
protected:
    static constexpr double StepTime = 1.0 / 50.0;

    void SetUp() override {
        Engine::RegisterPhysicsComponents();
        RegisterActionComponents();
        RegisterContentComponents();
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::UI::Screen::Headless().SetSize(800, 600);
        Engine::Input::InputSystem::Of(world).SetDevice(device);
    }
    void TearDown() override { Engine::Assets::SetRoot(previousAssets); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(StepTime);
    }

    void Services() {
        Create<QorvActionTest::BattleScenes>("Scenes");
        Create<QorvTest::TestService>("UI", StaticType::UI);
        Create<Routines>("Routines");
        Create<ImpactFactory>("Impacts");
        Create<QorvCarriedTest::SlotsProfile>("Profile");
        store = Create<JsonParcer>("Json");
        store->debug = false;
        for (const auto& [name, id] : {std::pair{"Pistol", 2}, std::pair{"Carbine", 4}, std::pair{"Rifle", 6}}) {
            WeaponSettings record(name);
            record.id = id;
            record.settings->Set(SettingName::RPM, std::make_shared<Clamper>(0.0f, 300.0f, 300.0f));
            store->SaveData(record, AssetBundleType::Weapons, name);
        }
        storage = Create<WeaponStorage>("Weapons");
        loader = Create<WeaponsLoader>("WeaponsLoader");
        Engine::SceneObject* bonuses = world.CreateObject("Bonuses");
        bonuses->SetActive(false);
        bonuses->AddComponent<PickUpStorage>()->records = {"action/pickups/SpeedBonus.json"};
        bonuses->SetActive(true);
        input = Create<InputController>("Input");
        input->debug = false;
        input->axisAsDictionary = true;
        input->buttonsEnums = {ButtonKey::Fire1};
        input->axisesEnums = {Qorv::Axis::Horizontal, Qorv::Axis::Vertical};
        mainCamera = Create<ViewCamera>("MainCamera");
        Engine::SceneObject* floor = world.CreateObject("Floor");
        floor->SetLocalPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    }

    // The soldier at the south end: a capsule mover, the view at eye height, an inventory, a
    // weapon carrier with its container, a buff interactor on its numbers.
    FPController* Spawn() {
        Engine::SceneObject* unit = world.CreateObject("Soldier");
        unit->SetLocalPosition({0.0f, 0.05f, -8.0f});
        unit->AddComponent<SingleNetPlayer>();
        GiveSpeed(unit, 1.0f, 4.0f, 10.0f);
        auto* mover = unit->AddComponent<Engine::CharacterController>();
        mover->SetCenter({0.0f, 1.0f, 0.0f});
        Engine::SceneObject* view = world.CreateObject("View", unit);
        view->SetLocalPosition({0.0f, 1.6f, 0.0f});
        mainCamera->camera.Reset(view->AddComponent<Engine::Camera>());
        world.CreateObject("WeaponContainer", view);
        unit->AddComponent<Inventory>()->Init();
        carrier = unit->AddComponent<WeaponSwitcher>();
        unit->AddComponent<BuffInteractor>()->SetType(BuffInteractorType::Unit);
        auto* soldier = unit->AddComponent<FPController>();
        soldier->character.Reset(mover);
        soldier->direction.Reset(view);
        soldier->SetIsMine(true);
        return soldier;
    }

    // A weapon model lying at a place, made a pick-up by the weapons loader: a muzzle point and a
    // box body whose mesh collider holds it on the floor.
    Engine::SceneObject* Weapon(const std::string& name, glm::vec3 at) {
        Engine::SceneObject* weapon = world.CreateObject(name);
        weapon->SetLocalPosition(at);
        weapon->AddComponent<WeaponInitializer>();
        Engine::SceneObject* point = world.CreateObject("use_point", weapon);
        point->SetLocalPosition({0.0f, 0.0f, 0.6f});
        Engine::SceneObject* body = world.CreateObject("Body", weapon);
        body->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::Create(Engine::PrimitiveType::Cube));
        loader->PrepareModelToSpawn(weapon);
        // Lying still for the walk; the spin of a fresh pick-up is the loader's own test.
        weapon->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return weapon;
    }

    Engine::SceneObject* CurrentWeapon() const {
        const int index = carrier->CurrentIndex();
        return index < 0 ? nullptr : carrier->Weapons()[static_cast<size_t>(index)].Get();
    }

    void Wheel(float value) {
        carrier->Reaction(Message::Axis, {Qorv::Axis::Mouse_Scroll, value});
        Frames(1);
    }

    std::shared_ptr<Engine::Input::ScriptedInputDevice> device = std::make_shared<Engine::Input::ScriptedInputDevice>();
    Engine::TempDataFolder data;
    std::filesystem::path previousAssets;
    JsonParcer* store = nullptr;
    WeaponStorage* storage = nullptr;
    WeaponsLoader* loader = nullptr;
    InputController* input = nullptr;
    ViewCamera* mainCamera = nullptr;
    WeaponSwitcher* carrier = nullptr;
};

TEST_F(ArmedUnitScenarioTest, ASoldierTakesSwitchesFiresAndDropsAWeaponAndABuffRunsOut) {
    Services();
    FPController* soldier = Spawn();
    Engine::SceneObject* unit = soldier->Owner();
    Engine::SceneObject* pistol = Weapon("Pistol", {0.0f, 20.0f, 30.0f});
    Engine::SceneObject* carbine = Weapon("Carbine", {0.0f, 0.5f, -4.0f});
    Engine::SceneObject* bonus = world.CreateObject("SpeedBonus");
    bonus->SetLocalPosition({0.0f, 0.5f, 2.0f});
    bonus->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    bonus->AddComponent<SettingsContainer>();
    bonus->AddComponent<PickUpBonus>();
    Frames(5);
    ASSERT_NE(carbine->GetComponentInChildren<Engine::MeshCollider>(), nullptr) << "the box body collides by its mesh";
    ASSERT_TRUE(carrier->GetWeapon(pistol, false)) << "the soldier starts with a pistol";
    Frames(2);

    // North over the carbine: taken without force, into the inventory and the hands.
    device->SetAxis("Vertical", 1.0f);
    Frames(40);
    device->SetAxis("Vertical", 0.0f);
    Frames(2);
    ASSERT_EQ(CurrentWeapon(), carbine);
    EXPECT_EQ(carbine->Parent()->Name(), "WeaponContainer");
    EXPECT_FALSE(pistol->ActiveSelf()) << "the pistol is holstered";
    auto* inventory = unit->GetComponent<Inventory>();
    EXPECT_EQ(inventory->AllItems().size(), 2u);
    auto* carbineWeapon = carbine->GetComponent<WeaponBehavior>();
    ASSERT_NE(carbineWeapon->WeaponData(), nullptr);
    EXPECT_EQ(carbineWeapon->WeaponData()->Id(), 4);

    // The wheel up goes back to the pistol, down to the carbine again.
    Wheel(0.1f);
    EXPECT_EQ(CurrentWeapon(), pistol);
    EXPECT_FALSE(carbine->ActiveSelf());
    Wheel(-0.1f);
    ASSERT_EQ(CurrentWeapon(), carbine);

    // Fire held for a second at 300 rounds a minute: the magazine of 7 runs down by 5.
    Frames(30);
    const float before = carbineWeapon->SettingsContainer()->GetSettings()->Item(SettingName::Cage)->current;
    device->Press("Fire1");
    Frames(50);
    device->Release("Fire1");
    Frames(1);
    const float after = carbineWeapon->SettingsContainer()->GetSettings()->Item(SettingName::Cage)->current;
    EXPECT_FLOAT_EQ(before, 7.0f);
    EXPECT_NEAR(before - after, 5.0f, 1.0f);

    // On over the bonus: the speed rises for its ten seconds, then only the buff's change goes.
    auto* numbers = unit->GetComponent<SettingsContainer>();
    const float speed = numbers->GetSetting(SettingName::Speed)->current;
    device->SetAxis("Vertical", 1.0f);
    Frames(80);
    device->SetAxis("Vertical", 0.0f);
    Frames(2);
    EXPECT_FALSE(bonus->ActiveSelf());
    const float boosted = numbers->GetSetting(SettingName::Speed)->current;
    EXPECT_GT(boosted, speed);
    Frames(50 * 11);
    EXPECT_FLOAT_EQ(numbers->GetSetting(SettingName::Speed)->current, speed);

    // A rifle taken by force with both primary places held: the carbine in hand leaves the
    // inventory and the carrier alike, and stays in the world where it was.
    Engine::SceneObject* rifle = Weapon("Rifle", unit->Position() + glm::vec3(0.0f, 0.5f, 20.0f));
    Frames(2);
    ASSERT_TRUE(rifle->GetComponent<PickUpWeapon>()->Interact(*soldier->character, true));
    Frames(2);
    EXPECT_EQ(CurrentWeapon(), rifle);
    EXPECT_EQ(carbine->Parent(), nullptr);
    const auto& carried = carrier->Weapons();
    EXPECT_EQ(std::count(carried.begin(), carried.end(), Engine::Ref<Engine::SceneObject>(carbine)), 0);
    const std::vector<IInventoryItem*> items = inventory->AllItems();
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(std::count(items.begin(), items.end(), carbine->GetComponent<IInventoryItem>()), 0);
}

TEST_F(ArmedUnitScenarioTest, TheStackKeepsEverySlotItChangedAcrossARestart) {
    Create<QorvTest::TestService>("UI", StaticType::UI);
    Create<QorvCarriedTest::SlotsProfile>("Profile");
    auto* stack = Create<StackController>("Stack");
    Frames(1);
    stack->AddNewWeapon(2);
    stack->AddNewWeapon(4);
    stack->AddToStack(4, 2); // moved: slot 1 is cleared
    stack->DeselectSlot(0);
    EXPECT_EQ(stack->GetWeaponIDList(), (std::vector<int32_t>{-1, -1, 4}));

    world.DestroyImmediate(stack->Owner());
    auto* restarted = Create<StackController>("Stack");
    Frames(1);
    EXPECT_EQ(restarted->GetWeaponIDList(), (std::vector<int32_t>{-1, -1, 4}));
}

} // namespace
