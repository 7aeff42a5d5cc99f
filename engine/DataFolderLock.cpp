#include "engine/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

DataFolderLock::~DataFolderLock() { Release(); }

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    Release();
    const std::filesystem::path file = folder / FileName;
    // No O_TRUNC and nothing written: the file's content is never what holds the lock.
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (opened < 0) {
        error = "the lock file '" + file.string() + "' cannot be opened: " + std::strerror(errno);
        return false;
    }
    // flock belongs to the open file description: a second open, even in this process, is refused.
    int result = 0;
    do {
        result = ::flock(opened, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int code = errno;
        ::close(opened);
        error = code == EWOULDBLOCK ? "the data folder '" + folder.string() + "' is in use by another running program"
                                    : "the lock file '" + file.string() + "' cannot be locked: " + std::strerror(code);
        return false;
    }
    fd = opened;
    return true;
}

void DataFolderLock::Release() {
    if (fd < 0) return;
    // Closing the file lets the lock go; the file stays for the next start.
    ::close(fd);
    fd = -1;
}

} // namespace Engine
