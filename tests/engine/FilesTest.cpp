/*
 * Runs the Files functions against a real temporary folder and checks results on disk, error texts
 * and log lines. TempDataFolder makes itself the data folder while it lives and then restores the
 * earlier one, so paths given to Files are relative to it. Where the disk must be judged
 * independently, the tests use ReadRaw or std::filesystem. The root, the read limit and the write
 * fault are static and shared by the whole process, so a test that changes one has to put it back
 * before the next test runs.
 */
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::TempDataFolder;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty data folder.
class FilesTest : public ::testing::Test {
protected:
    // Reads around Files, so a check does not rest on the code under test. It also follows links,
    // which the link test needs in order to see the file behind one. A file that cannot be opened
    // gives an empty string.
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

    // The length is given because the literal holds a null byte: without it the string would end
    // after "a". The null, the newline and the 0xff must all come back unchanged.
    std::string binary("a\0b\n\xff", 5);
    ASSERT_TRUE(Files::WriteTextAtomic("raw.bin", binary));
    EXPECT_EQ(Files::ReadText("raw.bin"), binary);
    ASSERT_TRUE(Files::WriteTextAtomic("empty.txt", ""));
    // An empty file gives an empty text, which is a result; only a failed read gives no value.
    EXPECT_EQ(Files::ReadText("empty.txt"), "");
}

// The save that was there before a failed write must survive it whole, whatever step failed.
TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
    const std::string old = "{\"items\": [1, 2, 3]}";
    ASSERT_TRUE(Files::WriteTextAtomic("profile.json", old));
    // Far longer than the old text, so even a part of it written over the file would show.
    const std::string replacement(100000, 'x');
    // The new text goes to profile.json.tmp and takes the place of the old file only by the last
    // step, the rename. A failure at any of these four stages therefore has to leave the old file
    // whole, and must also clear away the temporary one.
    for (Files::WriteStage stage : {Files::WriteStage::Open, Files::WriteStage::Write, Files::WriteStage::Sync,
                                    Files::WriteStage::Rename}) {
        LogCapture log;
        Files::SetWriteFaultForTests(stage);
        std::string error;
        EXPECT_FALSE(Files::WriteTextAtomic("profile.json", replacement, &error));
        // Reset at once, before the checks, as the fault is static and would otherwise reach
        // beyond this write.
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
    // Cleaning up after a failed write must not remove something the write did not create.
    EXPECT_TRUE(fs::is_directory(folder.Path() / "profile.json.tmp"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    // A file in place of a folder of the path.
    EXPECT_FALSE(Files::WriteTextAtomic("profile.json/inner.json", "{}", &error));
    EXPECT_EQ(ReadRaw("profile.json"), old);
}

TEST_F(FilesTest, PathsNeverLeaveTheDataFolder) {
    struct Case {
        // A std::string and not a const char*, so that a path with a null byte inside can be a
        // case.
        std::string path;
        bool allowed;
    };
    // Whole parts of the path are judged, not characters: "a..b.json" is an ordinary name, while
    // "a/.." is refused although it would only lead back to the data folder. The empty path is
    // allowed because it names the data folder itself, which List and SyncFolder accept.
    const Case cases[] = {
        {"a.json", true},          {"a/b.json", true},        {"./a.json", true},
        {"a..b.json", true},       {"", true},                {"../a.json", false},
        {"a/../../b.json", false}, {"a/..", false},           {"..", false},
        {"/etc/passwd", false},    {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        std::string error;
        // The root is passed in here, so these cases do not involve the fixture's folder.
        auto joined = Files::SafeJoin("/data", c.path, &error);
        EXPECT_EQ(joined.has_value(), c.allowed) << c.path;
        if (joined) {
            EXPECT_EQ(joined->string().rfind("/data", 0), 0u) << joined->string();
        } else {
            EXPECT_NE(error.find("refused"), std::string::npos) << error;
        }
    }
    // Paths compare part by part, so equality shows that the single dots were dropped from the
    // result.
    EXPECT_EQ(Files::SafeJoin("/data", "./x/./y.json"), fs::path("/data/x/y.json"));

    LogCapture log;
    EXPECT_FALSE(Files::WriteTextAtomic("../escape.json", "{}"));
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escape.json"));
    EXPECT_FALSE(Files::ReadText("/etc/hostname").has_value());
    EXPECT_FALSE(Files::Remove("../x"));
    // One error each for the write, the read and the removal. A path that leads outside is logged,
    // while a file that is merely missing is not.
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
    // Removing a file that is not there succeeds, since the wanted state is already reached.
    EXPECT_TRUE(Files::Remove("missing.json"));
    // Absence is an ordinary answer: the return value and the error text tell the caller, and no
    // error is logged.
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
    // The number 1 is taken by the first copy, so the second gets 2 and overwrites nothing. The
    // result is the new name relative to the data folder, ready to be passed to ReadText.
    EXPECT_EQ(Files::MoveAside("data/board.json"), "data/board.json.corrupt-2");
    EXPECT_EQ(Files::ReadText("data/board.json.corrupt-1"), "{broken");
    EXPECT_EQ(Files::ReadText("data/board.json.corrupt-2"), "{broken again");
    EXPECT_EQ(Files::List("data"), (std::vector<std::string>{"board.json.corrupt-1", "board.json.corrupt-2"}));

    LogCapture log;
    // Both broken files have been moved by now, so the name is free. Unlike Remove, MoveAside
    // treats a missing file as an error and logs it.
    EXPECT_FALSE(Files::MoveAside("data/board.json").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(FilesTest, ListGivesSortedFilesOnly) {
    // Written out of order, so the sorted result cannot come from the order of creation.
    for (const char* name : {"b.json", "a.json", "c.txt"}) ASSERT_TRUE(Files::WriteTextAtomic(name, "x"));
    fs::create_directory(folder.Path() / "folder");
    EXPECT_EQ(Files::List(""), (std::vector<std::string>{"a.json", "b.json", "c.txt"}));
    EXPECT_TRUE(Files::Remove("b.json"));
    // "." names the data folder just as the empty path does.
    EXPECT_EQ(Files::List("."), (std::vector<std::string>{"a.json", "c.txt"}));
}

// Restores the read limit a test changed.
class ReadLimitScope {
public:
    // The old limit is saved in the initializer list, which runs before the body sets the new one.
    explicit ReadLimitScope(uint64_t bytes) : previous(Files::ReadLimit()) { Files::SetReadLimit(bytes); }
    ~ReadLimitScope() { Files::SetReadLimit(previous); }
    // A copy would restore the limit a second time, perhaps over one set since.
    ReadLimitScope(const ReadLimitScope&) = delete;
    ReadLimitScope& operator=(const ReadLimitScope&) = delete;

private:
    uint64_t previous;
};

TEST_F(FilesTest, FilesAboveTheReadLimitAreRefusedNeverThrown) {
    // Also fails if an earlier test left another limit behind.
    EXPECT_EQ(Files::ReadLimit(), Files::DefaultReadLimit);
    // 64 shifted left by 20 bits is 67108864 bytes, or 64 MiB.
    EXPECT_EQ(Files::DefaultReadLimit, uint64_t{64} << 20);
    ASSERT_TRUE(Files::WriteTextAtomic("ten.json", "0123456789"));
    ASSERT_TRUE(Files::WriteTextAtomic("eleven.json", "0123456789A"));
    {
        // The limit is inclusive: ten bytes pass under a limit of 10 and eleven do not.
        ReadLimitScope limit(10);
        EXPECT_EQ(Files::ReadText("ten.json"), "0123456789");
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Files::ReadText("eleven.json", &error).has_value());
        // The path, the actual size and the limit have to appear both in the error handed back and
        // in the log.
        for (const std::string& part : {(folder.Path() / "eleven.json").string(), std::string("11 bytes"),
                                        std::string("limit of 10 bytes")}) {
            EXPECT_NE(error.find(part), std::string::npos) << error;
            EXPECT_TRUE(log.Contains(part, LogLevel::Error)) << part;
        }
    }

    // A sparse file of a terabyte costs no disk: the default limit refuses it before any memory is
    // asked for, and with no limit the failed allocation is reported rather than thrown.
    {
        std::ofstream(folder.Path() / "huge.json").close();
        // 1 shifted left by 40 bits is 1099511627776, the size the error below must state.
        fs::resize_file(folder.Path() / "huge.json", uint64_t{1} << 40);
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Files::ReadText("huge.json", &error).has_value());
        EXPECT_NE(error.find("1099511627776 bytes"), std::string::npos) << error;
#if !defined(__SANITIZE_ADDRESS__)
        // (The address sanitizer aborts on an allocation this large instead of failing it.)
        ReadLimitScope unlimited(UINT64_MAX);
        // No limit stops the read now, so it gets as far as asking for the memory, and the error
        // speaks of that.
        EXPECT_FALSE(Files::ReadText("huge.json", &error).has_value());
        EXPECT_NE(error.find("memory"), std::string::npos) << error;
        EXPECT_NE(error.find((folder.Path() / "huge.json").string()), std::string::npos) << error;
#endif
    }
}

// A FIFO (or a device) in the data folder must neither hang a read nor be replaced by a write.
TEST_F(FilesTest, NonRegularFilesAreRefusedWithoutBlocking) {
    // Named like an ordinary file, so only its type can be the reason for refusing it.
    const fs::path fifo = folder.Path() / "services.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    LogCapture log;
    std::string error;
    // Opening a FIFO to read normally waits for a writer, so the read runs on its own thread where
    // a hang can be noticed. That thread writes to error through the reference, so error must not
    // be read here until the future has been collected.
    auto reading = std::async(std::launch::async, [&] { return Files::ReadText("services.json", &error); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading a FIFO blocks";
        // Let the blocked read go: a writer that opens and closes gives it the end of its input.
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    }
    // get() waits for the thread to finish; only after it are error and the log complete.
    EXPECT_FALSE(reading.get().has_value());
    EXPECT_NE(error.find(fifo.string()), std::string::npos) << error;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(fifo.string(), LogLevel::Error));

    log.Clear();
    EXPECT_FALSE(Files::WriteTextAtomic("services.json", "{}", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(fifo.string(), LogLevel::Error));
    // A rename onto the name would have put a regular file in the FIFO's place. The write has to
    // be refused before that, with no temporary file left either.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_FALSE(fs::exists(folder.Path() / "services.json.tmp"));
    EXPECT_FALSE(Files::Exists("services.json"));
    EXPECT_TRUE(Files::List("").empty());
}

// A symbolic link inside the data folder, on the way or as the file itself, would take reads and
// writes outside it: every operation refuses it and leaves what lies behind it alone.
TEST_F(FilesTest, LinksInsideTheDataFolderAreRefused) {
    TempDataFolder outsideFolder;  // only for its path: the data folder is set back below
    const fs::path outside = outsideFolder.Path();
    // outsideFolder became the data folder when it was built. It goes before the fixture's folder
    // does, and then gives back the root it found, which is this same one.
    Files::SetRoot(folder.Path());
    std::ofstream(outside / "board.json") << "outside";
    fs::create_directories(folder.Path() / "inside");
    fs::create_directory_symlink(outside, folder.Path() / "linked");
    fs::create_directory_symlink(outside, folder.Path() / "inside" / "linked");
    fs::create_directory_symlink(folder.Path() / "inside", folder.Path() / "local");
    fs::create_symlink(outside / "board.json", folder.Path() / "board.json");
    // The target does not exist, which a symbolic link allows.
    fs::create_directory_symlink(outside / "nowhere", folder.Path() / "dangling");

    struct Case {
        const char* path;
        const char* link;  // the part of the path that is a link
    };
    // The link named is the first one met on the way: local/linked passes through two, and the
    // error is about local. inside/linked shows that the parts below a real folder are checked as
    // well.
    const Case cases[] = {
        {"linked/board.json", "linked"},
        {"inside/linked/board.json", "inside/linked"},
        {"local/linked/board.json", "local"},  // a link that stays inside is refused as well
        {"board.json", "board.json"},
        {"dangling/board.json", "dangling"},  // a write must not create the folder it points to
    };
    using Operation = std::function<bool(const std::string&)>;
    // Each operation is reduced to whether it went through, so one loop can run all seven against
    // all five paths. Rename is listed twice because either end may be the link.
    const std::pair<const char*, Operation> operations[] = {
        {"ReadText", [](const std::string& p) { return Files::ReadText(p).has_value(); }},
        {"WriteTextAtomic", [](const std::string& p) { return Files::WriteTextAtomic(p, "written"); }},
        {"Exists", [](const std::string& p) { return Files::Exists(p); }},
        {"Remove", [](const std::string& p) { return Files::Remove(p); }},
        {"MoveAside", [](const std::string& p) { return Files::MoveAside(p).has_value(); }},
        {"Rename from", [](const std::string& p) { return Files::Rename(p, "renamed.json"); }},
        {"Rename to", [](const std::string& p) { return Files::Rename("source.json", p); }},
    };
    // Has to exist, so that "Rename to" fails because of the link and not for want of a source.
    ASSERT_TRUE(Files::WriteTextAtomic("source.json", "source"));
    for (const Case& c : cases) {
        for (const auto& [name, operation] : operations) {
            LogCapture log;
            EXPECT_FALSE(operation(c.path)) << name << " " << c.path;
            EXPECT_TRUE(log.Contains((folder.Path() / c.link).string() + "' is a symbolic link", LogLevel::Error))
                << name << " " << c.path;
            EXPECT_EQ(ReadRaw("linked/board.json"), "outside") << name << " " << c.path;
            // board.json is the one entry outside; a temporary or renamed file that got through
            // the link would make it two.
            EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
            // Remove, MoveAside and Rename must not act on the link itself either.
            EXPECT_TRUE(fs::is_symlink(folder.Path() / c.link)) << name << " " << c.path;
        }
    }
    // Still here after all five attempts to rename it onto a linked path.
    EXPECT_EQ(ReadRaw("source.json"), "source");
    // Following the dangling link while creating missing folders would have made this one.
    EXPECT_FALSE(fs::exists(outside / "nowhere"));
    for (const char* linkedFolder : {"linked", "inside/linked", "local", "dangling"}) {
        LogCapture log;
        EXPECT_TRUE(Files::List(linkedFolder).empty()) << linkedFolder;
        EXPECT_TRUE(log.Contains("is a symbolic link", LogLevel::Error)) << linkedFolder;
        EXPECT_FALSE(Files::SyncFolder(linkedFolder)) << linkedFolder;
    }
    // A folder's listing leaves links out: they are no files of the data folder.
    EXPECT_EQ(Files::List(""), std::vector<std::string>{"source.json"});
}

// The data folder itself may be reached through links (a home folder on another disk, a temporary
// folder behind a link): only what lies beneath it is checked.
TEST_F(FilesTest, TheDataFolderMayBeALink) {
    TempDataFolder holder;
    const fs::path link = holder.Path() / "data";
    fs::create_directory_symlink(folder.Path(), link);
    // Replaces holder's own folder, which became the data folder one step earlier, with the link
    // inside it.
    ASSERT_TRUE(Files::SetRoot(link));
    ASSERT_TRUE(Files::WriteTextAtomic("saves/board.json", "{}"));
    EXPECT_EQ(Files::ReadText("saves/board.json"), "{}");
    EXPECT_TRUE(Files::Exists("saves/board.json"));
    EXPECT_EQ(Files::List("saves"), std::vector<std::string>{"board.json"});
    // Each step works on the file the one before left: saves/board.json, then board.json, then
    // board.json.corrupt-1, which is removed.
    EXPECT_TRUE(Files::Rename("saves/board.json", "board.json"));
    EXPECT_EQ(Files::MoveAside("board.json"), "board.json.corrupt-1");
    EXPECT_TRUE(Files::Remove("board.json.corrupt-1"));
    EXPECT_TRUE(Files::SyncFolder("saves"));
    // Looked at by the real path: the saves folder was made behind the link, and its file has
    // moved on.
    EXPECT_TRUE(fs::is_empty(folder.Path() / "saves"));
    // holder deletes its folder, and the link with it, when the test ends, so the data folder is
    // moved off that path first.
    Files::SetRoot(folder.Path());
}

TEST_F(FilesTest, RenameMovesAFileAtomicallyWithinTheDataFolder) {
    ASSERT_TRUE(Files::WriteTextAtomic("saves/board.json.new", "new"));
    ASSERT_TRUE(Files::WriteTextAtomic("saves/board.json", "old"));
    // Over an existing file, in the same folder.
    std::string error;
    ASSERT_TRUE(Files::Rename("saves/board.json.new", "saves/board.json", &error)) << error;
    EXPECT_EQ(ReadRaw("saves/board.json"), "new");
    EXPECT_FALSE(Files::Exists("saves/board.json.new"));
    // Into another folder, and back to the data folder itself.
    fs::create_directory(folder.Path() / "backup");
    ASSERT_TRUE(Files::Rename("saves/board.json", "backup/board.json", &error)) << error;
    ASSERT_TRUE(Files::Rename("backup/board.json", "board.json", &error)) << error;
    EXPECT_EQ(ReadRaw("board.json"), "new");
    EXPECT_TRUE(Files::SyncFolder("saves"));
    EXPECT_TRUE(Files::SyncFolder(""));

    // Serves both as a target that must not be replaced and as a source that is not a regular
    // file.
    fs::create_directory(folder.Path() / "folder");
    struct Case {
        const char* from;
        const char* to;
        const char* reason;
    };
    // A missing target folder is an error here, whereas a write would create it. The source and
    // the target are both checked for leaving the data folder, and the empty target names the data
    // folder itself.
    const Case cases[] = {
        {"missing.json", "board.json", "not found"},
        {"board.json", "nowhere/board.json", "not found"},
        {"board.json", "folder", "folder"},
        {"folder", "other", "not a regular file"},
        {"board.json", "../board.json", "refused"},
        {"../board.json", "board.json", "refused"},
        {"board.json", "", "folder"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(Files::Rename(c.from, c.to, &error)) << c.from << " -> " << c.to;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A missing source is logged, unlike a missing file in ReadText, as a rename expects its
        // source to exist.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.from << " -> " << c.to;
        EXPECT_EQ(ReadRaw("board.json"), "new");
    }
    LogCapture log;
    // Unlike List, which gives an empty result for a missing folder, SyncFolder fails and logs the
    // path.
    EXPECT_FALSE(Files::SyncFolder("nowhere"));
    EXPECT_TRUE(log.Contains((folder.Path() / "nowhere").string(), LogLevel::Error));
}

TEST(FilesRoot, UnusableDataFolderIsReportedWithItsPath) {
    TempDataFolder folder;
    ASSERT_TRUE(Files::WriteTextAtomic("blocker", "a file, not a folder"));
    // blocker is a regular file, so no folder can be made beneath it, whatever rights the user
    // running the tests has.
    const fs::path bad = folder.Path() / "blocker" / "data";
    {
        LogCapture log;
        EXPECT_FALSE(Files::SetRoot(bad));
        EXPECT_TRUE(log.Contains(bad.string(), LogLevel::Error));
    }
    LogCapture log;
    std::string error;
    // The unusable folder stays the root after SetRoot has failed: the error names a path below
    // it, so the write did not fall back to the earlier folder.
    EXPECT_FALSE(Files::WriteTextAtomic("profile.json", "{}", &error));
    EXPECT_NE(error.find((bad / "profile.json").string()), std::string::npos) << error;
    EXPECT_FALSE(Files::ReadText("profile.json", &error).has_value());
    EXPECT_TRUE(log.Contains((bad / "profile.json").string(), LogLevel::Error));
}

TEST(FilesRoot, TempFolderIsRemovedAndPreviousRootRestored) {
    const fs::path before = Files::Root();
    // Declared outside the block, because the path is needed once the folder is gone.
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
    // An empty path means that there is no data folder, so no relative path can be resolved.
    Files::SetRoot({});
    LogCapture log;
    std::string error;
    EXPECT_FALSE(Files::WriteTextAtomic("profile.json", "{}", &error));
    EXPECT_NE(error.find("no data folder"), std::string::npos) << error;
    EXPECT_FALSE(Files::FullPath("profile.json").has_value());
    // One from the write and one from FullPath.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // No TempDataFolder stands in this test to restore the root, so it is put back by hand.
    Files::SetRoot(before);
}

TEST(FilesRoot, DefaultRootFollowsTheUserDataFolder) {
    // Copies the text, since the pointer from getenv may not survive a later setenv. No value
    // means the variable was unset, which differs from one set to an empty text.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // Removes a variable that was unset before, so it does not stay behind as an empty one.
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    // The final 1 makes setenv replace a value that is already there.
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Files::DefaultRoot("tessarks"), fs::path("/xdg/data/qorv/tessarks"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is passed over as if it were unset; used as it is, it would make
    // the data folder depend on the current directory.
    EXPECT_EQ(Files::DefaultRoot("tessarks"), fs::path("/home/player/.local/share/qorv/tessarks"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::DefaultRoot("tessarks"), fs::path("/home/player/.local/share/qorv/tessarks"));
    // The environment belongs to the whole process, so later tests would otherwise see these
    // made-up folders.
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

} // namespace
