/*
 * Works through a table of bundle entries one at a time, as a state machine driven once per frame.
 * Update lets one frame pass, then StartEntry tries the local folder and otherwise requests a
 * download, which later Updates poll until it is done. `next` picks the entry and a non-null
 * `download` means it is in flight. Every way out of an entry goes through EndEntry, which moves
 * both on; a path that skipped it would stall the table.
 */
#include "content/bundles/AssetBundlesLoading.h"
#include "content/bundles/AssetBundleData.h"

#include "core/contracts/IDevelopmentInfo.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/bundles/Sha256.h"

#include <cmath>

namespace Qorv {

AssetBundlesLoading::AssetBundlesLoading(Settings settings, std::vector<AssetBundleData>& entries,
                                         Engine::DownloadCache& cache, const IDevelopmentInfo* developmentInfo)
    : settings(std::move(settings)), entries(entries), cache(cache), developmentInfo(developmentInfo) {}

// With url "u", bundleVersion 7, platform "P" and path "a/b" this gives "u/7/P/a/b". Without
// development info the platform part is empty, but StartEntry ends the entry before it asks for
// such an address.
std::string AssetBundlesLoading::Address(const std::string& path) const {
    std::string platform = developmentInfo ? developmentInfo->Platform() : std::string();
    return settings.url + "/" + std::to_string(settings.bundleVersion) + "/" + platform + "/" + path;
}

std::shared_ptr<Engine::Bundle> AssetBundlesLoading::Check(const AssetBundleData& entry, const std::string& bytes,
                                                          const std::string& label, bool digestChecked) const {
    if (!digestChecked && Engine::Sha256Hex(bytes) != entry.sha256) {
        Engine::Log::Error("Bundle '" + label + "' refused: its SHA-256 differs from the entry's digest");
        return nullptr;
    }
    return std::shared_ptr<Engine::Bundle>(Engine::Bundle::Open(bytes, label));
}

void AssetBundlesLoading::StartEntry() {
    AssetBundleData& entry = entries[next];
    const std::string kind = ToString(entry.type);
    std::string reason;
    // An entry without a path ends with no error line; EndEntry still lists it in the dictionary.
    if (entry.path.empty()) {
        EndEntry();
        return;
    }
    // Must come before the path is joined to the local folder or to the server address.
    if (!Engine::Bundle::SafeName(entry.path, &reason)) {
        Engine::Log::Error("Bundle entry '" + kind + "' refused: its path '" + entry.path + "' has " + reason);
        EndEntry();
        return;
    }
    if (entry.sha256.empty()) {
        Engine::Log::Error("Bundle entry '" + kind + "' refused: it carries no SHA-256 digest");
        EndEntry();
        return;
    }
    // Local file load.
    std::string local = settings.localFolder + "/" + entry.path;
    if (settings.debug) {
        auto full = Engine::Files::FullPath(local);
        Engine::Log::Error("Try to load from file '" + entry.path + "': '" + (full ? full->string() : local) + "'");
    }
    if (Engine::Files::Exists(local)) {
        // Read under the bundle limit, not that of the saves: any bundle that may be opened is read.
        if (auto bytes = Engine::Files::ReadTextUpTo(local, Engine::BundleLimits{}.maxArchiveBytes))
            entry.SetBundle(Check(entry, *bytes, local));
    }
    // A local file that is missing, unreadable or refused by Check is not final: without a bundle
    // the entry goes on to the download.
    if (entry.bundle) {
        EndEntry();
        return;
    }
    // Download.
    if (!developmentInfo) {
        Engine::Log::Error("Put 'DevelopmentData' into 'SystemInstantiator' folder! " + settings.name);
        EndEntry();
        return;
    }
    // Kept in a member because the log lines of later frames name it.
    address = Address(entry.path);
    download = cache.Get(address, entry.version, entry.sha256, settings.downloadSeconds);
    if (settings.debug) Engine::Log::Error("Try to load asset from server '" + kind + "', '" + address + "'");
}

void AssetBundlesLoading::EndEntry() {
    AssetBundleData& entry = entries[next];
    // Points into the caller's vector, so that vector must not reallocate while the dictionary is
    // in use. Failed entries are listed too.
    dictionary[entry.type] = &entry;
    download.reset();
    // Gives the next entry its own frame of waiting: three entries that load locally take six
    // Updates.
    waitedFrame = false;
    ++next;
}

void AssetBundlesLoading::Update() {
    if (!download) {
        if (next >= entries.size()) return;
        // One frame passes before an entry starts, as before a download.
        if (!waitedFrame) {
            waitedFrame = true;
            return;
        }
        StartEntry();
        if (!download) return;
    }
    cache.Poll();
    AssetBundleData& entry = entries[next];
    const std::string kind = ToString(entry.type);
    auto progressLine = [&](float value) {
        // Rounds down, so 0.999 shows as 99% and only a full 1.0 shows as 100%.
        Engine::Log::Info(kind + ": " + std::to_string(static_cast<int>(std::floor(value * 100.0f))) + "%");
    };
    if (!download->Done()) {
        if (download->Progress() >= 0.0f) {
            entry.progress = download->Progress();
            progressLine(entry.progress);
        }
        return;
    }
    // Set before the outcome is known: a failed load also logs 100%, then falls back to 0 below.
    entry.progress = 1.0f;
    progressLine(1.0f);
    if (download->Error() == Engine::DownloadError::Network)
        Engine::Log::Error("Network Error on load '" + kind + "' from '" + address + "' is '" + download->ErrorText() +
                           "'");
    else if (download->Error() == Engine::DownloadError::Http)
        Engine::Log::Error("HTTP Error on load '" + kind + "' from '" + address + "' is '" + download->ErrorText() + "'");
    std::shared_ptr<Engine::Bundle> bundle;
    if (download->Error() == Engine::DownloadError::None)
        bundle = Check(entry, download->Bytes(), address, download->DigestMatched());
    if (!bundle) {
        Engine::Log::Error("Bundle is null on load '" + kind + "' from '" + address + "' is '!'");
        entry.progress = 0.0f;
    }
    entry.SetBundle(bundle);
    if (bundle && settings.debug)
        Engine::Log::Error("<color=green>Loading done! asset from server '" + kind + "', '" + address + "'</color>");
    // Comes last because it drops `download`, which the steps above still read.
    EndEntry();
}

} // namespace Qorv
