// The tutorial overlay over the board screen: the steps advance on the messages the board sends
// when the player opens a box, merges and sends a ship through the pointer; the highlight and the
// hand point where the step says; a step is announced and given its box once however often it is
// drawn; a grown board skips the tutorial.

#include "tests/editions/idle_merge/board/BoardScreenFixture.h"

#include "editions/idle_merge/ICaseGenerator.h"
#include "editions/idle_merge/tutorial/PanelTutorial.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace QorvBoardTest {

namespace {

/// The box generator: counts the boxes asked for outside the queue and drops each as a closed
/// box of the first ship into the first free slot, as the real one does.
class BoxGenerator : public StaticBehaviour, public ICaseGenerator {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::CaseGenerator; }
    void AddToQueue(int) override {}
    void Generate() override {
        ++generated;
        auto* board = ExtensionsBase::GetDatas<DataSlots>(ReferenceType::Slots);
        if (DataSlot* free = board ? board->GetFree() : nullptr)
            free->SetUnit(QorvEditionTest::ShipId(1), UnitAction::Generated);
    }
    int generated = 0;
};

class TutorialOverlay : public BoardScreen {
protected:
    /// The main tutorial of the steps given (designer fields, in order), the board, the board
    /// screen and the overlay over it, started and drawn.
    void Start(const std::string& steps, const std::vector<Holds>& board) {
        designerTutorials.SetList({QorvPriceTest::FromFields<ReferenceTutorial>(
            R"({"id": "tutorials.main", "type": 14, "steps": {"items": [)" + steps + "]}}")});
        generator = world.CreateObject("Boxes")->AddComponent<BoxGenerator>();
        Open(board, false);
        ShowOverlay();
    }
    /// The overlay template of the base part over the board, started and drawn.
    void ShowOverlay() {
        overlay = Engine::SceneLoader::Instantiate(world, "UI/Parts/Base/Tutorial.json", canvas);
        ASSERT_NE(overlay, nullptr);
        Step(3);
        panelTutorial = overlay->GetComponent<PanelTutorial>();
        ASSERT_NE(panelTutorial.Get(), nullptr);
    }

    SceneObject* Highlight() { return overlay->FindChild("Highlight"); }
    SceneObject* Hand() { return overlay->FindChild("Hand"); }

    /// The "tutorial" events reported, as (step id, step number).
    std::vector<std::pair<std::string, int64_t>> TutorialEvents() const {
        std::vector<std::pair<std::string, int64_t>> out;
        for (const auto& event : analitycs->events) {
            if (event.name != "tutorial") continue;
            const Engine::Value* id = event.parameters.Find("step");
            const Engine::Value* number = event.parameters.Find("step_number");
            out.emplace_back(id && id->AsText() ? *id->AsText() : "?", number ? number->LongOr(-1) : -1);
        }
        return out;
    }

    /// A board position in the overlay's own frame.
    glm::vec3 InOverlay(size_t position) {
        return glm::vec3(glm::inverse(overlay->LocalToWorld()) * glm::vec4(Cell(position)->Owner()->Position(), 1.0f));
    }

    /// How many log lines hold text.
    size_t Logged(std::string_view text) const {
        size_t n = 0;
        for (const auto& entry : log.Entries()) n += entry.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 0.5f; }

    BoxGenerator* generator = nullptr;
    SceneObject* overlay = nullptr;
    Engine::Ref<PanelTutorial> panelTutorial;
};

} // namespace

TEST_F(TutorialOverlay, StepsAdvanceOnWhatThePlayerDoesOnTheBoard) {
    // Open a dropped box; merge twice; send a ship to the track.
    Start(R"({"id": "open", "order": 0, "getCase": true, "findBox": true, "message": 174},
             {"id": "merge", "order": 1, "merge": true, "message": 171, "count": 2},
             {"id": "sail", "order": 2, "putIntoWay": true, "message": 172})",
          {Free(), Ship(1), Ship(2), Ship(2)});
    ASSERT_EQ(tutorial->Step(), 0);

    // The box drops into the first free slot and the highlight and hand point at it.
    EXPECT_EQ(generator->generated, 1);
    EXPECT_EQ(At(0).state, UnitState::Hidden);
    ASSERT_TRUE(Highlight()->ActiveSelf());
    EXPECT_TRUE(Near(Highlight()->Position(), Cell(0)->Owner()->Position()));
    EXPECT_TRUE(Hand()->ActiveSelf());
    EXPECT_TRUE(Near(Hand()->Position(), Cell(0)->Owner()->Position()));

    // Its landing is no step's message; opening it is.
    StepFor(ItemUnitTessarks::FallSeconds + 0.1);
    EXPECT_GE(Heard(Message::LandingBox), 1u);
    EXPECT_EQ(tutorial->Step(), 0);
    TapCell(0);
    EXPECT_EQ(Heard(Message::OpenBox), 1u);
    EXPECT_EQ(tutorial->Step(), 1);

    // The hand moves from the first standing ship to the second, in the overlay's frame.
    Step(2);
    const glm::vec3 from = InOverlay(0);
    const glm::vec3 to = InOverlay(1);
    StepFor(PanelTutorial::HandMoveDelay + PanelTutorial::HandMoveSeconds / 2.0f);
    const glm::vec3 halfway = Hand()->LocalPosition();
    // About half way along (a frame's step either way).
    EXPECT_LT(glm::length(halfway - (from + to) / 2.0f), 0.1f * glm::length(to - from))
        << halfway.x << ", " << halfway.y << " from " << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    EXPECT_EQ(Logged("Start: "), 1u);

    // Two merges are the step's count.
    Drag(1, 0);
    StepFor(0.5);
    EXPECT_EQ(Heard(Message::MergeUnit), 1u);
    EXPECT_EQ(tutorial->Step(), 1);
    EXPECT_EQ(tutorial->Amount(), 1);
    Drag(3, 2);
    StepFor(0.5);
    EXPECT_EQ(tutorial->Step(), 2);

    // Sending a ship sailing ends the tutorial and hides the overlay.
    Step(2);
    EXPECT_TRUE(Hand()->ActiveSelf());
    Tile(0)->PutIntoWay();
    EXPECT_TRUE(tutorial->IsCompleted());
    Step(2);
    EXPECT_FALSE(Highlight()->ActiveSelf());
    EXPECT_FALSE(Hand()->ActiveSelf());

    const std::vector<std::pair<std::string, int64_t>> expected{{"open", 0}, {"merge", 1}, {"sail", 2}};
    EXPECT_EQ(TutorialEvents(), expected);
    // Messages after the end count for nothing.
    ui->Reaction(Message::PutUnitToWay, {});
    EXPECT_EQ(tutorial->Step(), 3);
}

TEST_F(TutorialOverlay, ARepeatedRedrawDropsNoMoreBoxesAndReportsTheStepOnce) {
    Start(R"({"id": "first", "order": 0, "getCase": true, "findBox": true, "message": 181, "count": 3},
             {"id": "second", "order": 1, "getCase": true, "findBox": true, "message": 174})",
          {});
    ASSERT_EQ(generator->generated, 1);

    // The amount grows within the step, and the record is told again without a change: each
    // time the step is drawn again, with the same box and the same one event.
    ui->Reaction(Message::LandingBox, {});
    Step(2);
    ui->Reaction(Message::LandingBox, {});
    Step(2);
    tutorial->Send();
    Step(2);
    EXPECT_EQ(tutorial->Amount(), 2);
    EXPECT_EQ(generator->generated, 1);
    EXPECT_EQ(TutorialEvents().size(), 1u);
    EXPECT_TRUE(Near(Highlight()->Position(), Cell(0)->Owner()->Position()));

    // Once that box is open, the next step has a box and an event of its own.
    Slot(0).SetState(UnitState::Normal);
    ui->Reaction(Message::LandingBox, {});
    Step(2);
    EXPECT_EQ(tutorial->Step(), 1);
    EXPECT_EQ(generator->generated, 2);
    const std::vector<std::pair<std::string, int64_t>> expected{{"first", 0}, {"second", 1}};
    EXPECT_EQ(TutorialEvents(), expected);
}

TEST_F(TutorialOverlay, AStepDrawnAgainAfterARestartKeepsTheBoxThatWaits) {
    Start(R"({"id": "open", "order": 0, "getCase": true, "findBox": true, "message": 174},
             {"id": "next", "order": 1, "message": 171})",
          {});
    ASSERT_EQ(generator->generated, 1);
    // The screen is built again over the same board, as at the next start: the closed box of
    // the step is still there, and no second one drops.
    world.Destroy(overlay);
    Step();
    ShowOverlay();
    EXPECT_EQ(generator->generated, 1);
    EXPECT_EQ(At(1).level, 0);
    EXPECT_TRUE(Near(Highlight()->Position(), Cell(0)->Owner()->Position()));
}

TEST_F(TutorialOverlay, AGrownBoardSkipsTheTutorialForGood) {
    Start(R"({"id": "open", "order": 0, "getCase": true, "findBox": true, "message": 174})",
          {Ship(1), Ship(2), Ship(3), Free(), Free(), Free()});
    EXPECT_TRUE(tutorial->IsCompleted());
    EXPECT_EQ(tutorial->Serialize().Find("step")->LongOr(-1), 1) << "saved as completed";
    EXPECT_FALSE(Highlight()->ActiveSelf());
    EXPECT_FALSE(Hand()->ActiveSelf());
    EXPECT_EQ(generator->generated, 0);
    EXPECT_TRUE(TutorialEvents().empty());
    ui->Reaction(Message::OpenBox, {});
    EXPECT_EQ(tutorial->Step(), 1);
}

TEST_F(TutorialOverlay, TheHandPulsesOnAStepWithoutAMoveOrHidesAtScaleZero) {
    struct Case {
        const char* step;
        bool handShown;
        float handScale;
    };
    const Case cases[] = {
        {R"({"id": "s", "order": 0, "findBox": true, "message": 174, "scale": 1.5})", true, 1.0f},
        {R"({"id": "s", "order": 0, "findBox": true, "message": 174, "scale": 0.0})", true, 0.0f},
        {R"({"id": "s", "order": 0, "findBox": true, "message": 174, "showHand": false})", false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        analitycs->events.clear();
        effects->played.clear();
        Start(c.step, {Box(1)});
        EXPECT_EQ(Hand()->ActiveSelf(), c.handShown);
        EXPECT_NEAR(Hand()->LocalScale().x, c.handScale, 0.05f);
        // The step is reported whatever the hand does.
        EXPECT_EQ(TutorialEvents().size(), 1u);
        // A pass of the pulse ends with the attention effect at the hand; a hand not shown, or
        // shown at scale 0, does not move.
        StepFor(2.0 * PanelTutorial::HandPulseSeconds + 0.05);
        EXPECT_EQ(Count(effects->played, 1), c.handShown && c.handScale > 0.0f ? 1u : 0u);
        world.Destroy(overlay);
        world.Destroy(screen);
        world.Destroy(canvas);
        world.Destroy(generator->Owner());
        Step();
    }
}

TEST_F(TutorialOverlay, AStepWithNothingToPointAtShowsNothingAndSaysSoOnce) {
    Start(R"({"id": "sailing", "order": 0, "findUnit": true, "message": 173})", {Ship(1)});
    EXPECT_FALSE(Highlight()->ActiveSelf());
    EXPECT_FALSE(Hand()->ActiveSelf());
    tutorial->Send();
    Step(2);
    EXPECT_EQ(Logged("has nothing to point at"), 1u);
    // Once a ship sails, the step points at it.
    Slot(0).SetState(UnitState::Busy);
    tutorial->Send();
    Step(2);
    EXPECT_TRUE(Highlight()->ActiveSelf());
    EXPECT_TRUE(Near(Highlight()->Position(), Cell(0)->Owner()->Position()));
}

} // namespace QorvBoardTest
