#include "engine/net/DownloadCache.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/bundles/Sha256.h"

namespace Engine {

const std::string& CachedDownload::ErrorText() const {
    static const std::string none;
    return request ? request->ErrorText() : none;
}

DownloadCache::DownloadCache(std::string folder) : folder(std::move(folder)) {}

std::string DownloadCache::KeyOf(std::string_view url) { return Sha256Hex(url); }

std::string DownloadCache::Path(std::string_view url, std::string_view suffix) const {
    std::string name = KeyOf(url) + std::string(suffix);
    return folder.empty() ? name : folder + "/" + name;
}

std::shared_ptr<CachedDownload> DownloadCache::Get(std::string_view url, uint32_t version, std::string_view sha256) {
    auto download = std::make_shared<CachedDownload>();
    download->url = std::string(url);
    std::string versionPath = Path(url, ".version");
    std::string dataPath = Path(url, ".data");
    if (Files::Exists(versionPath) && Files::Exists(dataPath)) {
        auto stored = Files::ReadText(versionPath);
        if (stored && *stored == std::to_string(version)) {
            auto bytes = Files::ReadText(dataPath);
            if (bytes && (sha256.empty() || Sha256Hex(*bytes) == sha256)) {
                download->cached = std::move(*bytes);
                return download;
            }
            Log::Warning("Download cache: the entry of '" + download->url + "' is damaged; fetching it again");
        }
    }
    download->request = Downloads::Get(url);
    pending.push_back({download, version, std::string(sha256)});
    return download;
}

void DownloadCache::Poll() {
    Downloads::Poll();
    for (size_t i = 0; i < pending.size();) {
        if (!pending[i].download->Done()) {
            ++i;
            continue;
        }
        if (pending[i].download->Error() == DownloadError::None) Store(pending[i]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DownloadCache::Store(const Pending& entry) {
    const CachedDownload& download = *entry.download;
    if (!entry.sha256.empty() && Sha256Hex(download.Bytes()) != entry.sha256) return; // never cache a bad body
    std::string versionPath = Path(download.Url(), ".version");
    // The version goes first and comes back last, so that a half-written entry is never taken as whole.
    if (!Files::Remove(versionPath)) return;
    if (!Files::WriteTextAtomic(Path(download.Url(), ".data"), download.Bytes())) return;
    Files::WriteTextAtomic(versionPath, std::to_string(entry.version));
}

void DownloadCache::Forget(std::string_view url) {
    Files::Remove(Path(url, ".version"));
    Files::Remove(Path(url, ".data"));
}

} // namespace Engine
