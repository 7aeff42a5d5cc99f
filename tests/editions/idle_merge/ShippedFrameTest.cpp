// Frames of the shipped board screen: with nothing changing on screen (a full board, no ship
// sailing, no box falling) a frame runs no layout pass and builds no draw list; a ship sailing, or
// the gold changing, does.

#include "tests/editions/idle_merge/ShippedScreen.h"

#include <gtest/gtest.h>

namespace {

using QorvEditionTest::ShippedScreen;

TEST(ShippedFrame, AFrameWithNothingChangingDoesNoLayoutWork) {
    ShippedScreen screen;
    ASSERT_TRUE(screen.Ready());
    screen.FillBoard();
    ASSERT_EQ(screen.Board().GetFree(), nullptr) << "no box can land on a full board";

    Engine::UI::CanvasSystem& canvas = screen.Canvas();
    const uint64_t passes = canvas.LayoutPasses();
    const uint64_t builds = canvas.DrawListBuilds();
    screen.Frames(120);
    EXPECT_EQ(canvas.LayoutPasses(), passes) << "two seconds of an unchanged screen";
    EXPECT_EQ(canvas.DrawListBuilds(), builds);

    // What changes on screen is laid out and drawn again.
    screen.Gold().Increment(1.0);
    screen.Frames(30);
    EXPECT_GT(canvas.DrawListBuilds(), builds) << "the gold counter shows the new amount";
    screen.SailEveryLane();
    const uint64_t sailing = canvas.DrawListBuilds();
    screen.Frames(2);
    EXPECT_EQ(canvas.DrawListBuilds(), sailing + 2) << "sailing ships move every frame";

    for (const auto& entry : screen.log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    screen.profile->OnApplicationQuit();
}

} // namespace
