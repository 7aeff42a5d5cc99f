// A merge on the board screen: made in the player's data at the drop, then shown; the tile showing
// it takes no second drop, and neither a tile destroyed meanwhile nor a save taken meanwhile loses
// a ship or counts one twice. A ship kind owned for the first time is announced once.

#include "tests/editions/idle_merge/board/BoardScreenFixture.h"

#include "core/types/Page.h"
#include "editions/idle_merge/reference/ReferenceUnit.h"
#include "engine/ui/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace QorvBoardTest {

namespace {

class BoardMerge : public BoardScreen {
protected:
    int64_t Owned(int64_t level) { return units.UnitOfLevel(level)->OwnNumber(); }

    /// Drags from one position onto another and lets go, stepping no frame after the release's.
    void DropOnto(size_t from, size_t to) { Drag(from, to); }

    /// The "ship_unlock" events sent so far.
    std::vector<QorvPriceTest::AnalitycsService::Event> Unlocks() const {
        std::vector<QorvPriceTest::AnalitycsService::Event> out;
        for (const auto& event : analitycs->events)
            if (event.name == "ship_unlock") out.push_back(event);
        return out;
    }

    /// The NewResearch pages asked for so far, as the ship records they carry.
    std::vector<ReferenceUnit*> Researched() const {
        std::vector<ReferenceUnit*> out;
        for (const auto& r : heard.received)
            if (r.message == Message::RequestPage && ExtensionMethods::Get<Page>(r.parameters, 0) == Page::NewResearch)
                out.push_back(ExtensionMethods::Get<ReferenceUnit*>(r.parameters, 0));
        return out;
    }
};

} // namespace

TEST_F(BoardMerge, TheMergeIsMadeAtTheDropAndShownAfterItWithoutASecondDrop) {
    Open({Ship(1), Ship(1), Ship(1), Free()});
    ItemUnitTessarks* target = Tile(1);
    const Engine::Ref<ItemUnitTessarks> watched(target);
    const glm::vec3 restingIcon = target->icon0->Owner()->LocalPosition();
    const int64_t ownedBefore = Owned(2);

    DropOnto(0, 1);
    // Made: the dragged slot is free, the target holds the next ship, its reward is paid.
    EXPECT_EQ(At(0).level, 0);
    EXPECT_EQ(At(1).level, 2);
    EXPECT_EQ(At(1).state, UnitState::Normal);
    EXPECT_EQ(Owned(2), ownedBefore + 1);
    EXPECT_EQ(gold->Value(), 20.0);
    // Shown: the tile is the one that took the drop, still drawn at level 1, above its neighbours.
    ASSERT_EQ(Tile(1), target);
    EXPECT_TRUE(target->IsMerging());
    EXPECT_EQ(target->CurrentLevel(), 1);
    EXPECT_EQ(target->canvas->SortingOrder(), ItemUnitTessarks::MergeSortingOrder);
    EXPECT_EQ(Count(Played(), 1), 0u);
    EXPECT_EQ(Heard(Message::MergeUnit), 0u);
    Step(2);
    EXPECT_LT(target->icon0->Owner()->LocalPosition().x, restingIcon.x) << "the pictures move apart";

    // A second level-1 ship dropped on it while the merge is shown is refused.
    DropOnto(2, 1);
    EXPECT_EQ(At(2).level, 1);
    EXPECT_EQ(At(1).level, 2);
    EXPECT_EQ(Owned(2), ownedBefore + 1);

    StepFor(0.5);
    EXPECT_FALSE(watched) << "the merged tile made way for the next ship's";
    ASSERT_NE(Tile(1), nullptr);
    EXPECT_EQ(Tile(1)->CurrentLevel(), 2);
    EXPECT_EQ(Tile(1)->canvas->SortingOrder(), ItemUnitTessarks::RestSortingOrder);
    EXPECT_EQ(Count(Played(), 1), 1u);
    EXPECT_EQ(Count(effects->played, 1), 1u);
    EXPECT_EQ(Heard(Message::MergeUnit), 1u);
    EXPECT_EQ(gold->Value(), 20.0);
    EXPECT_EQ(Owned(2), ownedBefore + 1);
}

TEST_F(BoardMerge, ATileDestroyedWhileShowingAMergeLosesNoShipAndCountsNoneTwice) {
    // What takes the tile away in the frame after the drop.
    enum class Cut { SlotAdded, ScreenGone };
    struct Case {
        const char* name;
        Cut cut;
    };
    const std::vector<Case> cases{
        {"a slot added builds the grid again", Cut::SlotAdded},
        {"the board screen goes", Cut::ScreenGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({Ship(1), Ship(1), Free(), Free()});
        const int64_t ownedBefore = Owned(2);
        const double goldBefore = gold->Value();
        const size_t mergesBefore = Heard(Message::MergeUnit);
        const size_t soundsBefore = Count(Played(), 1);

        DropOnto(0, 1);
        ASSERT_TRUE(Tile(1)->IsMerging());
        if (c.cut == Cut::SlotAdded) slots.IncrementSlots(1);
        else world.Destroy(screen);
        Step();
        StepFor(0.5);

        EXPECT_EQ(At(0).level, 0);
        EXPECT_EQ(At(1).level, 2);
        EXPECT_EQ(Owned(2), ownedBefore + 1);
        EXPECT_EQ(gold->Value(), goldBefore + 20.0);
        EXPECT_EQ(Heard(Message::MergeUnit), mergesBefore + 1) << "a merge cut short is still announced, once";
        EXPECT_EQ(Count(Played(), 1), soundsBefore + 1);
        if (panel) {
            ASSERT_NE(Tile(1), nullptr);
            EXPECT_EQ(Tile(1)->CurrentLevel(), 2);
            EXPECT_FALSE(Tile(1)->IsMerging());
        }
        world.Destroy(canvas);
        Step();
    }
}

TEST_F(BoardMerge, ASaveTakenWhileAMergeIsShownHoldsTheMergedShip) {
    Open({Ship(3), Ship(3), Free(), Free()});
    DropOnto(1, 0);
    ASSERT_TRUE(Tile(0)->IsMerging());
    // What the quit save would write now.
    EXPECT_TRUE(slots.Changed());
    const Engine::ValueDict board = slots.Serialize();
    const Engine::ValueList& items = *board.Find("items")->AsList();
    EXPECT_EQ(*items[0].AsDict()->Find("unitId")->AsText(), QorvEditionTest::ShipId(4));
    EXPECT_EQ(*items[1].AsDict()->Find("unitId")->AsText(), "");
    EXPECT_EQ(*units.UnitOfLevel(4)->Serialize().Find("ownNumber")->AsLong(), 1);
}

TEST_F(BoardMerge, WithoutATweenServiceTheMergeIsShownAtOnce) {
    Open({Ship(2), Ship(2), Free(), Free()});
    world.Destroy(tweens.Get());
    Step();
    DropOnto(0, 1);
    ASSERT_NE(Tile(1), nullptr);
    EXPECT_FALSE(Tile(1)->IsMerging());
    EXPECT_EQ(Tile(1)->CurrentLevel(), 3);
    EXPECT_EQ(Heard(Message::MergeUnit), 1u);
}

TEST_F(BoardMerge, AShipKindOwnedForTheFirstTimeIsAnnouncedOnce) {
    struct Case {
        const char* name;
        int64_t level;
        // The next kind was owned before (bought, say).
        bool ownedBefore;
        bool announced;
        bool rateUs;
    };
    // Each case makes another kind: own counts only grow.
    const std::vector<Case> cases{
        {"level 5 made for the first time", 4, false, true, true},
        {"level 2 made for the first time: no rate-us check", 1, false, true, false},
        {"level 3 bought before", 2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ownedBefore) units.UnitOfLevel(c.level + 1)->IncrementOwnNumber(false);
        analitycs->events.clear();
        heard.received.clear();
        Open({Ship(c.level), Ship(c.level), Ship(c.level), Ship(c.level)});
        std::vector<IPayer*> rateUs, laterRateUs;
        Tile(1)->rateUsHelper.Reset(Tile(1)->Owner()->AddComponent<RecordingRateUs>(&rateUs));
        Tile(3)->rateUsHelper.Reset(Tile(3)->Owner()->AddComponent<RecordingRateUs>(&laterRateUs));

        DropOnto(0, 1);
        Step();
        ReferenceUnit* next = designerUnits.UnitOfLevel(c.level + 1);
        const std::vector<ReferenceUnit*> researched = Researched();
        const auto unlocks = Unlocks();
        if (c.announced) {
            ASSERT_EQ(researched.size(), 1u);
            EXPECT_EQ(researched[0], next);
            ASSERT_EQ(unlocks.size(), 1u);
            EXPECT_EQ(*unlocks[0].parameters.Find("ship_id")->AsText(), QorvEditionTest::ShipId(c.level + 1));
            ASSERT_NE(unlocks[0].parameters.Find("ship_rank")->AsLong(), nullptr) << "a 64-bit whole number";
            EXPECT_EQ(*unlocks[0].parameters.Find("ship_rank")->AsLong(), c.level + 1);
        } else {
            EXPECT_TRUE(researched.empty());
            EXPECT_TRUE(unlocks.empty());
        }
        EXPECT_EQ(rateUs.size(), c.rateUs ? 1u : 0u);
        if (c.rateUs) {
            EXPECT_EQ(rateUs[0], profile);
        }

        // The same kind made again later announces nothing.
        StepFor(0.5);
        DropOnto(2, 3);
        StepFor(0.5);
        EXPECT_EQ(Researched().size(), researched.size());
        EXPECT_EQ(Unlocks().size(), unlocks.size());
        EXPECT_TRUE(laterRateUs.empty());
        EXPECT_EQ(At(1).level, c.level + 1);
        EXPECT_EQ(At(3).level, c.level + 1);
        world.Destroy(canvas);
        Step();
    }
}

} // namespace QorvBoardTest
