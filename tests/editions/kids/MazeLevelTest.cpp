// The maze bonus in the kids' scene: the walker's progress along its spline (forward only, at most
// its multiplier a frame), the segments' fill and the points' lights, the key shown at the end,
// the key's appear and opening animations and the chest's, and the bonus won a second after the
// key's opening ends; the older maze panel and the maze's markers.

#include "content/ObjectTemplate.h"
#include "engine/ComponentRegistry.h"
#include "editions/kids/LevelObjectBase.h"
#include "editions/kids/levels/ItemLevelBonus.h"
#include "editions/kids/levels/ItemLevelMaze.h"
#include "editions/kids/levels/MazePoint.h"
#include "editions/kids/levels/LevelMazeKey.h"
#include "editions/kids/levels/ItemSplineWalker.h"
#include "tests/editions/kids/LevelPanelsHelpers.h"

namespace QorvKidsTest {
namespace {

using Qorv::UI::ItemSplineWalker;
using Qorv::ZIVIDA::LevelMazeKey;
using Qorv::ZIVIDA::LevelType;

// Builds the maze panel from its template for every test and drives the walker by handing
// StepTowards a finger position, then follows what its end sets off: at progress 1 the key shows,
// its appear animation makes it tappable, a tap plays its opening, and the end of that opening
// starts the chest and the delayed win. Each stage depends on the one before, so the long test
// takes them in order, with waits just short of and just past the durations. The last test covers
// a separate panel class with its own drag flag and point line.
class MazeLevel : public LevelPanelsScene {
protected:
    void SetUp() override {
        LevelPanelsScene::SetUp();
        made = Qorv::ObjectTemplate::Load("UI/Wumpe/Levels/Level_Maze")->Instantiate(*world, Games());
        panel = made->GetComponent<Qorv::ZIVIDA::ItemLevelBonus>();
        asset = Qorv::ZIVIDA::LevelObjectBase::FromFields(
            "wumpe/levels/test/Maze", Engine::ValueDict{{"type", Engine::Value(int64_t{9})},
                                                        {"draggableObjectTemplate", Engine::Value(std::string("UI/Wumpe/Items/Drag/ItemDraggable"))}});
        panel->InitLevel(asset.get(), Location(0));
        // The walker and the key are fetched before the first frame, at whose end the key is
        // hidden.
        walker = made->GetComponentInChildren<ItemSplineWalker>(true);
        key = made->GetComponentInChildren<LevelMazeKey>(true);
        Step();
    }
    /// A finger a little ahead of the walker along its path (beyond the end at the end).
    glm::vec2 Ahead() const {
        const float p = walker->Progress();
        // The difference of two path points 0.05 either side approximates the direction of travel.
        // At progress 0 or 1 one of them lies outside the path, so LocalPathPoint must take such
        // values, and the two points must differ for normalize to have a length to divide by.
        const glm::vec2 way = walker->LocalPathPoint(p + 0.05f) - walker->LocalPathPoint(p - 0.05f);
        return walker->LocalPathPoint(p) + 40.0f * glm::normalize(way);
    }

    Engine::SceneObject* made = nullptr;
    Qorv::ZIVIDA::ItemLevelBonus* panel = nullptr;
    std::unique_ptr<Qorv::ZIVIDA::LevelObjectBase> asset;
    ItemSplineWalker* walker = nullptr;
    LevelMazeKey* key = nullptr;
};

TEST_F(MazeLevel, TheWalkerStartsAtThePathsStartWithTheKeyHiddenAndNothingLit) {
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(walker->Key(), key) << "found while the key was still active";
    EXPECT_FALSE(key->Owner()->ActiveSelf()) << "hidden at the end of its first frame";
    EXPECT_EQ(panel->ActiveItemsCount(), 0) << "a maze deals no items";
    EXPECT_LT(glm::distance(glm::vec2(walker->Owner()->LocalPosition()), walker->LocalPathPoint(0.0f)), 0.01f);
    // The hint hand reads the same point in world space.
    EXPECT_LT(glm::distance(walker->PathPoint(0.0f), walker->Owner()->Position()), 0.01f);
    for (const auto& point : walker->activePoints) EXPECT_FALSE(point->ActiveSelf());
    for (const auto& segment : walker->segments) EXPECT_EQ(segment->FillAmount(), 0.0f);
    ExpectNoErrorLines();
}

TEST_F(MazeLevel, ProgressOnlyGoesForwardAndAtMostItsMultiplierAStep) {
    walker->StepTowards(Ahead());
    EXPECT_NEAR(walker->Progress(), 0.005f, 1e-4f) << "a pointer straight ahead: the whole multiplier";
    const float before = walker->Progress();
    // Mirrors the finger through the walker: with the walker at P and the finger at P + 40d, 2P -
    // (P + 40d) = P - 40d, which is 40 units behind.
    walker->StepTowards(2.0f * walker->LocalPathPoint(walker->Progress()) - Ahead());
    EXPECT_EQ(walker->Progress(), before) << "a pointer behind the walker leaves it where it is";
    // A pointer across the path moves it by the share of the pointer's direction along it.
    const glm::vec2 along = glm::normalize(Ahead() - glm::vec2(walker->Owner()->LocalPosition()));
    const glm::vec2 side(-along.y, along.x);
    // side and along are perpendicular unit vectors, so their sum points 45 degrees off the path
    // and the share is cos 45 = 0.7071, giving a step of about 0.0035. The distance, some 141
    // units against 40 before, plays no part.
    walker->StepTowards(glm::vec2(walker->Owner()->LocalPosition()) + 100.0f * (side + along));
    EXPECT_NEAR(walker->Progress() - before, 0.005f * std::sqrt(0.5f), 3e-4f);
}

TEST_F(MazeLevel, SegmentsFillAndPointsLightByProgress) {
    walker->segmentsIntervals = {{0.2f, 0.4f}};
    walker->pointsIntervals = {0.25f};
    struct Case {
        float progress;
        float fill;
        bool lit;
    };
    // Fill is (progress - 0.2) / 0.2 held within 0 and 1: 0.3 gives 0.5 and 0.25 gives 0.25. The
    // point lights strictly above 0.25, so the last case, at exactly 0.25, finds it dark again
    // after being lit at 0.45.
    for (const Case& c : {Case{0.1f, 0.0f, false}, Case{0.3f, 0.5f, true}, Case{0.45f, 1.0f, true}, Case{0.25f, 0.25f, false}}) {
        SCOPED_TRACE(c.progress);
        // Set directly because StepTowards would not go back from 0.45 to 0.25.
        walker->progress = c.progress;
        walker->ApplyProgress();
        EXPECT_NEAR(walker->segments[0]->FillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(walker->activePoints[0]->ActiveSelf(), c.lit);
    }
}

TEST_F(MazeLevel, TheEndShowsTheKeyWhoseOpeningWinsTheBonusASecondLater) {
    key->Tap();
    EXPECT_FALSE(key->animationAppearComlpeted);
    EXPECT_FALSE(key->smile->ActiveSelf()) << "a hidden key does not open";
    int steps = 0;
    // The limit of 1000 stops the loop if the walker sticks. A step adds the full 0.005 when the
    // finger is straight ahead; on bends it can be slightly off the direction of travel, so
    // somewhat more than 200 steps are accepted.
    while (walker->Progress() < 1.0f && steps < 1000) {
        walker->StepTowards(Ahead());
        ++steps;
    }
    EXPECT_GE(steps, 200) << "at least 1 / 0.005 steps; progress " << walker->Progress();
    EXPECT_LT(steps, 260) << "progress " << walker->Progress();
    for (const auto& point : walker->activePoints) EXPECT_TRUE(point->ActiveSelf());
    for (const auto& segment : walker->segments) EXPECT_NEAR(segment->FillAmount(), 1.0f, 1e-3f);
    EXPECT_FALSE(walker->Owner()->GetComponent<Engine::UI::Image>()->RaycastTarget()) << "the walker is done";
    EXPECT_TRUE(key->Owner()->ActiveSelf());
    const float done = walker->Progress();
    walker->StepTowards(Ahead());
    EXPECT_EQ(walker->Progress(), done);

    // The key appears (0.45 s, growing from nothing); a tap before that has ended does nothing.
    Engine::Animator* chest = key->chestAnimator.Get();
    ASSERT_TRUE(key->KeyAnimator() && key->KeyAnimator()->Controller() && chest && chest->Controller());
    Seconds(0.2);
    const float growing = key->Owner()->LocalScale().x;
    EXPECT_GT(growing, 0.2f);
    EXPECT_LT(growing, 1.2f);
    Tap(key->Owner());
    EXPECT_FALSE(key->KeyAnimator()->GetTrigger("tap_t")) << "the appear has not ended";
    // 0.2 + 0.4 = 0.6 s, past the 0.45 s appear.
    Seconds(0.4);
    EXPECT_TRUE(key->animationAppearComlpeted);
    EXPECT_NEAR(key->Owner()->LocalScale().x, 1.0f, 1e-4f);
    // The tap opens the key (0.8 s); its end opens the chest, shows the smile and wins a second later.
    Tap(key->Owner());
    // The trigger set by the tap needs a frame before the animator reports the new state; the
    // chest's trigger gets one likewise below.
    Step();
    EXPECT_EQ(key->KeyAnimator()->GetCurrentAnimatorStateInfo(0).name, "Open");
    EXPECT_FALSE(key->smile->ActiveSelf()) << "not at the tap";
    // 0.7 s stays inside the 0.8 s opening; the further 0.2 s passes its end.
    Seconds(0.7);
    EXPECT_FALSE(key->smile->ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(key->smile->ActiveSelf());
    EXPECT_EQ(key->Owner()->LocalScale().x, 0.0f) << "the key has turned in the lock and gone";
    Step();
    EXPECT_EQ(chest->GetCurrentAnimatorStateInfo(0).name, "Open") << "the chest took open_t";
    Seconds(0.1);
    EXPECT_GT(chest->Owner()->LocalScale().x, 1.0f) << "the chest pops as it opens";
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Bonus));
    // Roughly 1.7 s after the tap here, with the win due at 0.8 + 1 = 1.8 s; the next 0.3 s
    // crosses that.
    Seconds(0.7);
    EXPECT_FALSE(Location(0)->IsComplete(LevelType::Bonus));
    Seconds(0.3);
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::Bonus));
    EXPECT_EQ(watcher->Heard(Qorv::Message::Victory), 1);
    EXPECT_NEAR(chest->Owner()->LocalScale().x, 1.0f, 1e-4f);
    ExpectNoErrorLines();
}

TEST_F(MazeLevel, AKeyWithoutAnimationsIsReadyOnceShownAndATapOpensItAtOnce) {
    // With no controller there is no animation end to wait for, so the key must count as appeared
    // on Activate and run the end of its opening within the tap: the smile is checked without a
    // further wait.
    key->KeyAnimator()->SetController(nullptr);
    key->Activate();
    Tap(key->Owner());
    EXPECT_TRUE(key->smile->ActiveSelf());
    Seconds(1.1);
    EXPECT_TRUE(Location(0)->IsComplete(LevelType::Bonus));
}

TEST_F(MazeLevel, TheOlderMazePanelFillsItsPointsLineWhileDraggedAndReportsABonus) {
    for (const char* type : {"MazePoint", "Line", "ItemLevelMaze"})
        EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered(type)) << type;
    Engine::SceneObject* old = world->CreateObject("OldMaze", made);
    auto* maze = old->AddComponent<Qorv::ZIVIDA::ItemLevelMaze>();
    Engine::SceneObject* pointObject = world->CreateObject("Point", old);
    auto* point = pointObject->AddComponent<Qorv::ZIVIDA::MazePoint>();
    point->filledLine = Engine::Ref<Engine::UI::Image>(world->CreateObject("Line", old)->AddComponent<Engine::UI::Image>());
    maze->currentPoint = Engine::Ref<Qorv::ZIVIDA::MazePoint>(point);
    EXPECT_EQ(old->GetComponent<Qorv::ZIVIDA::ItemLevelBase>(), nullptr) << "outside the level contract";
    EXPECT_EQ(maze->LvlType(), LevelType::Bonus);
    EXPECT_EQ(maze->GetPercent(), 0.5f);
    maze->InitLevel(nullptr, Location(1));
    EXPECT_TRUE(log.Contains("LevelMaze: OldMaze"));
    Step();
    EXPECT_EQ(point->FilledLine()->FillAmount(), 1.0f) << "not dragged";
    // While dragged the line takes GetPercent, 0.5 here; without a drag it is set to full.
    maze->drag = true;
    Step();
    EXPECT_EQ(point->FilledLine()->FillAmount(), 0.5f);
    // The drag flag is still on, so this frame checks that an update without a current point
    // passes.
    maze->currentPoint = {};
    Step();
    maze->Victory();
    EXPECT_TRUE(Location(1)->IsComplete(LevelType::Bonus));
    EXPECT_EQ(watcher->Heard(Qorv::Message::Victory), 1);
    maze->DestroySelf();
    Step();
    EXPECT_EQ(made->FindChild("OldMaze"), nullptr);
}

} // namespace
} // namespace QorvKidsTest
