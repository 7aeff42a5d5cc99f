#pragma once

#include "content/bundles/AssetBundlesLoading.h"
#include "content/bundles/AssetBundleData.h"
#include "content/bundles/IAssetBundlesLoader.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/registry/StaticBehaviour.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "engine/net/DownloadCache.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// The asset bundle service (StaticType::AssetBundlesLoader, component "AssetBundlesLoader").
/// When it starts it loads every entry of `bundles` once, one after the other in table order
/// (AssetBundlesLoading: the local bundle folder "assetbundles" of the data folder first, else the
/// bundle server through the versioned download cache; every bundle checked against its entry's
/// SHA-256 before it is opened), and broadcasts Message::BundleLoaded with the bundle's type to its
/// subscribers each time an entry's bundle has arrived. It puts the UI service into its own
/// subscriber list when it starts.
///
/// Operations check, in this order: that loading has started (else the error "Dicionary is null"),
/// that the kind has an entry that has ended its load (else the warning "Bundles data '{0}' is not
/// found!"), that the entry is loaded (else the error "Bundles data '{0}' is not loaded yet!").
/// With `debug`, Get logs "Try to load '{0}': '{1}'" and GetAll "Try to loadAll '{0}'" (at error
/// level, as the trace lines of the loading routine). Scene loads list the bundle's scene paths as
/// "[{i}]: {path}" and refuse a path the bundle does not list with "Bundle '{0}' does not contain
/// scene '{1}'!". A scene loads under its listed path as its name, so the scene service finds the
/// map it made for that path.
///
/// Designer fields: "url", "bundles", "debug", "bundleVersion", "downloadSeconds".
class AssetBundlesLoader : public StaticBehaviour, public IAssetBundlesLoader {
public:
    ~AssetBundlesLoader() override;

    /// Base address of the bundle server.
    std::string url;
    /// The entry table.
    std::vector<AssetBundleData> bundles;
    /// Trace lines.
    bool debug = true;
    /// The server folder of this build's bundles.
    uint32_t bundleVersion = 0;
    /// Longest time one bundle's download may take, in seconds, besides the rule that a download
    /// without a byte for a minute ends.
    double downloadSeconds = Engine::ContentLimits::DownloadSeconds;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, url);
        QORV_FIELD(v, bundles);
        QORV_FIELD(v, debug);
        QORV_FIELD(v, bundleVersion);
        QORV_FIELD(v, downloadSeconds);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::AssetBundlesLoader; }

    bool LoadScene(AssetBundleType type, const std::string& scene) override;
    bool LoadSceneFullPath(AssetBundleType type, const std::string& scene) override;
    std::vector<std::string> GetAllScenesPath(AssetBundleType type) override;
    std::vector<std::shared_ptr<const ObjectTemplate>> GetAllTemplates(AssetBundleType type) override;
    std::shared_ptr<const ObjectTemplate> GetTemplate(AssetBundleType type, const std::string& name) override;
    std::optional<std::string> GetBytes(AssetBundleType type, const std::string& name) override;

    /// The path inside the bundle of an asset name: "assets/qorv/_assetbundles/" + the entry's
    /// additionalPath + the name in lower case + the entry's extension.
    static std::string AssetPath(const AssetBundleData& entry, const std::string& name);
    /// True once every entry's load has ended.
    bool Finished() const { return loading && loading->Finished(); }
    /// The folder of the download cache, in the data folder.
    static constexpr const char* CacheFolder = "cache/assetbundles";

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // The platform name as it was when loading started: the loading keeps no pointer to a service.
    struct PlatformInfo : IDevelopmentInfo {
        explicit PlatformInfo(std::string name) : name(std::move(name)) {}
        std::string Version() const override { return {}; }
        std::string Platform() const override { return name; }
        std::string name;
    };

    static Engine::Routine Loading(Engine::Ref<AssetBundlesLoader> self);
    void Advance();
    // The loaded entry of the kind, or nullptr after the line that says why.
    AssetBundleData* Loaded(AssetBundleType type);
    bool LoadListedScene(AssetBundleType type, const std::string& path);
    std::shared_ptr<const ObjectTemplate> TemplateOf(const AssetBundleData& entry, const std::string& assetName);

    std::unique_ptr<PlatformInfo> platform;
    std::unique_ptr<Engine::DownloadCache> cache;
    std::unique_ptr<AssetBundlesLoading> loading;
    // Templates parsed from each bundle, by asset name (a bundle never changes once opened).
    std::map<const Engine::Bundle*, std::map<std::string, std::shared_ptr<const ObjectTemplate>>> templates;
};

} // namespace Qorv
