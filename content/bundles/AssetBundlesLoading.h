#pragma once

#include "core/types/AssetBundleType.h"
#include "engine/Fields.h"
#include "engine/bundles/Bundle.h"
#include "engine/net/DownloadCache.h"
#include "engine/net/CachedDownload.h"
#include "content/bundles/AssetBundleData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

class IDevelopmentInfo;

/// The loading routine of the asset bundle service: the entries one after the other, each from the
/// local bundle folder first, else from the bundle server through the download cache at
/// url + "/" + bundleVersion + "/" + platform + "/" + path. Every bundle, local or downloaded, is
/// checked against the entry's digest before it is opened; a refused bundle is never opened. An entry
/// path that is absolute, holds ".." or a NUL is refused. Update is called once per frame.
class AssetBundlesLoading {
public:
    struct Settings {
        /// Base address of the bundle server.
        std::string url;
        /// Server folder of this build's bundles.
        uint32_t bundleVersion = 0;
        /// Local bundle folder, relative to the data folder.
        std::string localFolder = "assetbundles";
        /// Trace lines.
        bool debug = true;
        /// The service's object name, for the error lines.
        std::string name;
        /// Longest time one bundle's download may take, in seconds.
        double downloadSeconds = Engine::ContentLimits::DownloadSeconds;
    };

    /// Loads entries (kept by the caller, who outlives this); developmentInfo may be nullptr (no
    /// downloads then).
    AssetBundlesLoading(Settings settings, std::vector<AssetBundleData>& entries, Engine::DownloadCache& cache,
                        const IDevelopmentInfo* developmentInfo);

    /// Advances the routine by one frame.
    void Update();
    /// True once every entry's load has ended.
    bool Finished() const { return next >= entries.size() && !download; }
    /// How many entries have ended (loaded or not), in table order.
    size_t Ended() const { return next; }
    /// The entries entered so far by kind (a later entry of a kind replaces an earlier one).
    const std::map<AssetBundleType, AssetBundleData*>& Dictionary() const { return dictionary; }

    /// The download address of an entry path.
    std::string Address(const std::string& path) const;

private:
    void StartEntry();
    void EndEntry();
    // Opens the bytes as the entry's bundle once they match its digest (digestChecked: the download
    // cache has checked them already, off the main thread).
    std::shared_ptr<Engine::Bundle> Check(const AssetBundleData& entry, const std::string& bytes,
                                          const std::string& label, bool digestChecked = false) const;

    Settings settings;
    std::vector<AssetBundleData>& entries;
    Engine::DownloadCache& cache;
    const IDevelopmentInfo* developmentInfo;
    size_t next = 0;
    std::shared_ptr<Engine::CachedDownload> download;
    std::string address;
    bool waitedFrame = false;
    std::map<AssetBundleType, AssetBundleData*> dictionary;
};

} // namespace Qorv
