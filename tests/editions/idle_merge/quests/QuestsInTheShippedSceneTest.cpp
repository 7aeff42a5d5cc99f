// The quests window in the shipped start scene, driven through the canvas: a completed daily
// quest and a completed achievement are claimed by a tap, each paid once however fast the taps
// come, and the rows follow their quests.

#include "tests/editions/idle_merge/career/ShippedScreenFixture.h"

#include "data/player/DataMember.h"
#include "data/player/DataQuest.h"
#include "data/player/DataTop.h"
#include "data/reference/QuestState.h"
#include "data/reference/ReferenceQuest.h"
#include "data/reference/ReferenceQuestGrade.h"
#include "data/prices/IPrice.h"
#include "tests/data/PriceDoubles.h"
#include "editions/idle_merge/quests/ItemQuestTessarks.h"
#include "editions/idle_merge/quests/WindowAchievmentTessark.h"
#include "editions/idle_merge/quests/WindowQuestsTessark.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace QorvCareerTest {
namespace {

class QuestsScreen : public ShippedScreen {
protected:
    WindowQuestsTessark& Quests() {
        WindowQuestsTessark* window = Find<WindowQuestsTessark>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    DataQuest& Quest(const char* id) {
        DataQuest* quest = profile->GetDatas<DataCollection>(ReferenceType::Quests)->GetItem<DataQuest>(id);
        EXPECT_NE(quest, nullptr) << id;
        return *quest;
    }
    /// The quest's goal reached (or amount, when given): it is completed.
    void Complete(DataQuest& quest, double amount = 0.0) {
        ReferenceQuestGrade* grade = quest.CurrentGrade();
        ASSERT_NE(grade, nullptr);
        quest.SetAmount(std::max(amount, grade->Amount()));
        quest.Quest()->Check();
        ASSERT_EQ(quest.State(), QuestState::Completed);
    }
    void Open() {
        Engine::SceneObject* root = Quests().Owner()->Parent()->Parent();
        Tap(Child(root, "QuestsButton"));
        ASSERT_TRUE(Quests().OnScreen());
    }
    double Gems() { return Resource("resources.gems").Value(); }
};

TEST_F(QuestsScreen, TheWindowListsEveryQuestInItsSection) {
    Open();
    WindowQuestsTessark& window = Quests();
    // The game has no ads service and nothing fills its leaderboard: the quests on ads watched and
    // on a place in the leaderboard, which nobody could complete, are left out.
    EXPECT_EQ(window.ctrDailyQuestsPlacer->ChildCount(), 1u);
    EXPECT_EQ(window.ctrAchievmentsPlacer->ChildCount(), 4u);
    EXPECT_EQ(window.Row(Quest("quests.dailyAds")), nullptr);
    EXPECT_EQ(window.Row(Quest("quests.ads001")), nullptr);
    EXPECT_EQ(window.Row(Quest("quests.rating001")), nullptr);
    EXPECT_TRUE(window.objDailyContainer->ActiveSelf());
    ItemQuestTessarks* merges = window.Row(Quest("quests.merge001"));
    ASSERT_NE(merges, nullptr);
    EXPECT_EQ(TextOf(merges->txtProgress->Owner()), "0/10");
    EXPECT_TRUE(merges->sliderProgress->Owner()->ActiveSelf());
    EXPECT_FALSE(merges->btnClaim->Owner()->ActiveSelf());

    // Progress over the goal shows the goal; the rating quest, where lower is better, shows itself.
    Quest("quests.merge001").SetAmount(14.0);
    Step();
    EXPECT_EQ(TextOf(merges->txtProgress->Owner()), "10/10");
    EXPECT_FLOAT_EQ(merges->sliderProgress->Value(), 1.0f);
    const struct {
        double amount;
        double goal;
        bool lowerBetter;
        const char* text;
        float bar;
    } cases[] = {{14.0, 10.0, false, "10/10", 1.0f}, {14.0, 10.0, true, "14/10", 1.0f},
                 {2.5, 10.0, false, "2.5/10", 0.25f}, {3.0, 0.0, false, "0/0", 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(ItemQuestTessarks::ProgressText(c.amount, c.goal, c.lowerBetter), c.text);
        EXPECT_FLOAT_EQ(ItemQuestTessarks::Progress(c.amount, c.goal), c.bar);
    }
}

TEST_F(QuestsScreen, WithAnAdsServiceTheQuestsOnAdsAreOffered) {
    world->CreateObject("Ads")->AddComponent<QorvPriceTest::AdsService>();
    Open();
    WindowQuestsTessark& window = Quests();
    EXPECT_EQ(window.ctrDailyQuestsPlacer->ChildCount(), 2u);
    EXPECT_EQ(window.ctrAchievmentsPlacer->ChildCount(), 5u);
    EXPECT_NE(window.Row(Quest("quests.dailyAds")), nullptr);
}

TEST_F(QuestsScreen, ALeaderboardWithRowsOffersTheQuestOnItsPlace) {
    auto* top = profile->GetDatas<DataCollection>(ReferenceType::Tops)->GetItem<DataTop>("tops.earnings");
    ASSERT_NE(top, nullptr);
    QorvPriceTest::AddRecord<DataMember>(top->Members(), "members.me")->SetIsMe(true);
    Open();
    EXPECT_EQ(Quests().ctrAchievmentsPlacer->ChildCount(), 5u);
    EXPECT_NE(Quests().Row(Quest("quests.rating001")), nullptr);
}

TEST_F(QuestsScreen, ADailyQuestIsPaidOnceAndItsRowGoes) {
    // Both daily quests are offered: one is on ads watched.
    world->CreateObject("Ads")->AddComponent<QorvPriceTest::AdsService>();
    DataQuest& ads = Quest("quests.dailyAds");
    Complete(ads);
    Open();
    ItemQuestTessarks* row = Quests().Row(ads);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->btnClaim->Owner()->ActiveSelf());
    EXPECT_FALSE(row->sliderProgress->Owner()->ActiveSelf());

    const double before = Gems();
    // Two taps before the press tween of the first has ended.
    Click(row->btnClaim->Owner());
    Click(row->btnClaim->Owner());
    Step(PressFrames);
    EXPECT_DOUBLE_EQ(Gems(), before + 5.0) << "paid once";
    EXPECT_EQ(ads.State(), QuestState::Collected);
    EXPECT_FALSE(row->Owner()->ActiveSelf()) << "a quest collected for good leaves the list";
    const std::vector<MessageParameters> pages = HeardOf(Message::SetPage);
    ASSERT_FALSE(pages.empty());
    const MessageParameters& congratulation = pages.back();
    EXPECT_EQ(ExtensionMethods::Get<Page>(congratulation, 0), Page::CongratulatePrice);
    EXPECT_EQ(ExtensionMethods::Get<Page>(congratulation, 1), Page::Quests);
    EXPECT_NE(ExtensionMethods::Get<IPrice*>(congratulation, 0), nullptr);

    // One daily quest is left: the section stays; with both collected it goes.
    Request({Page::Quests});
    EXPECT_TRUE(Quests().objDailyContainer->ActiveSelf());
    DataQuest& merges = Quest("quests.dailyMerges");
    Complete(merges);
    Step();
    Tap(Quests().Row(merges)->btnClaim->Owner());
    Request({Page::Quests});
    EXPECT_FALSE(Quests().objDailyContainer->ActiveSelf());
}

TEST_F(QuestsScreen, AnAchievementIsPaidOnceAndMovesToItsNextGrade) {
    // 60 merges: the first grade (10) is done, and so is the second (50) once the first is claimed.
    DataQuest& merges = Quest("quests.merge001");
    Complete(merges, 60.0);
    Open();
    ItemQuestTessarks* row = Quests().Row(merges);
    ASSERT_NE(row, nullptr);
    // The achievements are further down the list.
    Quests().scroller->SetVerticalNormalizedPosition(0.0f);
    Step();
    const double before = Gems();
    Click(row->btnClaim->Owner());
    Click(row->btnClaim->Owner());
    Step(PressFrames);
    EXPECT_DOUBLE_EQ(Gems(), before + 5.0) << "the grade tapped is paid, once; the next waits for its own tap";
    EXPECT_EQ(merges.Level(), 1);
    EXPECT_EQ(merges.State(), QuestState::Completed);
    EXPECT_TRUE(row->Owner()->ActiveSelf());
    EXPECT_EQ(TextOf(row->txtProgress->Owner()), "50/50") << "the next grade's goal";
    EXPECT_TRUE(row->btnClaim->Owner()->ActiveSelf());

    Request({Page::Quests});
    Quests().scroller->SetVerticalNormalizedPosition(0.0f);
    Step();
    Tap(row->btnClaim->Owner());
    EXPECT_DOUBLE_EQ(Gems(), before + 15.0);
    EXPECT_EQ(merges.Level(), 2);
    EXPECT_EQ(merges.State(), QuestState::Started);
    EXPECT_FALSE(row->btnClaim->Owner()->ActiveSelf());
    EXPECT_TRUE(row->sliderProgress->Owner()->ActiveSelf());
}

TEST_F(QuestsScreen, TheAchievementsWindowAlwaysOpensOnTheMemberTab) {
    auto* window = Find<WindowAchievmentTessark>();
    ASSERT_NE(window, nullptr);
    Request({Page::Achievements});
    ASSERT_TRUE(window->OnScreen());
    EXPECT_EQ(window->ActiveTab(), WindowAchievmentTessark::TabType::Member);
    Tap(window->btnQuests->Owner());
    EXPECT_EQ(window->ActiveTab(), WindowAchievmentTessark::TabType::Quests);
    EXPECT_TRUE(window->ctrQuestsElements->ActiveSelf());
    EXPECT_FALSE(window->ctrMemberElements->ActiveSelf());
    EXPECT_TRUE(window->imgTabMemberPassive->ActiveSelf());
    EXPECT_FALSE(window->imgTabQuestsPassive->ActiveSelf());
    Request({Page::Main});
    Request({Page::Achievements});
    EXPECT_EQ(window->ActiveTab(), WindowAchievmentTessark::TabType::Member);
    EXPECT_TRUE(window->ctrMemberElements->ActiveSelf());
}

} // namespace
} // namespace QorvCareerTest
