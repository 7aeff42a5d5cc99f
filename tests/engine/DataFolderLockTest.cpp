/*
 * Checks that one data folder has at most one holder at a time. Two holders in the same process
 * contend for a temporary folder, a forked child dies while holding one, and a path that cannot be
 * opened must fail with a readable error. Acquire returns false and fills the error string when it
 * refuses, so the tests look at both.
 */
#include "engine/DataFolderLock.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using Engine::DataFolderLock;

namespace {

// Everything in a folder, by name, with its content.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    // Directories are skipped, so a new empty folder would not show up in a comparison.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().lexically_relative(folder).string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
}

} // namespace

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    Engine::TempDataFolder folder;
    ASSERT_TRUE(Engine::Files::WriteTextAtomic("players/resources.json", "gold 500"));
    DataFolderLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(folder.Path(), error)) << error;
    // Taken after the first Acquire, so the lock file itself is part of the comparison.
    const auto before = Contents(folder.Path());

    DataFolderLock second;
    EXPECT_FALSE(second.Acquire(folder.Path(), error));
    EXPECT_FALSE(second.Held());
    EXPECT_NE(error.find("'" + folder.Path().string() + "' is in use"), std::string::npos) << error;
    EXPECT_EQ(Contents(folder.Path()), before) << "the refused holder changes nothing";

    first.Release();
    EXPECT_TRUE(second.Acquire(folder.Path(), error)) << error;
    // A released holder can try again, and is refused like anyone else while the second one holds
    // the folder.
    EXPECT_FALSE(first.Acquire(folder.Path(), error));
}

// A program killed while it held the lock leaves the lock file, never the lock.
TEST(DataFolderLock, ALockLeftByAProgramThatDiedDoesNotBlock) {
    Engine::TempDataFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock held;
        std::string error;
        if (!held.Acquire(folder.Path(), error)) _exit(3);
        // SIGKILL cannot be caught, so no destructor releases the lock. The exit codes 3 and 4
        // would make WIFSIGNALED false below.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child took the lock and was killed holding it";
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / DataFolderLock::FileName));
    DataFolderLock next;
    std::string error;
    EXPECT_TRUE(next.Acquire(folder.Path(), error)) << error;
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsReported) {
    DataFolderLock lock;
    std::string error;
    EXPECT_FALSE(lock.Acquire("/nonexistent-qorv-folder", error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}
