#include "apps/tessarks/GameApp.h"
#include "apps/tessarks/GameSession.h"

#include "core/files/Files.h"
#include "engine/FileSet.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include "tests/support/SourceDir.h"

extern char** environ;

using Qorv::GameOptions;
using Qorv::GameResult;
using Qorv::GameSession;

namespace {

namespace fs = std::filesystem;

// The variable that makes this test program the second program of ProgramRunsOnOneFolder.
constexpr const char* SecondProgramFolder = "QORV_TEST_SECOND_PROGRAM_FOLDER";

std::string AssetDir() { return std::string(Qorv::Testing::SourceDir()) + "/assets"; }

GameOptions Headless(const fs::path& folder, int64_t frames) {
    GameOptions options;
    options.frames = frames;
    options.dataDir = folder.string();
    options.assetDir = AssetDir();
    options.headless = true;
    return options;
}

// Every regular file under a folder with its content.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().lexically_relative(folder).string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// This test program run again as a second program on folder (the test below that the variable
// turns on); its exit status, its output in output. At most a minute: a hung run is killed.
int RunSecondProgram(const fs::path& folder, const fs::path& output) {
    const std::string variable = std::string(SecondProgramFolder) + "=" + folder.string();
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const char* args[] = {self.c_str(), "--gtest_filter=SecondProgram.RunsOnTheFolderItIsGiven", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, self.c_str(), &actions, nullptr, const_cast<char* const*>(args), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

} // namespace

// The second program of ProgramRunsOnOneFolder: the game's own main on the folder it is given,
// its exit status as this process's.
TEST(SecondProgram, RunsOnTheFolderItIsGiven) {
    const char* folder = std::getenv(SecondProgramFolder);
    if (!folder) GTEST_SKIP() << "only run as the second program of a test";
    const std::string assets = AssetDir();
    const char* args[] = {"tessarks", "--headless", "--frames", "5", "--data-dir", folder, "--assets", assets.c_str()};
    const int status = Qorv::GameMain(static_cast<int>(std::size(args)), const_cast<char**>(args));
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

// A second game on a folder another one plays on refuses to start, says which folder is in use
// and exits non-zero without touching a file; once the first is gone the folder is free.
TEST(DataFolderInUse, ASecondSessionInTheSameProgramRefusesToStart) {
    Engine::TempDataFolder folder;
    Engine::LogCapture log;
    GameSession first(Headless(folder.Path(), 30));
    ASSERT_TRUE(first.Start());
    for (int frame = 0; frame < 10; ++frame) first.Step();
    const auto before = Contents(folder.Path());
    {
        GameSession second(Headless(folder.Path(), 30));
        EXPECT_FALSE(second.Start());
        const GameResult& refused = second.Quit();
        EXPECT_EQ(refused.status, Qorv::ExitFailed);
    }
    EXPECT_TRUE(log.Contains("'" + folder.Path().string() + "' is in use", Engine::LogLevel::Error));
    EXPECT_EQ(Contents(folder.Path()), before);
    while (first.Step()) {
    }
    EXPECT_EQ(first.Quit().status, Qorv::ExitOk);
}

TEST(DataFolderInUse, ProgramRunsOnOneFolder) {
    Engine::TempDataFolder folder;
    const fs::path output = folder.Path().parent_path() / (folder.Path().filename().string() + ".second.log");
    GameSession first(Headless(folder.Path(), 30));
    ASSERT_TRUE(first.Start());
    for (int frame = 0; frame < 10; ++frame) first.Step();
    const auto before = Contents(folder.Path());
    EXPECT_EQ(RunSecondProgram(folder.Path(), output), Qorv::ExitFailed);
    const std::string said = ReadAll(output);
    EXPECT_NE(said.find("'" + folder.Path().string() + "' is in use by another running program"), std::string::npos)
        << said;
    EXPECT_EQ(Contents(folder.Path()), before) << "the refused program touched a file";
    while (first.Step()) {
    }
    EXPECT_EQ(first.Quit().status, Qorv::ExitOk);

    EXPECT_EQ(RunSecondProgram(folder.Path(), output), Qorv::ExitOk) << ReadAll(output);
    std::error_code ignored;
    fs::remove(output, ignored);
}

// A save set left with a file that cannot be replaced (a folder in its place): the start names the
// file, does not start the game on the folder and changes nothing; once the file can be replaced
// the next start finishes the set and plays.
TEST(DataFolderInUse, AStartThatCannotFinishTheLastSaveDoesNotStart) {
    Engine::TempDataFolder folder;
    {
        GameSession played(Headless(folder.Path(), 30));
        ASSERT_TRUE(played.Start());
        while (played.Step()) {
        }
        ASSERT_EQ(played.Quit().status, Qorv::ExitOk);
    }
    ASSERT_TRUE(Engine::Files::SetRoot(folder.Path()));
    const std::string resources = ReadAll(folder.Path() / "players" / "resources.json");
    {
        Engine::FileSet set(Qorv::Files::JournalPath);
        ASSERT_TRUE(set.Stage("players/resources.json", resources));
        ASSERT_TRUE(set.Stage("players/strings.json", ReadAll(folder.Path() / "players" / "strings.json")));
        fs::remove(folder.Path() / "players" / "strings.json");
        fs::create_directory(folder.Path() / "players" / "strings.json");
        ASSERT_FALSE(set.Commit());
    }
    const auto before = Contents(folder.Path());
    Engine::LogCapture log;
    {
        GameSession stuck(Headless(folder.Path(), 30));
        EXPECT_FALSE(stuck.Start());
        EXPECT_EQ(stuck.Quit().status, Qorv::ExitFailed);
    }
    EXPECT_TRUE(log.Contains("players/strings.json", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("the game does not start on this folder", Engine::LogLevel::Error));
    EXPECT_EQ(Contents(folder.Path()), before);

    fs::remove(folder.Path() / "players" / "strings.json");
    GameSession next(Headless(folder.Path(), 30));
    ASSERT_TRUE(next.Start());
    while (next.Step()) {
    }
    EXPECT_EQ(next.Quit().status, Qorv::ExitOk);
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "players" / "strings.json"));
    EXPECT_FALSE(fs::exists(folder.Path() / Qorv::Files::JournalPath));
}
