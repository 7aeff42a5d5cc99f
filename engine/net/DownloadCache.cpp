#include "engine/net/DownloadCache.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/bundles/Sha256.h"
#include "engine/net/CachedDownload.h"
#include "engine/net/DownloadError.h"
#include "engine/net/DownloadRequest.h"
#include "engine/net/Downloads.h"

#include <algorithm>
#include <chrono>

namespace Engine {

DownloadCache::DownloadCache(std::string folder) : folder(std::move(folder)) {}

DownloadCache::~DownloadCache() {
    // The workers still read their requests and write the folder: they end before the cache does.
    for (Pending& entry : pending) {
        if (!entry.told) entry.arrived.set_value(false);
        entry.storing.wait();
    }
}

std::string DownloadCache::KeyOf(std::string_view url) { return Sha256Hex(url); }

std::string DownloadCache::Path(std::string_view url, std::string_view suffix) const {
    std::string name = KeyOf(url) + std::string(suffix);
    return folder.empty() ? name : folder + "/" + name;
}

void DownloadCache::MoveAside(const std::string& path, const std::string& url, const std::string& why) const {
    std::optional<std::string> aside = Files::MoveAside(path, true);
    Log::Warning("Download cache: the entry of '" + url + "' " + why +
                 (aside ? "; it is moved aside to '" + *aside + "'" : std::string("; it cannot be moved aside")) +
                 " and fetched again");
}

std::optional<std::string> DownloadCache::Cached(const std::string& url, uint32_t version, std::string_view sha256) {
    const std::string versionPath = Path(url, ".version");
    const std::string dataPath = Path(url, ".data");
    // A link, a FIFO or a folder in the place of a file would refuse every start and every store.
    for (const std::string& path : {versionPath, dataPath})
        if (Files::KindOf(path) == Files::Kind::Other) MoveAside(path, url, "is not a file ('" + path + "')");
    if (!Files::Exists(versionPath) || !Files::Exists(dataPath)) return std::nullopt;
    std::optional<std::string> stored = Files::ReadText(versionPath);
    if (!stored || *stored != std::to_string(version)) return std::nullopt;
    // Whatever was downloaded whole is read back whole: the saves' read limit is lower.
    std::string error;
    std::optional<std::string> bytes = Files::ReadTextUpTo(dataPath, std::max(Downloads::MaxBytes(), Files::ReadLimit()), &error);
    if (bytes && (sha256.empty() || Sha256Hex(*bytes) == sha256)) return bytes;
    // The version goes first: an entry without one is never taken as whole.
    Files::Remove(versionPath);
    MoveAside(dataPath, url, bytes ? "is damaged (its digest differs)" : "cannot be read (" + error + ")");
    return std::nullopt;
}

std::shared_ptr<CachedDownload> DownloadCache::Get(std::string_view url, uint32_t version, std::string_view sha256,
                                                   double deadlineSeconds) {
    auto download = std::make_shared<CachedDownload>();
    download->url = std::string(url);
    if (std::optional<std::string> bytes = Cached(download->url, version, sha256)) {
        download->cached = std::move(*bytes);
        download->digestMatched = !sha256.empty();
        return download;
    }
    download->request = Downloads::Get(url, deadlineSeconds);
    Pending& entry = pending.emplace_back();
    entry.download = download;
    entry.storing = std::async(std::launch::async, Store, entry.arrived.get_future(), download->request,
                               std::string(sha256), Path(url, ".data"), Path(url, ".version"), version);
    return download;
}

void DownloadCache::Poll() {
    Downloads::Poll();
    for (size_t i = 0; i < pending.size();) {
        Pending& entry = pending[i];
        CachedDownload& download = *entry.download;
        if (!entry.told && download.request->Done()) {
            // Hashing and syncing a large body take longer than a frame: the worker does both.
            entry.told = true;
            const bool arrived = download.request->Error() == DownloadError::None;
            entry.arrived.set_value(arrived);
            // A failure is known at once; a body once the worker is over with it.
            download.settled = !arrived;
        }
        if (!entry.told || entry.storing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        Stored stored = entry.storing.get();
        for (const FileLinesHeld::Line& line : stored.lines) Log::Write(line.level, line.text);
        download.digestMatched = stored.digestMatched;
        download.settled = true;
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

DownloadCache::Stored DownloadCache::Store(std::future<bool> arrived, std::shared_ptr<DownloadRequest> request,
                                           std::string sha256, std::string dataPath, std::string versionPath,
                                           uint32_t version) {
    Stored stored;
    // The main thread is done with the request once it tells: the body is read-only from here on.
    if (!arrived.get()) return stored;
    FileLinesHeld held;
    const std::string& bytes = request->Bytes();
    if (!sha256.empty()) {
        stored.digestMatched = Sha256Hex(bytes) == sha256;
        if (!stored.digestMatched) return stored; // never cache a bad body
    }
    // The version goes first and comes back last, so that a half-written entry is never taken as whole.
    if (Files::Remove(versionPath) && Files::WriteTextAtomic(dataPath, bytes))
        Files::WriteTextAtomic(versionPath, std::to_string(version));
    stored.lines = held.Lines();
    return stored;
}

void DownloadCache::Forget(std::string_view url) {
    Files::Remove(Path(url, ".version"));
    Files::Remove(Path(url, ".data"));
}

} // namespace Engine
