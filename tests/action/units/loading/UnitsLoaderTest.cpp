#include "tests/action/units/loading/LoadingFixture.h"

#include "action/units/SimpleNetPlayer.h"
#include "action/units/WaysContainer.h"
#include "action/units/bots/AI.h"
#include "action/units/bots/AISettings.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/animator/AnimatorHandler.h"
#include "action/units/animator/AnimatorSystemBase.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/SimpleController.h"
#include "action/units/loading/UnitsContainer.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/inventory/Inventory.h"
#include "action/weapons/marks/BuffInteractor.h"
#include "core/utilities/ObjectUtilities.h"
#include "core/types/Page.h"
#include "data/profile/SaveParameterExtensions.h"
#include "data/settings/Clamper.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qorv;
using namespace QorvLoadingTest;

namespace {

// The helpers answer three questions the tests repeat: where a component stands in an object's
// list, whether one object hangs somewhere below another, and whether a clamper holds the expected
// three numbers.
class UnitsLoaderTest : public LoadingFixture {
protected:
    // The loader after its first base page, with the units A, B and C.
    UnitsLoader* Loaded() {
        // The order of the names gives the indices: 0 is Soldier_A, 1 is Soldier_B and 2 is
        // Soldier_C. The tests pass these numbers to InstantiateUnit and Create.
        AddUnits({"Soldier_A", "Soldier_B", "Soldier_C"});
        UnitsLoader* loader = MakeLoader();
        // A frame passes between making the loader and its first message, so that it has started
        // by then. The tests that build their own loader do the same.
        Step();
        loader->Reaction(Message::SetPage, {Page::Base});
        return loader;
    }

    // Gives the position of the first component that is a T, or -1 when there is none. The
    // dynamic_cast also matches bases and interfaces, so asking for ISettingsContainer finds
    // whichever class implements it.
    template <class T>
    static int IndexOf(const Engine::SceneObject* object) {
        const auto components = object->Components();
        for (size_t i = 0; i < components.size(); ++i)
            if (dynamic_cast<T*>(components[i])) return static_cast<int>(i);
        return -1;
    }

    // Climbs from the object's parent to the root, so any depth counts, an object is not under
    // itself, and a null ancestor gives false.
    static bool IsUnder(const Engine::SceneObject* object, const Engine::SceneObject* ancestor) {
        for (const Engine::SceneObject* p = object->Parent(); p; p = p->Parent())
            if (p == ancestor) return true;
        return false;
    }

    // A failed ASSERT leaves just this helper, not the calling test: it keeps the reads below off
    // a null pointer, and the caller goes on with its next line.
    static void ExpectClamper(const std::shared_ptr<Clamper>& clamper, float min, float current, float max) {
        ASSERT_NE(clamper, nullptr);
        EXPECT_FLOAT_EQ(clamper->min, min);
        EXPECT_FLOAT_EQ(clamper->current, current);
        EXPECT_FLOAT_EQ(clamper->max, max);
    }
};

// With three templates the valid indices are 0 to 2. A saved 3 is the first one past the list and
// 5 lies further out: both show Soldier_A, and the stored index is put back to 0.
TEST_F(UnitsLoaderTest, TheSavedIndexPicksTheBaseUnitAndOnePastTheListShowsTheFirst) {
    struct Case {
        int saved;
        const char* shown;
        // The index expected afterwards, in the loader and under the save key alike. It differs
        // from the saved one just where that was out of range.
        int stored;
    } cases[] = {{1, "Soldier_B", 1}, {2, "Soldier_C", 2}, {5, "Soldier_A", 0}, {3, "Soldier_A", 0}};
    AddUnits({"Soldier_A", "Soldier_B", "Soldier_C"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Written before the loader is made, so the index is in place whenever the loader comes to
        // read it.
        ExtensionMethods::Set(SaveKey::Unit, c.saved);
        UnitsLoader* loader = MakeLoader();
        Step();
        loader->Reaction(Message::SetPage, {Page::Base});
        ASSERT_NE(loader->CurrentUnit(), nullptr);
        EXPECT_EQ(loader->CurrentUnit()->Name(), c.shown);
        EXPECT_EQ(loader->CurrentUnit()->Parent(), loader->unitPointBase.Get());
        EXPECT_EQ(loader->CurrentIndex(), c.stored);
        // The fallback is -1 and not 0, so a key that was never stored cannot pass for the first
        // unit.
        EXPECT_EQ(ExtensionMethods::Get(SaveKey::Unit, -1), c.stored);
        // The base page again loads nothing more.
        loader->Reaction(Message::SetPage, {Page::Base});
        EXPECT_EQ(loader->unitPointBase->ChildCount(), 1u);
        // The frame after Destroy carries the removal out, so the next round's loader does not
        // share the world with this one.
        world.Destroy(loader->Owner());
        Step();
    }
}

// An empty list yields no unit, and a negative index yields none even with a template at hand. An
// index that is too large is treated differently: it is reported too, but the first template is
// used.
TEST_F(UnitsLoaderTest, NoTemplatesOrANegativeIndexBuildNothing) {
    UnitsLoader* loader = MakeLoader();
    Step();
    loader->Reaction(Message::SetPage, {Page::Base});
    EXPECT_EQ(loader->CurrentUnit(), nullptr);
    // The numbers are the index asked for and the size of the list. The message for a negative
    // index, checked below, carries the index alone.
    EXPECT_TRUE(log.Contains("Try to choose incorrect unit model '0/0'", Engine::LogLevel::Error));

    AddUnits({"Soldier_A"});
    // The template was added after the loader had looked at an empty list, so the list is loaded
    // again by hand.
    loader->Load();
    EXPECT_EQ(loader->InstantiateUnit(-1, nullptr, true), nullptr);
    EXPECT_TRUE(log.Contains("Try to choose incorrect unit model '-1'", Engine::LogLevel::Error));
    // Index 4 against a list of one: the log says 4/1, and the unit made is the one at index 0.
    Engine::SceneObject* fallback = loader->InstantiateUnit(4, nullptr, true);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Name(), "Soldier_A");
    EXPECT_TRUE(log.Contains("Try to choose incorrect unit model '4/1'", Engine::LogLevel::Error));
}

// The same bundle message has two results. While no unit is shown it makes the base unit that the
// empty list could not give; once the unit is in battle it refreshes the list and leaves the unit
// alone.
TEST_F(UnitsLoaderTest, ALateBundleKeepsTheUnitInBattleAndAnEmptyFirstListIsMadeUpFor) {
    UnitsLoader* loader = MakeLoader();
    Step();
    loader->Reaction(Message::SetPage, {Page::Base});
    EXPECT_EQ(loader->CurrentUnit(), nullptr);
    AddUnits({"Soldier_A", "Soldier_B"});
    loader->Reaction(Message::BundleLoaded, {AssetBundleType::Units});
    ASSERT_NE(loader->CurrentUnit(), nullptr);
    // The reference turns false when its object is destroyed, so the later check tells a living
    // unit from a stale address.
    Engine::Ref<Engine::SceneObject> unit(loader->CurrentUnit());

    MakeStartPoint(glm::vec3(0.0f));
    loader->Reaction(Message::ToBattle, {});
    loader->Reaction(Message::BundleLoaded, {AssetBundleType::Units});
    // A frame passes so that a delayed destruction of the unit would have happened before the
    // checks.
    Step();
    EXPECT_EQ(loader->CurrentUnit(), unit.Get());
    EXPECT_TRUE(unit);
    // Two templates after two bundle messages: a second load that appended to the first would give
    // 4.
    EXPECT_EQ(loader->Container().size(), 2u);
}

TEST_F(UnitsLoaderTest, ANewBaseUnitReplacesTheOldOne) {
    UnitsLoader* loader = Loaded();
    Engine::Ref<Engine::SceneObject> first(loader->CurrentUnit());
    // The argument is evaluated first, so the new unit is made while the old one is still there.
    // The old one is looked for after the next frame, when its destruction has been carried out.
    loader->PrepareUnitModelToBase(2, loader->InstantiateUnit(2, loader->unitPointBase.Get(), true));
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(loader->CurrentUnit()->Name(), "Soldier_C");
    EXPECT_EQ(ExtensionMethods::Get(SaveKey::Unit, -1), 2);
}

// The equipping is a single call, so its steps cannot be watched from outside. The finished
// component list stands in for them: a component added later has a higher index. The rest of the
// test reads the values those steps left behind.
TEST_F(UnitsLoaderTest, EquippingRunsItsStepsInOrder) {
    UnitsLoader* loader = Loaded();
    auto material = std::make_unique<Engine::PhysicsMaterial>("Body");
    // Set before the equipping, because the capsule made there takes its material from the loader.
    // The check further down compares the two pointers.
    loader->bodyMaterial.Set(material.get());
    Engine::SceneObject* unit = loader->CurrentUnit();
    loader->PrepareUnitModelToControl(unit);

    // Each step's component comes after the one before it.
    const int order[] = {IndexOf<AnimatorHandler>(unit),      IndexOf<AnimatorSystemBase>(unit),
                         IndexOf<Engine::Rigidbody>(unit),    IndexOf<Engine::CapsuleCollider>(unit),
                         IndexOf<ISettingsContainer>(unit),   IndexOf<SimpleController>(unit),
                         IndexOf<HitPointsSystem>(unit),      IndexOf<SimpleNetPlayer>(unit),
                         IndexOf<Inventory>(unit),            IndexOf<WeaponSwitcher>(unit)};
    for (size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        // IndexOf gives -1 for a missing component, and -1 is less than any real index, so the
        // order check alone would let a missing one pass as the earlier of a pair.
        EXPECT_GE(order[i], 0);
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]);
        }
    }

    EXPECT_EQ(unit->GetComponent<AnimatorSystemBase>()->LogicType(), AnimatorLogicType::ToonSoldiers);
    auto* body = unit->GetComponent<Engine::Rigidbody>();
    // With its rotation frozen the body can be pushed and can fall, but physics cannot tip it
    // over.
    EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_FLOAT_EQ(body->Mass(), 75.0f);
    auto* capsule = unit->GetComponent<Engine::CapsuleCollider>();
    // The centre lies at half the height, 1.9 / 2 = 0.95, so the lower end of the capsule is level
    // with the unit's origin.
    EXPECT_EQ(capsule->Center(), glm::vec3(0.0f, 0.95f, 0.0f));
    EXPECT_FLOAT_EQ(capsule->Height(), 1.9f);
    EXPECT_EQ(capsule->SharedMaterial(), material.get());
    // The head's sphere sits on an object below the unit and so has no place in the order above.
    // As a trigger it reports overlaps without pushing anything.
    auto* head = ExtensionMethods::FindRecursively(unit, "Head")->GetComponent<Engine::SphereCollider>();
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->Radius(), 0.25f);
    EXPECT_TRUE(head->IsTrigger());
    ISettingsContainer* settings = unit->GetComponent<ISettingsContainer>();
    // The numbers are minimum, current and maximum: speed starts at 4.2 between 1 and 6, while hit
    // points start full.
    ExpectClamper(settings->GetSetting(SettingName::Speed), 1.0f, 4.2f, 6.0f);
    ExpectClamper(settings->GetSetting(SettingName::HP), 0.0f, 100.0f, 100.0f);
    // Equipping alone does not make a unit local. That comes with a later step: ToBattle,
    // SetControlType or a Create without a brain.
    EXPECT_FALSE(unit->GetComponent<SimpleController>()->IsMine());
    // The hit points system took the colliders added before it.
    EXPECT_FLOAT_EQ(unit->GetComponent<HitPointsSystem>()->HitPoints()->max, 100.0f);

    // The weapon was picked up: carried, held by the inventory, attached to the unit.
    auto* switcher = unit->GetComponent<WeaponSwitcher>();
    // Asserted rather than expected, since the next line takes the first element.
    ASSERT_EQ(switcher->Weapons().size(), 1u);
    Engine::SceneObject* weapon = switcher->Weapons()[0].Get();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Name(), "Weapon_DesertEagle_Name");
    EXPECT_TRUE(IsUnder(weapon, unit));
}

TEST_F(UnitsLoaderTest, AMissingWeaponIsReportedAndTheUnitIsStillEquipped) {
    UnitsLoader* loader = Loaded();
    // Changing the name after the base unit was made is early enough, because the weapon is looked
    // up during the equipping.
    loader->defaultWeapon = "Weapon_Unknown";
    Engine::SceneObject* unit = loader->CurrentUnit();
    loader->PrepareUnitModelToControl(unit);
    EXPECT_TRUE(log.Contains("there is no weapon 'Weapon_Unknown'", Engine::LogLevel::Error));
    EXPECT_NE(unit->GetComponent<WeaponSwitcher>(), nullptr);
    EXPECT_TRUE(unit->GetComponent<WeaponSwitcher>()->Weapons().empty());
}

// The behaviour below sends ToBattle in its frame step and counts announcements in the late step
// of the same frame. A count of 0 there and of 1 once Step returns places the announcement at the
// end of that frame.
TEST_F(UnitsLoaderTest, ToBattleMovesTheUnitToTheStartPointAndAnnouncesItAtTheEndOfTheFrame) {
    UnitsLoader* loader = Loaded();
    Engine::SceneObject* point = MakeStartPoint(glm::vec3(4.0f, 0.0f, -3.0f));
    QorvTest::BusWatcher watcher;
    loader->AddSubscriber(&watcher);

    // A behaviour that looks at the watcher late in the frame the battle starts in.
    struct LateLook : Engine::Behaviour {
        QorvTest::BusWatcher* watcher = nullptr;
        UnitsLoader* loader = nullptr;
        // The frame step runs again in the later frames, and without this flag each of them would
        // start the battle anew.
        bool sent = false;
        // The value 99 means that no look was taken yet, so the first late step is the one
        // recorded. Zero could not serve as the mark, being the expected result.
        size_t seenLate = 99;
        void OnFrame() override {
            if (sent) return;
            sent = true;
            loader->Reaction(Message::ToBattle, {});
        }
        void OnLateFrame() override {
            if (seenLate == 99) seenLate = watcher->Count(Message::UnitInstantiated);
        }
    };
    // Both pointers are filled in before the world steps, so they are set by the time OnFrame
    // first uses them.
    auto* look = world.CreateObject("Look")->AddComponent<LateLook>();
    look->watcher = &watcher;
    look->loader = loader;
    Step();
    EXPECT_EQ(look->seenLate, 0u);
    ASSERT_EQ(watcher.Count(Message::UnitInstantiated), 1u);
    Engine::SceneObject* unit = loader->CurrentUnit();
    EXPECT_EQ(ExtensionMethods::Get<Engine::SceneObject*>(watcher.received.back().parameters, 0), unit);
    // Two more frames show that the announcement is not repeated.
    Step(2);
    EXPECT_EQ(watcher.Count(Message::UnitInstantiated), 1u);

    // The base point is switched off, and the unit no longer hangs under it, so it is not hidden
    // along with it.
    EXPECT_FALSE(loader->unitPointBase->ActiveSelf());
    EXPECT_EQ(unit->Parent(), nullptr);
    // Placed at the point; the body has fallen a little since (there is no floor).
    EXPECT_FLOAT_EQ(unit->Position().x, point->Position().x);
    EXPECT_FLOAT_EQ(unit->Position().z, point->Position().z);
    EXPECT_LE(unit->Position().y, point->Position().y);
    EXPECT_EQ(loader->UnitPointBattle(), point);
    EXPECT_TRUE(unit->GetComponent<SimpleController>()->IsMine());
    EXPECT_EQ(unit->GetComponent<BuffInteractor>()->Type(), BuffInteractorType::Unit);
    // The weapon picked up while equipping is on the player's layer too.
    EXPECT_TRUE(WholeTreeOn(unit, Layer("Player")));
    ASSERT_EQ(unit->GetComponent<WeaponSwitcher>()->Weapons().size(), 1u);
    EXPECT_EQ(unit->GetComponent<WeaponSwitcher>()->Weapons()[0]->Layer(), Layer("Player"));
    // The watcher lives on this test's stack while the loader lives on in the fixture's world, so
    // it is taken off before it goes out of scope.
    loader->RemoveSubscriber(&watcher);
}

// LevelLoaded moves the unit as ToBattle does. Without a start point it logs an error and leaves
// the unit under the base point, from where a later level can still take it.
TEST_F(UnitsLoaderTest, WithoutStartPointsTheUnitStaysAndTheLevelLoadIsReported) {
    UnitsLoader* loader = Loaded();
    Engine::SceneObject* unit = loader->CurrentUnit();
    loader->Reaction(Message::LevelLoaded, {});
    EXPECT_TRUE(log.Contains("Start Points is null!", Engine::LogLevel::Error));
    EXPECT_EQ(unit->Parent(), loader->unitPointBase.Get());

    // A start point in the next level takes the unit there.
    Engine::SceneObject* point = MakeStartPoint(glm::vec3(10.0f, 1.0f, 0.0f));
    loader->Reaction(Message::LevelLoaded, {});
    EXPECT_EQ(unit->Parent(), nullptr);
    // No frame has run since the message, so the body has not begun to fall and the whole position
    // can be compared, unlike in the battle test.
    EXPECT_EQ(unit->Position(), point->Position());
}

// Follows units made in different ways and compares their layer, their brain and whether they are
// local. A bot and a unit with the caller's brain go on the enemy layer, a local unit goes on the
// player's.
TEST_F(UnitsLoaderTest, LocalUnitsAndBotsGetTheirLayersAndBrains) {
    UnitsLoader* loader = Loaded();

    Engine::SceneObject* bot = loader->InstantiateUnit(1, nullptr, false);
    loader->PrepareUnitModelToControl(bot);
    loader->SetAI(bot);
    EXPECT_TRUE(WholeTreeOn(bot, Layer("Unit_Enemy")));
    EXPECT_EQ(brainsMade, 1);
    auto* brain = dynamic_cast<StandInBrain*>(bot->GetComponent<SimpleController>()->AI());
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->unit.Get(), bot);
    EXPECT_FALSE(bot->GetComponent<SimpleController>()->IsMine());

    // A caller's own brain.
    StandInBrain own(nullptr);
    // The brain is passed by address and stays the caller's: the controller gives back that same
    // address.
    Engine::SceneObject* made = loader->Create(2, true, &own);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), nullptr);
    EXPECT_EQ(made->GetComponent<SimpleController>()->AI(), &own);
    // The call for the local unit below passes the same true, so it is the brain that decides: a
    // unit given one is not local.
    EXPECT_FALSE(made->GetComponent<SimpleController>()->IsMine());
    EXPECT_TRUE(WholeTreeOn(made, Layer("Unit_Enemy")));

    // A local unit made on request is announced.
    QorvTest::BusWatcher watcher;
    loader->AddSubscriber(&watcher);
    Engine::SceneObject* mine = loader->Create(0, true, nullptr);
    EXPECT_TRUE(mine->GetComponent<SimpleController>()->IsMine());
    EXPECT_TRUE(WholeTreeOn(mine, Layer("Player")));
    Step();
    EXPECT_EQ(watcher.Count(Message::UnitInstantiated), 1u);
    loader->RemoveSubscriber(&watcher);

    // A spawned scene object is equipped as a unit that is not local, without a brain.
    Engine::SceneObject* spawned = loader->InstantiateUnit(0, nullptr, false);
    // There is no separate equipping call before this one, yet the controller is there afterwards:
    // PrepareModelToSpawn does the equipping itself.
    loader->PrepareModelToSpawn(spawned);
    EXPECT_NE(spawned->GetComponent<SimpleController>(), nullptr);
    EXPECT_FALSE(spawned->GetComponent<SimpleController>()->IsMine());
    // Still the 1 counted for the first bot: the unit with its own brain, the local unit and the
    // spawned one added nothing.
    EXPECT_EQ(brainsMade, 1);
}

TEST_F(UnitsLoaderTest, ABotGetsTheCoreBrainOnAWayAndGunsThatHitThePlayerWhileTheOwnUnitsHitBots) {
    BotBrains::SetMaker({});
    Create<BOTS::ActionsFactory>("ActionsFactory");
    Engine::SceneObject* way = world.CreateObject("Way");
    way->SetTag("Way");
    for (float x : {0.0f, 5.0f}) world.CreateObject("Waypoint", way)->SetPosition({x, 0.0f, 5.0f});
    // Created after the way and its two points, so they are already in the scene when it starts.
    Create<WaysContainer>("Ways");
    Write("Weapons/Weapon_DesertEagle_Name.json",
          R"({"name": "Weapon_DesertEagle_Name", "object": {"name": "Weapon_DesertEagle_Name",
              "components": [{"type": "WeaponInitializer"}], "children": [{"name": "use_point"}]}})");
    bundles->weapons = {ObjectTemplate::Load("Weapons/Weapon_DesertEagle_Name")};
    // The new weapon list is loaded before a unit is equipped, as the equipping picks up its
    // weapon then.
    weapons->Load();
    UnitsLoader* loader = Loaded();
    // Reads which layers a unit's gun can hit. ASSERT cannot be used in a lambda that returns a
    // value, so the size is only expected, and at(0) throws on an empty list where an index would
    // read past its end.
    const auto mask = [](Engine::SceneObject* unit) {
        auto* switcher = unit->GetComponent<WeaponSwitcher>();
        EXPECT_EQ(switcher->Weapons().size(), 1u);
        return switcher->Weapons().at(0)->GetComponent<WeaponBehavior>()->mask;
    };

    Engine::SceneObject* bot = loader->InstantiateUnit(1, nullptr, false);
    loader->PrepareUnitModelToControl(bot);
    loader->SetAI(bot);
    auto* brain = dynamic_cast<BOTS::AI*>(bot->GetComponent<SimpleController>()->AI());
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->UnitObject(), bot);
    // Its bot settings sent it on the level's way: a patrol is filed.
    EXPECT_NE(bot->GetComponent<BOTS::AISettings>(), nullptr);
    EXPECT_NE(brain->GetBehaviour(AIStatus::Calmness), nullptr);
    // Read after SetAI, since the side a unit takes decides its mask: a bot's gun hits Player and
    // not Unit_Enemy, a local unit's gun the reverse.
    const Engine::LayerMask botGun = mask(bot);
    EXPECT_TRUE(botGun.Contains(Layer("Player")));
    EXPECT_TRUE(botGun.Contains(Layer("Default")));
    EXPECT_FALSE(botGun.Contains(Layer("Unit_Enemy")));

    Engine::SceneObject* mine = loader->Create(0, true, nullptr);
    const Engine::LayerMask ownGun = mask(mine);
    EXPECT_TRUE(ownGun.Contains(Layer("Unit_Enemy")));
    EXPECT_FALSE(ownGun.Contains(Layer("Player")));
}

// Each control type is applied to a freshly equipped unit. AI gives the enemy layer and one brain,
// Local the player's layer and no brain, and None stays on Default without a brain.
TEST_F(UnitsLoaderTest, TheControlTypeMakesABotTheLocalUnitOrNothing) {
    UnitsLoader* loader = Loaded();
    const struct {
        UnitControlType type;
        const char* layer;
        int brains;
    } cases[] = {{UnitControlType::AI, "Unit_Enemy", 1}, {UnitControlType::Local, "Player", 0},
                 {UnitControlType::None, "Default", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Reset for each case, so the count belongs to this case and is not a running sum.
        brainsMade = 0;
        Engine::SceneObject* unit = loader->InstantiateUnit(1, nullptr, false);
        loader->PrepareUnitModelToControl(unit);
        loader->SetControlType(unit, c.type);
        EXPECT_TRUE(WholeTreeOn(unit, Layer(c.layer)));
        EXPECT_EQ(brainsMade, c.brains);
    }
}

TEST_F(UnitsLoaderTest, ABotWhoseMakerMakesNoBrainIsReportedAndStaysWithoutABrain) {
    UnitsLoader* loader = Loaded();
    // This maker exists but returns an empty pointer. That is not the same as having no maker,
    // which leads to a BOTS::AI.
    BotBrains::SetMaker([](Engine::SceneObject&) { return std::unique_ptr<IAI>(); });
    Engine::SceneObject* bot = loader->InstantiateUnit(1, nullptr, false);
    loader->PrepareUnitModelToControl(bot);
    loader->SetAI(bot);
    EXPECT_EQ(bot->GetComponent<SimpleController>()->AI(), nullptr);
    EXPECT_TRUE(log.Contains("gets no brain", Engine::LogLevel::Error));
    // The missing brain does not hold up the layer change.
    EXPECT_TRUE(WholeTreeOn(bot, Layer("Unit_Enemy")));
}

// The container hears the loader announce a unit, sends a ZindleChase with that unit to its own
// subscribers and asks the UI for the battle page.
TEST_F(UnitsLoaderTest, TheContainerTurnsEachAnnouncementIntoAChaseAndOneBattlePage) {
    UnitsLoader* loader = Loaded();
    auto* container = Create<UnitsContainer>("UnitsContainer");
    QorvTest::BusWatcher chase;
    container->AddSubscriber(&chase);
    // The container gets a frame to start before the first unit is announced.
    Step();
    EXPECT_EQ(container->Description(), "[UnitsLoader] UnitsContainer");

    Engine::SceneObject* first = loader->Create(0, true, nullptr);
    Engine::SceneObject* second = loader->Create(1, true, nullptr);
    Step();
    // Two units made within one frame give two chases, in the order of the calls: they are not
    // merged into one.
    ASSERT_EQ(chase.Count(Message::ZindleChase), 2u);
    EXPECT_EQ(ExtensionMethods::Get<Engine::SceneObject*>(chase.received[0].parameters, 0), first);
    EXPECT_EQ(ExtensionMethods::Get<Engine::SceneObject*>(chase.received[1].parameters, 0), second);
    size_t pages = 0;
    // The UI may have received other messages too, so just the requests for the battle page are
    // counted.
    for (const auto& r : ui->received)
        if (r.message == Message::RequestPage && ExtensionMethods::Get<Page>(r.parameters, 0) == Page::Battle) ++pages;
    EXPECT_EQ(pages, 2u);

    world.Destroy(container->Owner());
    Step();
    EXPECT_FALSE(ExtensionsBase::Exists(StaticType::UnitsContainer));
    loader->Create(2, true, nullptr);
    Step();
    // The count stays at 2 although a third unit was made: once destroyed, the container passes
    // nothing on.
    EXPECT_EQ(chase.Count(Message::ZindleChase), 2u);
}

} // namespace
