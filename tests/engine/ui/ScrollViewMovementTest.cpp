#include "tests/engine/ui/ScrollViewFixture.h"

#include <cmath>

namespace UiTest {

class ScrollViewMovement : public ScrollViewFixture {};

TEST_F(ScrollViewMovement, ClampedContentStaysOverTheViewport) {
    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetInertia(false);
    struct Case {
        glm::vec2 delta;
        glm::vec2 expected;
    };
    // The content may go from x 0 to -300 (600 wide in 300) and from y 0 to 600 (800 high in 200).
    const std::vector<Case> cases = {
        {{-100, 0}, {-100, 0}}, {{-500, 0}, {-300, 0}}, {{400, 0}, {0, 0}},
        {{0, 250}, {0, 250}},   {{0, 900}, {0, 600}},   {{0, -50}, {0, 0}},
    };
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << ", " << c.delta.y);
        content->SetAnchoredPosition({0.0f, 0.0f});
        Step();
        Swipe({250, 200}, c.delta, 2);
        EXPECT_EQ(At(), c.expected);
        Step(10);
        EXPECT_EQ(At(), c.expected);
    }
    // Only the axes that scroll move.
    scroll->SetHorizontal(false);
    content->SetAnchoredPosition({0.0f, 0.0f});
    Swipe({250, 200}, {-100, 100}, 2);
    EXPECT_EQ(At(), glm::vec2(0, 100));
}

TEST_F(ScrollViewMovement, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    Step();
    // Dragged 100 down past the top: the rubber gives (1 - 1 / (100 * 0.55 / 200 + 1)) * 200.
    Pointer().Down({250, 200});
    Step();
    Pointer().Move({250, 190});
    Step();
    Pointer().Move({250, 90});
    Step();
    const float stretched = (1.0f - 1.0f / (100.0f * 0.55f / 200.0f + 1.0f)) * 200.0f;
    EXPECT_NEAR(At().y, -stretched, 1e-3);
    // Held still until the drag's velocity has died away, then let go.
    Step(60);
    Pointer().Up({250, 90});
    Step();
    float last = At().y;
    EXPECT_LT(last, 0.0f);
    int frames = 1;
    for (; frames < 120 && At().y < -1e-3f; ++frames) {
        Step();
        EXPECT_GE(At().y, last);
        last = At().y;
    }
    // Back at the edge in well under a second, exactly, and at rest.
    EXPECT_LT(frames, 40);
    EXPECT_NEAR(At().y, 0.0f, 0.01f);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollViewMovement, AfterAFlingTheContentGlidesAndSlowsByTheDecelerationRate) {
    content->SetSizeDelta({6000.0f, 800.0f});
    scroll->SetMovementType(MovementType::Clamped);
    Step();
    Swipe({350, 200}, {-200, 0}, 4);
    const float releasedAt = At().x;
    float speed = -scroll->Velocity().x;
    ASSERT_GT(speed, 500.0f);
    // Each frame keeps decelerationRate ^ (1/60) of the velocity and moves by what is left.
    const float keep = std::pow(0.135f, 1.0f / 60.0f);
    for (int i = 0; i < 30; ++i) {
        const float before = At().x;
        Step();
        const float now = -scroll->Velocity().x;
        EXPECT_NEAR(now, speed * keep, speed * 1e-4f);
        EXPECT_NEAR(before - At().x, now / 60.0f, 1e-2f);
        speed = now;
    }
    EXPECT_LT(At().x, releasedAt);
    // It comes to rest below one unit a second.
    Step(600);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
    const float rest = At().x;
    Step(5);
    EXPECT_EQ(At().x, rest);

    // Without inertia it stops where it is let go.
    scroll->SetInertia(false);
    Swipe({350, 200}, {-200, 0}, 4);
    const float letGo = At().x;
    Step(5);
    EXPECT_EQ(At().x, letGo);
}

TEST_F(ScrollViewMovement, NormalizedPositionsReadAndMoveTheHiddenPart) {
    Step();
    EXPECT_EQ(scroll->NormalizedPosition(), glm::vec2(0.0f, 1.0f));
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(At(), glm::vec2(0, 600));
    scroll->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_EQ(At(), glm::vec2(-150, 450));
    EXPECT_EQ(scroll->NormalizedPosition(), glm::vec2(0.5f, 0.25f));
    // The velocity of the axis moved stops.
    scroll->SetVelocity({100.0f, 100.0f});
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f, 100.0f));

    // Content smaller than the view rests against the side of its pivot and reads 0.
    content->SetSizeDelta({100.0f, 50.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    EXPECT_EQ(scroll->NormalizedPosition(), glm::vec2(0.0f, 0.0f));
    scroll->SetVelocity({0.0f, 0.0f});
    Swipe({250, 200}, {0, 100}, 2);
    Step(60);
    EXPECT_EQ(At().x, 0.0f);
    EXPECT_NEAR(At().y, 0.0f, 1e-3f);
}

TEST_F(ScrollViewMovement, TheWheelScrollsBySensitivityAndTheChangeIsAnnounced) {
    scroll->SetScrollSensitivity(20.0f);
    scroll->SetMovementType(MovementType::Clamped);
    std::vector<glm::vec2> announced;
    scroll->OnValueChanged().AddListener([&](glm::vec2 p) { announced.push_back(p); });
    Step();
    // Turned down three steps: the content moves up to show what lies below.
    Pointer().Scroll({250, 200}, {0.0f, -3.0f});
    Step();
    EXPECT_EQ(At(), glm::vec2(0, 60));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_FLOAT_EQ(announced[0].y, 0.9f);
    // At the top, turned up: held at the edge.
    Pointer().Scroll({250, 200}, {0.0f, 10.0f});
    Step();
    EXPECT_EQ(At(), glm::vec2(0, 0));
    // A view that scrolls only sideways takes the wheel's turn down as a move to the right.
    scroll->SetVertical(false);
    Pointer().Scroll({250, 200}, {0.0f, -2.0f});
    Step();
    EXPECT_EQ(At(), glm::vec2(-40, 0));
    Step(3);
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(ScrollViewMovement, SwitchingTheViewOffAndOnDropsTheDrag) {
    scroll->SetMovementType(MovementType::Clamped);
    Step();
    Pointer().Down({250, 200});
    Step();
    Pointer().Move({250, 215});
    Step();
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    Pointer().Move({250, 315});
    Step();
    EXPECT_EQ(At(), glm::vec2(0, 0));
    Pointer().Up({250, 315});
    Step();
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
}

} // namespace UiTest
