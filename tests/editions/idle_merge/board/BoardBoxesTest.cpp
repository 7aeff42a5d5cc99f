// Boxes on the board screen: a closed box falls into its cell from a screen height above, lands,
// and opens on a click once it has landed, or by itself 4.5 s later once the main tutorial is done.

#include "tests/editions/idle_merge/board/BoardScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace QorvBoardTest {

namespace {

class BoardBoxes : public BoardScreen {
protected:
    SceneObject* CaseOf(size_t position) { return Tile(position)->caseImage->Owner(); }
    /// Steps until the box of a position has landed (3 s at the most); whether it did.
    bool WaitForLanding(size_t position) {
        for (int frame = 0; frame < 180 && !Tile(position)->Landed(); ++frame) Step();
        return Tile(position)->Landed();
    }
};

} // namespace

TEST_F(BoardBoxes, ABoxFallsLandsAndOpensOnAClickOnlyOnceLanded) {
    Open({Box(1), Free(), Free(), Free()}, false);
    ItemUnitTessarks* tile = Tile(0);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(CaseOf(0)->ActiveSelf());
    EXPECT_FALSE(tile->icon0->Owner()->ActiveSelf());
    EXPECT_FALSE(tile->icon1->Owner()->ActiveSelf());
    // Straight down from one screen height (1920) above its place.
    const glm::vec3 falling = CaseOf(0)->LocalPosition();
    EXPECT_EQ(falling.x, 0.0f);
    EXPECT_GT(falling.y, 1800.0f);
    EXPECT_LE(falling.y, 1920.0f);

    TapCell(0);
    EXPECT_EQ(At(0).state, UnitState::Hidden) << "a falling box does not open";
    EXPECT_EQ(Heard(Message::OpenBox), 0u);

    StepFor(1.8);
    EXPECT_FALSE(tile->Landed());
    ASSERT_TRUE(WaitForLanding(0));
    EXPECT_EQ(CaseOf(0)->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Heard(Message::LandingBox), 1u);
    EXPECT_EQ(Count(Played(), 8), 1u);
    EXPECT_EQ(Count(effects->played, 8), 1u);

    // While the main tutorial runs a landed box waits for its click.
    StepFor(6.0);
    EXPECT_EQ(At(0).state, UnitState::Hidden);
    TapCell(0);
    EXPECT_EQ(At(0).state, UnitState::Normal);
    EXPECT_EQ(Heard(Message::OpenBox), 1u);
    EXPECT_EQ(Count(Played(), 5), 1u);
    EXPECT_EQ(Count(effects->played, 5), 1u);
    ASSERT_EQ(Tile(0), tile) << "an opened box is the same ship";
    EXPECT_FALSE(CaseOf(0)->ActiveSelf());
    EXPECT_TRUE(tile->icon0->Owner()->ActiveSelf());
    EXPECT_TRUE(tile->levelBadge->ActiveSelf());
    EXPECT_EQ(tile->level->GetText(), "1");
}

TEST_F(BoardBoxes, OnceTheTutorialIsDoneALandedBoxOpensByItselfEvenAfterBeingHidden) {
    struct Case {
        const char* name;
        // The board screen is hidden during the wait, and shown again.
        bool hiddenMeanwhile;
    };
    for (const Case c : {Case{"shown all along", false}, Case{"hidden during the wait", true}}) {
        SCOPED_TRACE(c.name);
        Open({Box(2), Free(), Free(), Free()}, true);
        ASSERT_TRUE(WaitForLanding(0));
        const size_t opened = Heard(Message::OpenBox);
        if (c.hiddenMeanwhile) {
            StepFor(1.0);
            screen->SetActive(false);
            StepFor(6.0);
            EXPECT_EQ(At(0).state, UnitState::Hidden);
            screen->SetActive(true);
        }
        StepFor(4.4);
        EXPECT_EQ(At(0).state, UnitState::Hidden);
        StepFor(0.2);
        EXPECT_EQ(At(0).state, UnitState::Normal);
        EXPECT_EQ(Heard(Message::OpenBox), opened + 1);
        world.Destroy(canvas);
        Step();
    }
}

TEST_F(BoardBoxes, TheBoxLooksLikeWhereItCameFrom) {
    struct Case {
        UnitAction action;
        std::string picture;
    };
    const std::vector<Case> cases{
        {UnitAction::Generated, "UI/Board/box_usual"},
        {UnitAction::GeneratedGold, "UI/Board/box_gold"},
        {UnitAction::Bought, "UI/Board/box_shop"},
    };
    Open({Free(), Free(), Free(), Free()});
    for (size_t i = 0; i < cases.size(); ++i) {
        Slot(i).SetUnit(QorvEditionTest::ShipId(1), cases[i].action);
        Step();
        ASSERT_NE(Tile(i), nullptr);
        EXPECT_EQ(Tile(i)->caseImage->GetSprite().path, cases[i].picture) << ToString(cases[i].action);
    }
}

} // namespace QorvBoardTest
