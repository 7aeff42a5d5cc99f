// Ships on the track earn at the earning waypoint exactly what their slot earned since its last
// pay, lane by lane; minutes of sailing add up to the time sailed; a faster ship earns more often,
// not more; a slot that leaves the board takes its ship off the track. The ship faces where it
// sails, takes cargo at the cargo waypoint and hands its effects back when it goes.

#include "tests/editions/idle_merge/track/TrackScreenFixture.h"

#include "action/units/Way.h"
#include "action/units/Waypoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace QorvTrackTest {

namespace {

class TrackEarnings : public TrackScreen {
protected:
    /// Earning a second of the ship at a board position: the speed boost raises it too.
    double Earning(size_t position) {
        return Level1Earning * static_cast<double>(At(position).level) * (1.0 + static_cast<double>(factor->Bonus()));
    }

    /// Sails frame by frame for `seconds` and checks every frame: the gold grows by exactly
    /// (new stamp - old stamp) x earning for each slot whose stamp moved, each such slot was paid
    /// by its ship at the earning waypoint, and each pay sent Message::Earnings. Gives the pays
    /// per board position.
    std::map<size_t, int> SailAndAudit(double seconds, const std::vector<size_t>& positions) {
        std::map<size_t, int> pays;
        for (double t = 0.0; t < seconds; t += Frame) {
            std::map<size_t, double> stamps;
            std::map<size_t, WaypointType> sailingTo;
            for (size_t p : positions) {
                stamps[p] = Slot(p).LastEarnedTS();
                const ItemUnitSpawnTessarks* ship = ShipOf(p);
                sailingTo[p] = ship && ship->CurrentWaypoint() ? ship->CurrentWaypoint()->Type() : WaypointType::None;
            }
            const double before = Gold();
            const size_t messages = Heard(Message::Earnings);
            Wait(Frame);
            double expected = 0.0;
            size_t paid = 0;
            for (size_t p : positions) {
                if (Slot(p).LastEarnedTS() == stamps[p]) continue;
                EXPECT_EQ(sailingTo[p], WaypointType::Finish) << "position " << p << " is paid only at the earning waypoint";
                EXPECT_EQ(Slot(p).LastEarnedTS(), clock.Now());
                expected += (Slot(p).LastEarnedTS() - stamps[p]) * Earning(p);
                ++paid;
                ++pays[p];
            }
            EXPECT_NEAR(Gold() - before, expected, 1e-6 * std::max(1.0, expected));
            EXPECT_EQ(Heard(Message::Earnings), messages + paid);
        }
        return pays;
    }
};

TEST_F(TrackEarnings, EachLanesShipIsPaidAtTheEarningWaypointForTheTimeSinceItsSlotsLastPay) {
    // The ship at position 2 sailed while the game was closed: its first pay counts from its stamp.
    OpenTrack({Ship(1), Free(), Sailing(3), Free()});
    const double restoredStamp = Slot(2).LastEarnedTS();
    clock.Advance(100.0);
    DragTo(0, TrackPoint());
    const double sent = clock.Now();
    ASSERT_EQ(At(0).state, UnitState::Busy);

    ASSERT_TRUE(SailUntilEarnings(1));
    // Both lanes are alike, and the restored ship started a frame earlier: it is paid first.
    EXPECT_EQ(Slot(2).LastEarnedTS(), clock.Now());
    EXPECT_NEAR(Gold(), (clock.Now() - restoredStamp) * Earning(2), 1e-6);
    ASSERT_TRUE(SailUntilEarnings(2));
    EXPECT_EQ(Slot(0).LastEarnedTS(), clock.Now());
    EXPECT_GT(clock.Now() - sent, 5.0) << "a ship earns on reaching the far end of its lane";

    const std::map<size_t, int> pays = SailAndAudit(60.0, {0, 2});
    EXPECT_GE(pays.at(0), 3);
    EXPECT_GE(pays.at(2), 3);
}

// The kind's speed decides how often a ship is paid, the boost also how much a second.
TEST_F(TrackEarnings, MinutesOfSailingArePaidExactlyWhateverTheSpeed) {
    struct Case {
        const char* name;
        // The speed bonus's factor: the ship sails 1 + bonus times as fast.
        float bonus;
    };
    std::map<float, int> paysBySpeed;
    for (const Case& c : {Case{"speed 1", 0.0f}, Case{"speed 2", 1.0f}}) {
        SCOPED_TRACE(c.name);
        factor->SetBonus(c.bonus);
        OpenTrack({Ship(2), Free(), Free(), Free()});
        const double start = Gold();
        DragTo(0, TrackPoint());
        const double sent = clock.Now();
        const std::map<size_t, int> pays = SailAndAudit(180.0, {0});
        // Every second sailed up to the last pay is paid once, and none twice.
        EXPECT_NEAR(Gold() - start, (Slot(0).LastEarnedTS() - sent) * Earning(0), 1e-6 * Gold());
        EXPECT_GT(Slot(0).LastEarnedTS() - sent, 180.0 - 20.0 / (1.0 + c.bonus));
        paysBySpeed[c.bonus] = pays.at(0);
        world.Destroy(canvas);
        Step();
    }
    // Twice as fast: twice as many pays, each of half the time.
    EXPECT_NEAR(paysBySpeed[1.0f], 2 * paysBySpeed[0.0f], 1);
}

TEST_F(TrackEarnings, AFasterShipReachesTheEarningWaypointSoonerAndWaitsLessForItsCargo) {
    std::map<float, double> firstPay;
    std::map<float, double> cargoWait;
    for (float bonus : {0.0f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "bonus " << bonus);
        factor->SetBonus(bonus);
        OpenTrack({Ship(1), Free(), Free(), Free()});
        DragTo(0, TrackPoint());
        const double sent = clock.Now();
        ASSERT_TRUE(SailUntilEarnings(1));
        firstPay[bonus] = clock.Now() - sent;
        ItemUnitSpawnTessarks* ship = ShipOf(0);
        SceneObject* cargoEffect = ship->GetCargoParticles();
        ASSERT_NE(cargoEffect, nullptr);
        // On to the cargo waypoint, where the cargo leaves the ship, and back with it.
        for (int i = 0; i < 3600 && cargoEffect->Parent() == ship->Owner(); ++i) Wait(Frame);
        ASSERT_EQ(cargoEffect->Parent(), nullptr);
        EXPECT_TRUE(cargoEffect->GetComponent<Engine::ParticleSystem>()->IsPlaying());
        EXPECT_EQ(Count(Played(), 3), 2u) << "the earning sound, then the cargo sound";
        const double left = clock.Now();
        for (int i = 0; i < 600 && cargoEffect->Parent() != ship->Owner(); ++i) Wait(Frame);
        ASSERT_EQ(cargoEffect->Parent(), ship->Owner());
        cargoWait[bonus] = clock.Now() - left;
        Wait(ItemUnitSpawnTessarks::CargoReturnSeconds + 2 * Frame);
        EXPECT_LT(glm::length(cargoEffect->LocalPosition()), 1e-3f) << "the cargo is back at the ship's centre";
        world.Destroy(canvas);
        Step();
        sounds->record.calls.clear();
        heard.received.clear();
    }
    EXPECT_NEAR(cargoWait[0.0f], 0.6, 2 * Frame);
    EXPECT_NEAR(cargoWait[1.0f], 0.3, 2 * Frame);
    // The same way at twice the speed; the stillness after placing is the same for both.
    const double still = 0.15;
    EXPECT_NEAR(firstPay[1.0f] - still, (firstPay[0.0f] - still) / 2.0, 2 * Frame);
}

TEST_F(TrackEarnings, TheShipFacesWhereItSailsAndCarriesItsEffectsUntilItGoes) {
    OpenTrack({Ship(1), Free(), Free(), Free()});
    DragTo(0, TrackPoint());
    ItemUnitSpawnTessarks* ship = ShipOf(0);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Name(), "ItemUnitTessarks [units.ship001_0]");
    EXPECT_EQ(ship->level->GetText(), "1");
    EXPECT_EQ(ship->icon->GetSprite().path, designerUnits.UnitOfLevel(1)->IconAction());
    const auto& waypoints = ship->Way()->Waypoints();
    ASSERT_EQ(waypoints.size(), 2u);
    EXPECT_EQ(waypoints[0]->Type(), WaypointType::Start);
    EXPECT_EQ(waypoints[1]->Type(), WaypointType::Finish);
    // Placed on the first waypoint, sailing to the second, at larger x: mirrored, with its cargo.
    EXPECT_LT(glm::distance(ship->Owner()->Position(), waypoints[0]->Owner()->Position()), 1e-3f);
    EXPECT_EQ(ship->CurrentWaypoint(), waypoints[1].Get());
    EXPECT_EQ(ship->icon->Owner()->LocalScale(), glm::vec3(-1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(ship->cargo->ActiveSelf());
    for (int id : {2, 6, 3, 9}) EXPECT_EQ(Count(effects->played, id), 1u) << "effect " << id;
    EXPECT_EQ(ship->Trail()->Parent(), ship->Owner());
    for (SceneObject* carried : {ship->GetCargoParticles(), ship->GetEarningParticles()}) {
        EXPECT_EQ(carried->Parent(), ship->Owner());
        EXPECT_FALSE(carried->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    }
    // Still for a moment after it was placed.
    const glm::vec3 placed = ship->Owner()->LocalPosition();
    Wait(0.1);
    EXPECT_EQ(ship->Owner()->LocalPosition(), placed);

    ASSERT_TRUE(SailUntilEarnings(1));
    EXPECT_EQ(ship->CurrentWaypoint(), waypoints[0].Get());
    EXPECT_EQ(ship->icon->Owner()->LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(ship->cargo->ActiveSelf());
    SceneObject* coins = ship->GetEarningParticles();
    EXPECT_EQ(coins->Parent(), nullptr);
    EXPECT_LT(glm::distance(coins->Position(), ship->Owner()->Position()), 5.0f);
    EXPECT_TRUE(coins->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(Count(Played(), 3), 1u);

    // Called back: the effects it carried or left go back to the pool.
    TapCell(0);
    for (int id : {6, 3, 9}) EXPECT_EQ(Count(effects->pooled, id), 1u) << "effect " << id;
}

TEST_F(TrackEarnings, AShipPassesAWaypointItWouldOvershootInOneFrame) {
    OpenTrack({Ship(1), Free(), Free(), Free()});
    DragTo(0, TrackPoint());
    Wait(0.2);
    const double sent = Slot(0).LastEarnedTS();
    // A long frame: the step is longer than the whole lane.
    clock.Advance(20.0);
    world.Step(20.0);
    EXPECT_EQ(Heard(Message::Earnings), 1u);
    EXPECT_NEAR(Gold(), (clock.Now() - sent) * Earning(0), 1e-6);
    EXPECT_EQ(ShipOf(0)->CurrentWaypoint(), ShipOf(0)->Way()->Waypoints()[0].Get());
}

TEST_F(TrackEarnings, ASlotThatLeavesTheBoardTakesItsShipOffTheTrack) {
    // The last slot's ship moves to the first free slot when its slot goes, sailing still.
    OpenTrack({Free(), Ship(1), Ship(1), Ship(1), Sailing(2)});
    const double sent = Slot(4).LastEarnedTS();
    const Engine::Ref<ItemUnitSpawnTessarks> old(ShipOf(4));
    ASSERT_TRUE(old);
    const int oldLane = LaneOf(old.Get());
    Wait(3.0);
    slots.IncrementSlots(-1);
    ASSERT_EQ(slots.Items().size(), 4u);
    ASSERT_EQ(At(0).state, UnitState::Busy);
    EXPECT_EQ(panelTrack->Units().size(), 1u) << "one ship sails for the one ship sailing";
    ItemUnitSpawnTessarks* moved = ShipOf(0);
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, old.Get());
    EXPECT_EQ(panelTrack->Ways()[static_cast<size_t>(oldLane)]->Unit(), nullptr) << "the old lane is free";
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(InfoText(), "1/2");

    // Nothing is paid twice or lost: the first pay counts from when the ship was sent.
    ASSERT_TRUE(SailUntilEarnings(1));
    EXPECT_NEAR(Gold(), (clock.Now() - sent) * Earning(0), 1e-6);
    const std::map<size_t, int> pays = SailAndAudit(20.0, {0, 1, 2, 3});
    EXPECT_EQ(pays.count(1) + pays.count(2) + pays.count(3), 0u);
}

} // namespace

} // namespace QorvTrackTest
