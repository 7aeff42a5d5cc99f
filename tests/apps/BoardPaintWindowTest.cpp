// Painting the shipped game's full board screen in a window (skipped without a display; ./test.sh
// runs it under Xvfb): a frame in which nothing changed on the screen uploads no picture and no
// text, and while ships sail only texts never painted before are uploaded.

#include "engine/ui/DrawItem.h"
#include "tests/apps/FullBoardScreen.h"

#include "apps/tessarks/GameSession.h"

#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/ManualClock.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include "tests/support/SourceDir.h"

namespace {

using Engine::Desktop::Painter;

class BoardPaintInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    }
};

TEST_F(BoardPaintInWindow, UnchangedFramesUploadNothingAndSailingUploadsOnlyNewTexts) {
    Engine::LogCapture log;
    Engine::ManualClock clock;
    Engine::TempDataFolder folder;
    Qorv::GameOptions options;
    options.dataDir = (folder.Path() / "data").string();
    options.assetDir = std::string(Qorv::Testing::SourceDir()) + "/assets";
    options.window = true;
    options.stepGiven = true;
    Qorv::GameSession session(options);
    ASSERT_TRUE(session.Start());
    ASSERT_NE(session.Window(), nullptr);
    const Painter& painter = session.Window()->GetPainter();

    // Every text run painted so far, as the painter keys its textures.
    std::set<std::tuple<std::string, std::string, int, int>> seen;
    auto frame = [&] {
        clock.Advance(options.step);
        ASSERT_TRUE(session.Step());
    };
    // Steps a frame; the text runs of its draw list not painted before.
    auto newTexts = [&] {
        frame();
        int fresh = 0;
        for (const Engine::UI::DrawItem& item : Engine::UI::CanvasSystem::Of(*session.World()).GetDrawList().items) {
            if (item.kind != Engine::UI::DrawItem::Kind::Text) continue;
            fresh += seen.emplace(item.text, item.font, static_cast<int>(std::lround(item.fontSize)),
                                  static_cast<int>(item.fontStyle))
                         .second;
        }
        return fresh;
    };
    ASSERT_TRUE(QorvAppTest::WaitForProfile(frame));
    ASSERT_GT(QorvAppTest::ShowFullBoard(), 2) << "every lane the designer data allows";
    for (int i = 0; i < 240; ++i) newTexts(); // ships leave the port, the counters settle

    // Sailing: pictures are all there; a text is rendered only the first time it is painted.
    Painter::Counters before = painter.Stats();
    int fresh = 0;
    for (int i = 0; i < 180; ++i) fresh += newTexts();
    EXPECT_EQ(painter.Stats().pictureUploads, before.pictureUploads);
    EXPECT_LE(painter.Stats().textUploads - before.textUploads, static_cast<uint64_t>(fresh));
    EXPECT_EQ(painter.Stats().frames - before.frames, 180u);

    // Time stands still: nothing on the screen changes, nothing is uploaded.
    session.World()->SetTimeScale(0.0);
    for (int i = 0; i < 5; ++i) frame();
    before = painter.Stats();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(painter.Stats().pictureUploads, before.pictureUploads);
    EXPECT_EQ(painter.Stats().textUploads, before.textUploads);
    EXPECT_EQ(painter.Stats().frames - before.frames, 60u);
    session.World()->SetTimeScale(1.0);

    EXPECT_EQ(session.Quit().status, Qorv::ExitOk);
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

} // namespace
