#pragma once

#include "content/ObjectTemplate.h"
#include "content/scenes/IScenesBundle.h"
#include "content/spawns/IBundleTemplates.h"
#include "core/types/AssetBundleType.h"
#include "core/registry/IStatic.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Qorv {

/// The asset bundle service (StaticType::AssetBundlesLoader): hands out the assets and scenes of
/// the bundle of each kind once it is loaded. Assets come in two forms: object templates (manifest
/// type "template"; copies are built only from registered component types, nothing in a bundle
/// runs as code) and raw bytes (any listed asset). Every operation answers nothing, with a line,
/// while the kind's bundle is not loaded.
class IAssetBundlesLoader : public virtual IStatic, public IScenesBundle, public IBundleTemplates {
public:
    ~IAssetBundlesLoader() override = default;

    /// Loads "Assets/Qorv/_Scenes/" + scene + "." + the entry's extension from the bundle of that
    /// kind, in place of the current scene, when the bundle lists exactly that path; false (after
    /// an error line) otherwise.
    virtual bool LoadScene(AssetBundleType type, const std::string& scene) = 0;
    /// The same with the scene path taken unchanged.
    bool LoadSceneFullPath(AssetBundleType type, const std::string& scene) override = 0;
    /// The scene paths the bundle lists, in manifest order; empty while it is not loaded.
    std::vector<std::string> GetAllScenesPath(AssetBundleType type) override = 0;
    /// Every object template of the bundle, in manifest order.
    std::vector<std::shared_ptr<const ObjectTemplate>> GetAllTemplates(AssetBundleType type) override = 0;
    /// The template at the asset path of name (see AssetPath), or nullptr.
    virtual std::shared_ptr<const ObjectTemplate> GetTemplate(AssetBundleType type, const std::string& name) = 0;
    /// The bytes of the asset at the asset path of name, or nullopt.
    virtual std::optional<std::string> GetBytes(AssetBundleType type, const std::string& name) = 0;

    /// Every asset of the bundle as T: ObjectTemplate gives the templates.
    template <class T>
    std::vector<std::shared_ptr<const T>> GetAll(AssetBundleType type) {
        static_assert(std::is_same_v<T, ObjectTemplate>, "bundle assets are handed out as ObjectTemplate");
        return GetAllTemplates(type);
    }
    /// One asset as T: ObjectTemplate (nullptr when missing) or std::string, its bytes (nullptr
    /// when missing).
    template <class T>
    std::shared_ptr<const T> Get(AssetBundleType type, const std::string& name) {
        if constexpr (std::is_same_v<T, ObjectTemplate>) {
            return GetTemplate(type, name);
        } else {
            static_assert(std::is_same_v<T, std::string>, "bundle assets are ObjectTemplate or std::string");
            auto bytes = GetBytes(type, name);
            return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
        }
    }
};

} // namespace Qorv
