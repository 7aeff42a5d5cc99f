// The victory panel and its balloons in the kids' scene: the pause before the celebration by level
// type, the sound, the balloons and the dimming, the reset on the next step, and a balloon's rise
// and pop.

#include "tests/editions/kids/DragLevelsHelpers.h"

#include "editions/kids/AlphaGroup.h"
#include "editions/kids/victory/ItemBalloon.h"
#include "editions/kids/victory/PanelVictory.h"
#include "engine/ui/Image.h"

#include <set>

namespace {

using namespace QorvKidsTest;
using Qorv::ZIVIDA::LevelType;
using Qorv::ZIVIDA::PanelVictory;
using Qorv::UI::ItemBalloon;

class Victory : public DragLevelsScene {
protected:
    PanelVictory* Panel() { return Find<PanelVictory>(true); }
    // Only announces the win and records nothing in a location: the panel needs just the message
    // and the level type.
    void Win(LevelType type) {
        ToUI(Qorv::Message::Victory, Qorv::MessageParameters(type));
        Step();
    }
    // The root must be active and the victory sound must have played since the last baseline. A
    // test with several rounds has to renew soundsBefore for each, or an earlier round's sound
    // would count. A missing root gives false.
    bool Celebrating() {
        PanelVictory* panel = Panel();
        return panel->root && panel->root->ActiveSelf() && sounds->Count(panel->soundOnVictory) > soundsBefore;
    }
    void SetUp() override {
        // The base set-up comes first, because the scene and the sound counter must exist before
        // the baseline is read.
        DragLevelsScene::SetUp();
        soundsBefore = sounds->Count(Panel()->soundOnVictory);
    }
    int soundsBefore = 0;
};

TEST_F(Victory, TheCelebrationComesAtOnceAfterMemoryAndShapeSortingAndOneSecondAfterTheOthers) {
    struct Case {
        LevelType type;
        bool atOnce;
    };
    for (const Case c : {Case{LevelType::Memorize, true}, Case{LevelType::ShapeSorting, true},
                         Case{LevelType::ColorSorting, false}, Case{LevelType::Coloring, false},
                         Case{LevelType::Bonus, false}}) {
        SCOPED_TRACE(ToString(c.type));
        // Closes the celebration of the previous case, whose active root would otherwise still be
        // there at the first check.
        ToUI(Qorv::Message::NextItem);
        Step();
        soundsBefore = sounds->Count(Panel()->soundOnVictory);
        Win(c.type);
        EXPECT_EQ(Celebrating(), c.atOnce);
        // At 0.9 s the delayed types must still be waiting, and at 1.1 s all types celebrate.
        Seconds(0.9);
        EXPECT_EQ(Celebrating(), c.atOnce);
        Seconds(0.2);
        EXPECT_TRUE(Celebrating());
        // Exactly one more: the sound must not play again while the celebration goes on.
        EXPECT_EQ(sounds->Count(Panel()->soundOnVictory), soundsBefore + 1);
    }
}

TEST_F(Victory, BalloonsRiseTheScreenDimsAndTheNextStepResetsEverything) {
    PanelVictory* panel = Panel();
    // Memorize has no pause, so the times below count from the win itself.
    Win(LevelType::Memorize);
    ASSERT_EQ(panel->Items().size(), panel->poss.size());
    for (const auto& balloon : panel->Items()) EXPECT_TRUE(balloon->Activated());
    Seconds(0.75);
    // Halfway to the final 0.4, with some tolerance for the length of the frames. By 1.75 s the
    // dimming has ended, so the value there is compared without that tolerance.
    EXPECT_NEAR(panel->Overlay()->value, 0.2f, 0.03f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(panel->Overlay()->value, 0.4f);
    EXPECT_TRUE(panel->NeedClose());

    ToUI(Qorv::Message::NextItem);
    Step();
    EXPECT_FLOAT_EQ(panel->Overlay()->value, 0.0f);
    EXPECT_FALSE(panel->root->ActiveSelf());
    EXPECT_FALSE(panel->NeedClose());
    // The balloons stay in the list after the reset, inactive and with hidden pictures, ready for
    // the next celebration.
    for (const auto& balloon : panel->Items()) {
        EXPECT_FALSE(balloon->Activated());
        EXPECT_FALSE(balloon->image->Owner()->ActiveSelf());
    }
}

TEST_F(Victory, TheNextStepDuringThePauseStopsTheCelebration) {
    for (Qorv::Message step : {Qorv::Message::NextItem, Qorv::Message::CancelPage}) {
        SCOPED_TRACE(ToString(step));
        soundsBefore = sounds->Count(Panel()->soundOnVictory);
        // ColorSorting has the one-second pause, so the step sent at 0.5 s falls in the middle of
        // it.
        Win(LevelType::ColorSorting);
        Seconds(0.5);
        ToUI(step);
        // Takes the time to 1.5 s after the win, past the moment at which the celebration would
        // have begun.
        Seconds(1.0);
        EXPECT_FALSE(Celebrating());
        EXPECT_FALSE(Panel()->Waiting());
        // Balloons are made only when a celebration begins, and none has begun in either round.
        EXPECT_TRUE(Panel()->Items().empty());
        EXPECT_TRUE(log.Contains("STOPPING ROUTINE"));
    }
}

TEST_F(Victory, ASecondCelebrationReusesTheBalloonsWithTheirPictures) {
    PanelVictory* panel = Panel();
    Win(LevelType::Memorize);
    std::vector<ItemBalloon*> first;
    std::vector<std::string> pictures;
    for (const auto& balloon : panel->Items()) {
        // The raw pointers are kept to show later that the very same balloons return, not new ones
        // with equal pictures.
        first.push_back(balloon.Get());
        pictures.push_back(balloon->image->GetSprite().path);
    }
    ToUI(Qorv::Message::NextItem);
    Step();
    Win(LevelType::Memorize);
    ASSERT_EQ(panel->Items().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(panel->Items()[i].Get(), first[i]);
        EXPECT_EQ(panel->Items()[i]->image->GetSprite().path, pictures[i]);
        // The reset hid the pictures, so the second celebration has to show them again.
        EXPECT_TRUE(panel->Items()[i]->image->Owner()->ActiveSelf());
    }
}

TEST_F(Victory, WithMorePositionsThanPicturesTheFirstRoundOfPicturesIsDealtWithoutRepeats) {
    PanelVictory* panel = Panel();
    ASSERT_EQ(panel->poss.size(), 4u);
    // Three pictures for four positions force exactly one repeat.
    panel->sprites.resize(3);
    Win(LevelType::Memorize);
    std::set<std::string> firstThree;
    for (size_t i = 0; i < 3; ++i) firstThree.insert(panel->Items()[i]->image->GetSprite().path);
    // A set drops duplicates, so a size of 3 means that the first three balloons all differ. The
    // fourth must then carry one of those same three pictures.
    EXPECT_EQ(firstThree.size(), 3u);
    EXPECT_EQ(firstThree.count(panel->Items()[3]->image->GetSprite().path), 1u);
}

TEST_F(Victory, APanelWithoutItsRootLeavesTheLevelInsteadOfCelebrating) {
    // The root is taken away only after the set-up, so the panel meets the missing root when the
    // win arrives.
    Panel()->root.Reset();
    const int before = watcher->Heard(Qorv::Message::CancelPage);
    Win(LevelType::ColorSorting);
    // The pause applies here too: the level is left when the celebration would have begun, not at
    // the win.
    EXPECT_EQ(watcher->Heard(Qorv::Message::CancelPage), before);
    Seconds(1.1);
    // Exactly one request to leave, with no sound and no balloons.
    EXPECT_EQ(watcher->Heard(Qorv::Message::CancelPage), before + 1);
    EXPECT_EQ(sounds->Count(Panel()->soundOnVictory), soundsBefore);
    EXPECT_TRUE(Panel()->Items().empty());
}

class Balloon : public DragLevelsScene {
protected:
    void SetUp() override {
        DragLevelsScene::SetUp();
        PanelVictory* panel = Find<PanelVictory>(true);
        // Balloons exist only after a celebration, and Memorize brings one at once, so a single
        // frame is enough.
        ToUI(Qorv::Message::Victory, Qorv::MessageParameters(LevelType::Memorize));
        Step();
        ASSERT_FALSE(panel->Items().empty());
        balloon = panel->Items().front().Get();
    }
    ItemBalloon* balloon = nullptr;
};

TEST_F(Balloon, WithEqualTimesEveryRiseTakesExactlyThatTimeAndStartsAgainFromItsStart) {
    // With both limits equal the rise time can only be 0.5 s, which makes the counts below exact.
    balloon->minTime = balloon->maxTime = 0.5f;
    // Activated again after the times are set, so that the measured rise uses them.
    balloon->Activate();
    const glm::vec3 start = balloon->StartPos();
    const int rises = balloon->Rises();
    Seconds(0.25);
    EXPECT_GT(balloon->Owner()->Position().y, start.y + 100.0f);
    // 0.55 s in all, so one rise of 0.5 s is complete. The next 0.5 s takes it to 1.05 s and
    // completes the second.
    Seconds(0.3);
    EXPECT_EQ(balloon->Rises(), rises + 1);
    EXPECT_FLOAT_EQ(balloon->LastRiseTime(), 0.5f);
    Seconds(0.5);
    EXPECT_EQ(balloon->Rises(), rises + 2);
}

TEST_F(Balloon, DeactivatedMidRiseItFinishesThatRiseAtItsStartAndStops) {
    balloon->minTime = balloon->maxTime = 0.5f;
    balloon->Activate();
    const int rises = balloon->Rises();
    Seconds(0.25);
    balloon->Deactivate();
    // The picture disappears at once, while the balloon itself still finishes its movement.
    EXPECT_FALSE(balloon->image->Owner()->ActiveSelf());
    Seconds(0.5);
    // At 0.75 s the rise has run out but is not counted, and the balloon is back at its start.
    EXPECT_EQ(balloon->Rises(), rises);
    const glm::vec3 at = balloon->Owner()->Position();
    EXPECT_NEAR(at.x, balloon->StartPos().x, 0.01f);
    EXPECT_NEAR(at.y, balloon->StartPos().y, 0.01f);
    // Time for two more rises, so an unchanged count shows that none began.
    Seconds(1.0);
    EXPECT_EQ(balloon->Rises(), rises);
}

TEST_F(Balloon, APopSpawnsTheEffectNumberedByThePicturesLastDigit) {
    struct Case {
        std::string sprite;
        std::string effect; // empty: none
    };
    // The picture ending in 9 has a digit but no effect to go with it, and the hand has no digit
    // at all. Both must still hide and play the pop sound, only without an effect.
    for (const Case& c : {Case{"UI/Wumpe/Victory/balloon_3", "Pop_3"}, Case{"UI/Wumpe/Victory/balloon_1", "Pop_1"},
                          Case{"UI/Wumpe/Victory/balloon_9", ""}, Case{"UI/Wumpe/Icons/hand", ""}}) {
        SCOPED_TRACE(c.sprite);
        // Shows the balloon again after the click of the previous case hid it, now with this
        // case's picture.
        balloon->Activate(c.sprite);
        const size_t pops = balloon->Pops().size();
        const int popSounds = sounds->Count(balloon->popSound);
        balloon->OnClick();
        EXPECT_FALSE(balloon->image->Owner()->ActiveSelf());
        EXPECT_EQ(sounds->Count(balloon->popSound), popSounds + 1);
        if (c.effect.empty()) {
            EXPECT_EQ(balloon->Pops().size(), pops);
            continue;
        }
        ASSERT_EQ(balloon->Pops().size(), pops + 1);
        Engine::SceneObject* effect = balloon->Pops().back().Get();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Name(), c.effect);
        // The effect is placed beside the balloon and not under it, at the height where it was
        // popped.
        EXPECT_EQ(effect->Parent(), balloon->Owner()->Parent());
        EXPECT_NEAR(effect->Position().y, balloon->Owner()->Position().y, 0.01f);
    }
    // A picture without an effect is an ordinary case and must not log an error.
    ExpectNoErrorLines();
}

TEST_F(Balloon, ATapOnTheScreenPopsIt) {
    // A rise of 30 s hardly moves the balloon in a few frames, so the tap lands where the picture
    // is.
    balloon->minTime = balloon->maxTime = 30.0f;
    balloon->Activate();
    Step(2);
    const size_t pops = balloon->Pops().size();
    // Goes through the pointer instead of calling the click handler, so the picture itself must be
    // reachable by a touch.
    Tap(balloon->image->Owner());
    EXPECT_EQ(balloon->Pops().size(), pops + 1);
}

} // namespace
