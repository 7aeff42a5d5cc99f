// The track's lanes and indicators follow the board's lane count (held to the designers' limit),
// ships dragged onto the track, a lane or an indicator sail on the middle free lane while one is
// free, and a ship called back leaves its lane.

#include "tests/editions/idle_merge/track/TrackScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QorvTrackTest {

namespace {

class TrackLanes : public TrackScreen {
protected:
    size_t Lanes() { return panelTrack->Ways().size(); }
    /// A point of the track panel outside its lanes and indicators.
    glm::vec2 PanelPoint() {
        const auto rect = Engine::UI::RectTransform::Of(panelTrack->Owner())->ScreenRect();
        return {rect.x + rect.width - 40.0f, rect.y + rect.height - 44.0f};
    }
    /// What the track shows: the lane of each board position's ship (-1: none).
    std::vector<int> Lanes(size_t positions) {
        std::vector<int> out;
        for (size_t i = 0; i < positions; ++i) out.push_back(LaneOf(ShipOf(i)));
        return out;
    }
};

TEST_F(TrackLanes, TheTrackHasALaneAndAnIndicatorForEveryLaneOfTheBoardUpToTheDesignersLimit) {
    struct Case {
        const char* name;
        int64_t lanes;
        int64_t limit;
        size_t shown;
    };
    for (const Case& c : {Case{"a new player's two", 2, 10, 2}, Case{"three", 3, 10, 3}, Case{"at the limit", 4, 4, 4},
                          Case{"a board read with more than the limit", 7, 4, 4}}) {
        SCOPED_TRACE(c.name);
        designerSlots.SetMaxSpawns(10);
        // A board file may hold more lanes than the designers allow now.
        Engine::ValueDict file = QorvPriceTest::Json(R"({"items": [], "offlineEarned": 0.0})");
        file.Set("spawns", Engine::Value(c.lanes));
        slots.Load(&file);
        designerSlots.SetMaxSpawns(c.limit);
        OpenScreen();
        track = Engine::SceneLoader::Instantiate(world, "UI/Parts/Base/Track.json", canvas);
        Step();
        panelTrack = track->GetComponentInChildren<PanelTrack>();
        panelSpawns = track->GetComponentInChildren<PanelSpawns>();
        EXPECT_EQ(Lanes(), c.shown);
        EXPECT_EQ(panelSpawns->Spawns().size(), c.shown);
        EXPECT_EQ(InfoText(), "0/" + std::to_string(c.shown));
        for (size_t i = 0; i < Lanes(); ++i) {
            ItemWayTessarks* lane = panelTrack->Ways()[i];
            EXPECT_EQ(lane->Index(), static_cast<int>(i));
            EXPECT_EQ(lane->back->ActiveSelf(), i % 2 == 0) << "lane " << i << ": every second lane shows its back";
            EXPECT_EQ(LaneAlpha(i), ItemWayTessarks::FreeAlpha);
        }
        world.Destroy(canvas);
        Step();
    }
}

TEST_F(TrackLanes, LanesAndIndicatorsAreAddedAsTheLaneCountGrows) {
    OpenTrack({Sailing(1), Ship(2), Free(), Free()});
    ASSERT_EQ(Lanes(), 2u);
    ItemWayTessarks* first = panelTrack->Ways()[0];
    slots.IncrementSpawns(1);
    ASSERT_EQ(Lanes(), 3u);
    EXPECT_EQ(panelTrack->Ways()[0], first) << "the lanes there are stay";
    EXPECT_EQ(Indicators(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(InfoText(), "1/3");
    // A lane price takes one away again: the lanes stay, the count is what may sail.
    slots.IncrementSpawns(-2);
    EXPECT_EQ(Lanes(), 3u);
    EXPECT_EQ(InfoText(), "1/1");
    DragTo(1, TrackPoint());
    EXPECT_EQ(At(1).state, UnitState::Normal) << "one lane, and it is in use";
}

TEST_F(TrackLanes, AShipDroppedOnTheTrackSailsOnTheMiddleFreeLaneWhileOneIsFree) {
    struct Case {
        const char* name;
        int64_t lanes;
        // The lanes of the ships sent one after the other from positions 0, 1, 2; -1: refused.
        std::vector<int> sent;
    };
    for (const Case& c : {Case{"two lanes", 2, {1, 0, -1}}, Case{"three lanes", 3, {1, 2, 0}}}) {
        SCOPED_TRACE(c.name);
        OpenTrack({Ship(1), Ship(2), Ship(3), Free()}, c.lanes);
        for (size_t i = 0; i < c.sent.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "ship " << i);
            const size_t sounds = Count(Played(), 2);
            const size_t messages = Heard(Message::PutUnitToWay);
            DragTo(i, i == 0 ? PanelPoint() : TrackPoint());
            const bool sails = c.sent[i] >= 0;
            EXPECT_EQ(At(i).state, sails ? UnitState::Busy : UnitState::Normal);
            EXPECT_EQ(LaneOf(ShipOf(i)), c.sent[i]);
            EXPECT_EQ(Count(Played(), 2), sounds + (sails ? 1 : 0));
            EXPECT_EQ(Heard(Message::PutUnitToWay), messages + (sails ? 1 : 0));
            if (sails) {
                EXPECT_EQ(LaneAlpha(static_cast<size_t>(c.sent[i])), ItemWayTessarks::OccupiedAlpha);
            }
        }
        world.Destroy(canvas);
        Step();
        heard.received.clear();
    }
}

TEST_F(TrackLanes, EveryDropTargetOfTheTrackSendsAShipAndOnlyTheIndicatorsDoSoQuietly) {
    struct Case {
        const char* name;
        bool onIndicator;
    };
    for (const Case& c : {Case{"a lane", false}, Case{"an indicator", true}}) {
        SCOPED_TRACE(c.name);
        OpenTrack({Ship(1), Free(), Free(), Free()});
        clock.Advance(50.0);
        DragTo(0, c.onIndicator ? IndicatorPoint(1) : LanePoint(0));
        EXPECT_EQ(At(0).state, UnitState::Busy);
        EXPECT_EQ(Slot(0).LastEarnedTS(), clock.Now()) << "its earning clock starts";
        EXPECT_EQ(LaneOf(ShipOf(0)), 1) << "the track chooses the lane";
        EXPECT_EQ(Count(Played(), 2), c.onIndicator ? 0u : 1u);
        EXPECT_EQ(Heard(Message::PutUnitToWay), c.onIndicator ? 0u : 1u);
        EXPECT_EQ(InfoText(), "1/2");
        world.Destroy(canvas);
        Step();
        heard.received.clear();
        sounds->record.calls.clear();
    }
}

TEST_F(TrackLanes, OnlyAShipStandingOnTheBoardSails) {
    OpenTrack({Box(1), Ship(2), Free(), Free()});
    // Straight to the drop targets: the pointer cannot drag a box or a sailing ship at all.
    ItemUnitTessarks* box = Tile(0);
    panelTrack->OnDropObject(box);
    panelSpawns->Spawns()[0]->OnDropObject(box);
    panelTrack->Ways()[0]->OnDropObject(box);
    EXPECT_EQ(At(0).state, UnitState::Hidden);
    panelTrack->OnDropObject(nullptr);
    DragTo(1, TrackPoint());
    ASSERT_EQ(At(1).state, UnitState::Busy);
    panelSpawns->Spawns()[1]->OnDropObject(Tile(1));
    EXPECT_EQ(InfoText(), "1/2") << "a ship already sailing is not sent twice";
    EXPECT_EQ(panelTrack->Units().size(), 1u);
    EXPECT_EQ(Count(Played(), 2), 1u);
}

TEST_F(TrackLanes, AShipCalledBackLeavesItsLaneWhichIsFreeAgain) {
    OpenTrack({Ship(1), Ship(2), Free(), Free()});
    DragTo(0, TrackPoint());
    DragTo(1, TrackPoint());
    ASSERT_EQ(Lanes(4), (std::vector<int>{1, 0, -1, -1}));
    const Engine::Ref<ItemUnitSpawnTessarks> ship(ShipOf(0));
    TapCell(0);
    EXPECT_EQ(At(0).state, UnitState::Normal);
    EXPECT_EQ(ShipOf(0), nullptr);
    EXPECT_FALSE(ship) << "its sailing ship went";
    EXPECT_EQ(LaneAlpha(1), ItemWayTessarks::FreeAlpha);
    EXPECT_EQ(LaneAlpha(0), ItemWayTessarks::OccupiedAlpha);
    EXPECT_EQ(Indicators(), (std::vector<bool>{true, false}));
    EXPECT_EQ(InfoText(), "1/2");
    // The freed lane is the only free one: the next ship takes it.
    DragTo(0, TrackPoint());
    EXPECT_EQ(Lanes(4), (std::vector<int>{1, 0, -1, -1}));

    // The ship's own return calls it back without the board's sound and message.
    const size_t returned = Heard(Message::ReturnUnit);
    const size_t sounds = Count(Played(), 9);
    ShipOf(1)->OnReturnClick();
    EXPECT_EQ(At(1).state, UnitState::Normal);
    EXPECT_EQ(ShipOf(1), nullptr);
    EXPECT_EQ(Heard(Message::ReturnUnit), returned);
    EXPECT_EQ(Count(Played(), 9), sounds);
}

TEST_F(TrackLanes, ShipsSailingWhenTheTrackIsBuiltAreRestoredWithoutThePlacingEffect) {
    OpenTrack({Sailing(1), Ship(2), Sailing(3), Free()});
    EXPECT_EQ(Lanes(4), (std::vector<int>{1, -1, 0, -1}));
    EXPECT_FALSE(panelTrack->FirstUpdate());
    EXPECT_EQ(Count(effects->played, 2), 0u);
    EXPECT_EQ(Indicators(), (std::vector<bool>{true, true}));
    EXPECT_EQ(InfoText(), "2/2");
    EXPECT_EQ(LaneAlpha(0), ItemWayTessarks::OccupiedAlpha);
    EXPECT_EQ(LaneAlpha(1), ItemWayTessarks::OccupiedAlpha);

    TapCell(2);
    DragTo(1, TrackPoint());
    EXPECT_EQ(Count(effects->played, 2), 1u) << "a ship sent later is placed with it";
}

TEST_F(TrackLanes, ALaneIsLitFromTheStartOnlyWhereARestoredShipSails) {
    // The first lane is made for the one ship sailing; the ship takes the second, the middle one.
    OpenTrack({Sailing(1), Free(), Free(), Free()});
    ASSERT_EQ(LaneOf(ShipOf(0)), 1);
    EXPECT_EQ(LaneAlpha(0), ItemWayTessarks::FreeAlpha);
    EXPECT_EQ(LaneAlpha(1), ItemWayTessarks::OccupiedAlpha);
}


} // namespace

} // namespace QorvTrackTest
