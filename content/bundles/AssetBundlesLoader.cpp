/*
 * Loads the bundle table step by step, one update per frame, and answers requests for what the
 * opened bundles hold. OnStarted builds the loading and starts a routine that calls Advance until
 * the loading has finished; Advance turns newly arrived entries into messages. Requests pass
 * through Loaded, which logs and refuses instead of waiting, so callers should ask after
 * BundleLoaded. Templates are parsed on first demand and shared from then on, while a scene's
 * document is parsed again at each load.
 */
#include "content/bundles/AssetBundlesLoader.h"

#include "core/registry/ExtensionsBase.h"
#include "core/contracts/IDevelopmentInfo.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "core/registry/StaticContainer.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>

namespace Qorv {

namespace {

// Manifest types of the assets the service hands out.
constexpr const char* SceneAsset = "scene";
constexpr const char* TemplateAsset = "template";

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can give for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A bundle asset's JSON object; nullopt after an error line naming it.
std::optional<Engine::ValueDict> ParseDocument(const std::string& bytes, const std::string& label) {
    std::string error;
    std::optional<Engine::Value> parsed = Engine::Json::Parse(bytes, &error);
    if (!parsed) {
        Engine::Log::Error("Bundle asset '" + label + "' is not JSON: " + error);
        return std::nullopt;
    }
    const Engine::ValueDict* dict = parsed->AsDict();
    if (!dict) {
        Engine::Log::Error("Bundle asset '" + label + "' is not a JSON object");
        return std::nullopt;
    }
    // Returns a copy, since dict points into the local parsed value.
    return *dict;
}

} // namespace

AssetBundlesLoader::~AssetBundlesLoader() = default;

void AssetBundlesLoader::OnStarted() {
    // The platform is taken now: the download addresses need it, and no service pointer is kept.
    if (ExtensionsBase::Exists(Qorv::StaticType::DevelopmentInfo))
        if (auto* info = ExtensionsBase::Instance<IDevelopmentInfo>(Qorv::StaticType::DevelopmentInfo))
            platform = std::make_unique<PlatformInfo>(info->Platform());
    cache = std::make_unique<Engine::DownloadCache>(CacheFolder);
    AssetBundlesLoading::Settings settings;
    settings.url = url;
    settings.bundleVersion = bundleVersion;
    settings.debug = debug;
    settings.downloadSeconds = downloadSeconds;
    settings.name = Owner() ? Owner()->Name() : std::string();
    // The platform goes in as a raw pointer, null without a DevelopmentInfo service, so its owner
    // must outlive the loading. Results are read back from bundles by index, so the table must not
    // be reordered or resized from here on.
    loading = std::make_unique<AssetBundlesLoading>(settings, bundles, *cache, platform.get());
    StartRoutine(Loading(Engine::Ref<AssetBundlesLoader>(this)));
    if (auto* ui = StaticContainer::Get(Qorv::StaticType::UI)) AddSubscriber(ui);
}

void AssetBundlesLoader::OnDestroyed() {
    // From here on Loaded refuses requests with the same error as before the start.
    loading.reset();
    StaticBehaviour::OnDestroyed();
}

Engine::Routine AssetBundlesLoader::Loading(Engine::Ref<AssetBundlesLoader> self) {
    // The service is looked up again after each wait, because it may be destroyed between two
    // frames; the routine then simply ends.
    while (AssetBundlesLoader* service = self.Get()) {
        if (service->Finished()) break;
        service->Advance();
        co_await Engine::NextFrame{};
    }
}

void AssetBundlesLoader::Advance() {
    const size_t before = loading->Ended();
    loading->Update();
    const size_t after = loading->Ended();
    // Copied first: a subscriber may destroy this service while hearing the message.
    std::vector<AssetBundleType> arrived;
    // Entries end in table order, so the ended count doubles as an index: a rise from 2 to 4 makes
    // entries 2 and 3 the new ones. An entry that ended without a bundle sends no message.
    for (size_t i = before; i < after && i < bundles.size(); ++i)
        if (bundles[i].loaded) arrived.push_back(bundles[i].type);
    Engine::Ref<AssetBundlesLoader> self(this);
    for (AssetBundleType type : arrived) {
        // Checked before each send, as Event needs a living service; once it is gone the remaining
        // types are not sent.
        if (!self.Get()) return;
        Event(Qorv::Message::BundleLoaded, {type});
    }
}

std::string AssetBundlesLoader::AssetPath(const AssetBundleData& entry, const std::string& name) {
    // The parts are joined as they are, so additionalPath must bring its own closing slash and
    // extension its dot, and only the name is lowered: "ui/", "Panel" and ".prefab" give
    // "assets/qorv/_assetbundles/ui/panel.prefab".
    return "assets/qorv/_assetbundles/" + entry.additionalPath + Lower(name) + entry.extension;
}

AssetBundleData* AssetBundlesLoader::Loaded(AssetBundleType type) {
    if (!loading) {
        Engine::Log::Error("Dicionary is null", this);
        return nullptr;
    }
    const auto& dictionary = loading->Dictionary();
    const auto found = dictionary.find(type);
    if (found == dictionary.end() || !found->second) {
        Engine::Log::Warning("Bundles data '" + ToString(type) + "' is not found!", this);
        return nullptr;
    }
    AssetBundleData* entry = found->second;
    // Both are tested because the loaded flag alone does not prove that a bundle is set. Callers
    // rely on this and use entry->bundle without a check.
    if (!entry->loaded || !entry->bundle) {
        Engine::Log::Error("Bundles data '" + ToString(type) + "' is not loaded yet!", this);
        return nullptr;
    }
    return entry;
}

std::shared_ptr<const ObjectTemplate> AssetBundlesLoader::TemplateOf(const AssetBundleData& entry,
                                                                     const std::string& assetName) {
    // Keyed by bundle first, so assets of the same name in two bundles keep separate templates.
    auto& parsed = templates[entry.bundle.get()];
    if (const auto found = parsed.find(assetName); found != parsed.end()) return found->second;
    std::shared_ptr<const ObjectTemplate> made;
    if (const std::string* bytes = entry.bundle->Read(assetName)) {
        if (auto document = ParseDocument(*bytes, assetName)) {
            if (document->Contains("object")) made = std::make_shared<ObjectTemplate>(assetName, std::move(*document));
            else Engine::Log::Error("Bundle asset '" + assetName + "' is not an object template (it has no \"object\")", this);
        }
    }
    // A refused asset is remembered too, so that it is reported once.
    parsed.emplace(assetName, made);
    return made;
}

std::vector<std::shared_ptr<const ObjectTemplate>> AssetBundlesLoader::GetAllTemplates(AssetBundleType type) {
    AssetBundleData* entry = Loaded(type);
    if (!entry) return {};
    if (debug) Engine::Log::Error("Try to loadAll '" + ToString(type) + "'", this);
    std::vector<std::shared_ptr<const ObjectTemplate>> out;
    // Refused assets come back null and are left out, so the result can be shorter than the
    // bundle's list.
    for (const std::string& name : entry->bundle->NamesOfType(TemplateAsset))
        if (auto made = TemplateOf(*entry, name)) out.push_back(std::move(made));
    return out;
}

std::shared_ptr<const ObjectTemplate> AssetBundlesLoader::GetTemplate(AssetBundleType type, const std::string& name) {
    AssetBundleData* entry = Loaded(type);
    if (!entry) return nullptr;
    const std::string path = AssetPath(*entry, name);
    if (debug) Engine::Log::Error("Try to load '" + ToString(type) + "': '" + path + "'", this);
    // Tested before TemplateOf, which would otherwise store a null entry for each unknown name
    // asked for.
    if (!entry->bundle->Contains(path)) return nullptr;
    return TemplateOf(*entry, path);
}

std::optional<std::string> AssetBundlesLoader::GetBytes(AssetBundleType type, const std::string& name) {
    AssetBundleData* entry = Loaded(type);
    if (!entry) return std::nullopt;
    const std::string path = AssetPath(*entry, name);
    if (debug) Engine::Log::Error("Try to load '" + ToString(type) + "': '" + path + "'", this);
    const std::string* bytes = entry->bundle->Read(path);
    if (!bytes) return std::nullopt;
    // The caller gets its own copy, independent of the bundle's storage.
    return *bytes;
}

std::vector<std::string> AssetBundlesLoader::GetAllScenesPath(AssetBundleType type) {
    AssetBundleData* entry = Loaded(type);
    if (!entry) return {};
    return entry->bundle->NamesOfType(SceneAsset);
}

bool AssetBundlesLoader::LoadScene(AssetBundleType type, const std::string& scene) {
    // The extension is the entry's; without a loaded entry the check below reports why.
    std::string extension;
    if (loading) {
        const auto& dictionary = loading->Dictionary();
        if (const auto found = dictionary.find(type); found != dictionary.end() && found->second)
            extension = found->second->extension;
    }
    // Unlike AssetPath, this keeps the name's case and adds the dot itself, so a scene entry's
    // extension is written without one: "Map" with "scene" gives "Assets/Qorv/_Scenes/Map.scene".
    return LoadListedScene(type, "Assets/Qorv/_Scenes/" + scene + "." + extension);
}

bool AssetBundlesLoader::LoadSceneFullPath(AssetBundleType type, const std::string& scene) {
    return LoadListedScene(type, scene);
}

bool AssetBundlesLoader::LoadListedScene(AssetBundleType type, const std::string& path) {
    AssetBundleData* entry = Loaded(type);
    if (!entry) return false;
    const std::vector<std::string> scenes = entry->bundle->NamesOfType(SceneAsset);
    for (size_t i = 0; i < scenes.size(); ++i) Engine::Log::Info("[" + std::to_string(i) + "]: " + scenes[i], this);
    // The match is exact, case included, and only a listed path reaches the read below.
    if (std::find(scenes.begin(), scenes.end(), path) == scenes.end()) {
        Engine::Log::Error("Bundle '" + ToString(type) + "' does not contain scene '" + path + "'!", this);
        return false;
    }
    Engine::World* world = GetWorld();
    if (!world) return false;
    auto document = ParseDocument(*entry->bundle->Read(path), path);
    if (!document) return false;
    const auto operation = Engine::SceneLoader::LoadSceneFromDocument(*world, path, std::move(*document), path);
    // The load may still be running here, so true means it was started and has not failed so far;
    // false is returned only if it has already ended in failure.
    return !(operation->IsDone() && !operation->Succeeded());
}

} // namespace Qorv
