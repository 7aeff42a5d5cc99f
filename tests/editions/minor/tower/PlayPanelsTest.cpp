// The panels of the round and the settings: the score panel pulses the number that changed, the
// combo closes after its time, a second bonus replaces the first and restarts its time, the
// settings ask the game services platform and the exit quits on one press.

#include "tests/editions/minor/tower/ZindleScene.h"

#include "core/program/Application.h"
#include "data/player/DataLong.h"
#include "data/player/DataResource.h"
#include "data/rewards/ReferenceRewardUniversal.h"
#include "editions/minor/tower/PanelBonusItem.h"
#include "editions/minor/tower/PanelCombo.h"

#include <memory>

using namespace Qorv;
using QorvTowerTest::ZindleScene;

namespace {

class ZindlePlayPanels : public ZindleScene {
protected:
    void SetUp() override {
        Start();
        Request({Page::Battle});
    }
    static float ScaleOf(Engine::SceneObject* object) { return object->LocalScale().x; }
};

// Scale is what tells a pulse from rest: a number at rest has a local x scale of 1, and a pulsing
// one is larger. Both captions are looked up once and compared after each change, so a panel that
// pulsed both numbers on any refresh would fail here.
TEST_F(ZindlePlayPanels, TheScorePanelPulsesOnlyTheNumberThatChanged) {
    Engine::SceneObject* score = At("Battle", "States/Score");
    Engine::SceneObject* gold = At("Battle", "States/Gold/Amount");
    // The wait comes before the change, so the scale checked two steps later belongs to the new
    // score and not to the opening of the page.
    Seconds(0.5);
    Long("longs.score").Set(12);
    Step(2);
    EXPECT_EQ(TextOf(score), "12");
    EXPECT_GT(ScaleOf(score), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(gold), 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(score), 1.0f);
    Gold().Set(42.5);
    Step(2);
    EXPECT_EQ(TextOf(gold), "42.5");
    EXPECT_GT(ScaleOf(gold), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(score), 1.0f);
}

TEST_F(ZindlePlayPanels, TheComboClosesAfterItsTimeAndIgnoresAFurtherComboWhileShown) {
    auto* combo = Find<ZINDLE::PanelCombo>();
    Request({Page::ComboInfo, int32_t{5}});
    EXPECT_TRUE(Shown("Combo"));
    EXPECT_EQ(TextOf(At("Combo", "Box/Value")), "5");
    EXPECT_TRUE(Shown("Battle"));
    Seconds(4.0);
    Request({Page::ComboInfo, int32_t{7}});
    EXPECT_EQ(combo->ComboValue(), 5);
    // The shown value stays 5 after the request for 7. The two checks that follow fall 8.9 and 9.2
    // seconds after the first request, which is 4.9 and 5.2 after the second.
    Seconds(4.9);
    EXPECT_TRUE(Shown("Combo"));
    Seconds(0.3);
    EXPECT_FALSE(Shown("Combo"));
    EXPECT_EQ(CurrentPage(), Page::Battle);
}

TEST_F(ZindlePlayPanels, ASecondBonusReplacesTheFirstAndRestartsItsTime) {
    auto first = std::make_shared<ReferenceRewardUniversal>();
    first->SetTextRight("zindle_combo");
    auto second = std::make_shared<ReferenceRewardUniversal>();
    second->SetTextRight("zindle_new_top");
    auto* panel = Find<ZINDLE::PanelBonusItem>();
    // The request carries a bare pointer, so the shared pointers of the test must outlive the
    // panel's use of it. The cast makes the parameter an IPrice pointer and not one of the
    // concrete class.
    Request({Page::NewThing, static_cast<IPrice*>(first.get())});
    EXPECT_TRUE(Shown("Bonus"));
    Seconds(1.0);
    Request({Page::NewThing, static_cast<IPrice*>(second.get())});
    EXPECT_EQ(panel->Reward(), second.get());
    EXPECT_EQ(TextOf(At("Bonus", "Box/Name")), "New best!");
    // This is 2.8 seconds after the first bonus but only 1.8 after the second. The panel closes
    // within 2.2 seconds of the second, so without a restart it would already be gone here.
    Seconds(1.8);
    EXPECT_TRUE(Shown("Bonus"));
    Seconds(0.4);
    EXPECT_FALSE(Shown("Bonus"));
}

TEST_F(ZindlePlayPanels, TheNewBestBlinksThenCloses) {
    Request({Page::NewTop});
    auto* caption = At("NewTop", "Box/Caption")->GetComponent<Engine::UI::Text>();
    const Engine::UI::Color before = caption->GetColor();
    Seconds(0.45);
    EXPECT_NE(caption->GetColor(), before);
    Seconds(3.0);
    EXPECT_FALSE(Shown("NewTop"));
}

TEST_F(ZindlePlayPanels, SettingsAskTheGameServicesAndTheExitQuitsOnOnePress) {
    Request({Page::Settings, Page::Base});
    heard.clear();
    Press(At("Settings", "Content/SignIn"));
    Press(At("Settings", "Content/Leaderboard"));
    Press(At("Settings", "Content/Achievements"));
    EXPECT_EQ(HeardCount(Message::RequestLogin), 1u);
    EXPECT_EQ(HeardCount(Message::RequestLeaderboard), 1u);
    EXPECT_EQ(HeardCount(Message::RequestAchievment), 1u);
    Press(At("Settings", "Content/Exit"));
    EXPECT_EQ(CurrentPage(), Page::ApplyExit);
    Press(At("ExitConfirm", "Content/Cancel"));
    EXPECT_EQ(CurrentPage(), Page::Base);
    EXPECT_FALSE(Application::QuitRequested());
    Request({Page::ApplyExit});
    Press(At("ExitConfirm", "Content/Apply"));
    EXPECT_TRUE(Application::QuitRequested());
    // The quit request is static state of Application and outlives the scene, so it is reset
    // before another test can read it.
    Application::ResetQuit();
}

} // namespace
