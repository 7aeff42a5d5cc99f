// The career window and the user-name window in the shipped start scene, driven through the
// canvas: the menu button opens the stats tab, the toggles switch tabs, the page's payload opens
// the settings tab, and a name typed into the user-name window is saved clean and shown escaped.

#include "tests/editions/idle_merge/career/ShippedScreenFixture.h"

#include "data/player/DataBool.h"
#include "data/player/DataString.h"
#include "editions/idle_merge/career/ItemEquipmentTessarks.h"
#include "editions/idle_merge/career/ItemExperienceTessarks.h"
#include "editions/idle_merge/career/WindowCareerTessark.h"
#include "editions/idle_merge/career/WindowEditUsernameTessark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "ui/dialogs/WindowRateUs.h"

namespace QorvCareerTest {
namespace {

class CareerScreen : public ShippedScreen {
protected:
    WindowCareerTessark& Career() {
        WindowCareerTessark* window = Find<WindowCareerTessark>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    Engine::SceneObject* CareerObject() { return Career().Owner(); }
    Engine::SceneObject* MenuButton(const char* name) {
        Engine::SceneObject* root = Career().Owner()->Parent()->Parent();
        return Child(root, name);
    }
    DataString* Login() {
        return profile->GetDatas<DataCollection>(ReferenceType::Strings)->GetItem<DataString>("strings.login");
    }
};

TEST_F(CareerScreen, TheMenuButtonOpensTheStatsTabAndTheTogglesSwitchTabs) {
    WindowCareerTessark& career = Career();
    EXPECT_FALSE(career.OnScreen());
    Tap(MenuButton("CareerButton"));
    ASSERT_TRUE(career.OnScreen());
    EXPECT_EQ(LastSetPage(), Page::Career);
    EXPECT_EQ(career.ShownTab(), WindowCareerTessark::CareerTabType::Stats);
    EXPECT_TRUE(career.ctrStatsElements->ActiveSelf());
    EXPECT_FALSE(career.ctrGloryElements->ActiveSelf());
    // The stats: the rank level, the name, the two rows and the two upgrade icons.
    EXPECT_EQ(TextOf(career.txtUserLevel->Owner()), "1 level");
    EXPECT_EQ(TextOf(career.txtUserName->Owner()), Login()->Value());
    EXPECT_EQ(career.ctrParamGoldCountView->ChildCount(), 1u);
    EXPECT_EQ(career.ctrParamGoldEarningView->ChildCount(), 1u);
    EXPECT_EQ(career.ctrEquipmentsIcons->GetComponentsInChildren<ItemEquipmentTessarks>().size(), 2u);
    EXPECT_FALSE(career.rankInformer->ActiveSelf()) << "a new player has no leaderboard place";

    // The gold row follows the purse while shown.
    Resource("resources.gold").Set(12345.0);
    Step(2);
    EXPECT_EQ(career.ctrParamGoldCountView->ChildCount(), 1u) << "the row is replaced, not added";

    const struct {
        const char* toggle;
        WindowCareerTessark::CareerTabType tab;
    } cases[] = {{"Panel/Tabs/TabGlory", WindowCareerTessark::CareerTabType::Glory},
                 {"Panel/Tabs/TabSettings", WindowCareerTessark::CareerTabType::Settings},
                 {"Panel/Tabs/TabStats", WindowCareerTessark::CareerTabType::Stats}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggle);
        Tap(Child(CareerObject(), c.toggle));
        EXPECT_EQ(career.ShownTab(), c.tab);
        EXPECT_EQ(career.ctrStatsElements->ActiveSelf(), c.tab == WindowCareerTessark::CareerTabType::Stats);
        EXPECT_EQ(career.ctrGloryElements->ActiveSelf(), c.tab == WindowCareerTessark::CareerTabType::Glory);
        EXPECT_EQ(career.ctrSettingsElements->ActiveSelf(), c.tab == WindowCareerTessark::CareerTabType::Settings);
    }
    // The rating quest's four awards: three in the first row, one in the second.
    EXPECT_EQ(career.ctrFirstLevelAwards->ChildCount(), 3u);
    EXPECT_EQ(career.ctrSecondLevelAwards->ChildCount(), 1u);
    EXPECT_EQ(career.ctrMainAward->ChildCount(), 0u);
    EXPECT_EQ(TextOf(career.txtCollectedAmounts->Owner()), "Collected 0/4");
}

TEST_F(CareerScreen, ThePayloadTwoOpensTheSettingsTabAndARatedGameAsksNoMore) {
    WindowCareerTessark& career = Career();
    Request({Page::Career, 2});
    ASSERT_TRUE(career.OnScreen());
    EXPECT_EQ(career.ShownTab(), WindowCareerTessark::CareerTabType::Settings);
    EXPECT_TRUE(career.buttonRateUs->Owner()->ActiveSelf());
    EXPECT_TRUE(career.ctrFeedbackButtons->ActiveSelf());

    profile->GetDatas<DataCollection>(ReferenceType::Bools)->GetItem<DataBool>("bools.rateUs")->Set(true);
    Request({Page::Main});
    Request({Page::Career, 2});
    EXPECT_FALSE(career.buttonRateUs->Owner()->ActiveSelf());
    EXPECT_FALSE(career.ctrFeedbackButtons->ActiveSelf());

    Request({Page::Main});
    Request({Page::Career});
    EXPECT_EQ(career.ShownTab(), WindowCareerTessark::CareerTabType::Stats) << "no payload: the stats tab";

    // The rate-us button leads to the rate-us dialog, which the part brings along.
    profile->GetDatas<DataCollection>(ReferenceType::Bools)->GetItem<DataBool>("bools.rateUs")->Set(false);
    Request({Page::Main});
    Request({Page::Career, 2});
    Tap(career.buttonRateUs->Owner());
    EXPECT_FALSE(career.OnScreen());
    auto* rateUs = Find<UI::WindowRateUs>();
    ASSERT_NE(rateUs, nullptr);
    EXPECT_TRUE(rateUs->OnScreen());
}

TEST_F(CareerScreen, ANameTypedIsSavedTrimmedAndShownEscapedAndLeavingGoesBack) {
    auto* edit = Find<WindowEditUsernameTessark>();
    auto* bar = Find<ItemExperienceTessarks>();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(bar, nullptr);
    Tap(MenuButton("CareerButton"));
    Tap(Child(CareerObject(), "Panel/Stats/UserName/Edit"));
    ASSERT_TRUE(edit->OnScreen());
    const std::string before = Login()->Value();
    EXPECT_EQ(edit->inputField->GetText(), before);
    EXPECT_FALSE(edit->continueButton->IsInteractable()) << "an unchanged name cannot be confirmed";

    // Only blanks: nothing to confirm.
    Tap(edit->inputField->Owner());
    Engine::UI::Input::Headless().Type(std::string(before.size(), '\b') + "   ");
    Step();
    EXPECT_FALSE(edit->continueButton->IsInteractable());
    Tap(edit->continueButton->Owner());
    EXPECT_EQ(Login()->Value(), before);
    EXPECT_TRUE(edit->OnScreen());

    // The tap on the button ended the editing: the blanks went.
    EXPECT_EQ(edit->inputField->GetText(), "");
    Tap(edit->inputField->Owner());
    Engine::UI::Input::Headless().Type("  <b>Nemo</b>  \n");
    Step();
    EXPECT_EQ(edit->inputField->GetText(), "<b>Nemo</b>") << "the blanks at both ends go when editing ends";
    EXPECT_TRUE(edit->continueButton->IsInteractable());
    Tap(edit->continueButton->Owner());
    EXPECT_EQ(Login()->Value(), "<b>Nemo</b>");
    EXPECT_FALSE(edit->OnScreen());
    EXPECT_EQ(LastSetPage(), Page::Career) << "the window's return page";
    Step();
    const std::string escaped = "&lt;b&gt;Nemo&lt;/b&gt;";
    EXPECT_EQ(TextOf(Career().txtUserName->Owner()), escaped);
    EXPECT_EQ(TextOf(bar->userName->Owner()), escaped) << "the bar follows the record at once";

    // Leaving without any return page goes to the main page, not to an empty screen.
    edit->returnToPage = Page::None;
    Request({Page::EditUserName});
    ASSERT_TRUE(edit->OnScreen());
    Tap(Child(edit->Owner(), "Panel/Close"));
    EXPECT_FALSE(edit->OnScreen());
    EXPECT_EQ(LastSetPage(), Page::Main);
    EXPECT_EQ(Login()->Value(), "<b>Nemo</b>");
}

} // namespace
} // namespace QorvCareerTest
