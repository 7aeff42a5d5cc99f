#include "engine/Files.h"

#include "engine/Log.h"
#include "engine/LogLevel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

fs::path& RootPath() {
    static fs::path root;
    return root;
}

Files::WriteStage& WriteFault() {
    static Files::WriteStage stage = Files::WriteStage::None;
    return stage;
}

uint64_t& ReadLimitBytes() {
    static uint64_t limit = Files::DefaultReadLimit;
    return limit;
}

thread_local FileLinesHeld* heldLines = nullptr;

} // namespace

// Every line of the file layer goes through here: to the lines held on this thread, else the log.
class FilesLog {
public:
    static void Write(LogLevel level, std::string text) {
        if (heldLines) heldLines->lines.push_back({level, std::move(text)});
        else Log::Write(level, text);
    }
    static void Push(FileLinesHeld& held) {
        held.outer = heldLines;
        heldLines = &held;
    }
    static void Pop(FileLinesHeld& held) { heldLines = held.outer; }
};

namespace {

void SayError(std::string text) { FilesLog::Write(LogLevel::Error, std::move(text)); }
void SayWarning(std::string text) { FilesLog::Write(LogLevel::Warning, std::move(text)); }

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ErrnoText(int code) { return std::strerror(code); }

bool Fail(std::string* error, const std::string& reason) {
    SayError("Files: " + reason);
    if (error) *error = reason;
    return false;
}

std::string LinkReason(const fs::path& at) {
    return Quote(at) + " is a symbolic link, and links are not followed in the data folder";
}

// What a file type is called in an error line.
const char* TypeName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

std::string NotRegularReason(const fs::path& at, mode_t mode) {
    return Quote(at) + " is not a regular file (" + TypeName(mode) + ")";
}

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }
    // Closes now; gives the close's own error (a write's last chance to report one), 0 when fine.
    int Close() {
        int code = 0;
        if (fd >= 0 && ::close(fd) != 0) code = errno;
        fd = -1;
        return code;
    }

private:
    void Reset() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    int fd = -1;
};

// How far the walk from the data folder to a path came.
enum class Walk {
    // Every folder on the way is open.
    Ok,
    // A folder on the way (or the data folder) is missing: the path names nothing.
    Missing,
    // A file stands where a folder of the path should be: the path names nothing either.
    NotFolder,
    // A folder on the way is a symbolic link: refused.
    Link,
    // Anything else (no permission, an I/O error): reason says it.
    Failed,
};

// A path of the data folder, reached without following links: the open folder that holds the file,
// and the file's name in it. Operations then work relative to that descriptor, so that nothing
// swapped in on the way after the walk can redirect them.
struct Place {
    // Full path, for messages.
    fs::path full;
    // The folder that holds name (the folder named by the path when name is empty).
    Descriptor folder;
    // Full path of that folder, for messages.
    fs::path folderPath;
    // The last part of the path; empty when the path names a folder (the data folder, "a/").
    std::string name;
    Walk walk = Walk::Ok;
    // Why the walk stopped, when it did.
    std::string reason;
};

// Whether the walk creates missing folders, and whether the last part is a folder too.
enum class WalkMode { Find, Create, Folder };

// Opens one folder below an open one without following a link; explains a failure in place.
bool OpenFolder(Place& place, const std::string& part, bool create) {
    const fs::path at = place.folderPath / part;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::openat(place.folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            place.folder = Descriptor(fd);
            place.folderPath = at;
            return true;
        }
        const int code = errno;
        if (code == ENOENT && create && attempt == 0) {
            // A folder made meanwhile by someone else is as good as ours.
            if (::mkdirat(place.folder.Get(), part.c_str(), 0755) == 0 || errno == EEXIST) continue;
            place.walk = Walk::Failed;
            place.reason = "cannot create the folder " + Quote(at) + ": " + ErrnoText(errno);
            return false;
        }
        if (code == ENOENT) {
            place.walk = Walk::Missing;
            place.reason = "the folder " + Quote(at) + " is not found";
            return false;
        }
        struct stat info {};
        if ((code == ENOTDIR || code == ELOOP) &&
            ::fstatat(place.folder.Get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            place.walk = S_ISLNK(info.st_mode) ? Walk::Link : Walk::NotFolder;
            place.reason = S_ISLNK(info.st_mode) ? LinkReason(at) : Quote(at) + " is not a folder";
            return false;
        }
        place.walk = Walk::Failed;
        place.reason = "cannot open the folder " + Quote(at) + ": " + ErrnoText(code);
        return false;
    }
    place.walk = Walk::Failed;
    place.reason = "cannot open the folder " + Quote(at);
    return false;
}

// Resolves a relative path in the data folder, explaining a refusal.
std::optional<fs::path> Resolve(std::string_view relative, std::string* error) {
    if (RootPath().empty()) {
        Fail(error, "no data folder is set; cannot use '" + std::string(relative) + "'");
        return std::nullopt;
    }
    std::string reason;
    auto full = Files::SafeJoin(RootPath(), relative, &reason);
    if (!full) Fail(error, reason);
    return full;
}

// Walks a relative path from the data folder, one folder at a time. nullopt (logged) when the path
// is refused outright (no data folder, "..", absolute, NUL); otherwise the place with how far the walk
// came in walk.
std::optional<Place> Locate(std::string_view relative, WalkMode mode, std::string* error) {
    std::optional<fs::path> full = Resolve(relative, error);
    if (!full) return std::nullopt;
    Place place;
    place.full = *full;
    place.folderPath = RootPath();
    std::vector<std::string> parts;
    for (const fs::path& part : fs::path(relative))
        if (!part.empty() && part != ".") parts.push_back(part.string());
    // "a/", "a/." and the data folder itself name a folder, never a file.
    const bool namesFolder = mode == WalkMode::Folder || !full->has_filename() || *full == RootPath();
    if (!namesFolder) {
        place.name = parts.back();
        parts.pop_back();
    }
    const bool create = mode == WalkMode::Create && !namesFolder;

    // The data folder itself is trusted, links and all: it was chosen by the program or the player.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(RootPath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            place.folder = Descriptor(fd);
            break;
        }
        const int code = errno;
        if (code == ENOENT && create && attempt == 0) {
            std::error_code ec;
            fs::create_directories(RootPath(), ec);
            if (!ec) continue;
            place.walk = Walk::Failed;
            place.reason = "cannot create the data folder " + Quote(RootPath()) + ": " + ec.message();
            return place;
        }
        place.walk = code == ENOENT ? Walk::Missing : code == ENOTDIR ? Walk::NotFolder : Walk::Failed;
        place.reason = "cannot open the data folder " + Quote(RootPath()) + ": " + ErrnoText(code);
        return place;
    }
    for (const std::string& part : parts)
        if (!OpenFolder(place, part, create)) break;
    return place;
}

// The type of the name in its folder, links not followed; false with errno set when there is none.
bool TypeOf(const Place& place, const std::string& name, mode_t& mode) {
    struct stat info {};
    if (::fstatat(place.folder.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    mode = info.st_mode;
    return true;
}

// Writes all of text to fd, across short writes and signals.
bool WriteAll(int fd, std::string_view text, int& code) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            code = errno;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Flushes an open folder's entries (a rename is durable only once its folder is). Some file systems
// cannot sync a folder at all; that is no failure of ours.
bool SyncOpenFolder(int fd, int& code) {
    if (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP) return true;
    code = errno;
    return false;
}

// Reads an open regular file of a known size whole, refusing it when it outgrows the limit meanwhile.
std::optional<std::string> ReadOpenFile(int fd, const fs::path& full, uint64_t size, uint64_t limit,
                                        std::string* error) {
    std::string text;
    try {
        text.reserve(static_cast<size_t>(size));
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                Fail(error, "cannot read " + Quote(full) + ": " + ErrnoText(errno));
                return std::nullopt;
            }
            if (text.size() + static_cast<uint64_t>(n) > limit) {
                Fail(error, "cannot read " + Quote(full) + ": it grew beyond the read limit of " +
                                std::to_string(limit) + " bytes while it was read");
                return std::nullopt;
            }
            text.append(buffer, static_cast<size_t>(n));
        }
    } catch (const std::exception&) {
        // bad_alloc or length_error: the size was within the limit but the memory was not there.
        Fail(error, "cannot read " + Quote(full) + ": not enough memory for its " + std::to_string(size) + " bytes");
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadFile(std::string_view relative, uint64_t limit, std::string* error) {
    std::optional<Place> place = Locate(relative, WalkMode::Find, error);
    if (!place) return std::nullopt;
    const fs::path& full = place->full;
    auto notFound = [&](const char* detail) -> std::optional<std::string> {
        if (error) *error = "file " + Quote(full) + " is not found" + detail;
        return std::nullopt;
    };
    switch (place->walk) {
    case Walk::Ok: break;
    case Walk::Missing:
    case Walk::NotFolder: return notFound("");
    case Walk::Link:
    case Walk::Failed: Fail(error, "cannot read " + Quote(full) + ": " + place->reason); return std::nullopt;
    }
    if (place->name.empty()) return notFound(" (a folder is there)");

    // Non-blocking, so that a FIFO or a device cannot stall the open; the type is checked right after.
    Descriptor file(::openat(place->folder.Get(), place->name.c_str(),
                             O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) return notFound("");
        mode_t mode = 0;
        if (code == ELOOP && TypeOf(*place, place->name, mode) && S_ISLNK(mode)) {
            Fail(error, "cannot read " + Quote(full) + ": " + LinkReason(full));
            return std::nullopt;
        }
        Fail(error, "cannot read " + Quote(full) + ": " + ErrnoText(code));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        Fail(error, "cannot read " + Quote(full) + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) return notFound(" (a folder is there)");
    if (!S_ISREG(info.st_mode)) {
        Fail(error, "cannot read " + Quote(full) + ": " + NotRegularReason(full, info.st_mode));
        return std::nullopt;
    }
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail(error, "cannot read " + Quote(full) + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    if (size > limit) {
        Fail(error, "cannot read " + Quote(full) + ": its " + std::to_string(size) +
                        " bytes are above the read limit of " + std::to_string(limit) + " bytes");
        return std::nullopt;
    }
    return ReadOpenFile(file.Get(), full, size, limit, error);
}

// Refuses a name that is there but is no regular file (a link, a folder, a FIFO): it is neither
// replaced nor renamed. A missing name passes. The reason is given in reason.
bool RegularOrMissing(const Place& place, std::string& reason) {
    mode_t mode = 0;
    if (!TypeOf(place, place.name, mode)) {
        if (errno == ENOENT) return true;
        reason = ErrnoText(errno);
        return false;
    }
    if (S_ISREG(mode)) return true;
    if (S_ISLNK(mode))
        reason = LinkReason(place.full);
    else if (S_ISDIR(mode))
        reason = "it names a folder, not a file";
    else
        reason = NotRegularReason(place.full, mode);
    return false;
}

} // namespace

const fs::path& Files::Root() { return RootPath(); }

bool Files::SetRoot(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, ec);
    if (ec) absolute = path;
    RootPath() = absolute.lexically_normal();
    if (absolute.empty()) return true;
    fs::create_directories(RootPath(), ec);
    if (ec) {
        SayError("Files: cannot create the data folder " + Quote(RootPath()) + ": " + ec.message());
        return false;
    }
    if (!fs::is_directory(RootPath(), ec)) {
        SayError("Files: the data folder " + Quote(RootPath()) + " is not a folder");
        return false;
    }
    if (::access(RootPath().c_str(), R_OK | W_OK | X_OK) != 0) {
        const int code = errno;
        SayError("Files: the data folder " + Quote(RootPath()) + " is not readable and writable: " +
                   ErrnoText(code));
        return false;
    }
    return true;
}

fs::path Files::DefaultRoot(std::string_view app) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "qorv" / std::string(app);
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / "qorv" / std::string(app);
    return fs::path("qorv-data") / std::string(app);
}

std::optional<fs::path> Files::SafeJoin(const fs::path& base, std::string_view relative, std::string* error) {
    auto refuse = [&](const char* why) -> std::optional<fs::path> {
        if (error) *error = "path '" + std::string(relative) + "' refused: " + why;
        return std::nullopt;
    };
    if (relative.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    fs::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return refuse("it is absolute");
    for (const fs::path& part : rel)
        if (part == "..") return refuse("it leaves the data folder through '..'");
    if (relative.empty()) return base;
    return (base / rel).lexically_normal();
}

std::optional<fs::path> Files::FullPath(std::string_view relative) { return Resolve(relative, nullptr); }

std::optional<std::string> Files::ReadText(std::string_view relative, std::string* error) {
    return ReadTextUpTo(relative, ReadLimitBytes(), error);
}

std::optional<std::string> Files::ReadTextUpTo(std::string_view relative, uint64_t limit, std::string* error) {
    try {
        return ReadFile(relative, limit, error);
    } catch (const std::exception& ex) {
        Fail(error, "cannot read '" + std::string(relative) + "': " + ex.what());
    }
    return std::nullopt;
}

uint64_t Files::ReadLimit() { return ReadLimitBytes(); }

void Files::SetReadLimit(uint64_t bytes) { ReadLimitBytes() = bytes; }

bool Files::WriteTextAtomic(std::string_view relative, std::string_view text, std::string* error) {
    std::optional<Place> place = Locate(relative, WalkMode::Create, error);
    if (!place) return false;
    const fs::path& full = place->full;
    if (place->name.empty())
        return Fail(error, "cannot write " + Quote(full) + ": it names a folder, not a file");
    if (place->walk != Walk::Ok)
        return Fail(error, "cannot write " + Quote(full) + ": " + place->reason + "; nothing is written");
    std::string reason;
    if (!RegularOrMissing(*place, reason))
        return Fail(error, "cannot write " + Quote(full) + ": " + reason + "; it is not replaced");

    const int folder = place->folder.Get();
    const std::string tempName = place->name + ".tmp";
    const fs::path temp = place->folderPath / tempName;
    const WriteStage fault = WriteFault();
    Descriptor file;
    auto failWith = [&](int code, const char* step) {
        file.Close();
        ::unlinkat(folder, tempName.c_str(), 0);
        return Fail(error, "cannot write " + Quote(full) + " (" + step + "): " + ErrnoText(code) +
                               "; the previous file is kept");
    };

    // A temporary file left by a crash is stale; removing it first lets the exclusive create below
    // refuse anything else found there (a folder, a link pointing out of the data folder).
    ::unlinkat(folder, tempName.c_str(), 0);
    if (fault != WriteStage::Open)
        file = Descriptor(
            ::openat(folder, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file) {
        int code = fault == WriteStage::Open ? EACCES : errno;
        return Fail(error, "cannot write " + Quote(full) + " (open " + Quote(temp) + "): " + ErrnoText(code) +
                               "; the previous file is kept");
    }
    int code = 0;
    if (fault == WriteStage::Write) {
        WriteAll(file.Get(), text.substr(0, text.size() / 2), code);
        return failWith(ENOSPC, "write");
    }
    if (!WriteAll(file.Get(), text, code)) return failWith(code, "write");
    if (fault == WriteStage::Sync) return failWith(EIO, "sync");
    if (::fsync(file.Get()) != 0) return failWith(errno, "sync");
    if ((code = file.Close()) != 0) return failWith(code, "close");
    if (fault == WriteStage::Rename) return failWith(EIO, "rename");
    if (::renameat(folder, tempName.c_str(), folder, place->name.c_str()) != 0) return failWith(errno, "rename");
    if (!SyncOpenFolder(folder, code))
        return Fail(error, "wrote " + Quote(full) + " but cannot flush its folder: " + ErrnoText(code));
    return true;
}

Files::Kind Files::KindOf(std::string_view relative) {
    std::optional<Place> place = Locate(relative, WalkMode::Find, nullptr);
    if (!place || place->name.empty() || place->walk == Walk::Missing || place->walk == Walk::NotFolder)
        return Kind::Missing;
    if (place->walk != Walk::Ok) return Kind::Other;
    mode_t mode = 0;
    if (!TypeOf(*place, place->name, mode)) return errno == ENOENT ? Kind::Missing : Kind::Other;
    return S_ISREG(mode) ? Kind::File : Kind::Other;
}

bool Files::Exists(std::string_view relative) {
    std::optional<Place> place = Locate(relative, WalkMode::Find, nullptr);
    if (!place || place->name.empty()) return false;
    if (place->walk == Walk::Link) {
        SayError("Files: " + Quote(place->full) + " is taken as missing: " + place->reason);
        return false;
    }
    mode_t mode = 0;
    if (place->walk != Walk::Ok || !TypeOf(*place, place->name, mode)) return false;
    if (S_ISLNK(mode)) SayError("Files: " + Quote(place->full) + " is taken as missing: " + LinkReason(place->full));
    return S_ISREG(mode);
}

bool Files::Remove(std::string_view relative) {
    std::optional<Place> place = Locate(relative, WalkMode::Find, nullptr);
    if (!place) return false;
    const fs::path& full = place->full;
    if (place->walk == Walk::Missing) return true;
    if (place->walk != Walk::Ok) return Fail(nullptr, "cannot remove " + Quote(full) + ": " + place->reason);
    if (place->name.empty()) return Fail(nullptr, "cannot remove " + Quote(full) + ": it names a folder, not a file");
    mode_t mode = 0;
    if (TypeOf(*place, place->name, mode) && S_ISLNK(mode))
        return Fail(nullptr, "cannot remove " + Quote(full) + ": " + LinkReason(full));
    if (::unlinkat(place->folder.Get(), place->name.c_str(), 0) == 0) return true;
    const int code = errno;
    if (code == ENOENT) return true;
    return Fail(nullptr, "cannot remove " + Quote(full) + ": " + ErrnoText(code));
}

std::optional<std::string> Files::MoveAside(std::string_view relative, bool links) {
    std::optional<Place> place = Locate(relative, WalkMode::Find, nullptr);
    if (!place) return std::nullopt;
    const fs::path& full = place->full;
    auto refuse = [&](const std::string& reason) -> std::optional<std::string> {
        SayError("Files: cannot keep " + Quote(full) + " aside: " + reason);
        return std::nullopt;
    };
    if (place->walk == Walk::Link || place->walk == Walk::Failed) return refuse(place->reason);
    if (place->name.empty()) return refuse("it names a folder, not a file");
    mode_t mode = 0;
    if (place->walk != Walk::Ok || !TypeOf(*place, place->name, mode)) return refuse("it is not found");
    // renameat moves a link itself, never what it points to.
    if (S_ISLNK(mode) && !links) return refuse(LinkReason(full));
    const int folder = place->folder.Get();
    for (int n = 1; n < 10000; ++n) {
        const std::string suffix = ".corrupt-" + std::to_string(n);
        const std::string targetName = place->name + suffix;
        const fs::path target = place->folderPath / targetName;
        mode_t taken = 0;
        if (TypeOf(*place, targetName, taken)) continue;
        if (::renameat(folder, place->name.c_str(), folder, targetName.c_str()) != 0) {
            const int code = errno;
            Fail(nullptr, "cannot keep " + Quote(full) + " aside as " + Quote(target) + ": " + ErrnoText(code));
            return std::nullopt;
        }
        int code = 0;
        SyncOpenFolder(folder, code);
        SayWarning("Files: " + Quote(full) + " is kept aside as " + Quote(target));
        return std::string(relative) + suffix;
    }
    SayError("Files: cannot keep " + Quote(full) + " aside: too many earlier copies");
    return std::nullopt;
}

std::vector<std::string> Files::List(std::string_view relativeFolder) {
    std::vector<std::string> names;
    std::optional<Place> place = Locate(relativeFolder, WalkMode::Folder, nullptr);
    if (!place || place->walk == Walk::Missing || place->walk == Walk::NotFolder) return names;
    if (place->walk != Walk::Ok) {
        SayError("Files: cannot list " + Quote(place->full) + ": " + place->reason);
        return names;
    }
    // The listing gets a descriptor of its own: closedir closes it, the place keeps the folder's.
    const int listed = ::fcntl(place->folder.Get(), F_DUPFD_CLOEXEC, 0);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        const int code = errno;
        if (listed >= 0) ::close(listed);
        SayError("Files: cannot list " + Quote(place->full) + ": " + ErrnoText(code));
        return names;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0) SayError("Files: cannot list " + Quote(place->full) + ": " + ErrnoText(errno));
            break;
        }
        const std::string name = entry->d_name;
        mode_t mode = 0;
        if (name != "." && name != ".." && TypeOf(*place, name, mode) && S_ISREG(mode)) names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::Rename(std::string_view fromRelative, std::string_view toRelative, std::string* error) {
    std::optional<Place> from = Locate(fromRelative, WalkMode::Find, error);
    if (!from) return false;
    std::optional<Place> to = Locate(toRelative, WalkMode::Find, error);
    if (!to) return false;
    const std::string what = "cannot rename " + Quote(from->full) + " to " + Quote(to->full) + ": ";
    for (const Place* place : {&*from, &*to}) {
        if (place->name.empty()) return Fail(error, what + Quote(place->full) + " names a folder, not a file");
        if (place->walk != Walk::Ok) return Fail(error, what + place->reason);
    }
    mode_t mode = 0;
    if (!TypeOf(*from, from->name, mode)) {
        if (errno == ENOENT) return Fail(error, what + Quote(from->full) + " is not found");
        return Fail(error, what + ErrnoText(errno));
    }
    if (S_ISLNK(mode)) return Fail(error, what + LinkReason(from->full));
    if (!S_ISREG(mode)) return Fail(error, what + NotRegularReason(from->full, mode));
    std::string reason;
    if (!RegularOrMissing(*to, reason)) return Fail(error, what + reason);

    if (::renameat(from->folder.Get(), from->name.c_str(), to->folder.Get(), to->name.c_str()) != 0)
        return Fail(error, what + ErrnoText(errno));
    int code = 0;
    if (!SyncOpenFolder(to->folder.Get(), code) ||
        (from->folderPath != to->folderPath && !SyncOpenFolder(from->folder.Get(), code)))
        return Fail(error, "renamed " + Quote(from->full) + " to " + Quote(to->full) +
                               " but cannot flush the folder: " + ErrnoText(code));
    return true;
}

bool Files::SyncFolder(std::string_view relativeFolder) {
    std::optional<Place> place = Locate(relativeFolder, WalkMode::Folder, nullptr);
    if (!place) return false;
    if (place->walk != Walk::Ok)
        return Fail(nullptr, "cannot flush the folder " + Quote(place->full) + ": " + place->reason);
    int code = 0;
    if (!SyncOpenFolder(place->folder.Get(), code))
        return Fail(nullptr, "cannot flush the folder " + Quote(place->full) + ": " + ErrnoText(code));
    return true;
}

void Files::SetWriteFaultForTests(WriteStage stage) { WriteFault() = stage; }

// ---- FileLinesHeld ----

FileLinesHeld::FileLinesHeld() { FilesLog::Push(*this); }

FileLinesHeld::~FileLinesHeld() { FilesLog::Pop(*this); }

void FileLinesHeld::Flush() {
    std::vector<Line> kept = std::move(lines);
    lines.clear();
    for (const Line& line : kept) Log::Write(line.level, line.text);
}

// ---- TempDataFolder ----

TempDataFolder::TempDataFolder() : previous(Files::Root()) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "qorv-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        const int code = errno;
        SayError("Files: cannot create a temporary data folder under " + Quote(base) + ": " + ErrnoText(code));
        return;
    }
    path = pattern;
    Files::SetRoot(path);
}

TempDataFolder::~TempDataFolder() {
    Files::SetWriteFaultForTests(Files::WriteStage::None);
    RootPath() = previous;
    if (path.empty()) return;
    std::error_code ec;
    fs::remove_all(path, ec);
}

} // namespace Engine
