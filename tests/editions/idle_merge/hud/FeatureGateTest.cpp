// The feature gate of the board's HUD: the random-bonus panel shows once a level-3 ship has been
// owned, and the first opening is announced once, for good.

#include "tests/editions/idle_merge/hud/HudScreenFixture.h"

#include "core/bus/EventData.h"
#include "core/types/Page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace QorvHudTest;
using QorvBoardTest::Free;

class FeatureGate : public HudScreen {
protected:
    SceneObject* Gated() { return Find<FeatureChecker>()->gameObjectActivate.Get(); }
    /// The congratulations waiting in the events queue.
    std::vector<EventData> Announced() {
        std::vector<EventData> out;
        auto* queue = ExtensionsBase::Instance<EventsQueue>(StaticType::EventsQueue);
        for (const EventData& entry : queue->Queue())
            if (ExtensionMethods::Get<Page>(entry.Parameters(), 0) == Page::CongratulationFeature) out.push_back(entry);
        return out;
    }
};

TEST_F(FeatureGate, TheFeatureOpensWithItsShipLevelAndIsAnnouncedOnce) {
    OpenHud({Free(), Free(), Free(), Free()});
    ASSERT_NE(Gated(), nullptr);
    EXPECT_FALSE(Gated()->ActiveSelf()) << "no level-3 ship owned yet";
    Own({1, 2});
    Step();
    EXPECT_FALSE(Gated()->ActiveSelf());
    EXPECT_TRUE(Announced().empty());

    Own({3});
    Step();
    EXPECT_TRUE(Gated()->ActiveSelf());
    EXPECT_TRUE(Feature().Show()) << "marked shown, so a later run does not announce it";
    const std::vector<EventData> announced = Announced();
    ASSERT_EQ(announced.size(), 1u) << "queued, not sent at once";
    EXPECT_EQ(announced[0].Emitter(), StaticType::UI);
    EXPECT_EQ(announced[0].Message(), Message::RequestPage);
    EXPECT_EQ(ExtensionMethods::Get<std::string>(announced[0].Parameters(), 0), "UI/Icons/RandomBonuses");
    EXPECT_EQ(ExtensionMethods::Get<std::string>(announced[0].Parameters(), 1), "features.randomBonuses.name");

    Own({3});
    Step();
    EXPECT_EQ(Announced().size(), 1u);
    EXPECT_TRUE(Gated()->ActiveSelf());
}

TEST_F(FeatureGate, AtCreationTheGateFollowsTheFeatureAsItStands) {
    struct Case {
        const char* name;
        bool shownInAnEarlierRun;
        bool ownedLevel3;
        bool gatedShown;
        size_t announced;
    };
    // Ships owned are never lost, so the cases that own one come last.
    bool owned = false;
    for (const Case& c : {Case{"closed", false, false, false, 0}, Case{"shown before, closed", true, false, true, 0},
                          Case{"opened meanwhile", false, true, true, 1}, Case{"shown before, open", true, true, true, 0}}) {
        SCOPED_TRACE(c.name);
        // A new player's record, or one from an earlier run that showed the feature.
        DataFeatures player;
        profile->collections[ReferenceType::Features] = &player;
        player.Init();
        DataFeature& feature = *player.GetItem<DataFeature>("features.randomBonuses");
        if (c.shownInAnEarlierRun) feature.SetShow();
        if (c.ownedLevel3 && !owned) Own({3});
        owned = owned || c.ownedLevel3;
        OpenHud({Free(), Free(), Free(), Free()});
        // The template shows the gated object: once shown, the gate leaves it as it is.
        EXPECT_EQ(Gated()->ActiveSelf(), c.gatedShown);
        EXPECT_EQ(Announced().size(), c.announced);
        EXPECT_TRUE(feature.Show() || !c.ownedLevel3);

        world.Destroy(canvas);
        Step();
        while (!Announced().empty()) ExtensionsBase::Instance<EventsQueue>(StaticType::EventsQueue)->RemoveFromQueue(Page::CongratulationFeature);
        profile->collections[ReferenceType::Features] = &features;
    }
}

TEST_F(FeatureGate, WithoutAnEventsQueueTheFeatureShowsAndIsAnnouncedInALaterRun) {
    OpenHud({Free(), Free(), Free(), Free()});
    world.Destroy(ExtensionsBase::Instance<EventsQueue>(StaticType::EventsQueue)->Owner());
    Step();
    Own({3});
    Step();
    EXPECT_TRUE(Gated()->ActiveSelf());
    EXPECT_FALSE(Feature().Show()) << "not marked shown: nobody was told";
    EXPECT_TRUE(log.Contains("is shown but not announced", Engine::LogLevel::Warning));
}

} // namespace
