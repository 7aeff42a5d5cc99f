// The kids' maze played in a real window (skipped without a display; ./test.sh runs it under
// Xvfb): the mouse drags the walker along its path with SDL events, the key grows in, is clicked
// once its appear has ended, turns in the lock and opens the chest; the smile shows and the bonus
// is won. F3 saves screenshots of the key appearing, ready, turning and of the opened chest.
//
// With QORV_UPDATE_SCREENSHOTS=<folder> (relative to the source tree) the screenshots are also
// copied there under stable names.

#include "apps/tessarks/GameSession.h"

#include "core/registry/ExtensionsBase.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/types/Page.h"
#include "core/registry/StaticType.h"
#include "editions/kids/DataLocation.h"
#include "editions/kids/GameManagerWumpe.h"
#include "editions/kids/ItemLevelIcon.h"
#include "editions/kids/ProfileZivida.h"
#include "editions/kids/levels/ItemLevelBonus.h"
#include "editions/kids/levels/LevelMazeKey.h"
#include "editions/kids/levels/ItemSplineWalker.h"
#include "engine/Files.h"
#include "engine/LogLevel.h"
#include "engine/LogEntry.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include "tests/apps/WindowEvents.h"
#include "tests/support/SourceDir.h"

namespace {

namespace fs = std::filesystem;
using Qorv::ZIVIDA::LevelType;

// One frame of game time: the session's options get it and the clock advances by it, so frame
// counts below read as time: 60 frames are a second, 6 are a tenth.
constexpr double Step = 1.0 / 60.0;

Qorv::ZIVIDA::GameManagerWumpe* Manager() { return Qorv::ZIVIDA::GameManagerWumpe::Find(); }

// The helpers share one manual clock and one session. Game time passes only in Frames and Until,
// so an event pushed by Mouse or a key press needs frames after it to take effect.
class MazeInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so no session is built and the test body does not
        // run.
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        // Seeded before the session exists, so its start draws from the same sequence on each run.
        Engine::Random::Seed(20261228);
        docs = QorvWindowTest::ScreenshotsCopyFolder();
        const Qorv::GameOptions options = QorvWindowTest::SceneInWindow(folder.Path() / "data", "Wumpe", Step);
        session = std::make_unique<Qorv::GameSession>(options);
    }

    // The clock moves before the step, so each step sees its new time. A failed assertion here
    // leaves only this helper; the calling test goes on.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(Step);
            ASSERT_TRUE(session->Step());
        }
    }
    // Checks before each step and once more after the last, so a condition already true costs no
    // frame and one met by the final step still counts. A session that stops stepping gives false
    // at once.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (double t = 0.0; t < seconds; t += Step) {
            if (done()) return true;
            clock.Advance(Step);
            if (!session->Step()) return false;
        }
        return done();
    }
    static glm::ivec2 Window(glm::vec2 screen) { return QorvWindowTest::WindowPoint(screen); }
    static glm::ivec2 At(Engine::SceneObject* object) { return QorvWindowTest::WindowPoint(object); }
    void Mouse(Uint32 type, glm::ivec2 at, bool held) {
        QorvWindowTest::PushMouse(session->Window()->WindowId(), type, at, held);
    }
    // The point is taken once, before the press, so the object should have settled by then. Press
    // and release fall in separate frames.
    void Click(Engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        const glm::ivec2 at = At(object);
        Mouse(SDL_MOUSEMOTION, at, false);
        Mouse(SDL_MOUSEBUTTONDOWN, at, true);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, at, true);
        Frames(1);
    }
    // F3, then the frame it is painted in; the new file is copied to the docs folder when asked.
    void Shoot(const std::string& name) {
        const fs::path shots = folder.Path() / "Screenshots";
        // The new screenshot is found by comparing the folder before and after the key press. The
        // folder may not exist yet, and iterating a missing one would throw.
        std::set<fs::path> before;
        if (fs::is_directory(shots))
            for (const auto& entry : fs::directory_iterator(shots)) before.insert(entry.path());
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)})
            QorvWindowTest::PushKey(session->Window()->WindowId(), type, SDLK_F3);
        Frames(2);
        fs::path made;
        if (fs::is_directory(shots))
            for (const auto& entry : fs::directory_iterator(shots))
                if (!before.count(entry.path())) made = entry.path();
        ASSERT_FALSE(made.empty()) << name << ": F3 saved nothing";
        // The names are stable, so a copy from an earlier run may be there; without overwriting,
        // the copy would throw.
        if (!docs.empty()) fs::copy_file(made, docs / (name + ".png"), fs::copy_options::overwrite_existing);
    }

    // Members are destroyed in reverse order: the session goes first, while the log, the clock and
    // its data folder still exist.
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    Engine::LogCapture log;
    fs::path docs;
    std::unique_ptr<Qorv::GameSession> session;
};

TEST_F(MazeInWindow, TheWalkerIsDraggedTheKeyOpensTheChestAndTheBonusIsWon) {
    ASSERT_TRUE(session->Start());
    ASSERT_NE(session->Window(), nullptr) << "the window did not open";
    auto profile = [] { return Qorv::ExtensionsBase::Instance<Qorv::ZIVIDA::ProfileZivida>(Qorv::StaticType::ProfileCommon); };
    ASSERT_TRUE(Until([&] { return profile() && profile()->IsLoaded(); }, 10.0));
    Frames(30);
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::PrivatePolicyAgreed, {});
    Frames(60);
    Qorv::ZIVIDA::DataLocation& sea = *profile()->Locations().At(1);
    // The location's other levels are marked won directly, so that its bonus can be opened without
    // playing them.
    for (LevelType type : {LevelType::ColorSorting, LevelType::Coloring, LevelType::TypeSorting, LevelType::ShapeSorting,
                           LevelType::AmountSorting, LevelType::SizeSorting, LevelType::Memorize, LevelType::Puzzle})
        sea.OnLevelVictory(type);
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                   Qorv::MessageParameters(Qorv::Page::GameMode, &sea));
    // Both must hold before the click: the sea is the current location and its bonus icon has been
    // made.
    ASSERT_TRUE(Until([&] { return Manager()->CurrentLocationData() == &sea && Manager()->LevelIcon(LevelType::Bonus); }, 3.0));
    Frames(60);
    Click(Manager()->LevelIcon(LevelType::Bonus)->Owner());
    Qorv::ZIVIDA::ItemLevelBonus* panel = nullptr;
    ASSERT_TRUE(Until([&] {
        panel = Manager()->LevelInProgress() ? dynamic_cast<Qorv::ZIVIDA::ItemLevelBonus*>(Manager()->CurrentLevel()) : nullptr;
        return panel != nullptr;
    }, 3.0));
    Frames(40);
    auto* walker = panel->Owner()->GetComponentInChildren<Qorv::UI::ItemSplineWalker>();
    ASSERT_NE(walker, nullptr);
    auto* frame = Engine::UI::RectTransform::Of(walker->Owner()->Parent());
    // Path points are in the space of the walker's parent, so that parent's matrix takes them to
    // the screen; Window then turns them into window points.
    auto screenOf = [&](glm::vec2 local) { return glm::vec2(frame->ScreenMatrix() * glm::vec4(local, 0.0f, 1.0f)); };

    // The mouse leads the walker along its path, button held.
    Mouse(SDL_MOUSEMOTION, At(walker->Owner()), false);
    Mouse(SDL_MOUSEBUTTONDOWN, At(walker->Owner()), true);
    Frames(1);
    // At most 600 frames, ten seconds of game time: a stuck walker ends the loop and fails the
    // progress check after it.
    for (int i = 0; i < 600 && walker->Progress() < 1.0f; ++i) {
        const float p = walker->Progress();
        // The path's direction at p, from points on either side: at p = 0.4 it runs from 0.35 to
        // 0.45. The mouse then aims 60 local units ahead of the walker, worked out anew each
        // frame.
        const glm::vec2 way = walker->LocalPathPoint(p + 0.05f) - walker->LocalPathPoint(p - 0.05f);
        Mouse(SDL_MOUSEMOTION, Window(screenOf(walker->LocalPathPoint(p) + 60.0f * glm::normalize(way))), true);
        Frames(1);
        if (i == 120) Shoot("maze-walking");
    }
    Mouse(SDL_MOUSEBUTTONUP, Window(screenOf(walker->LocalPathPoint(1.0f))), true);
    Frames(1);
    ASSERT_GE(walker->Progress(), 1.0f);
    Qorv::ZIVIDA::LevelMazeKey* key = walker->Key();
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->Owner()->ActiveInHierarchy());
    // Six frames here and two in Shoot put the checks about 0.13 s in, while the key is still
    // growing.
    Frames(6);
    Shoot("maze-key-appears");
    EXPECT_LT(key->Owner()->LocalScale().x, 1.2f);
    EXPECT_FALSE(key->animationAppearComlpeted);
    ASSERT_TRUE(Until([&] { return key->animationAppearComlpeted; }, 1.0));
    Frames(20);
    Shoot("maze-key-ready");
    Click(key->Owner());
    Frames(20);
    Shoot("maze-key-turns");
    ASSERT_TRUE(Until([&] { return key->smile->ActiveSelf(); }, 1.0));
    Frames(8);
    Shoot("maze-chest-open");
    // Ten frames have passed since the smile was seen, so the win must still be pending; the next
    // wait lets it arrive.
    EXPECT_FALSE(sea.IsComplete(LevelType::Bonus)) << "a second after the key's opening";
    ASSERT_TRUE(Until([&] { return sea.IsComplete(LevelType::Bonus); }, 1.5));
    Frames(60);
    Shoot("maze-won");
    // Quit comes before the log is read, so errors logged while closing fail the test too.
    session->Quit();
    for (const Engine::LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

} // namespace
