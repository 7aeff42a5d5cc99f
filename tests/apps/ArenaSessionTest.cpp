// The shooter's scene played through the canvas as a player plays it, headless: sign in with a
// name, open the lobby, the hangar (choose a unit) and, from a weapon place, the shop; buy a weapon through the
// confirmation and equip it; pick the maps and press to battle. A restart signs in by itself and
// finds the name, the credits, the shop's states, the unit and the weapon place kept.

#include "tests/apps/SessionDriver.h"

#include "action/match/shop/ShopEntity.h"
#include "action/weapons/contracts/ItemShopState.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IMapEntity.h"
#include "core/contracts/IUI.h"
#include "core/types/Page.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "data/contracts/IStackController.h"
#include "data/profile/IProfile.h"
#include "editions/shooter/lobby/ButtonToBattle.h"
#include "editions/shooter/lobby/ItemMap.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/ManualClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using QorvSessionTest::SessionDriver;
using Qorv::ItemShopState;

bool Shown(std::string_view path) {
    Engine::SceneObject* object = SessionDriver::At(path);
    return object && object->ActiveInHierarchy();
}

std::string TextAt(std::string_view path) {
    Engine::SceneObject* object = SessionDriver::At(path);
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : std::string("<none>");
}

Qorv::IShopEntity* Entity(int id) {
    auto* database = Qorv::ExtensionsBase::Instance<Qorv::IEntitiesContainer>(Qorv::StaticType::Entities);
    return database ? database->GetShopEntityByID(id) : nullptr;
}

std::vector<int32_t> Stack() {
    std::vector<int32_t> out;
    auto* stack = Qorv::ExtensionsBase::Instance<Qorv::IStackController>(Qorv::StaticType::StackController);
    if (stack)
        for (const auto& item : stack->StackBase()) out.push_back(item.weaponId);
    return out;
}

int32_t Credits() {
    auto* profile = Qorv::ExtensionsBase::Instance<Qorv::IProfile>(Qorv::StaticType::Profile);
    return profile ? profile->Credits() : -1;
}

class ArenaSession : public ::testing::Test {
protected:
    ArenaSession() : driver(folder.Path(), clock) { driver.scene = "Arena"; }

    /// Types into the field at path as a player does: a tap to focus it, then the keys.
    void TypeInto(std::string_view path, std::string_view text) {
        ASSERT_TRUE(driver.Tap(path));
        Engine::UI::Input::Headless().Type(text);
        driver.Frame();
    }
    /// The shop row of a weapon (rows are named after the entity's file).
    static Engine::SceneObject* Row(std::string_view name) { return SessionDriver::At(std::string("Shop/Rows/Content/") + std::string(name)); }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    SessionDriver driver;
};

TEST_F(ArenaSession, SignInBuyAndEquipAWeaponPickAMapAndRestartWithEverythingKept) {
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.StepUntil([] { return Shown("Login/Panel"); }, 2.0)) << "the login page comes first";
    EXPECT_FALSE(driver.At("Login/Panel/SignIn")->GetComponent<Engine::UI::Button>()->Interactable());
    TypeInto("Login/Panel/Name", "Sniper");
    TypeInto("Login/Panel/Password", "hunter22");
    EXPECT_TRUE(driver.At("Login/Panel/SignIn")->GetComponent<Engine::UI::Button>()->Interactable());
    ASSERT_TRUE(driver.Tap("Login/Panel/SignIn"));
    ASSERT_TRUE(Shown("Lobby"));
    EXPECT_EQ(TextAt("Account/Login"), "Sniper");
    EXPECT_EQ(TextAt("Account/Level"), "Recruit") << "the first rank";
    EXPECT_EQ(Credits(), 1500);

    // The hangar, then the shop from the first weapon place.
    ASSERT_TRUE(driver.Tap("Lobby/ToHangar"));
    ASSERT_TRUE(Shown("Hangar/Slots"));
    ASSERT_EQ(SessionDriver::At("Hangar/Slots")->Children().size(), 3u);
    // The scout for this player.
    ASSERT_TRUE(Shown("Units/Root"));
    ASSERT_EQ(SessionDriver::At("Units/Root")->Children().size(), 2u);
    ASSERT_TRUE(driver.Tap(SessionDriver::At("Units/Root")->Children()[1]));
    EXPECT_TRUE(SessionDriver::At("Units/Root")->Children()[1]->GetComponent<Engine::UI::Toggle>()->IsOn());
    Engine::SceneObject* firstPlace = SessionDriver::At("Hangar/Slots")->Children()[0];
    EXPECT_EQ(firstPlace->Find("Title")->GetComponent<Engine::UI::Text>()->GetText(), "Rifle");
    ASSERT_TRUE(driver.Tap(firstPlace));
    driver.Step(0.3);
    ASSERT_TRUE(Shown("Shop"));

    // Buy the SMG through the confirmation, then equip it.
    ASSERT_NE(Row("02_smg"), nullptr);

    ASSERT_TRUE(driver.Tap(Row("02_smg")));
    driver.Step(0.6);
    EXPECT_EQ(TextAt("Shop/Detail/Title"), "SMG");
    ASSERT_TRUE(driver.Tap("Shop/Detail/Buy"));
    ASSERT_TRUE(Shown("Apply/Panel"));
    ASSERT_TRUE(driver.Tap("Apply/Panel/Apply"));
    EXPECT_FALSE(Shown("Apply/Panel"));
    EXPECT_EQ(Credits(), 1200);
    EXPECT_EQ(TextAt("Account/Credits"), "1,200");
    // Bought from the first place, which waits for the shop's answer: the SMG goes there.
    EXPECT_EQ(Entity(2)->State(), ItemShopState::Selected);
    EXPECT_EQ(Stack(), (std::vector<int32_t>{2, -1, -1}));
    // Equipping by hand: the rifle back, then the SMG again.
    for (const char* row : {"01_rifle", "02_smg"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(driver.Tap(Row(row)));
        driver.Step(0.6);
        ASSERT_TRUE(driver.Tap("Shop/Detail/Set"));
    }
    EXPECT_EQ(Entity(2)->State(), ItemShopState::Selected);
    EXPECT_EQ(Entity(1)->State(), ItemShopState::Available) << "the rifle it replaced";
    EXPECT_EQ(Stack(), (std::vector<int32_t>{2, -1, -1}));

    // Back through the hangar, which shows the new weapon in its place, to the maps.
    ASSERT_TRUE(driver.Tap("Shop/Back"));
    ASSERT_TRUE(Shown("Lobby"));
    ASSERT_TRUE(driver.Tap("Lobby/ToHangar"));
    EXPECT_EQ(firstPlace->Find("Title")->GetComponent<Engine::UI::Text>()->GetText(), "SMG");
    ASSERT_TRUE(driver.Tap("Hangar/Back"));
    ASSERT_TRUE(driver.Tap("Lobby/ToMaps"));
    Engine::SceneObject* maps = SessionDriver::At("Maps/Maps");
    ASSERT_NE(maps, nullptr);
    ASSERT_EQ(maps->Children().size(), 3u) << "one row a battle map";
    // Only the dunes stay in the draw for battle.
    for (size_t i = 1; i < 3; ++i) ASSERT_TRUE(driver.Tap(maps->Children()[i]->Find("Toggle")));
    EXPECT_TRUE(maps->Children()[0]->GetComponent<Qorv::UI::ItemMap>()->Map()->IsAvailable());
    EXPECT_FALSE(maps->Children()[1]->GetComponent<Qorv::UI::ItemMap>()->Map()->IsAvailable());
    ASSERT_TRUE(driver.Tap("Maps/ToBattle"));
    EXPECT_FALSE(SessionDriver::At("Maps/ToBattle")->GetComponent<Engine::UI::Button>()->Interactable());
    // The loading page first; the battle's page once the match has built the battle.
    EXPECT_TRUE(driver.StepUntil(
        [] { return Qorv::ExtensionsBase::Instance<Qorv::IUI>(Qorv::StaticType::UI)->CurrentPage() == Qorv::Page::Battle; },
        1.0));
    const Qorv::GameResult first = driver.Quit();
    EXPECT_EQ(first.status, 0);

    // The next start signs in by itself a frame after the login page shows.
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.StepUntil([] { return Shown("Lobby"); }, 2.0));
    EXPECT_EQ(TextAt("Account/Login"), "Sniper");
    EXPECT_EQ(TextAt("Account/Credits"), "1,200");
    EXPECT_EQ(Entity(2)->State(), ItemShopState::Selected);
    EXPECT_EQ(Entity(1)->State(), ItemShopState::Available);
    EXPECT_EQ(Stack(), (std::vector<int32_t>{2, -1, -1}));
    ASSERT_TRUE(driver.Tap("Lobby/ToHangar"));
    EXPECT_EQ(SessionDriver::At("Hangar/Slots")->Children()[0]->Find("Title")->GetComponent<Engine::UI::Text>()->GetText(), "SMG");
    EXPECT_TRUE(SessionDriver::At("Units/Root")->Children()[1]->GetComponent<Engine::UI::Toggle>()->IsOn()) << "the scout";
    EXPECT_FALSE(SessionDriver::At("Units/Root")->Children()[0]->GetComponent<Engine::UI::Toggle>()->IsOn());
    driver.Quit();
    for (const auto& entry : log.Entries()) {
        // The entity database reports each weapon it hands out at the error level.
        if (entry.text.starts_with("Weapon Enity of id")) continue;
        // So do the match rules their phases.
        if (entry.text == "OnStartWaiting" || entry.text == "OnStartGame") continue;
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
        EXPECT_EQ(entry.text.find("hunter22"), std::string::npos) << "the password is never logged";
    }
}

} // namespace
