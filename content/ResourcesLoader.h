#pragma once

#include "core/contracts/IResourcesLoader.h"
#include "core/registry/StaticBehaviour.h"
#include "core/registry/StaticType.h"
#include "engine/Object.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Qorv {

/// The resources loader service (StaticType::ResourcesLoader): assets under the asset root by
/// resources path and type, each read from the files once and kept for the rest of the run.
///
/// The cache is keyed by path and type, so two types asked for one path are two entries and a
/// request never gets an object of another type. A path that could leave the asset root ("..",
/// absolute, NUL, backslash) is refused with an error line and gives nullptr; a path with nothing
/// of the type under it gives nullptr without a line and is asked again next time (nothing is
/// cached). The assets are owned by the loader: keep an Engine::Ref to one, never a raw pointer.
///
/// Kinds of assets it loads: ObjectTemplate (object templates, "<path>.json"), SpriteAsset
/// (pictures, "<path>.png", ".jpg", ".jpeg"), SpritesContainer ("<path>.json") and the engine's
/// Engine::Audio::AudioClip (sounds, "<path>.wav"); other layers add theirs with RegisterKind.
class ResourcesLoader : public StaticBehaviour, public IResourcesLoader {
public:
    /// Reads an asset of one kind from a resources path already checked to stay under the asset
    /// root; nullptr when there is none.
    using KindLoader = std::function<std::unique_ptr<Engine::Object>(std::string_view resourcePath)>;

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::ResourcesLoader; }

    /// The cached asset of that type at the path, else a new read (see the class).
    Engine::Object* LoadAsset(std::string_view path, const std::type_info& type) override;

    /// Makes assets of type T loadable, read by load (replacing an earlier loader of T).
    template <class T, class Load>
    static void RegisterKind(Load load) {
        static_assert(std::is_base_of_v<Engine::Object, T>, "assets are engine objects");
        RegisterKind(std::type_index(typeid(T)),
                     [load = std::move(load)](std::string_view path) -> std::unique_ptr<Engine::Object> {
                         return load(path);
                     });
    }
    static void RegisterKind(std::type_index type, KindLoader load);

    /// Number of assets held.
    size_t CachedCount() const { return dictionary.size(); }

private:
    struct Key {
        std::string path;
        std::type_index type;
    };
    // Orders keys and looks them up by (path, type) without building a Key.
    struct KeyLess {
        using is_transparent = void;
        using View = std::pair<std::string_view, std::type_index>;
        static View Of(const Key& key) { return {key.path, key.type}; }
        static const View& Of(const View& view) { return view; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Of(a) < Of(b);
        }
    };

    std::map<Key, std::unique_ptr<Engine::Object>, KeyLess> dictionary;
};

} // namespace Qorv
