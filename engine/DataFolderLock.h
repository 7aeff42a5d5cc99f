#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// One running program per data folder: an exclusive lock on the file "<folder>/program.lock", held
/// while this object lives. A second holder (another program, or a second lock in this one) is
/// refused at once, without waiting and without changing any file of the folder. The lock belongs to
/// the open file, not to its content: a program that dies leaves the file behind but the system
/// releases its lock, so a lock left by a crash never blocks the next start.
class DataFolderLock {
public:
    /// The lock file's name in the data folder.
    static constexpr const char* FileName = "program.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the lock of folder (which must exist); false, with the reason in error (no line is
    /// logged), when another holder has it or the lock file cannot be opened. A lock already held
    /// by this object is let go first.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    /// Lets the lock go (nothing when none is held).
    void Release();
    /// True while the lock is held.
    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

} // namespace Engine
