#pragma once

#include "engine/LogLevel.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The application's data folder and every file in it. Paths given to these functions are relative
/// to the data folder and may not leave it: "..", absolute paths and NUL are refused with an error,
/// and so is a symbolic link anywhere beneath the data folder (on the way or as the file itself), as
/// it would lead outside; the data folder itself may be reached through links. Only regular files are
/// read or replaced: a FIFO, a socket or a device is refused with an error and never blocks.
/// Every write is atomic: a crash, a full disk or an I/O error leaves either the old file whole or the
/// new one whole, never a mix. Failures are logged with the file's full path and returned, never
/// thrown. Main thread only, but for WriteTextAtomic and Remove, which a worker thread may call while
/// it holds a FileLinesHeld (the data folder and the test hooks are not changed meanwhile).
class Files {
public:
    /// Stages of an atomic write, for the fault hook of the tests.
    enum class WriteStage { None, Open, Write, Sync, Rename };

    /// Read limit until SetReadLimit: 64 MiB, far above any save or designer file.
    static constexpr uint64_t DefaultReadLimit = uint64_t{64} << 20;

    /// The data folder; empty until SetRoot (every operation then fails with an error, so nothing is
    /// ever written into a folder nobody chose).
    static const std::filesystem::path& Root();
    /// Makes path (made absolute) the data folder, creating it when missing. Gives false, with an error
    /// line naming the folder, when it cannot be created or is not a writable folder; it is set anyway,
    /// so later operations report their own file. An empty path unsets the data folder.
    static bool SetRoot(const std::filesystem::path& path);
    /// The default data folder of an application: $XDG_DATA_HOME/qorv/<app>, else
    /// ~/.local/share/qorv/<app>, else ./qorv-data/<app> when no home is known.
    static std::filesystem::path DefaultRoot(std::string_view app);

    /// base joined with a relative path that stays inside base; nullopt with the reason in error for
    /// an absolute path, a ".." part or a NUL. An empty relative path gives base itself.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& base,
                                                         std::string_view relative,
                                                         std::string* error = nullptr);
    /// Full path of a relative path in the data folder, or nullopt (logged) when refused.
    static std::optional<std::filesystem::path> FullPath(std::string_view relative);

    /// The whole text of a file. A missing file (or a folder in its place) gives nullopt with the
    /// reason in error and is not logged: callers report a missing file in their own words. Any other
    /// failure (a link, a file that is not a regular one, a file larger than ReadLimit, too little
    /// memory) is logged and given in error as well.
    static std::optional<std::string> ReadText(std::string_view relative, std::string* error = nullptr);
    /// As ReadText with a read limit of its own (a body fetched for the download cache is read back
    /// under the download limit, not under that of the saves).
    static std::optional<std::string> ReadTextUpTo(std::string_view relative, uint64_t limit,
                                                   std::string* error = nullptr);
    /// Largest file ReadText reads, in bytes; a larger one is refused (logged with its size).
    static uint64_t ReadLimit();
    /// Sets the largest file ReadText reads, in bytes.
    static void SetReadLimit(uint64_t bytes);
    /// Replaces the file with text atomically: writes "<name>.tmp" in the same folder, flushes it to the
    /// disk, renames it over the file and flushes the folder. Missing folders are created. On failure
    /// the old file is left untouched, the temporary file removed, and false returned (logged, and the
    /// reason in error).
    static bool WriteTextAtomic(std::string_view relative, std::string_view text, std::string* error = nullptr);
    /// What holds a name of the data folder, links not followed and nothing logged.
    enum class Kind {
        /// Nothing (or the path cannot name a file: a file where a folder of it should be).
        Missing,
        /// A regular file.
        File,
        /// Anything else: a link (as the name or on the way), a folder, a FIFO, a socket, a device,
        /// or a folder on the way that cannot be opened.
        Other,
    };
    static Kind KindOf(std::string_view relative);
    /// True when a regular file (not a folder or a FIFO) is at the path; a link is taken as missing
    /// (logged).
    static bool Exists(std::string_view relative);
    /// Deletes the file; true when no file remains (a missing file is no failure). A link is refused
    /// (logged), not removed.
    static bool Remove(std::string_view relative);
    /// Renames a file that cannot be used to "<name>.corrupt-<n>" (the first free n from 1) in the same
    /// folder, so that it is kept for inspection and never overwritten; a folder or a FIFO in its
    /// place is moved the same way, and with links a symbolic link itself (never what it points to).
    /// Gives the new relative path, or nullopt when nothing is there, it is a link (without links),
    /// a link is on the way, or it cannot be renamed (logged).
    static std::optional<std::string> MoveAside(std::string_view relative, bool links = false);
    /// Names of the regular files (not folders, links or FIFOs) in a folder of the data folder, sorted;
    /// empty when the folder is missing.
    static std::vector<std::string> List(std::string_view relativeFolder);
    /// Renames a regular file atomically, within a folder or into another existing folder of the data
    /// folder, replacing a regular file of the new name; both folders are flushed to the disk after.
    /// A missing source or destination folder, a link or a folder at either name is refused. Gives false
    /// on failure (logged, and the reason in error).
    static bool Rename(std::string_view fromRelative, std::string_view toRelative, std::string* error = nullptr);
    /// Flushes a folder's entries to the disk (renames and removals in it become durable); the data
    /// folder itself for an empty path. Gives false (logged) when the folder cannot be opened or flushed.
    static bool SyncFolder(std::string_view relativeFolder);

    /// Test hook: every following atomic write fails at stage (as a full disk or an I/O error would;
    /// at Write half the text reaches the temporary file first) until set back to None.
    static void SetWriteFaultForTests(WriteStage stage);
};

/// While it lives, the lines that file operations of the calling thread would log are kept here
/// instead: a worker thread may not write to the log, and a caller that reports a failure in a line
/// of its own takes the reason from the operation's error text. The innermost one on a thread keeps
/// the lines.
class FileLinesHeld {
public:
    /// One line kept.
    struct Line {
        LogLevel level = LogLevel::Error;
        std::string text;
    };

    FileLinesHeld();
    ~FileLinesHeld();
    FileLinesHeld(const FileLinesHeld&) = delete;
    FileLinesHeld& operator=(const FileLinesHeld&) = delete;

    /// The lines kept so far, in order.
    const std::vector<Line>& Lines() const { return lines; }
    /// Logs the kept lines (main thread only) and forgets them.
    void Flush();
    /// Forgets the kept lines.
    void Clear() { lines.clear(); }

private:
    friend class FilesLog;
    std::vector<Line> lines;
    FileLinesHeld* outer = nullptr;
};

/// A fresh temporary data folder for a test: made the data folder while it lives, then removed with its
/// content and the previous data folder restored.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    /// The folder's full path.
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::filesystem::path previous;
};

} // namespace Engine
