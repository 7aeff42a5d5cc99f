/*
 * Checks the headless program from its command line to its exit status, its saved files and its
 * summary. The command-line tests call the parser directly and then the whole program; the run
 * tests build options for a temporary data folder, step a session to its end and judge the result
 * that quitting returns. The profile, its collections and the settings are reached through
 * process-wide accessors rather than the session, so a test that changes the player does it from a
 * callback while the session is still stepping. Log captures and data folders are declared before
 * the sessions, so they outlive them.
 */
#include "apps/tessarks/GameApp.h"
#include "apps/tessarks/GameSession.h"

#include "core/registry/ExtensionsBase.h"
#include "data/DataLookups.h"
#include "data/player/DataResource.h"
#include "data/player/DataString.h"
#include "data/player/DataTutorial.h"
#include "data/profile/ProfileBase.h"
#include "editions/idle_merge/player/DataSlots.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogEntry.h"
#include "engine/LogLevel.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "tests/support/SourceDir.h"

using Qorv::GameOptions;
using Qorv::GameResult;
using Qorv::GameSession;

namespace {

namespace fs = std::filesystem;

// The arguments come by value, so putting the program name in front leaves the case tables
// untouched. The array has no null after its last entry, which makes the count its only bound. The
// const_cast only fits the char** signature of a main function.
bool Parse(std::vector<const char*> args, GameOptions& options, std::string& error) {
    args.insert(args.begin(), "tessarks");
    return Qorv::ParseGameOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options, error);
}

// Runs the whole program rather than the parser alone. The tests here call it only with arguments
// that are refused or that ask for help, so no run starts in the default data folder.
int Main(std::vector<const char*> args) {
    args.insert(args.begin(), "tessarks");
    return Qorv::GameMain(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

// A run of the shipped scene in the test's data folder.
GameOptions Shipped(const Engine::TempDataFolder& folder, int64_t frames) {
    // What is not set here keeps its default, including the scene and the step. The folder is only
    // borrowed for its path, so the caller must keep it alive until the session has quit.
    GameOptions options;
    options.frames = frames;
    options.dataDir = folder.Path().string();
    options.assetDir = std::string(Qorv::Testing::SourceDir()) + "/assets";
    return options;
}

// Starts a session, runs `during` once the profile has loaded (when given), then runs to the end.
GameResult RunSession(const GameOptions& options, const std::function<void()>& during = {}) {
    // Quit is called even when Start fails, because the result with its status comes from there.
    // In that case the callback never runs and its absence is not reported as a failure.
    GameSession session(options);
    if (!session.Start()) return session.Quit();
    // An empty callback counts as already done, so a plain run neither looks up the profile nor
    // fails the check after the loop.
    bool done = !during;
    while (session.Step()) {
        if (done) continue;
        auto* resources = Qorv::ExtensionsBase::FindDatas(Qorv::ReferenceType::Resources);
        auto* profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileBase>(Qorv::StaticType::ProfileCommon);
        // The callback runs between two steps, after the first one that leaves the profile loaded,
        // and the remaining frames then play with its changes. An ASSERT inside it leaves only the
        // callback: the run goes on and the caller has to notice by its own checks.
        if (resources && profile && profile->IsLoaded()) {
            during();
            done = true;
        }
    }
    // Catches a run with too few frames for the load, which would otherwise end normally with the
    // test's changes never made.
    EXPECT_TRUE(done) << "the profile never loaded";
    return session.Quit();
}

TEST(GameApp, CommandLineAccepts) {
    struct Case {
        std::vector<const char*> args;
        int64_t targetFrames;
    };
    // The default length is 5 s at 1/60 s a frame, so 300 frames, and 2.5 s gives 150. With a step
    // of 0.5, 10 s gives 20 frames in either flag order, so the count must not be fixed while the
    // flags are still being read. An explicit 0 stays 0 instead of falling back to the default,
    // and 1e6 / 0.001 reaches exactly the largest count accepted, 1,000,000,000.
    const Case cases[] = {
        {{}, 300},
        {{"--frames", "120"}, 120},
        {{"--frames", "0"}, 0},
        {{"--seconds", "2.5"}, 150},
        {{"--seconds", "10", "--step", "0.5"}, 20},
        {{"--step", "0.5", "--seconds", "10"}, 20},
        {{"--frames", "1000000000"}, 1'000'000'000},
        {{"--seconds", "1e6", "--step", "0.001"}, 1'000'000'000},
        {{"--data-dir", "/tmp/x", "--assets", "a", "--scene", "S"}, 300},
        {{"--game-clock", "--seconds", "86400", "--step", "1"}, 86400},
    };
    for (const Case& c : cases) {
        GameOptions options;
        std::string error;
        ASSERT_TRUE(Parse(c.args, options, error)) << error;
        EXPECT_EQ(options.TargetFrames(), c.targetFrames) << (c.args.empty() ? "(none)" : c.args[0]);
    }
}

// Every refusal names the flag at fault, and the program exits with status 2.
TEST(GameApp, CommandLineRefusesWithTheFlagNamed) {
    struct Case {
        std::vector<const char*> args;
        const char* flag;
    };
    // The limits are tried from just outside: 1,000,000,001 frames is one too many, and 1e9
    // seconds at 1/60 would need 60,000,000,000. The twenty-digit frame count does not even fit in
    // 64 bits. A step of 2 is refused while the accepting test takes 1. A flag with an empty value
    // and a flag with no value after it are separate cases.
    const Case cases[] = {
        {{"--seconds", "1e300"}, "--seconds"},
        {{"--seconds", "1e9"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", ""}, "--seconds"},
        {{"--seconds"}, "--seconds"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--frames", "1000000001"}, "--frames"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--step", "0"}, "--step"},
        {{"--step", "-0.1"}, "--step"},
        {{"--step", "1e-300"}, "--step"},
        {{"--step", "2"}, "--step"},
        {{"--step", "inf"}, "--step"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--assets", ""}, "--assets"},
        {{"--scene", ""}, "--scene"},
        {{"--bogus"}, "--bogus"},
    };
    for (const Case& c : cases) {
        GameOptions options;
        std::string error;
        EXPECT_FALSE(Parse(c.args, options, error)) << c.args[0];
        EXPECT_NE(error.find(c.flag), std::string::npos) << error;
        // The capture must be closed again before the next case opens one. The check in between is
        // an EXPECT for that reason: an ASSERT would leave the test with stderr still captured.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Main(c.args), Qorv::ExitUsage) << c.args[0];
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find(c.flag), std::string::npos) << printed;
    }
}

TEST(GameApp, HelpListsEveryFlagWithItsDefault) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Main({"--help"}), Qorv::ExitOk);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(help, Qorv::GameUsage());
    // The closing parenthesis after the 5 keeps a longer number such as 50 from passing. For the
    // assets only the presence of a default is checked, not its value.
    const std::string defaults[][2] = {
        {"--frames", "default"},
        {"--seconds", "default: 5)"},
        {"--step", "default: 1/60"},
        {"--data-dir", "default: " + Engine::Files::DefaultRoot("tessarks").string()},
        {"--assets", "default: "},
        {"--scene", "default: Tessarks"},
    };
    for (const auto& [flag, text] : defaults) {
        // The two spaces before and the one after pick the line that describes the flag, not a
        // mention of it in running text or a longer flag that begins the same way.
        const size_t at = help.find("  " + flag + " ");
        // An ASSERT, since the next line cuts the text at this position and substr throws when it
        // lies past the end.
        ASSERT_NE(at, std::string::npos) << flag;
        const std::string line = help.substr(at, help.find('\n', at) - at);
        EXPECT_NE(line.find(text), std::string::npos) << line;
    }
    EXPECT_NE(help.find("game time"), std::string::npos);
    // Which rules follow which clock, and the flag that moves them onto game time.
    for (const char* said : {"--game-clock", "follow the real clock", "daily bonus", "quest periods", "offline income"})
        EXPECT_NE(help.find(said), std::string::npos) << said;
    EXPECT_NE(help.find("as fast as"), std::string::npos);
    // Every scene that ships is named with what it is.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets" / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        // The list is read from the assets folder, so a new scene file fails this test until the
        // help has a line for it. Tessarks.json, for example, needs a line that starts with two
        // spaces, "Tessarks" and a space.
        EXPECT_NE(help.find("\n  " + entry.path().stem().string() + " "), std::string::npos) << entry.path();
    }
}

TEST(GameApp, RunsTheStartSceneAndQuitsCleanly) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    const GameResult result = RunSession(Shipped(folder, 30));
    EXPECT_EQ(result.status, Qorv::ExitOk);
    EXPECT_TRUE(result.notSaved.empty()) << result.notSaved;
    // A first start reports no error: the start scene's page router is the UI service the
    // profile subscribes.
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
    EXPECT_TRUE(Engine::Files::Exists("players/resources.json")) << "the quit saves the new player";
}

TEST(GameApp, AMissingStartSceneFailsTheRun) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    GameOptions options = Shipped(folder, 5);
    // Only the scene differs from a normal run; the assets folder is the real one, so the failure
    // comes from the name alone.
    options.scene = "NoSuchScene";
    EXPECT_EQ(RunSession(options).status, Qorv::ExitFailed);
    EXPECT_TRUE(log.Contains("NoSuchScene", Engine::LogLevel::Error));
}

TEST(GameApp, BrokenDesignerDataFailsTheRunWithFileAndRecord) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    // A copy of the shipped assets whose second rank costs more than the third, so the third falls.
    const fs::path assets = folder.Path() / "assets";
    // The edit is made in a copy, so the source tree stays as it is for the other tests.
    fs::copy(fs::path(Qorv::Testing::SourceDir()) / "assets", assets, fs::copy_options::recursive);
    const fs::path ranks = assets / "tessarks" / "ranks.json";
    std::string text;
    {
        std::ifstream in(ranks, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The search text is exactly 12 characters long, the length replaced below. If the designers
    // change this number, the ASSERT stops the test instead of letting it run on unbroken data.
    const size_t at = text.find("\"exp\": 120.0");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 12, "\"exp\": 1e12");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the session reads it.
    std::ofstream(ranks, std::ios::binary | std::ios::trunc) << text;

    GameOptions options = Shipped(folder, 5);
    options.dataDir = (folder.Path() / "data").string();
    options.assetDir = assets.string();
    EXPECT_EQ(RunSession(options).status, Qorv::ExitFailed);
    EXPECT_TRUE(log.Contains("tessarks: designer data: ", Engine::LogLevel::Error));
    // The message has to name the third rank although the second was edited: the record reported
    // is the one that falls below its predecessor.
    EXPECT_TRUE(log.Contains("ranks.json: rank 'ranks.003'", Engine::LogLevel::Error));
}

// The profile loads one collection a frame and saves nothing meanwhile: a run shorter than that,
// or one ended by a signal, still saves the player at quit.
TEST(GameApp, AShortOrInterruptedRunStillSaves) {
    struct Case {
        const char* name;
        int64_t frames;
        bool interrupt;
    };
    const Case cases[] = {
        {"one frame", 1, false},
        {"ten frames", 10, false},
        {"no frames", 0, false},
        {"SIGINT while the profile loads", 600, true},
    };
    for (const Case& c : cases) {
        Engine::TempDataFolder folder;
        Engine::LogCapture log;
        GameSession session(Shipped(folder, c.frames));
        ASSERT_TRUE(session.Start());
        bool interrupted = false;
        while (session.Step()) {
            // The profile does not have to exist from the first step on, so its existence is asked
            // before the instance is fetched. The flag makes sure the signal is raised once only.
            if (!c.interrupt || interrupted || !Qorv::ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon)) continue;
            auto* profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileBase>(Qorv::StaticType::ProfileCommon);
            // The signal has to arrive in the middle of the load; with a loaded profile this case
            // would test nothing beyond an ordinary quit.
            ASSERT_FALSE(profile->IsLoaded());
            // raise returns only after the handler has run, so the interruption is already known
            // when the loop asks for the next step. Without a handler installed by the session,
            // SIGINT would end the test program itself.
            std::raise(SIGINT);
            interrupted = true;
        }
        const GameResult& result = session.Quit();
        EXPECT_EQ(result.status, Qorv::ExitOk) << c.name;
        // Even the run of no frames must end with a loaded profile, so quitting has to finish the
        // load before it saves.
        EXPECT_TRUE(result.figures.loaded) << c.name;
        EXPECT_FALSE(log.Contains("nothing is saved while the profile is loading")) << c.name;
        EXPECT_TRUE(Engine::Files::Exists("players/resources.json")) << c.name;
        EXPECT_TRUE(Engine::Files::Exists("players/features.json")) << c.name;
    }
}

// Saves that cannot be written make the run fail, and the last line names what was lost.
TEST(GameApp, AFailedQuitSaveFailsTheRun) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakFolder;
        const char* notSaved;
    };
    const Case cases[] = {
        {"read-only players folder",
         [](const fs::path& root) {
             fs::create_directories(root / "players");
             // Reading and entering the folder still work; creating files in it does not.
             fs::permissions(root / "players", fs::perms::owner_read | fs::perms::owner_exec);
         },
         "players/resources.json"},
        {"a file in place of the players folder", [](const fs::path& root) { std::ofstream(root / "players") << "x"; },
         "17 player files"},
    };
    for (const Case& c : cases) {
        Engine::TempDataFolder folder;
        Engine::LogCapture log;
        c.breakFolder(folder.Path());
        // Tries the folder instead of asking for the user's identity. Where a file stands in place
        // of the folder, the probe cannot be opened either, so that case always goes on to the
        // run.
        const bool writable = std::ofstream(folder.Path() / "players" / "probe").good();
        std::error_code ignored;
        // The error code overload is used because the probe is usually not there, and the throwing
        // one could end the test over it.
        fs::remove(folder.Path() / "players" / "probe", ignored);
        if (writable) {
            // Root writes through a read-only folder; the other case covers it.
            fs::permissions(folder.Path() / "players", fs::perms::owner_all, ignored);
            continue;
        }
        const GameResult result = RunSession(Shipped(folder, 30));
        EXPECT_EQ(result.status, Qorv::ExitFailed) << c.name;
        EXPECT_NE(result.notSaved.find(c.notSaved), std::string::npos) << c.name << ": " << result.notSaved;
        EXPECT_NE(result.notSaved.find("NOT SAVED"), std::string::npos) << result.notSaved;
        // The rights are given back before the temporary folder is destroyed, so that its contents
        // can be deleted. The checks above are EXPECTs, so this line is reached even when they
        // fail.
        fs::permissions(folder.Path() / "players", fs::perms::owner_all, ignored);
    }
}

TEST(GameApp, AFailedSettingsFlushFailsTheRun) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    // The database cannot be opened where a folder stands; the settings live in memory meanwhile.
    fs::create_directories(folder.Path() / "settings.db");
    // The callback changes one setting so that the flush at quit has something to write. The run
    // itself must go on normally until then.
    const GameResult result =
        RunSession(Shipped(folder, 30), [] { Engine::Settings::Current().SetInt("tessarks.test", 1); });
    EXPECT_EQ(result.status, Qorv::ExitFailed);
    EXPECT_NE(result.notSaved.find("settings"), std::string::npos) << result.notSaved;
    EXPECT_TRUE(Engine::Files::Exists("players/resources.json")) << "the player's files are written all the same";
}

// A designer's headless day: with --game-clock the rules of the wall clock follow the day stepped,
// so the ships earn a day's income (about the income per second shown, times 86,400). Without it
// an hour headless earned only the few real seconds it took.
TEST(GameApp, AGameClockRunOfADayEarnsADaysIncome) {
    // In memory where the system has it: a day autosaves 8,640 times, each synced.
    std::string shm = "/dev/shm/qorv-gameclock-XXXXXX";
    // mkdtemp writes the name it chose into the string and creates the folder. If that fails, the
    // test falls back to a folder on disk, which the optional creates only then.
    const bool inMemory = std::filesystem::is_directory("/dev/shm") && ::mkdtemp(shm.data());
    std::optional<Engine::TempDataFolder> onDisk;
    if (!inMemory) onDisk.emplace();
    const fs::path dataDir = inMemory ? fs::path(shm) : onDisk->Path();
    struct Cleanup {
        fs::path path;
        bool remove;
        // Runs on an early return from a failed ASSERT too. It uses the error code overload
        // because an exception must not leave a destructor. A folder on disk is left to its own
        // object.
        ~Cleanup() {
            std::error_code ec;
            if (remove) fs::remove_all(path, ec);
        }
    } cleanup{dataDir, inMemory};
    Engine::LogCapture log;
    GameOptions options;
    options.frames = 30;
    options.dataDir = dataDir.string();
    options.assetDir = std::string(Qorv::Testing::SourceDir()) + "/assets";
    // A player past the consent and the tutorial, with two ships sailing.
    const GameResult first = RunSession(options, [] {
        Qorv::ExtensionsBase::GetData<Qorv::DataString>(Qorv::ReferenceType::Strings, "strings.privatePolicy")
            ->Set("yes");
        Qorv::ExtensionsBase::GetData<Qorv::DataTutorial>(Qorv::ReferenceType::Tutorials, "tutorials.main")
            ->SetIsCompleted(true);
        auto* board = Qorv::ExtensionsBase::GetDatas<Qorv::DataSlots>(Qorv::ReferenceType::Slots);
        ASSERT_NE(board, nullptr);
        for (size_t i = 0; i < 2; ++i) {
            board->Slot(i)->SetUnit("units.ship003", Qorv::UnitAction::BoughtFast);
            board->Slot(i)->SetState(Qorv::UnitState::Busy);
        }
    });
    ASSERT_EQ(first.status, Qorv::ExitOk) << first.notSaved;
    // Guards the comparison below: with no income the expected range would be empty. It also
    // catches a callback that gave up before placing the ships.
    ASSERT_GT(first.figures.incomePerSecond, 0.0);

    // The copy keeps the data folder, so the day continues with the player the first run saved.
    GameOptions day = options;
    day.frames = 0;
    // The length comes from the seconds: 86,400 s at a step of 1 s is 86,400 steps.
    day.seconds = 86400.0;
    day.step = 1.0;
    day.gameClock = true;
    // Read before the session puts the wall clock on game time. If that clock stayed in place
    // afterwards, the difference at the end would be about 86,400 s, far over the hour allowed
    // there.
    const double realStart = Engine::WallClock::Now();
    const GameResult result = RunSession(day);
    ASSERT_EQ(result.status, Qorv::ExitOk) << result.notSaved;
    EXPECT_GE(result.gameSeconds, 86400.0);
    const double earned = result.figures.gold - first.figures.gold;
    const double dayOfIncome = first.figures.incomePerSecond * 86400.0;
    // At an income of 2 a second the day is worth 172,800, and anything between 167,616 and
    // 174,528 passes. The lower bound leaves room for income not yet credited when the run ends.
    EXPECT_GT(earned, 0.97 * dayOfIncome) << "income " << first.figures.incomePerSecond << " a second";
    EXPECT_LT(earned, 1.01 * dayOfIncome);
    // The real clock is back once the run is over.
    EXPECT_LT(Engine::WallClock::Now() - realStart, 3600.0);
}

TEST(GameApp, SummaryShowsTheSavedPlayer) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    const GameResult first = RunSession(Shipped(folder, 30), [] {
        auto* gold = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources,
                                                                      "resources.gold");
        auto* board = Qorv::ExtensionsBase::GetDatas<Qorv::DataSlots>(Qorv::ReferenceType::Slots);
        ASSERT_TRUE(gold && board);
        gold->Set(987.0);
        board->Slot(0)->SetUnit("units.ship001", Qorv::UnitAction::BoughtFast);
        board->Slot(0)->SetState(Qorv::UnitState::Busy);
        // This ship gets no Busy state, so it stands in its slot without sailing. The second run
        // must count two ships but only one on a lane.
        board->Slot(1)->SetUnit("units.ship002", Qorv::UnitAction::BoughtFast);
    });
    EXPECT_TRUE(first.figures.newPlayer);
    ASSERT_EQ(first.status, Qorv::ExitOk) << first.notSaved;

    // The same folder and no callback, so every figure below comes from what the first run saved.
    const GameResult second = RunSession(Shipped(folder, 30));
    const Qorv::GameFigures& f = second.figures;
    EXPECT_FALSE(f.newPlayer);
    EXPECT_TRUE(f.loaded);
    // Exact equality also requires that neither of the two short runs, nor the pause between them,
    // adds gold, although the sailing ship gives a positive rate.
    EXPECT_DOUBLE_EQ(f.gold, 987.0);
    EXPECT_GT(f.incomePerSecond, 0.0);
    EXPECT_EQ(f.slots, 4u);
    EXPECT_EQ(f.shipsByLevel, (std::map<int64_t, int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(f.sailing, 1);
    EXPECT_EQ(f.lanes, 2);
    EXPECT_EQ(f.rank, 1);
    EXPECT_GT(f.tutorialSteps, 0);
    EXPECT_EQ(f.dataFolder, folder.Path().string());

    std::string text;
    // The lines are joined so that the checks do not depend on which line shows what. The comma
    // after 987 keeps a larger number with the same first digits from matching.
    for (const std::string& line : second.summary) text += line + "\n";
    for (const char* shown : {"loaded", "gold:     987,", "level 1 x1, level 2 x1", "1 of 2 lanes", "rank:     1",
                              "tutorial: step 1 of", folder.Path().c_str()})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
    EXPECT_LE(second.summary.size(), 10u) << "a few lines";
}

} // namespace
