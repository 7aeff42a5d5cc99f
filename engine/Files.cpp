#include "engine/Files.h"

#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ErrnoText(int code) { return std::strerror(code); }

bool Fail(std::string* error, const std::string& reason) {
    Log::Error("Files: " + reason);
    if (error) *error = reason;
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

// Flushes a folder's entries (a rename is durable only once its folder is). Some file systems cannot
// sync a folder at all; that is no failure of ours.
bool SyncFolder(const fs::path& folder, int& code) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        code = errno;
        return false;
    }
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!ok) code = errno;
    ::close(fd);
    return ok;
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
        Log::Error("Files: cannot create the data folder " + Quote(RootPath()) + ": " + ec.message());
        return false;
    }
    if (!fs::is_directory(RootPath(), ec)) {
        Log::Error("Files: the data folder " + Quote(RootPath()) + " is not a folder");
        return false;
    }
    if (::access(RootPath().c_str(), R_OK | W_OK | X_OK) != 0) {
        const int code = errno;
        Log::Error("Files: the data folder " + Quote(RootPath()) + " is not readable and writable: " +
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
    auto full = Resolve(relative, error);
    if (!full) return std::nullopt;
    int fd = ::open(full->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) {
            if (error) *error = "file " + Quote(*full) + " is not found";
            return std::nullopt;
        }
        Fail(error, "cannot read " + Quote(*full) + ": " + ErrnoText(code));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int code = errno;
        ::close(fd);
        Fail(error, "cannot read " + Quote(*full) + ": " + ErrnoText(code));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error) *error = "file " + Quote(*full) + " is not found (a folder or device is there)";
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int code = errno;
            ::close(fd);
            Fail(error, "cannot read " + Quote(*full) + ": " + ErrnoText(code));
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

bool Files::WriteTextAtomic(std::string_view relative, std::string_view text, std::string* error) {
    auto full = Resolve(relative, error);
    if (!full) return false;
    if (!full->has_filename() || *full == RootPath())
        return Fail(error, "cannot write " + Quote(*full) + ": it names a folder, not a file");
    const fs::path folder = full->parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Fail(error, "cannot write " + Quote(*full) + ": cannot create its folder: " + ec.message());

    const fs::path temp = folder / (full->filename().string() + ".tmp");
    const WriteStage fault = WriteFault();
    auto failWith = [&](int code, const char* step, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, "cannot write " + Quote(*full) + " (" + step + "): " + ErrnoText(code) +
                               "; the previous file is kept");
    };

    // A temporary file left by a crash is stale; removing it first lets the exclusive create below
    // refuse anything else found there (a folder, a link pointing out of the data folder).
    ::unlink(temp.c_str());
    int fd = fault == WriteStage::Open ? -1
                                       : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        int code = fault == WriteStage::Open ? EACCES : errno;
        return Fail(error, "cannot write " + Quote(*full) + " (open " + Quote(temp) + "): " + ErrnoText(code) +
                               "; the previous file is kept");
    }
    int code = 0;
    if (fault == WriteStage::Write) {
        WriteAll(fd, text.substr(0, text.size() / 2), code);
        return failWith(ENOSPC, "write", fd);
    }
    if (!WriteAll(fd, text, code)) return failWith(code, "write", fd);
    if (fault == WriteStage::Sync) return failWith(EIO, "sync", fd);
    if (::fsync(fd) != 0) return failWith(errno, "sync", fd);
    if (::close(fd) != 0) return failWith(errno, "close", -1);
    if (fault == WriteStage::Rename) return failWith(EIO, "rename", -1);
    if (::rename(temp.c_str(), full->c_str()) != 0) return failWith(errno, "rename", -1);
    if (!SyncFolder(folder, code))
        return Fail(error, "wrote " + Quote(*full) + " but cannot flush its folder: " + ErrnoText(code));
    return true;
}

bool Files::Exists(std::string_view relative) {
    auto full = Resolve(relative, nullptr);
    if (!full) return false;
    std::error_code ec;
    return fs::is_regular_file(*full, ec);
}

bool Files::Remove(std::string_view relative) {
    auto full = Resolve(relative, nullptr);
    if (!full) return false;
    if (::unlink(full->c_str()) == 0) return true;
    const int code = errno;
    if (code == ENOENT) return true;
    return Fail(nullptr, "cannot remove " + Quote(*full) + ": " + ErrnoText(code));
}

std::optional<std::string> Files::MoveAside(std::string_view relative) {
    auto full = Resolve(relative, nullptr);
    if (!full) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(*full, ec))) {
        Log::Error("Files: cannot keep " + Quote(*full) + " aside: it is not found");
        return std::nullopt;
    }
    for (int n = 1; n < 10000; ++n) {
        std::string suffix = ".corrupt-" + std::to_string(n);
        fs::path target = full->string() + suffix;
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (::rename(full->c_str(), target.c_str()) != 0) {
            const int code = errno;
            Fail(nullptr, "cannot keep " + Quote(*full) + " aside as " + Quote(target) + ": " + ErrnoText(code));
            return std::nullopt;
        }
        int code = 0;
        SyncFolder(full->parent_path(), code);
        Log::Warning("Files: " + Quote(*full) + " is kept aside as " + Quote(target));
        return std::string(relative) + suffix;
    }
    Log::Error("Files: cannot keep " + Quote(*full) + " aside: too many earlier copies");
    return std::nullopt;
}

std::vector<std::string> Files::List(std::string_view relativeFolder) {
    std::vector<std::string> names;
    auto full = Resolve(relativeFolder, nullptr);
    if (!full) return names;
    std::error_code ec;
    if (!fs::is_directory(*full, ec)) return names;
    fs::directory_iterator it(*full, ec), end;
    if (ec) {
        Log::Error("Files: cannot list " + Quote(*full) + ": " + ec.message());
        return names;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            Log::Error("Files: cannot list " + Quote(*full) + ": " + ec.message());
            break;
        }
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Files::SetWriteFaultForTests(WriteStage stage) { WriteFault() = stage; }

// ---- TempDataFolder ----

TempDataFolder::TempDataFolder() : previous(Files::Root()) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "qorv-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        const int code = errno;
        Log::Error("Files: cannot create a temporary data folder under " + Quote(base) + ": " + ErrnoText(code));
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
