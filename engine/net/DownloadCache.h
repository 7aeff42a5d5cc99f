#pragma once

#include "engine/ContentLimits.h"
#include "engine/Files.h"
#include "engine/net/CachedDownload.h"
#include "engine/net/DownloadRequest.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A versioned download cache: a folder of the data folder (Files) holding, per address, the body
/// under "<key>.data" and its version under "<key>.version", key = SHA-256 of the address. A Get of
/// an address whose cached version equals the asked one answers from the folder and never touches
/// the network; any other version (or a missing entry) is fetched again and replaces the entry once
/// it arrived whole. A bad entry (a link, a FIFO or a folder in its place, or a body that does not
/// match its digest) is moved aside once ("<name>.corrupt-<n>") and fetched again. When the caller
/// knows the body's SHA-256, only a body matching it is taken from or put into the cache. A cached
/// body is read back under the download limit (Downloads::MaxBytes), so whatever was downloaded is
/// read again. Poll (once per frame) advances the downloads; a body that arrived is checked against
/// its digest and written on a worker thread (started with the download, so that no frame waits on
/// starting it either), and its download is done once that is over. Main thread only; the worker
/// writes through Files while it runs.
class DownloadCache {
public:
    /// A cache in folder, relative to the data folder.
    explicit DownloadCache(std::string folder);
    /// Waits for the bodies still being stored.
    ~DownloadCache();
    DownloadCache(const DownloadCache&) = delete;
    DownloadCache& operator=(const DownloadCache&) = delete;

    /// The body of url at version; sha256 (64 lower-case hex digits, or empty) is the expected digest.
    /// A download must end within deadlineSeconds (Downloads::Get).
    std::shared_ptr<CachedDownload> Get(std::string_view url, uint32_t version, std::string_view sha256 = {},
                                        double deadlineSeconds = ContentLimits::DownloadSeconds);
    /// Advances the downloads (Downloads::Poll), starts storing every one that ended well and ends
    /// those whose storing is over.
    void Poll();
    /// Removes the entry of url (nothing when missing).
    void Forget(std::string_view url);
    /// The key of an address: its SHA-256 in hex.
    static std::string KeyOf(std::string_view url);

private:
    // What the worker found: whether the body matched, and the file layer's lines for the log.
    struct Stored {
        bool digestMatched = false;
        std::vector<FileLinesHeld::Line> lines;
    };
    struct Pending {
        std::shared_ptr<CachedDownload> download;
        // Told once the transfer ended: true when its body is to be stored.
        std::promise<bool> arrived;
        bool told = false;
        // The worker, started with the download so that no frame waits on starting a thread.
        std::future<Stored> storing;
    };
    std::string Path(std::string_view url, std::string_view suffix) const;
    // Moves a bad file of an entry aside; says why in the line.
    void MoveAside(const std::string& path, const std::string& url, const std::string& why) const;
    // The cached body of url at version, or nullopt (a bad entry moved aside).
    std::optional<std::string> Cached(const std::string& url, uint32_t version, std::string_view sha256);
    // Waits for the transfer's end, then checks and writes a body that arrived: the worker thread.
    static Stored Store(std::future<bool> arrived, std::shared_ptr<DownloadRequest> request, std::string sha256,
                        std::string dataPath, std::string versionPath, uint32_t version);

    std::string folder;
    std::vector<Pending> pending;
};

} // namespace Engine
