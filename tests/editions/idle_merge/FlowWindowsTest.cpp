// The flow's windows as the shipped templates build them (UI/Parts/Base/Flow.json under the real
// page router): the roulette lands on the reward it drew and pays it once, refuses designer data
// it cannot spin without taking a payment or locking the window, and the place climb window pads
// its made-up rivals and always ends its climb.

#include "tests/editions/idle_merge/popups/PopupsFixture.h"

#include "core/types/Page.h"
#include "data/player/DataMember.h"
#include "data/player/DataRoulette.h"
#include "data/player/DataRoulettes.h"
#include "data/player/DataTop.h"
#include "data/player/DataTops.h"
#include "data/reference/ReferenceRoulettes.h"
#include "data/reference/ReferenceTops.h"
#include "data/rewards/ReferenceRewardWeight.h"
#include "engine/Assets.h"
#include "engine/Fields.h"
#include "flow/FlowComponents.h"
#include "flow/leaderboard/WindowPlaceInformer.h"
#include "flow/roulette/WindowRoulette.h"
#include "ui/items/ItemTop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace QorvPopupsTest {
namespace {

// The shipped roulette and leaderboard records over the pop-ups' world, and the flow's part.
class FlowScreen : public PopupsScreen {
protected:
    // The constructor runs before SetUp, so the flow's component types are registered by the time
    // OpenFlow instantiates the JSON that uses them.
    FlowScreen() { RegisterFlowComponents(); }

    // Order matters here: the designer records are read and both sides registered before the
    // player collections are initialised, and the part is made last, so its windows start over
    // filled collections.
    void SetUp() override {
        PopupsScreen::SetUp();
        QorvPriceTest::AddRecord<DataResource>(resources, "resources.timeRouletteAds");
        ReadShipped(designerRoulettes, "tessarks/roulettes.json", "roulettes");
        ReadShipped(designerTops, "tessarks/tops.json", "tops");
        container->collections[ReferenceType::Roulettes] = &designerRoulettes;
        container->collections[ReferenceType::Tops] = &designerTops;
        profile->collections[ReferenceType::Roulettes] = &roulettes;
        profile->collections[ReferenceType::Tops] = &tops;
        roulettes.Init();
        tops.Init();
        OpenFlow();
    }

    // A missing file or key is fatal to this helper and leaves the target unfilled, while a
    // nonzero result of ReadFields only marks the test failed and lets it run on.
    template <class T>
    static void ReadShipped(T& target, const char* file, const char* key) {
        std::optional<Engine::ValueDict> content = Engine::Assets::LoadJson(file);
        ASSERT_TRUE(content) << file;
        const Engine::Value* collection = content->Find(key);
        ASSERT_TRUE(collection && collection->AsDict()) << file;
        EXPECT_EQ(Engine::ReadFields(target, *collection->AsDict()), 0u) << file;
    }

    /// The flow's part, made again under the router.
    void OpenFlow() {
        // The old part goes before the new one is made, so two copies never stand in the world
        // together. A test that has changed a window's fields gets fresh ones from the JSON this
        // way.
        if (part) world.DestroyImmediate(part);
        part = Engine::SceneLoader::Instantiate(world, "UI/Parts/Base/Flow.json", router->Owner());
        ASSERT_NE(part, nullptr);
        Step();
    }

    // Looked up at each call, because OpenFlow destroys the window; a reference kept across it
    // would dangle.
    UI::WindowRoulette& Roulette() { return Window<UI::WindowRoulette>(); }
    DataTop& Top() { return *tops.GetItem<DataTop>("tops.earnings"); }
    /// Frames until the spin is over, at most a minute of them.
    void SpinOut() {
        // The bound turns a spin that never stops into a failed assertion instead of a hang. That
        // assertion returns only from this helper, so the calling test goes on.
        for (int i = 0; i < 3600 && Roulette().Spinning(); ++i) Step();
        ASSERT_FALSE(Roulette().Spinning());
    }

    ReferenceRoulettes designerRoulettes;
    ReferenceTops designerTops;
    DataRoulettes roulettes;
    DataTops tops;
};

TEST_F(FlowScreen, TheWheelLandsOnTheDrawnRewardAndPaysItOnce) {
    // The shipped prizes weigh 30, 15, 20, 5, 20 and 10 (100 in all).
    const struct {
        // A prize wins while the draw is at most the running sum of the weights: 30, 45, 65, 70,
        // 90, 100. So 30.0 still gives gold1, 30.5 already gives gold2, and 100.0 ends on
        // premium2.
        float draw;
        const char* reward;
        // What the prize alone adds; the price of 5 gems is taken off separately in the checks.
        double gold, gems, premium;
    } cases[] = {
        {0.0f, "roulettes.daily.rewards.gold1", 500.0, 0.0, 0.0},
        {30.0f, "roulettes.daily.rewards.gold1", 500.0, 0.0, 0.0},
        {30.5f, "roulettes.daily.rewards.gold2", 2000.0, 0.0, 0.0},
        {65.0f, "roulettes.daily.rewards.gems1", 0.0, 5.0, 0.0},
        {70.0f, "roulettes.daily.rewards.gems2", 0.0, 20.0, 0.0},
        {90.0f, "roulettes.daily.rewards.premium1", 0.0, 0.0, 1.0},
        {100.0f, "roulettes.daily.rewards.premium2", 0.0, 0.0, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        // Set afresh so that every spin can be paid. Gold and premium pile up over the cases,
        // which is why the checks compare with the purse taken just before the tap.
        Resource("resources.gems").Set(50.0);
        Request({Page::Roulette});
        ASSERT_TRUE(Roulette().OnScreen());
        const Purse before = Money();
        // The case's draw is the second number of the script, so one random call has to come
        // before it. A spin that asked for numbers in another order would land on a different
        // prize.
        QorvPriceTest::ScriptedRandom random({2.0f, c.draw});
        Tap(Child(Roulette(), "Panel/Buy"));
        EXPECT_TRUE(Roulette().Spinning());
        EXPECT_DOUBLE_EQ(Money().gems, before.gems - 5.0) << "the spin is paid at once";
        // While it spins the window stays, whatever page is asked for.
        Request({Page::Main});
        EXPECT_TRUE(Roulette().OnScreen());
        SpinOut();
        ASSERT_NE(Roulette().LastReward(), nullptr);
        EXPECT_EQ(Roulette().LastReward()->Id(), c.reward);
        Engine::SceneObject* place = Roulette().PlaceOf(Roulette().LastReward());
        ASSERT_NE(place, nullptr);
        // An angle just short of a full turn is as good as one just above zero: 359.995 and 0.005
        // both pass.
        const float angle = UI::WindowRoulette::WorldAngle(*place);
        EXPECT_TRUE(angle < 0.01f || angle > 359.99f) << angle << ": the place stands at the pointer";
        // Paid once, and the congratulation page asked for with the reward.
        Step(120);
        // Read only after the extra frames, so that a second payment in that time would spoil the
        // sums. For gems2 the 50 gems become 45 at the tap and 65 at the end.
        const Purse after = Money();
        EXPECT_DOUBLE_EQ(after.gold, before.gold + c.gold);
        EXPECT_DOUBLE_EQ(after.gems, before.gems - 5.0 + c.gems);
        EXPECT_DOUBLE_EQ(after.premium, before.premium + c.premium);
        // Only the last page counts, so those asked for earlier do not disturb the check.
        const std::vector<Page> pages = SetPages();
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.back(), Page::CongratulationRoulette);
        EXPECT_FALSE(Roulette().OnScreen());
    }
    // The record is not reset between cases, so it counts one purchase for each row of the table;
    // a new row changes this number.
    EXPECT_EQ(roulettes.GetItem<DataRoulette>("roulettes.daily")->Boughts().at("roulettes.daily.price"), 7);
}

TEST_F(FlowScreen, DesignerDataThatCannotSpinIsRefusedBeforeAnythingIsPaid) {
    const struct {
        const char* name;
        // Each function spoils one thing in a freshly made window, so a refusal can be traced to
        // that thing alone.
        void (*spoil)(UI::WindowRoulette&);
    } cases[] = {
        {"a reward place short", [](UI::WindowRoulette& w) { w.rewardPlaces.pop_back(); }},
        {"a reward place too many", [](UI::WindowRoulette& w) { w.rewardPlaces.push_back(w.rewardPlaces.front()); }},
        {"no top speed", [](UI::WindowRoulette& w) { w.rotationSpeed = 0.0f; }},
        {"a negative top speed", [](UI::WindowRoulette& w) { w.rotationSpeed = -30.0f; }},
        {"no acceleration", [](UI::WindowRoulette& w) { w.acceleration = 0.0f; }},
    };
    ExpectError("the wheel does not spin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new part the damage of the case before would stay and hide what this one
        // tests.
        OpenFlow();
        c.spoil(Roulette());
        // Ten times the price, so the refusal cannot come from a lack of gems.
        Resource("resources.gems").Set(50.0);
        // Cleared for each case, so the error found below cannot be left over from the one before.
        log.Clear();
        Request({Page::Roulette});
        ASSERT_TRUE(Roulette().OnScreen());
        Tap(Child(Roulette(), "Panel/Buy"));
        EXPECT_FALSE(Roulette().Spinning());
        EXPECT_DOUBLE_EQ(Money().gems, 50.0) << "nothing paid";
        EXPECT_TRUE(log.Contains("the wheel does not spin", Engine::LogLevel::Error));
        // The window is not locked: its close button leaves it.
        Tap(Child(Roulette(), "Panel/Close"));
        EXPECT_FALSE(Roulette().OnScreen());
    }
}

// ---- the place climb window ----

TEST_F(FlowScreen, TheClimbPadsItsRivalsAndAlwaysEnds) {
    const struct {
        const char* name;
        int members;
        int mine; // -1: the player is not among them
        int64_t delta;
        // Rows added below the real members: the places gained, held between 0 and 30, and none
        // when the player is not in the list.
        int64_t padded;
        // Also guards the lookup of the player's row at the end, since mine is -1 in some rows
        // where this is false.
        bool climbs;
    } cases[] = {
        {"three places gained", 10, 5, 3, 3, true},
        {"fifty places gained", 10, 5, 50, 30, true},
        {"thirty places gained", 40, 39, 30, 30, true},
        {"the player first", 10, 0, 4, 4, true},
        {"no place gained", 10, 5, 0, 0, false},
        {"places lost", 10, 5, -2, 0, false},
        {"the player not among them", 10, -1, 3, 0, false},
        {"an empty top", 0, -1, 3, 0, false},
    };
    auto& window = Window<UI::WindowPlaceInformer>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One record serves all the cases, so the members of the previous one are taken out first.
        DataTop& top = Top();
        while (!top.Members().Items().empty()) top.Members().Remove();
        for (int i = 0; i < c.members; ++i) {
            auto* member = QorvPriceTest::AddRecord<DataMember>(top.Members(), "members.m" + std::to_string(i));
            member->SetNick("Rival " + std::to_string(i));
            // Places count from 0 and match the insertion order, which lets mine serve as place,
            // item index and sibling index alike.
            member->SetPlace(i);
            member->SetIsMe(i == c.mine);
            // Low scores, so that made-up rivals run into 0.
            member->SetScore(static_cast<double>(c.members - i));
        }
        Request({Page::NewTop, &top, c.delta});
        ASSERT_TRUE(window.OnScreen());
        // The window keeps the delta as given, 50 or -2 included; only the number of added rows is
        // limited.
        EXPECT_EQ(window.Delta(), c.delta);
        // The window's own frame limit plus a small margin: a climb still running after that fails
        // the next check.
        for (int i = 0; i < UI::WindowPlaceInformer::MaxClimbFrames + 10 && window.Climbing(); ++i) Step();
        EXPECT_FALSE(window.Climbing()) << "the climb ended";
        // Fifty places gained among 10 members gives 10 + 30 = 40 rows; thirty among 40 gives 70.
        EXPECT_EQ(static_cast<int64_t>(window.Items().size()), c.members + c.padded);
        for (const auto& item : window.Items()) {
            auto* row = dynamic_cast<UI::ItemTop*>(item.Get());
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->DataMember(), nullptr);
            EXPECT_GE(row->DataMember()->Score(), 0.0);
            // Every row is back in the list, the player's own included.
            EXPECT_EQ(row->Owner()->Parent(), window.parent.Get());
        }
        if (c.climbs) {
            auto* mine = dynamic_cast<UI::ItemTop*>(window.Items()[static_cast<size_t>(c.mine)].Get());
            EXPECT_EQ(mine->Owner()->SiblingIndex(), c.mine) << "at its own place again";
        }
        // Leaves the page, so that the next case opens the window anew.
        Request({Page::Main});
    }
}

TEST_F(FlowScreen, MadeUpRivalsComeFromTheFallbackNicksWithoutTheBotDispatcher) {
    auto& window = Window<UI::WindowPlaceInformer>();
    const std::vector<std::string> nicks = window.Nicks();
    ASSERT_FALSE(nicks.empty());
    EXPECT_EQ(nicks, window.fallbackNicks);
    // Even with no fallback nicks the list holds one entry, so there is still a name to give a
    // rival.
    window.fallbackNicks.clear();
    EXPECT_EQ(window.Nicks(), std::vector<std::string>{"Player"});

    DataMember last;
    last.SetPlace(7);
    last.SetScore(2.0);
    // Set on purpose: the rival must not take this mark over from the member it is made from.
    last.SetIsMe(true);
    // The score is checked against bounds over repeated calls, not against one value: at least 1
    // below the last member's 2.0, and never under 0.
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<DataMember> rival = UI::WindowPlaceInformer::MadeUpRival(last, "Bosun");
        EXPECT_EQ(rival->Place(), 8);
        EXPECT_FALSE(rival->IsMe());
        EXPECT_EQ(rival->Nick(), "Bosun");
        EXPECT_GE(rival->Score(), 0.0);
        EXPECT_LE(rival->Score(), 1.0);
    }
}

// The index moves on by delta and stops at the last row: 3 from 2 of 10 gives 5, 50 gives 9. A
// negative delta leaves it in place, an empty list gives 0, and INT64_MAX shows that the sum must
// not overflow.
TEST(PlaceClimbBounds, TargetIndexStaysInTheList) {
    const struct {
        int64_t delta;
        size_t index, count, target;
    } cases[] = {
        {3, 2, 10, 5}, {7, 2, 10, 9}, {50, 2, 10, 9}, {0, 4, 10, 4}, {-3, 4, 10, 4},
        {1, 9, 10, 9}, {5, 0, 1, 0}, {5, 0, 0, 0}, {INT64_MAX, 1, 10, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UI::WindowPlaceInformer::TargetIndex(c.delta, c.index, c.count), c.target)
            << c.delta << " from " << c.index << " of " << c.count;
    // The same limits as in the climb test, checked without a window: below 0 gives 0, and 30 is
    // the most.
    for (const auto& [delta, padded] : std::vector<std::pair<int64_t, int64_t>>{{-1, 0}, {0, 0}, {3, 3}, {30, 30}, {50, 30}})
        EXPECT_EQ(UI::WindowPlaceInformer::PaddedRows(delta), padded) << delta;
}

} // namespace
} // namespace QorvPopupsTest
