#include "engine/Files.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::TempDataFolder;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    std::string ReadRaw(const std::string& relative) {
        std::ifstream in(folder.Path() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDataFolder folder;
};

TEST_F(FilesTest, WritesCreateMissingFoldersAndReadBack) {
    ASSERT_FALSE(folder.Path().empty());
    EXPECT_EQ(Files::Root(), folder.Path());
    std::string error;
    ASSERT_TRUE(Files::WriteTextAtomic("saves/slots/board.json", "{\"items\": []}", &error)) << error;
    EXPECT_TRUE(Files::Exists("saves/slots/board.json"));
    EXPECT_EQ(Files::ReadText("saves/slots/board.json"), "{\"items\": []}");

    // Replacing keeps nothing of the longer old text, and leaves no temporary file behind.
    ASSERT_TRUE(Files::WriteTextAtomic("saves/slots/board.json", "{}"));
    EXPECT_EQ(Files::ReadText("saves/slots/board.json"), "{}");
    EXPECT_EQ(Files::List("saves/slots"), std::vector<std::string>{"board.json"});

    std::string binary("a\0b\n\xff", 5);
    ASSERT_TRUE(Files::WriteTextAtomic("raw.bin", binary));
    EXPECT_EQ(Files::ReadText("raw.bin"), binary);
    ASSERT_TRUE(Files::WriteTextAtomic("empty.txt", ""));
    EXPECT_EQ(Files::ReadText("empty.txt"), "");
}

// The save that was there before a failed write must survive it whole, whatever step failed.
TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
    const std::string old = "{\"items\": [1, 2, 3]}";
    ASSERT_TRUE(Files::WriteTextAtomic("profile.json", old));
    const std::string replacement(100000, 'x');
    for (Files::WriteStage stage : {Files::WriteStage::Open, Files::WriteStage::Write, Files::WriteStage::Sync,
                                    Files::WriteStage::Rename}) {
        LogCapture log;
        Files::SetWriteFaultForTests(stage);
        std::string error;
        EXPECT_FALSE(Files::WriteTextAtomic("profile.json", replacement, &error));
        Files::SetWriteFaultForTests(Files::WriteStage::None);
        EXPECT_EQ(ReadRaw("profile.json"), old);
        EXPECT_FALSE(fs::exists(folder.Path() / "profile.json.tmp"));
        EXPECT_NE(error.find((folder.Path() / "profile.json").string()), std::string::npos) << error;
        EXPECT_TRUE(log.Contains((folder.Path() / "profile.json").string(), LogLevel::Error));
    }

    // A real failure: something that is not a file stands where the temporary file goes.
    fs::create_directory(folder.Path() / "profile.json.tmp");
    std::string error;
    LogCapture log;
    EXPECT_FALSE(Files::WriteTextAtomic("profile.json", replacement, &error));
    EXPECT_EQ(ReadRaw("profile.json"), old);
    EXPECT_TRUE(fs::is_directory(folder.Path() / "profile.json.tmp"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    // A file in place of a folder of the path.
    EXPECT_FALSE(Files::WriteTextAtomic("profile.json/inner.json", "{}", &error));
    EXPECT_EQ(ReadRaw("profile.json"), old);
}

TEST_F(FilesTest, PathsNeverLeaveTheDataFolder) {
    struct Case {
        std::string path;
        bool allowed;
    };
    const Case cases[] = {
        {"a.json", true},          {"a/b.json", true},        {"./a.json", true},
        {"a..b.json", true},       {"", true},                {"../a.json", false},
        {"a/../../b.json", false}, {"a/..", false},           {"..", false},
        {"/etc/passwd", false},    {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto joined = Files::SafeJoin("/data", c.path, &error);
        EXPECT_EQ(joined.has_value(), c.allowed) << c.path;
        if (joined) {
            EXPECT_EQ(joined->string().rfind("/data", 0), 0u) << joined->string();
        } else {
            EXPECT_NE(error.find("refused"), std::string::npos) << error;
        }
    }
    EXPECT_EQ(Files::SafeJoin("/data", "./x/./y.json"), fs::path("/data/x/y.json"));

    LogCapture log;
    EXPECT_FALSE(Files::WriteTextAtomic("../escape.json", "{}"));
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escape.json"));
    EXPECT_FALSE(Files::ReadText("/etc/hostname").has_value());
    EXPECT_FALSE(Files::Remove("../x"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(FilesTest, MissingFilesAndFoldersAreNotFoundQuietly) {
    LogCapture log;
    std::string error;
    EXPECT_FALSE(Files::ReadText("missing.json", &error).has_value());
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
    EXPECT_FALSE(Files::Exists("missing.json"));
    // The data folder itself, or any folder, is no file.
    fs::create_directory(folder.Path() / "sub");
    EXPECT_FALSE(Files::ReadText("", &error).has_value());
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
    EXPECT_FALSE(Files::ReadText("sub", &error).has_value());
    EXPECT_FALSE(Files::Exists("sub"));
    EXPECT_FALSE(Files::Exists(""));
    EXPECT_TRUE(Files::List("nowhere").empty());
    EXPECT_TRUE(Files::Remove("missing.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Writing over a folder or onto the data folder itself fails instead of replacing it.
    EXPECT_FALSE(Files::WriteTextAtomic("", "{}"));
    EXPECT_FALSE(Files::WriteTextAtomic("sub", "{}"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "sub"));
}

TEST_F(FilesTest, MoveAsideKeepsEveryCorruptCopy) {
    ASSERT_TRUE(Files::WriteTextAtomic("data/board.json", "{broken"));
    EXPECT_EQ(Files::MoveAside("data/board.json"), "data/board.json.corrupt-1");
    EXPECT_FALSE(Files::Exists("data/board.json"));
    ASSERT_TRUE(Files::WriteTextAtomic("data/board.json", "{broken again"));
    EXPECT_EQ(Files::MoveAside("data/board.json"), "data/board.json.corrupt-2");
    EXPECT_EQ(Files::ReadText("data/board.json.corrupt-1"), "{broken");
    EXPECT_EQ(Files::ReadText("data/board.json.corrupt-2"), "{broken again");
    EXPECT_EQ(Files::List("data"), (std::vector<std::string>{"board.json.corrupt-1", "board.json.corrupt-2"}));

    LogCapture log;
    EXPECT_FALSE(Files::MoveAside("data/board.json").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(FilesTest, ListGivesSortedFilesOnly) {
    for (const char* name : {"b.json", "a.json", "c.txt"}) ASSERT_TRUE(Files::WriteTextAtomic(name, "x"));
    fs::create_directory(folder.Path() / "folder");
    EXPECT_EQ(Files::List(""), (std::vector<std::string>{"a.json", "b.json", "c.txt"}));
    EXPECT_TRUE(Files::Remove("b.json"));
    EXPECT_EQ(Files::List("."), (std::vector<std::string>{"a.json", "c.txt"}));
}

TEST(FilesRoot, UnusableDataFolderIsReportedWithItsPath) {
    TempDataFolder folder;
    ASSERT_TRUE(Files::WriteTextAtomic("blocker", "a file, not a folder"));
    const fs::path bad = folder.Path() / "blocker" / "data";
    {
        LogCapture log;
        EXPECT_FALSE(Files::SetRoot(bad));
        EXPECT_TRUE(log.Contains(bad.string(), LogLevel::Error));
    }
    LogCapture log;
    std::string error;
    EXPECT_FALSE(Files::WriteTextAtomic("profile.json", "{}", &error));
    EXPECT_NE(error.find((bad / "profile.json").string()), std::string::npos) << error;
    EXPECT_FALSE(Files::ReadText("profile.json", &error).has_value());
    EXPECT_TRUE(log.Contains((bad / "profile.json").string(), LogLevel::Error));
}

TEST(FilesRoot, TempFolderIsRemovedAndPreviousRootRestored) {
    const fs::path before = Files::Root();
    fs::path used;
    {
        TempDataFolder folder;
        used = folder.Path();
        ASSERT_TRUE(Files::WriteTextAtomic("x/y.json", "{}"));
        EXPECT_TRUE(fs::exists(used / "x" / "y.json"));
    }
    EXPECT_FALSE(fs::exists(used));
    EXPECT_EQ(Files::Root(), before);
}

TEST(FilesRoot, WithoutADataFolderNothingIsWritten) {
    const fs::path before = Files::Root();
    Files::SetRoot({});
    LogCapture log;
    std::string error;
    EXPECT_FALSE(Files::WriteTextAtomic("profile.json", "{}", &error));
    EXPECT_NE(error.find("no data folder"), std::string::npos) << error;
    EXPECT_FALSE(Files::FullPath("profile.json").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    Files::SetRoot(before);
}

TEST(FilesRoot, DefaultRootFollowsTheUserDataFolder) {
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Files::DefaultRoot("tessarks"), fs::path("/xdg/data/qorv/tessarks"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Files::DefaultRoot("tessarks"), fs::path("/home/player/.local/share/qorv/tessarks"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::DefaultRoot("tessarks"), fs::path("/home/player/.local/share/qorv/tessarks"));
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

} // namespace
