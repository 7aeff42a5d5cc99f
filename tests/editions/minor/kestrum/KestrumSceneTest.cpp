// The rifle-duel and tank scenes as the program runs them with --scene Kestrum and --scene Grottle,
// headless: the profile loads, the base page and then the login page are asked for; in the duel the
// login page shows the rifle choice, and the hangar shows the rifle in use and follows the choice.

#include "tests/editions/minor/MinorTestSupport.h"

#include "action/units/models/Model.h"
#include "action/weapons/carrier/WeaponModelSwitcher.h"
#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IUI.h"
#include "core/types/Page.h"
#include "editions/minor/kestrum/ItemWeaponKestrum.h"
#include "editions/minor/kestrum/WindowWeaponsKestrum.h"
#include "engine/LogLevel.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qorv;

namespace {

using BattleScenes = QorvMinorTest::EditionScene;

std::string Shown(WeaponModelSwitcher* hangar) {
    Model* model = hangar->ModelOf(WeaponSlot::Primary);
    return model ? model->Owner()->Name() + " at " + model->Owner()->Parent()->Name() : "<none>";
}

TEST_F(BattleScenes, TheDuelOpensOnTheRifleChoiceAndTheHangarFollowsIt) {
    Engine::LogCapture log;
    Start("Kestrum");
    EXPECT_EQ(ExtensionsBase::Instance<IUI>(StaticType::UI)->CurrentPage(), Page::Login);
    auto* choice = Find("WeaponChoice")->GetComponent<KESTRUM::WindowWeaponsKestrum>();
    ASSERT_EQ(choice->Items().size(), 3u);
    auto* hangar = Find("Hangar")->GetComponent<WeaponModelSwitcher>();
    EXPECT_EQ(Shown(hangar), "Carbine at Point_1");

    auto* marksman = dynamic_cast<KESTRUM::ItemWeaponKestrum*>(choice->Items()[2]);
    ASSERT_NE(marksman, nullptr);
    marksman->toggle->SetIsOn(true);
    Step();
    EXPECT_EQ(Shown(hangar), "Marksman at Point_3");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    for (const auto& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Error) ADD_FAILURE() << entry.text;
}

TEST_F(BattleScenes, TheTankShellOpensOnItsLoginPage) {
    Engine::LogCapture log;
    Start("Grottle");
    EXPECT_EQ(ExtensionsBase::Instance<IUI>(StaticType::UI)->CurrentPage(), Page::Login);
    EXPECT_TRUE(Find("Login")->ActiveInHierarchy());
    for (const auto& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Error) ADD_FAILURE() << entry.text;
}

} // namespace
